// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgbox/msgtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zorbix {

MsgText::MsgText(QWidget* parent) : QWidget(parent) {}

// The area paints its text itself: assistive technology reads it as the area's name, the
// line breaks the box made being blanks again.
void MsgText::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(linesOf(text).join(u' '));
    update();
}

QStringList MsgText::linesOf(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

int MsgText::textWidth(const QString& text) const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int MsgText::textHeight(const QString& text) const
{
    return int(linesOf(text).size()) * QFontMetrics(font()).lineSpacing();
}

// The area is disabled so that it never takes the focus; its text still shows in the
// window's active colours.
void MsgText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : linesOf(m_text)) {
        painter.drawText(QPoint(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

} // namespace zorbix
