// SPDX-License-Identifier: GPL-3.0-or-later
// The login dialog of a network host: the user name, the password (never shown) and
// "Remember me". It runs modally before the client's windows exist; what it gives back
// is used for one login and kept nowhere.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace hostcli {

// What the login asks for: the host as host:port, the user name to suggest, whether
// "Remember me" starts checked, and a notice after a refused attempt (empty at first).
struct LoginQuestion
{
    QString host;
    QString user;
    bool remember = false;
    QString notice;
};

struct Credentials
{
    QString user;
    QByteArray password;
    bool remember = false;
};

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(const LoginQuestion& question, QWidget* parent = nullptr);

    Credentials credentials() const;

private:
    void updateOkButton();

    QLabel* m_notice;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_remember;
    QDialogButtonBox* m_buttons;
};

// Shows the dialog and waits for it; nullopt when the player cancels.
std::optional<Credentials> askWithLoginDialog(const LoginQuestion& question);

} // namespace hostcli
