// SPDX-License-Identifier: GPL-3.0-or-later
// ZorUsr: the users window, listing the players in the game. It reads the list from the
// host anew each time it becomes the program's active window; OK closes and deletes it.
#pragma once

#include "ui_zorusr.h"

#include <QWidget>

namespace zorbix {

class ZorUsr : public QWidget
{
    Q_OBJECT

public:
    explicit ZorUsr(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    // Reads "sa:usrsca" and rebuilds the list.
    void refreshList();

    Ui::ZORUSR m_ui;
    bool m_loading = false;
    float m_listRight = 0;
    float m_listBottom = 0;
    float m_okBottom = 0;
};

} // namespace zorbix
