// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialogkeys.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace zorbix {

namespace {

void pressOnKey(QWidget* window, QPushButton* button, Qt::Key key)
{
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

} // namespace

// Only dialogs give Enter to their default button; these windows are plain windows.
void pressOnEnter(QWidget* window, QPushButton* button)
{
    button->setDefault(true);
    pressOnKey(window, button, Qt::Key_Return);
    pressOnKey(window, button, Qt::Key_Enter);
}

void pressOnEscape(QWidget* window, QPushButton* button)
{
    pressOnKey(window, button, Qt::Key_Escape);
}

} // namespace zorbix
