// SPDX-License-Identifier: GPL-3.0-or-later
// Window placement and control routines shared by every window.
#pragma once

#include "shared/twips.h"

#include <QString>

class QAbstractButton;
class QWidget;

namespace zorbix {

// Centres a normal-state window on its owner (unless minimized), else on the screen.
void CenterForm(WindowGeometry& window, const WindowGeometry* owner);
void CenterForm(QWidget* window, QWidget* owner);
// Gives the window exactly this client size (twips).
void SetClientSize(WindowGeometry& window, double width, double height);
void SetClientSize(QWidget* window, double width, double height);
// Deletes entries of the window menu by position for styles 0..4; other styles do nothing.
void TrimSystemMenu(QWidget* window, int style);
// Repaints the control now; inside a paint of the control or its containers it is left to
// that paint, which draws it anyway.
void RepaintControl(QWidget* control);

// What ButtonHotKey needs of a push button.
class HotKeyButton
{
public:
    virtual ~HotKeyButton() = default;
    virtual QString caption() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void press() = 0;
};

// Presses the button when the key is its "&" hot key (case-insensitive) and the button is
// visible and enabled; the key code is then set to 0.
void ButtonHotKey(int& keyCode, HotKeyButton& button);
void ButtonHotKey(int& keyCode, QAbstractButton* button);

} // namespace zorbix
