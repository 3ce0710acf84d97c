// SPDX-License-Identifier: GPL-3.0-or-later
// The message box's text area: it keeps a text and paints it from its top-left corner in
// its own font, every CR LF starting a new line, and measures texts the same way.
#pragma once

#include <QString>
#include <QWidget>

namespace zorbix {

class MsgText : public QWidget
{
    Q_OBJECT
public:
    explicit MsgText(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // Width of the widest line and height of all lines of a text in this area's font, in
    // pixels.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    static QStringList linesOf(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace zorbix
