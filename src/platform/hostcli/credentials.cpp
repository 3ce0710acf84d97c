// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/credentials.h"

#include <QtGlobal>

namespace hostcli {

namespace {

// Answers login questions from a password found in the environment or from the function the
// program installed. Both live in function-local statics, and the environment is read once, by
// whichever of askForCredentials and takeEnvironmentPassword runs first.
CredentialsSource& installedSource()
{
    static CredentialsSource source;
    return source;
}

const std::optional<QByteArray>& environmentPassword()
{
    static const std::optional<QByteArray> password = []() -> std::optional<QByteArray> {
        // A variable that is set but empty still counts as a password, so the installed source is
        // not asked then.
        if (!qEnvironmentVariableIsSet("HOSTCLI_PASSWORD"))
            return std::nullopt;
        QByteArray value = qgetenv("HOSTCLI_PASSWORD");
        qunsetenv("HOSTCLI_PASSWORD");
        return value;
    }();
    return password;
}

} // namespace

void setCredentialsSource(CredentialsSource source)
{
    installedSource() = std::move(source);
}

void takeEnvironmentPassword()
{
    environmentPassword();
}

std::optional<Credentials> askForCredentials(const LoginQuestion& question)
{
    if (const auto& password = environmentPassword()) {
        // The same password again would only be refused again.
        if (!question.notice.isEmpty() && !question.playing)
            return std::nullopt;
        return Credentials{question.user, *password, false};
    }
    if (const CredentialsSource& source = installedSource())
        return source(question);
    return std::nullopt;
}

} // namespace hostcli
