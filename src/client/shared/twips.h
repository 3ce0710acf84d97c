// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry in twips: a plain interface that the layout engine and the placement
// routines work on, and adapters that give a QWidget that interface.
#pragma once

class QWidget;

namespace zorbix {

// Twips per logical pixel of the screen a widget is on (15 at 96 dpi).
double twipsPerPixelX(const QWidget* widget);
double twipsPerPixelY(const QWidget* widget);

// A control's rectangle in twips, relative to the inner area of its container.
// Values go in as floating twips; an implementation may round them on assignment.
class Geometry
{
public:
    virtual ~Geometry() = default;
    virtual double left() const = 0;
    virtual double top() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    // Inner (client) size of the top-level window the control belongs to.
    virtual double windowClientWidth() const = 0;
    virtual double windowClientHeight() const = 0;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A top-level window: Left/Top/Width/Height are its outer rectangle on the screen.
class WindowGeometry : public Geometry
{
public:
    virtual double clientWidth() const = 0;
    virtual double clientHeight() const = 0;
    virtual WindowState state() const = 0;
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
    double windowClientWidth() const override { return clientWidth(); }
    double windowClientHeight() const override { return clientHeight(); }
};

// A control widget seen in twips; assignments round to whole pixels.
class WidgetGeometry : public Geometry
{
public:
    explicit WidgetGeometry(QWidget* widget) : m_widget(widget) {}
    double left() const override;
    double top() const override;
    double width() const override;
    double height() const override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    double windowClientWidth() const override;
    double windowClientHeight() const override;
    QWidget* widget() const { return m_widget; }

private:
    QWidget* m_widget;
};

// A top-level widget seen in twips: outer frame on the screen, inner client area.
class TopLevelGeometry : public WindowGeometry
{
public:
    explicit TopLevelGeometry(QWidget* window) : m_window(window) {}
    double left() const override;
    double top() const override;
    double width() const override;
    double height() const override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    double clientWidth() const override;
    double clientHeight() const override;
    WindowState state() const override;
    double screenWidth() const override;
    double screenHeight() const override;
    QWidget* widget() const { return m_window; }

private:
    QWidget* m_window;
};

} // namespace zorbix
