// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accountstores.h"

#include "logins/passwordhash.h"
#include "storage/hostdata.h"

#include <QHash>

using namespace zorbix;

storage::PasswordHash passwordHashOf(const TestAccount& account)
{
    static QHash<QByteArray, QByteArray> hashes; // by password
    auto hash = hashes.find(account.password);
    if (hash == hashes.end())
        hash = hashes.insert(account.password, server::passwordhash::make(account.password));
    return storage::PasswordHash(*hash);
}

bool PreparedDatabase::make(const QList<TestAccount>& accounts, const QList<QByteArray>& words, QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder for the database");
        return false;
    }
    storage::HostData data;
    if (!data.open(m_dir.path(), error))
        return false;
    for (const TestAccount& account : accounts) {
        if (data.accounts().add(account.name, passwordHashOf(account), account.sysop) != storage::AccountStore::Outcome::Done) {
            *error = QStringLiteral("cannot add the account %1").arg(QString::fromUtf8(account.name));
            return false;
        }
    }
    for (const QByteArray& word : words) {
        if (!data.store().addWord(word)) {
            *error = QStringLiteral("cannot add the word %1").arg(QString::fromUtf8(word));
            return false;
        }
    }
    m_file = data.databaseFile();
    return true;
}
