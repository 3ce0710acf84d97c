// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a modeless dialog answers to, wherever its focus is: Enter presses its default
// button, Esc the button that dismisses it.
#pragma once

class QPushButton;
class QWidget;

namespace zorbix {

// Enter and keypad Enter press the button, which is drawn as the window's default button.
void pressOnEnter(QWidget* window, QPushButton* button);
void pressOnEscape(QWidget* window, QPushButton* button);

} // namespace zorbix
