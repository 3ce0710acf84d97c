// SPDX-License-Identifier: GPL-3.0-or-later
// ZorAdw: the sysop's add-word window. Send checks the word's length, sends it to the host
// and reports a confirmed addition in the chat log; the window stays open until Close.
#pragma once

#include "ui_zoradw.h"

#include <QWidget>

namespace zorbix {

class ZorAdw : public QWidget
{
    Q_OBJECT

public:
    // The window is centred over the main window, which also owns it.
    explicit ZorAdw(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the word's length, sends it and reports a confirmed addition.
    void send();

    Ui::ZORADW m_ui;
};

} // namespace zorbix
