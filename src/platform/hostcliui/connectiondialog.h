// SPDX-License-Identifier: GPL-3.0-or-later
// The connection dialog, where a player picks the host to play on without editing a file:
// the recent hosts and rooms, an address (zorbix://HOST[:PORT][/ROOM], or host and port),
// the account and "Remember me", each with its access key. The client installs it as
// hostcli's host chooser; it runs modally before the client's windows exist.
#pragma once

#include "hostcli/hostchoice.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace hostcli {

class ConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConnectionDialog(const HostQuestion& question, QWidget* parent = nullptr);

    // What the fields say; nullopt while the address names no host or the account is empty.
    std::optional<HostChoice> choice() const;

private:
    void takeRecent(int row);
    void updateAddressState();

    HostQuestion m_question;
    QListWidget* m_recent;
    QLineEdit* m_address;
    QLabel* m_addressNotice;
    QLineEdit* m_user;
    QCheckBox* m_remember;
    QDialogButtonBox* m_buttons;
};

// Shows the dialog and waits for it; nullopt when the player cancels.
std::optional<HostChoice> askWithConnectionDialog(const HostQuestion& question);

} // namespace hostcli
