// SPDX-License-Identifier: GPL-3.0-or-later
// Remembered logins: the token a network host issues for "Remember me", kept in one file
// per host, port and user under <home>/tokens, a folder of the user's own that only the
// user may enter, and never through a link. A token is as good as the password for that
// host, so it is never kept anywhere else.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace hostcli {

class TokenFile
{
public:
    // home is the folder of connections.ini.
    TokenFile(const QString& home, const QString& host, quint16 port, const QString& user);

    QString path() const { return m_path; }

    // The stored token, if there is a well-formed one in a plain file of a folder that is
    // the user's (a folder others may enter is closed to them first).
    std::optional<QByteArray> read() const;
    // Replaces the file in one step; it is the user's alone before the token goes in. The
    // folder is made when missing; one that is a link or another user's is refused.
    bool store(const QByteArray& token, QString& error) const;
    void remove() const;

private:
    QString m_path;
};

} // namespace hostcli
