// SPDX-License-Identifier: GPL-3.0-or-later
// ZorHsc: the high scores window, showing the host's score table as a padded list and as a
// graph. It reads the table anew each time it becomes the program's active window.
#pragma once

#include "ui_zorhsc.h"

#include <QWidget>

namespace zorbix {

class ZorHsc : public QWidget
{
    Q_OBJECT

public:
    explicit ZorHsc(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    // Reads "sa:hihsco" and rebuilds the list and the graph.
    void refreshTable();

    Ui::ZORHSC m_ui;
    bool m_loading = false;
    float m_graphRight = 0;
    float m_listRight = 0;
    float m_listBottom = 0;
    float m_graphBottom = 0;
    float m_okBottom = 0;
};

} // namespace zorbix
