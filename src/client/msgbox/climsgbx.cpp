// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgbox/climsgbx.h"

#include "msgbox/msgicons.h"
#include "shared/placement.h"
#include "widgets/standinfonts.h"

#include <QKeyEvent>
#include <QPalette>

namespace zorbix {

namespace {

// Runs a message box whose controls a builder has arranged. Button clicks end in press() or
// cancel(), and letter keys reach the buttons through pressHotKey(). The result text works both
// ways: it carries the chosen code out, and a value of ResultModeless set beforehand changes what
// cancel() does.
constexpr QRgb LightGrey = qRgb(0xC0, 0xC0, 0xC0);

} // namespace

bool& sharedCancelFlag()
{
    static bool cancelled = false;
    return cancelled;
}

CliMsgBx::CliMsgBx(QWidget* parent) : QDialog(parent)
{
    m_ui.setupUi(this);
    m_escapeButton = m_ui.cancbut;
    setFont(standInFont(QStringLiteral("MS Sans Serif"), 9.75, true, false));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LightGrey);
    grey.setColor(QPalette::Button, LightGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    for (int element = 1; element <= 4; ++element) {
        const auto icon = static_cast<MessageIcon>(element);
        msgicons(element)->setPixmap(messageIconPixmap(icon, devicePixelRatioF()));
        msgicons(element)->setAccessibleName(messageIconName(icon));
    }

    // cancbut is left out because its effect depends on the kind of box; cancel() decides that.
    const std::pair<QPushButton*, qint16> codes[] = {
        {m_ui.okbut, ResultOk},         {m_ui.abortbut, ResultAbort}, {m_ui.retrybut, ResultRetry},
        {m_ui.ignorebut, ResultIgnore}, {m_ui.yesbut, ResultYes},     {m_ui.nobut, ResultNo},
    };
    for (const auto& [button, code] : codes)
        connect(button, &QPushButton::clicked, this, [this, code = code] { press(code); });
    connect(m_ui.cancbut, &QPushButton::clicked, this, &CliMsgBx::cancel);

    // Key preview: the window sees typed keys before the focused button does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
}

QLabel* CliMsgBx::msgicons(int element) const
{
    switch (element) {
    case 1:
        return m_ui.msgicons1;
    case 2:
        return m_ui.msgicons2;
    case 3:
        return m_ui.msgicons3;
    case 4:
        return m_ui.msgicons4;
    }
    // Numbers outside 1 to 4 give null, so callers must check the range before using the label.
    return nullptr;
}

void CliMsgBx::press(qint16 code)
{
    // The code is stored before hiding because hide() ends a running exec(), after which the
    // caller reads the text; Yes leaves "6".
    m_resultText = QString::number(code);
    hide();
}

void CliMsgBx::cancel()
{
    // An ordinary box has no text yet, which converts to 0 and falls through to
    // press(ResultCancel). A modeless box has no exec() caller, so it reports through the shared
    // flag. It is deleted later because its button's click is still being handled.
    if (m_resultText.toInt() == ResultModeless) {
        sharedCancelFlag() = true;
        hide();
        deleteLater();
        return;
    }
    press(ResultCancel);
}

bool CliMsgBx::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a used letter from also reaching the focused button.
    if (event->type() == QEvent::KeyPress && pressHotKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void CliMsgBx::keyPressEvent(QKeyEvent* event)
{
    if (pressHotKey(*event))
        return;
    if (event->key() == Qt::Key_Escape) {
        if (m_escapeButton->isVisible() && m_escapeButton->isEnabled())
            m_escapeButton->click();
        // Escape stops here even when no button was pressed; QDialog would otherwise reject the
        // box and hide it without a result code.
        return;
    }
    QDialog::keyPressEvent(event);
}

// Plain letters only: with Alt the buttons' own shortcuts answer.
bool CliMsgBx::pressHotKey(const QKeyEvent& event)
{
    constexpr auto Chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift is not among the chords, so capitals work too. Keys that produce no text, such as the
    // arrows, fail the length test.
    if ((event.modifiers() & Chords) || event.text().size() != 1)
        return false;
    int key = event.text().at(0).unicode();
    for (QPushButton* button :
         {m_ui.abortbut, m_ui.retrybut, m_ui.ignorebut, m_ui.yesbut, m_ui.nobut}) {
        ButtonHotKey(key, button);
        // ButtonHotKey() reports a match by zeroing the key, so the search ends at the first
        // button that takes it.
        if (key == 0)
            return true;
    }
    return false;
}

} // namespace zorbix
