// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorabt.h"

#include "dialogs/formload.h"
#include "shared/placement.h"
#include "programicon/programicon.h"
#include "widgets/standinfonts.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace zorbix {

namespace {

constexpr int TickMilliseconds = 500;
constexpr qint16 CloseCount = 10;

constexpr double BasePoints = 8.25;
constexpr double MakerPoints = 9.75;

bool isClick(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

ZorAbt::ZorAbt(QWidget* mainWindow)
    : QFrame(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), m_timer(this),
      m_mainWindow(mainWindow)
{
    m_ui.setupUi(this);
    setPointSize(this, BasePoints);
    setPointSize(m_ui.Label1, MakerPoints);
    applyStandInFonts(this);
    m_ui.Image1->setPixmap(QPixmap::fromImage(programIcon(devicePixelRatioF())));
    // The box has no caption; assistive technology still names it.
    //: Read out by a screen reader: the about box, which has no title of its own.
    setAccessibleName(tr("About Zorbix Frenzy"));
    //: Read out by a screen reader for the frame around the program's icon.
    m_ui.Panel3D1->setAccessibleName(tr("Program icon"));
    //: Read out by a screen reader: what the program's icon shows.
    m_ui.Image1->setAccessibleName(tr("The letters of ZORBIX in six colours"));
    setAttribute(Qt::WA_DeleteOnClose);
    for (QWidget* clickable : std::initializer_list<QWidget*>{this, m_ui.Image1, m_ui.Label1,
                                                              m_ui.Label2, m_ui.Panel3D1})
        clickable->installEventFilter(this);
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(TickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &ZorAbt::tick);

    CenterForm(this, nullptr);
    m_timer.start();
}

bool ZorAbt::eventFilter(QObject* watched, QEvent* event)
{
    if (isClick(event))
        m_closeCounter = CloseCount;
    return QFrame::eventFilter(watched, event);
}

void ZorAbt::tick()
{
    if (m_closeCounter >= CloseCount)
        close();
    ++m_closeCounter;
}

// At start-up the main window is hidden until the box closes: a box closed from its frame
// must show it as well, or the program would go on running with no window at all.
void ZorAbt::closeEvent(QCloseEvent* event)
{
    m_timer.stop();
    QFrame::closeEvent(event);
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}

} // namespace zorbix
