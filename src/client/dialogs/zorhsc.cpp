// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorhsc.h"

#include "dialogs/activationwatcher.h"
#include "dialogs/dialogkeys.h"
#include "hostcli/hostcli.h"
#include "shared/fieldtext.h"
#include "shared/hosttext.h"
#include "shared/layout.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "widgets/dialogicons.h"
#include "widgets/standinfonts.h"

#include <cmath>

namespace zorbix {

namespace {

constexpr qsizetype NameColumn = 30;

// The name padded to 30 characters, then the score; a longer name is followed by one
// blank so that the score stays apart from it.
QString scoreLine(const QString& name, const QString& score)
{
    // "Anna" gets 26 blanks, so its score starts at the 31st character; a name of 32 characters
    // gets one blank and its score starts at the 34th.
    const QString column = name.size() > NameColumn ? name + u' ' : name.leftJustified(NameColumn);
    return column + score;
}

} // namespace

ZorHsc::ZorHsc(QWidget* parent) : QWidget(parent, Qt::Window)
{
    m_ui.setupUi(this);
    applyStandInFonts(this);
    setWindowIcon(barChartIcon());
    //: Read out by a screen reader for the list of the best players and their scores.
    m_ui.UserList->setAccessibleName(tr("High scores"));
    m_ui.UserList->setAccessibleDescription(tr("Each player's name, then the score"));
    //: Read out by a screen reader for the bar chart of the scores.
    m_ui.HSGraph->setAccessibleName(tr("High score graph"));
    m_ui.HSGraph->setAccessibleDescription(tr("One bar per score of the list, in its order"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui.Okbut, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(this, m_ui.Okbut);
    pressOnEscape(this, m_ui.Okbut);
    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this,
            &ZorHsc::refreshTable);
    load();
}

// Captures how the graph, list and button lie in the window as it was designed. resizeEvent
// applies these values later, so each capture must use the same widget and mode as its counterpart
// there.
void ZorHsc::load()
{
    CenterForm(this, nullptr);
    m_loading = true;
    const WidgetGeometry graph(m_ui.HSGraph);
    const WidgetGeometry list(m_ui.UserList);
    const WidgetGeometry ok(m_ui.Okbut);
    m_graphRight = CaptureLayout(graph, nullptr, SizeWithRight);
    m_listRight = CaptureLayout(list, nullptr, SizeWithRight);
    m_listBottom = CaptureLayout(list, nullptr, MoveWithBottom);
    m_graphBottom = CaptureLayout(graph, nullptr, SizeWithBottom);
    // Rounded to a whole number, halves going to the even neighbour in the default rounding mode:
    // 2.5 gives 2 and 3.5 gives 4.
    m_okBottom = std::nearbyint(CaptureLayout(ok, nullptr, MoveWithBottom));
    m_loading = false;
}

void ZorHsc::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // While load is capturing, the values are not complete, so nothing may be moved by them.
    if (m_loading)
        return;
    WidgetGeometry graph(m_ui.HSGraph);
    WidgetGeometry list(m_ui.UserList);
    WidgetGeometry ok(m_ui.Okbut);
    ApplyLayout(graph, nullptr, SizeWithRight, m_graphRight);
    ApplyLayout(list, nullptr, SizeWithRight, m_listRight);
    ApplyLayout(list, nullptr, MoveWithBottom, m_listBottom);
    ApplyLayout(graph, nullptr, SizeWithBottom, m_graphBottom);
    ApplyLayout(ok, nullptr, MoveWithBottom, m_okBottom);
}

void ZorHsc::refreshTable()
{
    const QString table = fromHostText(hostcli::Sreadpkv(msg::HighScores));
    const int count = FieldCount(table);
    m_ui.HSGraph->setThisPoint(1);
    m_ui.UserList->clear();
    if (count > 1) {
        for (int i = 0; i <= count - 1; i += 2) {
            const QString name = trimTrailing(GetField(table, i));
            const QString score = GetField(table, i + 1);
            m_ui.UserList->addItem(asOneLine(scoreLine(name, trimTrailing(score))));
            m_ui.HSGraph->setLabelText(asOneLine(name));
            m_ui.HSGraph->setGraphData(leadingNumber(score));
        }
    }
    m_ui.HSGraph->refresh();
    m_ui.HSGraph->setDrawMode(HSGraph::DrawWithData);
}

} // namespace zorbix
