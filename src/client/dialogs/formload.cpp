// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/formload.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace zorbix {

void setPointSize(QWidget* widget, double points)
{
    // Works on a copy of the widget's font, so the family and style stay.
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void deliverPendingResize(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent event(window->size(), QSize());
    QCoreApplication::sendEvent(window, &event);
    // With the flag cleared, showing the window does not deliver the same resize a second time.
    window->setAttribute(Qt::WA_PendingResizeEvent, false);
}

} // namespace zorbix
