// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel3daccessible.h"

#include "widgets/panel3d.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zorbix {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The caption is also offered as text, so that a screen reader can read it and hears of its
// changes (a new puzzle, a new answer) as changed text.
class Panel3DAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit Panel3DAccessible(Panel3D* panel) : QAccessibleWidget(panel) {}

    // Worked out on each call, so the role follows setTextField() even after the interface has
    // been created.
    QAccessible::Role role() const override
    {
        return panel()->isTextField() ? QAccessible::StaticText : QAccessible::Grouping;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins. The caption stands in only while that name is
        // empty, and every other kind of text comes from the base class.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to name the second base class: its part of the object lies at another
        // address, which a plain void* made from this would miss.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A text field is labelled by the caption of the framed panel it sits in.
    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        // The const_cast is needed because Qt's lookup takes a non-const object.
        if (const Panel3D* frame = labellingFrame(panel()); frame && (match & QAccessible::Label))
            found.append({QAccessible::queryAccessibleInterface(const_cast<Panel3D*>(frame)),
                          QAccessible::Label});
        // The opposite direction, decided by the same labellingFrame() test so that both ends
        // agree. A text field, or a frame with an empty caption, finds no children here.
        if (match & QAccessible::Labelled) {
            for (Panel3D* field : panel()->findChildren<Panel3D*>(Qt::FindDirectChildrenOnly))
                if (labellingFrame(field) == panel())
                    found.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
        }
        return found;
    }

    // The caption as text: read-only, without a cursor or a selection.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 to 5 yields the three characters at 2, 3 and 4.
        return panel()->caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(panel()->caption().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // No character positions are offered: the rectangle is empty and a point matches no offset
    // (-1).
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole caption is reported as one run without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    const Panel3D* panel() const { return static_cast<const Panel3D*>(object()); }

    // The frame whose caption labels this field, or null. The field must sit directly in a Panel3D
    // that is framed and has a caption.
    static const Panel3D* labellingFrame(const Panel3D* field)
    {
        if (!field->isTextField())
            return nullptr;
        const auto* frame = qobject_cast<const Panel3D*>(field->parentWidget());
        return frame && !frame->isTextField() && !frame->caption().isEmpty() ? frame : nullptr;
    }
};

// Qt asks with the class name of the object and then of its base classes, so a class derived from
// Panel3D gets this interface too unless a factory answers for it earlier. Null leaves the object
// to other factories.
QAccessibleInterface* panelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Panel3D::staticMetaObject.className()) && object->isWidgetType())
        return new Panel3DAccessible(static_cast<Panel3D*>(object));
    return nullptr;
}

} // namespace

void installPanel3DAccessible()
{
    // A static local is initialised only on the first call; the comma expression merely gives it a
    // value to hold.
    static const bool installed = (QAccessible::installFactory(panelAccessible), true);
    Q_UNUSED(installed);
}

} // namespace zorbix
