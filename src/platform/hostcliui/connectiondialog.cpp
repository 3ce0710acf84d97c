// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/connectiondialog.h"

#include "hostcliui/accesskeys.h"
#include "protocol/message.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hostcli {

namespace {

// The recent hosts list shows this many rows before it scrolls.
constexpr int RecentRowsShown = 5;

QString recentText(const RecentHost& recent)
{
    //: A recent host in the list: the host's address (%1) and the account played under (%2).
    return ConnectionDialog::tr("%1 as %2").arg(recent.address.toString(), recent.user);
}

} // namespace

ConnectionDialog::ConnectionDialog(const HostQuestion& question, QWidget* parent)
    : QDialog(parent),
      m_question(question),
      m_recent(new QListWidget),
      m_address(new QLineEdit),
      m_addressNotice(new QLabel(tr("That is not the address of a host."))),
      m_user(new QLineEdit(question.user)),
      m_remember(new QCheckBox(tr("&Remember me"))),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Play on a host"));
    setObjectName(QStringLiteral("ConnectionDialog"));
    m_recent->setObjectName(QStringLiteral("RecentHosts"));
    for (const RecentHost& recent : question.recent)
        m_recent->addItem(recentText(recent));
    if (m_recent->count() > 0)
        m_recent->setMaximumHeight(m_recent->sizeHintForRow(0) * RecentRowsShown + 2 * m_recent->frameWidth());
    m_address->setObjectName(QStringLiteral("Address"));
    m_address->setPlaceholderText(tr("zorbix://host:port/room, or host:port"));
    m_address->setClearButtonEnabled(true);
    m_addressNotice->setObjectName(QStringLiteral("AddressNotice"));
    m_user->setObjectName(QStringLiteral("UserName"));
    m_user->setMaxLength(int(zorbix::protocol::MaxUserLength));
    m_remember->setObjectName(QStringLiteral("RememberMe"));

    auto* recentLabel = new QLabel(tr("Recent &hosts:"));
    recentLabel->setBuddy(m_recent);
    auto* form = new QFormLayout;
    form->addRow(tr("&Address:"), m_address);
    form->addRow(QString(), m_addressNotice);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(QString(), m_remember);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a host you played on, or give the address of another, as a friend's "
                                    "link has it.")));
    layout->addWidget(recentLabel);
    layout->addWidget(m_recent);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    recentLabel->setVisible(!question.recent.isEmpty());
    m_recent->setVisible(!question.recent.isEmpty());

    giveAccessKeys(*m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_recent, &QListWidget::currentRowChanged, this, &ConnectionDialog::takeRecent);
    connect(m_recent, &QListWidget::itemActivated, this, [this] {
        if (choice())
            accept();
    });
    connect(m_address, &QLineEdit::textChanged, this, &ConnectionDialog::updateAddressState);
    connect(m_user, &QLineEdit::textChanged, this, &ConnectionDialog::updateAddressState);
    if (!question.recent.isEmpty())
        m_recent->setCurrentRow(0);
    updateAddressState();
    m_address->setFocus();
}

std::optional<HostChoice> ConnectionDialog::choice() const
{
    const std::optional<HostAddress> address = parseHostAddress(m_address->text());
    const QString user = m_user->text().trimmed();
    if (!address || !address->hasHost() || user.isEmpty())
        return std::nullopt;
    return HostChoice{*address, user, m_remember->isChecked()};
}

// A host played on before comes back with its account, and with "Remember me" as its login is.
void ConnectionDialog::takeRecent(int row)
{
    if (row < 0 || row >= m_question.recent.size())
        return;
    const RecentHost& recent = m_question.recent.at(row);
    m_address->setText(recent.address.toString());
    m_user->setText(recent.user);
    m_remember->setChecked(m_question.remembered && m_question.remembered(recent.address, recent.user));
}

void ConnectionDialog::updateAddressState()
{
    const QString text = m_address->text().trimmed();
    const std::optional<HostAddress> address = parseHostAddress(text);
    m_addressNotice->setVisible(!text.isEmpty() && !(address && address->hasHost()));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(choice().has_value());
}

std::optional<HostChoice> askWithConnectionDialog(const HostQuestion& question)
{
    ConnectionDialog dialog(question);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace hostcli
