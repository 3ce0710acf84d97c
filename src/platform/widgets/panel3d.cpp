// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel3d.h"

#include "widgets/panel3daccessible.h"
#include "widgets/standinfonts.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace zorbix {

namespace {

constexpr int BevelWidth = 2;
constexpr int CaptionMargin = 4;

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DeepShadow(0, 0, 0);
const QColor LightFace(192, 192, 192);
const QColor FieldFace(255, 255, 255);
const QColor FieldText(128, 0, 128);

// The blank of a hint ("C _ _ _ R").
constexpr QChar Blank = u'_';

// A ring of edges one logical pixel wide, in device pixels: top and left in one colour,
// bottom and right in another. Whole device pixels keep the edges sharp at any scale.
void drawEdge(QPainter& painter, const QRect& ring, int width, const QColor& topLeft,
              const QColor& bottomRight)
{
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), width, ring.height()), topLeft);
    painter.fillRect(QRect(ring.left(), ring.bottom() + 1 - width, ring.width(), width), bottomRight);
    painter.fillRect(QRect(ring.right() + 1 - width, ring.top(), width, ring.height()), bottomRight);
}

// The font's stems: the ink of a lower-case l is one stem wide.
qreal stemWidth(const QFontMetricsF& metrics)
{
    return std::max<qreal>(1.0, metrics.tightBoundingRect(QStringLiteral("l")).width());
}

} // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent)
{
    installPanel3DAccessible();
    setFocusPolicy(Qt::NoFocus);
    // The face is filled edge to edge, so nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A new caption (a new puzzle, a new answer) is told to assistive technology as changed
// text, which screen readers speak, and as the panel's new name.
void Panel3D::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    const QString old = std::exchange(m_caption, caption);
    update();
    QAccessibleTextUpdateEvent text(this, 0, old, caption);
    QAccessible::updateAccessibility(&text);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void Panel3D::setTextField(bool textField)
{
    m_textField = textField;
    update();
}

QColor Panel3D::textColour() const
{
    if (m_textColour)
        return *m_textColour;
    return m_textField ? FieldText : palette().color(QPalette::WindowText);
}

void Panel3D::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

QColor Panel3D::faceColour() const
{
    if (m_faceColour)
        return *m_faceColour;
    return m_textField ? FieldFace : palette().color(QPalette::Window);
}

void Panel3D::setFaceColour(const QColor& colour)
{
    m_faceColour = colour;
    update();
}

QRect Panel3D::captionRect() const
{
    const QRect inside = rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    return m_textField ? inside : inside.adjusted(CaptionMargin, 0, -CaptionMargin, 0);
}

QFont Panel3D::captionFont() const
{
    return fontDrawing(font(), m_caption);
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), faceColour());
    drawBevel(painter);
    // Laying out no text would still load the font for nothing: the first paint of a
    // window with empty panels waits for it.
    if (!m_caption.isEmpty())
        drawCaption(painter);
}

// The caption in one line, laid out in fractional pixels: centred in a text field, at the
// left of a framed panel, vertically centred in both. In a text field a hint's blanks are
// drawn as bars standing on the baseline, as heavy as the letters' stems: the font's own
// underscore lies below the baseline, thin, where the field's bottom edge cuts it off.
void Panel3D::drawCaption(QPainter& painter) const
{
    const QFont drawn = captionFont();
    QTextLayout layout(m_caption, drawn, const_cast<Panel3D*>(this));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QRectF room = captionRect();
    const qreal left = m_textField ? room.left() + (room.width() - line.naturalTextWidth()) / 2
                                   : room.left();
    const qreal top = room.top() + (room.height() - line.height()) / 2;
    const QPointF origin(left, top);
    painter.setPen(textColour());
    if (!m_textField || !m_caption.contains(Blank)) {
        line.draw(&painter, origin);
        return;
    }
    drawAllButBlanks(painter, line, origin);
    drawBlanks(painter, line, origin, stemWidth(QFontMetricsF(drawn, this)));
}

// Only the glyphs of the characters between the blanks are drawn: a blank hidden by a
// format would still leave the ends of its underscore that reach past its own cell.
void Panel3D::drawAllButBlanks(QPainter& painter, const QTextLine& line,
                               const QPointF& origin) const
{
    qsizetype start = 0;
    while (start < m_caption.size()) {
        const qsizetype blank = m_caption.indexOf(Blank, start);
        const qsizetype end = blank < 0 ? m_caption.size() : blank;
        if (end > start)
            for (const QGlyphRun& run : line.glyphRuns(int(start), int(end - start)))
                painter.drawGlyphRun(origin, run);
        start = end + 1;
    }
}

void Panel3D::drawBlanks(QPainter& painter, const QTextLine& line, const QPointF& origin,
                         qreal stem) const
{
    const qreal baseline = origin.y() + line.ascent();
    for (qsizetype i = 0; i < m_caption.size(); ++i) {
        if (m_caption.at(i) != Blank)
            continue;
        const qreal from = origin.x() + line.cursorToX(int(i));
        const qreal to = origin.x() + line.cursorToX(int(i) + 1);
        painter.fillRect(QRectF(from, baseline - stem, to - from, stem),
                         textColour());
    }
}

// A framed panel stands out of the window; a text field is sunk into its panel.
void Panel3D::drawBevel(QPainter& painter) const
{
    const qreal scale = devicePixelRatioF();
    const int edge = std::max(1, qRound(scale));
    const QRect outer(0, 0, qRound(width() * scale), qRound(height() * scale));
    const QRect inner = outer.adjusted(edge, edge, -edge, -edge);
    painter.save();
    painter.scale(1 / scale, 1 / scale);
    if (m_textField) {
        drawEdge(painter, outer, edge, Shadow, Highlight);
        drawEdge(painter, inner, edge, DeepShadow, LightFace);
    } else {
        drawEdge(painter, outer, edge, Highlight, DeepShadow);
        drawEdge(painter, inner, edge, Highlight, Shadow);
    }
    painter.restore();
}

} // namespace zorbix
