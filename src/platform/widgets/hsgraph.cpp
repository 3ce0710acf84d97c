// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/hsgraph.h"

#include "widgets/barchart.h"

#include <QVBoxLayout>
#include <algorithm>

namespace zorbix {

// Edits go to m_data alone; m_shown and the picture follow when refresh() or setDrawMode() runs in
// mode 2.
HSGraph::HSGraph(QWidget* parent) : QWidget(parent), m_picture(makeBarChart(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_picture)
        layout->addWidget(m_picture->widget());
}

void HSGraph::setThisPoint(int point)
{
    m_data.resize(std::max(point, 1) - 1);
    m_labels.resize(m_data.size());
}

void HSGraph::setGraphData(double value)
{
    m_data.append(value);
    m_labels.resize(m_data.size());
}

void HSGraph::setLabelText(const QString& text)
{
    m_labels.resize(m_data.size());
    m_labels.append(text);
}

void HSGraph::refresh()
{
    if (m_drawMode == DrawWithData)
        draw();
}

void HSGraph::setDrawMode(int mode)
{
    m_drawMode = mode;
    refresh();
}

void HSGraph::draw()
{
    m_shown = m_data;
    m_shownLabels = m_labels.mid(0, m_data.size());
    if (m_picture)
        m_picture->showBars(m_shown, m_shownLabels);
}

} // namespace zorbix
