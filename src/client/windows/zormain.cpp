// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zormain.h"

#include "hostcli/callback.h"
#include "shared/chatlog.h"
#include "shared/placement.h"
#include "widgets/artwork.h"
#include "widgets/standinfonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace zorbix {

namespace {

// The inner area at design size: 7035 x 3285 twips.
constexpr QSize DesignClientSize(469, 219);

} // namespace

ZorMain::ZorMain(QWidget* parent)
    : QMainWindow(parent)
    , m_maincbk(new hostcli::CallBack(this))
    , m_backgroundPicture(backgroundPicture())
{
    m_ui.setupUi(this);
    m_maincbk->setObjectName(QStringLiteral("Maincbk"));
    setChatLog(m_ui.ChatBox);
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    // Menus are drawn in the system's menu font, whatever font the window uses: nothing of
    // the window's font may reach the menu bar.
    QFont menuFont = QApplication::font(m_ui.menubar);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    m_ui.menubar->setFont(menuFont);
    applyStandInFonts(this);
    giveDesignClientSize();

    connect(m_ui.ChatBox, &QListWidget::currentRowChanged, this, &ZorMain::clearChatSelection);
    connect(m_ui.ChatBox, &QListWidget::itemSelectionChanged, this, &ZorMain::clearChatSelection);
    m_ui.TalkText->setFocus();
}

ZorMain::~ZorMain() = default;

void ZorMain::giveDesignClientSize()
{
    resize(DesignClientSize.width(),
           DesignClientSize.height() + m_ui.menubar->heightForWidth(DesignClientSize.width()));
}

// Whatever selects a line (a click, the keys, or the chat log's newest line) leaves no line
// highlighted; a line selected from code is scrolled into view first.
void ZorMain::clearChatSelection()
{
    QListWidget* chat = m_ui.ChatBox;
    if (chat->currentRow() < 0 && chat->selectedItems().isEmpty())
        return;
    if (QListWidgetItem* current = chat->currentItem())
        chat->scrollToItem(current);
    chat->setCurrentRow(-1);
}

void ZorMain::repaintControls()
{
    m_controlRepaintDue = false;
    const QScopedValueRollback repainting(m_repaintingControls, true);
    RepaintControl(m_ui.CurQLab);
    RepaintControl(m_ui.CurALab);
    RepaintControl(m_ui.ChatBox);
    RepaintControl(m_ui.TalkText);
}

// A control cannot be repainted while the window paints (it is part of the same pass), so
// the controls are repainted right after it. Paints that those repaints cause do not ask again.
void ZorMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(centralWidget()->geometry().topLeft(), m_backgroundPicture);
    if (!m_controlRepaintDue && !m_repaintingControls) {
        m_controlRepaintDue = true;
        QMetaObject::invokeMethod(this, &ZorMain::repaintControls, Qt::QueuedConnection);
    }
}

void ZorMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    emit resized();
}

void ZorMain::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

} // namespace zorbix
