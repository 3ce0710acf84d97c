// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/logindialog.h"

#include "hostcliui/accesskeys.h"
#include "hostcliui/linkboxes.h"
#include "protocol/message.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace hostcli {

namespace {

// The title bar's icon, buttons and margins, in lines of text: about a line and a half each.
constexpr int TitleBarRoom = 8;

} // namespace

LoginDialog::LoginDialog(const LoginQuestion& question, QWidget* parent)
    : QDialog(parent),
      m_notice(new QLabel(question.notice)),
      m_user(new QLineEdit(question.user)),
      m_password(new QLineEdit),
      m_remember(new QCheckBox(tr("&Remember me"))),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Log in to %1").arg(question.host));
    setObjectName(QStringLiteral("LoginDialog"));
    m_notice->setObjectName(QStringLiteral("Notice"));
    m_notice->setWordWrap(true);
    m_notice->setVisible(!question.notice.isEmpty());
    m_user->setObjectName(QStringLiteral("UserName"));
    m_user->setMaxLength(int(zorbix::protocol::MaxUserLength));
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(int(zorbix::protocol::MaxSecretLength));
    m_remember->setObjectName(QStringLiteral("RememberMe"));
    m_remember->setChecked(question.remember);

    auto* form = new QFormLayout;
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);
    form->addRow(QString(), m_remember);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Log in to the game host %1.").arg(question.host)));
    layout->addWidget(m_notice);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    giveAccessKeys(*m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_user, &QLineEdit::textChanged, this, &LoginDialog::updateOkButton);
    connect(m_password, &QLineEdit::textChanged, this, &LoginDialog::updateOkButton);
    updateOkButton();
    fitTitle();
    // The name is usually right already; the password is what is left to type.
    if (m_user->text().isEmpty())
        m_user->setFocus();
    else
        m_password->setFocus();
}

Credentials LoginDialog::credentials() const
{
    // Spaces around the name are dropped, but the password is passed on exactly as typed, since
    // spaces may belong to it.
    return {m_user->text().trimmed(), m_password->text().toUtf8(), m_remember->isChecked()};
}

// The desktop draws the title in a font of its own that the program cannot ask for, and cuts
// a title too long for the window: the dialog is made wide enough for its title in the bold
// application font and the title bar's icon and buttons, so that the host's name stays whole.
void LoginDialog::fitTitle()
{
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int room = title.horizontalAdvance(windowTitle()) + TitleBarRoom * title.height();
    setMinimumWidth(std::max(minimumSizeHint().width(), room));
}

void LoginDialog::updateOkButton()
{
    // The name is trimmed as in credentials, so "  " counts as empty and cannot be sent as an
    // empty name; a password of spaces is accepted.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!m_user->text().trimmed().isEmpty() && !m_password->text().isEmpty());
}

std::optional<Credentials> askWithLoginDialog(const LoginQuestion& question)
{
    if (question.playing && !linkBoxesWanted())
        return std::nullopt;
    LoginDialog dialog(question);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.credentials();
}

} // namespace hostcli
