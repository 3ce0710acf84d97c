// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zoradw.h"

#include "dialogs/dialogkeys.h"
#include "dialogs/formload.h"
#include "hostcli/hostcli.h"
#include "msgbox/messagebox.h"
#include "shared/beep.h"
#include "shared/chatlog.h"
#include "shared/fieldtext.h"
#include "shared/hosttext.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "widgets/standinfonts.h"

#include <QKeyEvent>
#include <array>

namespace zorbix {

namespace {

constexpr qsizetype ShortestWord = 4;
constexpr double TextPoints = 9.75;

// CustomizeWindowHint turns off the default decorations, so only the title, the system menu and
// the close button listed here are asked for.
constexpr Qt::WindowFlags SizableWithoutMinMax = Qt::Window | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowCloseButtonHint;

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The stand-in sans is wider than the font the window was designed in: the label's text
// fits its two designed lines only semi-condensed.
void fitDesignedLines(QLabel* label)
{
    QFont font = label->font();
    font.setStretch(QFont::SemiCondensed);
    label->setFont(font);
}

} // namespace

ZorAdw::ZorAdw(QWidget* mainWindow) : QWidget(mainWindow, SizableWithoutMinMax)
{
    m_ui.setupUi(this);
    setPointSize(m_ui.WordText, TextPoints);
    setPointSize(m_ui.Label1, TextPoints);
    applyStandInFonts(this);
    fitDesignedLines(m_ui.Label1);
    //: Read out by a screen reader for the box the sysop types the new word into.
    m_ui.WordText->setAccessibleName(tr("Word to add"));
    m_ui.WordText->setAccessibleDescription(m_ui.Label1->text());
    setAttribute(Qt::WA_DeleteOnClose);
    // The window has no icon; without one of its own it would show the main window's.
    setWindowIcon(QIcon());
    m_ui.WordText->installEventFilter(this);
    connect(m_ui.OkBut, &QPushButton::clicked, this, &ZorAdw::send);
    connect(m_ui.CancelBut, &QPushButton::clicked, this, &QWidget::close);
    pressOnEscape(this, m_ui.CancelBut);
    CenterForm(this, mainWindow);
}

bool ZorAdw::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.WordText && event->type() == QEvent::KeyPress &&
        isEnter(static_cast<QKeyEvent*>(event))) {
        // The key press is used up here, so the field never handles it; other keys go on to it as
        // usual.
        send();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZorAdw::send()
{
    const QString trimmed = trimTrailing(m_ui.WordText->text());
    if (SameText(trimmed, QString()) || trimmed.size() < ShortestWord) {
        MessageBeep(StandardBeep);
        //: The message box after a word that is too short; the capitals stress the rule.
        ShowMessageBox(tr("Sorry, but the word MUST be between 4 and 15 characters long."), 64,
                       //: The title of that message box.
                       tr("Zorbix Add Word Error"));
        return;
    }
    m_ui.WordText->clear();
    const QByteArray word = toHostText(trimmed.leftJustified(msg::AddWordWidth));
    std::array<char, msg::AddWordReplyRoom> reply{};
    hostcli::Swrtdpk(msg::AddWord, hostcli::True, word.constData(), hostcli::True, reply);
    const QString answer = trimTrailing(fromHostText(hostcli::textOf(reply)));
    if (SameText(answer, QStringLiteral("*")))
        //: A line of the chat log: %1 is the word the sysop added, in capitals.
        AddChatLine(tr("Word %1 has been added to the dictionary.").arg(trimmed.toUpper()));
}

} // namespace zorbix
