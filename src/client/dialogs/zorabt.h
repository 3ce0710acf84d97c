// SPDX-License-Identifier: GPL-3.0-or-later
// ZorAbt: the about box, also the start-up splash. It closes itself on its 11th timer tick,
// or at the first tick after a click; however it closes (also from the window manager or
// from code) it brings the main window to the front.
#pragma once

#include "ui_zorabt.h"

#include <QFrame>
#include <QTimer>

namespace zorbix {

class ZorAbt : public QFrame
{
    Q_OBJECT

public:
    // The main window is shown when the box closes; it also owns the box.
    explicit ZorAbt(QWidget* mainWindow);

public slots:
    // One tick of Timer1.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::ZORABT m_ui;
    QTimer m_timer;
    QWidget* m_mainWindow;
    qint16 m_closeCounter = 0;
};

} // namespace zorbix
