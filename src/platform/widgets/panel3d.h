// SPDX-License-Identifier: GPL-3.0-or-later
// Panel3D: a 3-D panel with a bevelled frame and a caption. A framed panel draws its caption
// at the left, vertically centred; as a text field it has a white face, purple text, a sunken
// bevel and a centred caption. The caption is read out like a label's; a panel takes no focus.
// A caption the panel's font has no letters for is drawn in a stand-in face that has them.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QTextLine;

namespace zorbix {

class Panel3D : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool textField READ isTextField WRITE setTextField)
    Q_PROPERTY(QColor textColour READ textColour WRITE setTextColour)
    Q_PROPERTY(QColor faceColour READ faceColour WRITE setFaceColour)

public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool isTextField() const { return m_textField; }
    void setTextField(bool textField);
    // Unless set, a framed panel takes its palette's colours and a text field is purple on white.
    QColor textColour() const;
    void setTextColour(const QColor& colour);
    QColor faceColour() const;
    void setFaceColour(const QColor& colour);

    // Where the caption is drawn: inside the bevel, with a small margin for a framed panel.
    QRect captionRect() const;
    // What the caption is drawn in: the panel's font, or where that draws a character of
    // the caption as a box, a stand-in face at its size and styles (standinfonts.h).
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBevel(QPainter& painter) const;
    void drawCaption(QPainter& painter) const;
    void drawAllButBlanks(QPainter& painter, const QTextLine& line, const QPointF& origin) const;
    void drawBlanks(QPainter& painter, const QTextLine& line, const QPointF& origin,
                    qreal stem) const;

    QString m_caption;
    bool m_textField = false;
    std::optional<QColor> m_textColour;
    std::optional<QColor> m_faceColour;
};

} // namespace zorbix
