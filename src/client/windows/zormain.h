// SPDX-License-Identifier: GPL-3.0-or-later
// ZorMain: the client's main window ZORMAIN with its panels, chat log, talk line, menus and
// the host callback control Maincbk. It keeps the chat log unselected and repaints the text
// fields, list and talk line whenever it paints; everything else is done by its handlers.
#pragma once

#include "ui_zormain.h"

#include <QImage>
#include <QMainWindow>

namespace hostcli {
class CallBack;
}

namespace zorbix {

class ZorMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit ZorMain(QWidget* parent = nullptr);
    ~ZorMain() override;

    Ui::ZORMAIN& ui() { return m_ui; }
    const Ui::ZORMAIN& ui() const { return m_ui; }
    // The callback control through which every host notification arrives.
    hostcli::CallBack* Maincbk() const { return m_maincbk; }

signals:
    // The window's size changed.
    void resized();
    // The window is being closed; closing is never cancelled.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void giveDesignClientSize();
    void clearChatSelection();
    void repaintControls();

    Ui::ZORMAIN m_ui;
    hostcli::CallBack* m_maincbk;
    QImage m_backgroundPicture;
    bool m_controlRepaintDue = false;
    bool m_repaintingControls = false;
};

} // namespace zorbix
