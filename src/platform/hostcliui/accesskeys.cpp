// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/accesskeys.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace hostcli {

namespace {

QString okText()
{
    return QApplication::translate("hostcli", "&OK");
}

QString cancelText()
{
    return QApplication::translate("hostcli", "&Cancel");
}

void setText(QAbstractButton* button, const QString& text)
{
    if (button)
        button->setText(text);
}

} // namespace

void giveAccessKeys(QDialogButtonBox& buttons)
{
    setText(buttons.button(QDialogButtonBox::Ok), okText());
    setText(buttons.button(QDialogButtonBox::Cancel), cancelText());
}

void giveAccessKeys(QMessageBox& box)
{
    setText(box.button(QMessageBox::Ok), okText());
    setText(box.button(QMessageBox::Cancel), cancelText());
}

} // namespace hostcli
