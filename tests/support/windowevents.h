// SPDX-License-Identifier: GPL-3.0-or-later
// What a window manager does to a window, as the tests do it: a close asked for from the
// window's frame (its close button, Alt+F4), delivered as the window system delivers it.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

inline void closeFromFrame(QWidget& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
