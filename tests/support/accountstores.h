// SPDX-License-Identifier: GPL-3.0-or-later
// The test accounts (support/testaccounts.h) in a host's database made in the test's own
// process: each password is hashed once a process, since a hash takes a good part of a
// second, and a database made once with the accounts and words a test wants is copied for
// every host the test starts.
#pragma once

#include "storage/accountstore.h"
#include "support/testaccounts.h"

#include <QTemporaryDir>

// The account's password hashed as the host hashes it.
zorbix::storage::PasswordHash passwordHashOf(const TestAccount& account);

class PreparedDatabase
{
public:
    // False, with why in error, when the database cannot be made.
    bool make(const QList<TestAccount>& accounts, const QList<QByteArray>& words, QString* error);
    // The database file, for support/testhost.h's Host to start on a copy of.
    const QString& file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    QString m_file;
};
