// SPDX-License-Identifier: GPL-3.0-or-later
// Where a login's user name and password come from. The library links no widgets, so the
// asking is installed by the program: the client installs its login dialog, a bot or a
// test answers of its own. The password in $HOSTCLI_PASSWORD comes before either.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace hostcli {

// What the login asks for: the host as host:port, the user name to suggest, whether
// "Remember me" starts checked, and a notice after a refused attempt (empty at first).
// playing: asked while the game goes on, because the host no longer took the login's token
// on a connection made again (it lapsed, or a new password withdrew it); the notice says so.
struct LoginQuestion
{
    QString host;
    QString user;
    bool remember = false;
    QString notice;
    bool playing = false;
};

// Used for one login and kept nowhere.
struct Credentials
{
    QString user;
    QByteArray password;
    bool remember = false;
};

// Answers a login question; nullopt gives up. Asked again, with a notice, after a
// refusal.
using CredentialsSource = std::function<std::optional<Credentials>(const LoginQuestion& question)>;

// Installs how the program asks; an empty source asks no one.
void setCredentialsSource(CredentialsSource source);

// Takes $HOSTCLI_PASSWORD out of the environment, if it is still there, so that no child
// process inherits it; the network transport does so at its first connect.
void takeEnvironmentPassword();
// The answer to a login question: the password taken from $HOSTCLI_PASSWORD when there was
// one (tried once, never remembered: a refusal gives up), else the installed source's.
std::optional<Credentials> askForCredentials(const LoginQuestion& question);

} // namespace hostcli
