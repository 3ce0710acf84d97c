// SPDX-License-Identifier: GPL-3.0-or-later
// The login dialog of a network host: the user name, the password (never shown) and
// "Remember me", each with its access key, under a title the desktop does not cut. The
// client installs it as hostcli's credentials source; it runs modally before the client's
// windows exist.
#pragma once

#include "hostcli/credentials.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace hostcli {

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(const LoginQuestion& question, QWidget* parent = nullptr);

    Credentials credentials() const;

private:
    void fitTitle();
    void updateOkButton();

    QLabel* m_notice;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_remember;
    QDialogButtonBox* m_buttons;
};

// Shows the dialog and waits for it; nullopt when the player cancels. A question asked
// while playing gets nullopt at once where no box is shown (linkboxes.h): a bot or a test
// ends as it would have, with the line on standard error.
std::optional<Credentials> askWithLoginDialog(const LoginQuestion& question);

} // namespace hostcli
