// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/twips.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zorbix {

namespace {

// Converts between widget pixels and twips through the logical DPI of the widget's screen,
// separately for each axis. WidgetGeometry works on a control's rectangle inside its parent, while
// TopLevelGeometry takes outer values from the window's frame and client values from its inner
// area. Both borrow their widget and store no measurements, so each getter reads the current
// state. Setters write whole pixels, so a value read back can differ from the one set.
constexpr double TwipsPerInch = 1440.0;

// Falls back to the primary screen, which can itself be null when no screen is present, so callers
// check the result.
QScreen* screenOf(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

int toPixels(double twips, double perPixel)
{
    // Rounds to the nearest pixel, halves away from zero. At 15 twips per pixel, 100 twips become
    // 7 pixels and read back as 105.
    return static_cast<int>(std::lround(twips / perPixel));
}

// The inner area of a top-level window: below the menu bar for a main window.
QSize clientSizeOf(const QWidget* window)
{
    if (auto* main = qobject_cast<const QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget()->size();
    return window->size();
}

} // namespace

double twipsPerPixelX(const QWidget* widget)
{
    QScreen* screen = screenOf(widget);
    // 96 dpi gives 15 twips per pixel and 120 dpi gives 12; without a screen 96 is assumed.
    return TwipsPerInch / (screen ? screen->logicalDotsPerInchX() : 96.0);
}

double twipsPerPixelY(const QWidget* widget)
{
    QScreen* screen = screenOf(widget);
    return TwipsPerInch / (screen ? screen->logicalDotsPerInchY() : 96.0);
}

double WidgetGeometry::left() const { return m_widget->x() * twipsPerPixelX(m_widget); }
double WidgetGeometry::top() const { return m_widget->y() * twipsPerPixelY(m_widget); }
double WidgetGeometry::width() const { return m_widget->width() * twipsPerPixelX(m_widget); }
double WidgetGeometry::height() const { return m_widget->height() * twipsPerPixelY(m_widget); }

void WidgetGeometry::setLeft(double twips)
{
    // move() takes both coordinates, so the other one is passed back in pixels, which spares it a
    // second rounding.
    m_widget->move(toPixels(twips, twipsPerPixelX(m_widget)), m_widget->y());
}

void WidgetGeometry::setTop(double twips)
{
    m_widget->move(m_widget->x(), toPixels(twips, twipsPerPixelY(m_widget)));
}

void WidgetGeometry::setWidth(double twips)
{
    m_widget->resize(toPixels(twips, twipsPerPixelX(m_widget)), m_widget->height());
}

void WidgetGeometry::setHeight(double twips)
{
    m_widget->resize(m_widget->width(), toPixels(twips, twipsPerPixelY(m_widget)));
}

double WidgetGeometry::windowClientWidth() const
{
    // The size comes from the top-level window but is scaled like the control's own values, so the
    // two can be compared.
    return clientSizeOf(m_widget->window()).width() * twipsPerPixelX(m_widget);
}

double WidgetGeometry::windowClientHeight() const
{
    return clientSizeOf(m_widget->window()).height() * twipsPerPixelY(m_widget);
}

double TopLevelGeometry::left() const { return m_window->frameGeometry().x() * twipsPerPixelX(m_window); }
double TopLevelGeometry::top() const { return m_window->frameGeometry().y() * twipsPerPixelY(m_window); }

double TopLevelGeometry::width() const
{
    return m_window->frameGeometry().width() * twipsPerPixelX(m_window);
}

double TopLevelGeometry::height() const
{
    return m_window->frameGeometry().height() * twipsPerPixelY(m_window);
}

void TopLevelGeometry::setLeft(double twips)
{
    // For a top-level window move() places the frame's corner, so the coordinate that stays must
    // come from frameGeometry() as well.
    m_window->move(toPixels(twips, twipsPerPixelX(m_window)), m_window->frameGeometry().y());
}

void TopLevelGeometry::setTop(double twips)
{
    m_window->move(m_window->frameGeometry().x(), toPixels(twips, twipsPerPixelY(m_window)));
}

// The outer size includes the frame, which the toolkit keeps; only the inner size is set.
void TopLevelGeometry::setWidth(double twips)
{
    // With a frame 816 and an inner area 800 pixels wide the frame takes 16; 9000 twips at 15 per
    // pixel are 600, so the inner width becomes 584.
    const int frame = m_window->frameGeometry().width() - m_window->width();
    m_window->resize(toPixels(twips, twipsPerPixelX(m_window)) - frame, m_window->height());
}

void TopLevelGeometry::setHeight(double twips)
{
    const int frame = m_window->frameGeometry().height() - m_window->height();
    m_window->resize(m_window->width(), toPixels(twips, twipsPerPixelY(m_window)) - frame);
}

double TopLevelGeometry::clientWidth() const
{
    return clientSizeOf(m_window).width() * twipsPerPixelX(m_window);
}

double TopLevelGeometry::clientHeight() const
{
    return clientSizeOf(m_window).height() * twipsPerPixelY(m_window);
}

WindowState TopLevelGeometry::state() const
{
    // Minimized is tested first because a window can carry both states at once, and then it counts
    // as minimized.
    if (m_window->isMinimized())
        return WindowState::Minimized;
    if (m_window->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

double TopLevelGeometry::screenWidth() const
{
    QScreen* screen = screenOf(m_window);
    // This is the size of the whole screen, including space that task bars or docks occupy, and 0
    // when there is no screen.
    return screen ? screen->geometry().width() * twipsPerPixelX(m_window) : 0.0;
}

double TopLevelGeometry::screenHeight() const
{
    QScreen* screen = screenOf(m_window);
    return screen ? screen->geometry().height() * twipsPerPixelY(m_window) : 0.0;
}

} // namespace zorbix
