// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/placement.h"

#include "shared/windowmenu.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <span>

namespace zorbix {

namespace {

// Places one side of the window: centred on the reference span, never before the screen
// origin, and pulled back when it would stick out past the screen's far edge.
double centredPosition(double referenceStart, double referenceSize, double size)
{
    // A window larger than its reference gets a negative offset: start 1000, reference 4000 and
    // window 6000 give 0.
    const double centred = referenceStart + (referenceSize - size) / 2;
    return centred < 0 ? 0 : centred;
}

double pulledOntoScreen(double position, double size, double screenSize)
{
    // Position 9000 with size 4000 on a screen of 12000 overhangs by 1000 and moves to 8000. The
    // move is made only when its result stays above 0.
    const double overhang = position + size - screenSize;
    return overhang > 0 && position - overhang > 0 ? position - overhang : position;
}

// A run of deletions at one position: each removal shifts the later entries up, so repeating the
// same position removes consecutive entries.
struct Deletion
{
    int position;
    int times;
};

// The positions count on the nine-entry menu a new WindowMenu starts with, and each run counts on
// the runs before it. For style 1, deleting 0 drops Restore, four deletions at 1 drop Size,
// Minimize, Maximize and a separator, and two at 2 drop the last separator and Switch, leaving
// Move and Close.
std::span<const Deletion> deletionsFor(int style)
{
    static constexpr std::array<Deletion, 2> MoveOnly{{{0, 1}, {1, 7}}};
    static constexpr std::array<Deletion, 3> MoveClose{{{0, 1}, {1, 4}, {2, 2}}};
    static constexpr std::array<Deletion, 2> RestoreMoveMinimize{{{2, 1}, {3, 5}}};
    static constexpr std::array<Deletion, 3> RestoreMoveMinimizeClose{{{2, 1}, {3, 2}, {4, 2}}};
    static constexpr std::array<Deletion, 2> MoveSize{{{0, 1}, {2, 6}}};
    switch (style) {
    case 0: return MoveOnly;
    case 1: return MoveClose;
    case 2: return RestoreMoveMinimize;
    case 3: return RestoreMoveMinimizeClose;
    case 4: return MoveSize;
    default: return {};
    }
}

// Lets the QWidget overload share the hot-key logic. It borrows the button and lives only for one
// call.
class AbstractHotKeyButton : public HotKeyButton
{
public:
    explicit AbstractHotKeyButton(QAbstractButton* button) : m_button(button) {}
    QString caption() const override { return m_button->text(); }
    bool isVisible() const override { return m_button->isVisible(); }
    bool isEnabled() const override { return m_button->isEnabled(); }
    void press() override { m_button->click(); }

private:
    QAbstractButton* m_button;
};

bool isBeingPainted(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_WState_InPaintEvent))
            return true;
    }
    return false;
}

} // namespace

// Shrinks the window to the screen before centring, since the position depends on the final size.
void CenterForm(WindowGeometry& window, const WindowGeometry* owner)
{
    if (window.state() != WindowState::Normal)
        return;
    const double screenWidth = window.screenWidth();
    const double screenHeight = window.screenHeight();
    if (window.width() > screenWidth)
        window.setWidth(screenWidth);
    if (window.height() > screenHeight)
        window.setHeight(screenHeight);
    // A maximized owner still serves as the reference; a minimized one is replaced by the screen.
    const bool onOwner = owner && owner->state() != WindowState::Minimized;
    const double referenceLeft = onOwner ? owner->left() : 0;
    const double referenceTop = onOwner ? owner->top() : 0;
    const double referenceWidth = onOwner ? owner->width() : screenWidth;
    const double referenceHeight = onOwner ? owner->height() : screenHeight;

    window.setLeft(centredPosition(referenceLeft, referenceWidth, window.width()));
    // Reads the position back instead of reusing the computed value, because an implementation may
    // round on assignment.
    window.setLeft(pulledOntoScreen(window.left(), window.width(), screenWidth));
    window.setTop(centredPosition(referenceTop, referenceHeight, window.height()));
    window.setTop(pulledOntoScreen(window.top(), window.height(), screenHeight));
}

void CenterForm(QWidget* window, QWidget* owner)
{
    TopLevelGeometry geometry(window);
    // The adapter reads through its pointer, so a null owner is passed on as a null geometry and
    // never wrapped.
    if (!owner) {
        CenterForm(geometry, nullptr);
        return;
    }
    const TopLevelGeometry ownerGeometry(owner);
    CenterForm(geometry, &ownerGeometry);
}

void SetClientSize(WindowGeometry& window, double width, double height)
{
    // Outer minus client size is what the frame and other borders take: outer 6120 and client 6000
    // leave 120, so a client width of 8000 needs an outer width of 8120.
    window.setWidth(width + (window.width() - window.clientWidth()));
    window.setHeight(height + (window.height() - window.clientHeight()));
}

void SetClientSize(QWidget* window, double width, double height)
{
    TopLevelGeometry geometry(window);
    SetClientSize(geometry, width, height);
}

void TrimSystemMenu(QWidget* window, int style)
{
    const std::span<const Deletion> deletions = deletionsFor(style);
    if (deletions.empty())
        return;
    // This is the window's lasting menu, not a copy, so a second trim would count positions in
    // what the first one left.
    WindowMenu& menu = GetSystemMenu(window);
    for (const Deletion& deletion : deletions) {
        for (int i = 0; i < deletion.times; ++i)
            menu.deleteAt(deletion.position);
    }
    // The deletions change only the menu's list of entries; this step carries the result to the
    // window's frame, once for all of them.
    applyWindowMenu(window);
}

// Inside a paint of the control or one of its containers the control is painted in that
// same pass, and forcing a paint there would recurse into the pass.
void RepaintControl(QWidget* control)
{
    if (!isBeingPainted(control))
        control->repaint();
}

void ButtonHotKey(int& keyCode, HotKeyButton& button)
{
    const QString caption = button.caption();
    const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
    // A caption that ends in its first "&" has no hot key.
    if (ampersand < 0 || ampersand + 1 >= caption.size() || !button.isVisible() || !button.isEnabled())
        return;
    const char32_t hotKey = QChar::toUpper(char32_t(caption.at(ampersand + 1).unicode()));
    // Negative codes are turned away before the cast to an unsigned character type. For "E&xit"
    // the hot key is X, so both 88 and 120 match.
    if (keyCode < 0 || QChar::toUpper(char32_t(keyCode)) != hotKey)
        return;
    button.press();
    // Zero tells the caller that the key is used up; on every earlier return the code is left as
    // it was.
    keyCode = 0;
}

void ButtonHotKey(int& keyCode, QAbstractButton* button)
{
    AbstractHotKeyButton adapter(button);
    ButtonHotKey(keyCode, adapter);
}

} // namespace zorbix
