// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/screenorder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

namespace zorbix {

namespace {

constexpr char ScreenOrder[] = "zorbix_screenOrder";

class ScreenOrderAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Where a child is in the container, hidden or shown (assistive technology may ask while
    // the window is hidden and keep the answer).
    static QPoint placeOf(QAccessibleInterface* child)
    {
        QObject* object = child->object();
        return object && object->isWidgetType() ? static_cast<QWidget*>(object)->pos() : QPoint();
    }

    // The children as Qt lists them, top edge first, then left edge.
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> found;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            found.append(QAccessibleWidget::child(i));
        found.removeAll(nullptr);
        std::stable_sort(found.begin(), found.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
            const QPoint first = placeOf(a);
            const QPoint second = placeOf(b);
            return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
        });
        return found;
    }
};

QAccessibleInterface* screenOrderAccessible(const QString&, QObject* object)
{
    if (object->isWidgetType() && object->property(ScreenOrder).toBool())
        return new ScreenOrderAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void listInScreenOrder(QWidget* container)
{
    static const bool installed = (QAccessible::installFactory(screenOrderAccessible), true);
    Q_UNUSED(installed);
    container->setProperty(ScreenOrder, true);
    // While assistive technology listens, a widget's interface is made as soon as the widget
    // is: one made before now goes, and the next one asked for lists in screen order.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(container);
    if (made && !dynamic_cast<ScreenOrderAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace zorbix
