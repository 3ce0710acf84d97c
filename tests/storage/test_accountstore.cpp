// SPDX-License-Identifier: GPL-3.0-or-later
// The host's accounts and their tokens, every test run once on a real SQLite file and once
// on a real PostgreSQL server of the test's own; and the rule for account names.
#include "logins/passwordhash.h"
#include "storage/accountstore.h"
#include "storage/banstore.h"
#include "storage/gamestore.h"
#include "storage/database.h"
#include "storage/hostdata.h"
#include "storage/target.h"
#include "support/accountstores.h"
#include "support/postgrescluster.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbix;
using namespace zorbix::server;
using namespace zorbix::storage;
using namespace testaccounts;

class AccountStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void accountsKeepHashesNotPasswords();
    void accountChangesNeedAnAccount();
    void tokenBelongsToItsAccount();
    void tokenLapsesUnlessUsed();
    void newPasswordWithdrawsTokens();
    void oldestTokensGiveWayToNewOnes();
    void sessionTokenRowsLastTheirLoginsLife();
    void removedAccountTakesItsLoginsAndBanAndItsPointsAsAsked_data();
    void removedAccountTakesItsLoginsAndBanAndItsPointsAsAsked();
    void renamedAccountKeepsItsPointsAndBan();
    void renameNeedsAFreeName();
    void scoresResetForOnePlayerOrAll();
    void hostDataOfSchemaOneKeepsItsAccounts();
    void accountNames_data();
    void accountNames();

private:
    // An account without the cost of hashing a password, for the token tests.
    void addAccountRow(const QByteArray& name);
    void addScoreRow(const QByteArray& name, qint64 points);
    std::optional<qint64> pointsOf(const QByteArray& name);

    PostgresCluster m_cluster;
    std::unique_ptr<QTemporaryDir> m_dir;
    storage::Target m_target;
    std::unique_ptr<storage::Database> m_database;
    std::unique_ptr<AccountStore> m_accounts;
};

void AccountStoreTest::initTestCase_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

void AccountStoreTest::initTestCase()
{
    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
}

void AccountStoreTest::init()
{
    QFETCH_GLOBAL(bool, postgres);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QString error;
    if (postgres) {
        const std::optional<QString> uri = m_cluster.createDatabase(&error);
        QVERIFY2(uri, qPrintable(error));
        m_target = *storage::Target::fromUri(*uri, &error);
    } else {
        m_target = storage::Target::sqliteFile(m_dir->filePath(QStringLiteral("host.sqlite")));
    }
    m_database = std::make_unique<storage::Database>();
    QVERIFY2(m_database->open(m_target, &error), qPrintable(error));
    m_accounts = std::make_unique<AccountStore>(*m_database);
}

void AccountStoreTest::cleanup()
{
    m_accounts.reset();
    m_database.reset();
    m_dir.reset();
}

void AccountStoreTest::addAccountRow(const QByteArray& name)
{
    QVERIFY(m_database->execute(QStringLiteral("INSERT INTO accounts (name, hash) VALUES (?, 'unused hash')"),
                                {QString::fromUtf8(name)}));
}

void AccountStoreTest::addScoreRow(const QByteArray& name, qint64 points)
{
    QVERIFY(m_database->execute(QStringLiteral("INSERT INTO scores (name, points) VALUES (?, ?)"),
                                {QString::fromUtf8(name), points}));
}

std::optional<qint64> AccountStoreTest::pointsOf(const QByteArray& name)
{
    std::optional<QSqlQuery> query =
        m_database->execute(QStringLiteral("SELECT points FROM scores WHERE name = ?"), {QString::fromUtf8(name)});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toLongLong();
}

void AccountStoreTest::accountsKeepHashesNotPasswords()
{
    QCOMPARE(m_accounts->add("ann", passwordHashOf(Ann), false), AccountStore::Outcome::Done);
    QCOMPARE(m_accounts->add("bob", passwordHashOf(Bob), true), AccountStore::Outcome::Done);
    QCOMPARE(m_accounts->add("ann", passwordHashOf(Carl), true), AccountStore::Outcome::NameTaken);

    const std::optional<Account> ann = m_accounts->find("ann");
    QVERIFY(ann);
    QVERIFY(!ann->hash.contains(Ann.password));
    QVERIFY(passwordhash::matches(ann->hash, Ann.password));
    QVERIFY(!passwordhash::matches(ann->hash, Ann.password.toUpper()));
    QVERIFY(!passwordhash::matchesNothing(Ann.password));

    QCOMPARE(m_accounts->setSysop("ann", true), AccountStore::Outcome::Done);
    QCOMPARE(m_accounts->setSysop("bob", false), AccountStore::Outcome::Done);
    const QList<Account> listed = m_accounts->list();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.at(0).name, QByteArray("ann"));
    QVERIFY(listed.at(0).sysop);
    QCOMPARE(listed.at(1).name, QByteArray("bob"));
    QVERIFY(!listed.at(1).sysop);
    QVERIFY(listed.at(0).hash.isEmpty());
}

void AccountStoreTest::accountChangesNeedAnAccount()
{
    QCOMPARE(m_accounts->setPassword("nobody", passwordHashOf(Ann)), AccountStore::Outcome::NoSuchAccount);
    QCOMPARE(m_accounts->setSysop("nobody", true), AccountStore::Outcome::NoSuchAccount);
    QVERIFY(m_accounts->issueToken("nobody", 0).isEmpty());
}

void AccountStoreTest::tokenBelongsToItsAccount()
{
    addAccountRow("ann");
    addAccountRow("bob");
    const QByteArray token = m_accounts->issueToken("ann", 1000);
    QCOMPARE(token.size(), 64);
    QVERIFY(QByteArray::fromHex(token).toHex() == token);

    const std::optional<Account> ann = m_accounts->redeemToken("ann", token, 1001);
    QVERIFY(ann);
    QCOMPARE(ann->name, QByteArray("ann"));
    QVERIFY(!m_accounts->redeemToken("bob", token, 1001));
    QVERIFY(!m_accounts->redeemToken("ann", QByteArray(64, '0'), 1001));
    QVERIFY(!m_accounts->redeemToken("ann", token.toUpper(), 1001));
    QVERIFY(m_accounts->issueToken("ann", 1000) != token);
}

void AccountStoreTest::tokenLapsesUnlessUsed()
{
    addAccountRow("ann");
    const qint64 lifetime = AccountStore::TokenLifetimeSecs;
    const QByteArray kept = m_accounts->issueToken("ann", 0);
    const QByteArray left = m_accounts->issueToken("ann", 0);

    QVERIFY(m_accounts->redeemToken("ann", kept, lifetime));
    QVERIFY(m_accounts->redeemToken("ann", kept, 2 * lifetime));
    QVERIFY(!m_accounts->redeemToken("ann", left, lifetime + 1));
    // A lapsed token stays gone, whatever clock comes later.
    QVERIFY(!m_accounts->redeemToken("ann", left, 0));
}

void AccountStoreTest::newPasswordWithdrawsTokens()
{
    QCOMPARE(m_accounts->add("ann", passwordHashOf(Ann), false), AccountStore::Outcome::Done);
    const QByteArray token = m_accounts->issueToken("ann", 0);
    QCOMPARE(m_accounts->setPassword("ann", passwordHashOf(Bob)), AccountStore::Outcome::Done);
    QVERIFY(!m_accounts->redeemToken("ann", token, 1));
    QVERIFY(passwordhash::matches(m_accounts->find("ann")->hash, Bob.password));
}

void AccountStoreTest::oldestTokensGiveWayToNewOnes()
{
    addAccountRow("ann");
    QList<QByteArray> tokens;
    for (int i = 0; i <= AccountStore::TokensPerAccount; ++i)
        tokens.append(m_accounts->issueToken("ann", i));
    QVERIFY(!m_accounts->redeemToken("ann", tokens.first(), 100));
    for (qsizetype i = 1; i < tokens.size(); ++i)
        QVERIFY2(m_accounts->redeemToken("ann", tokens.at(i), 100), qPrintable(QString::number(i)));
}

// A session token's row as the serving host writes it: its hash only, open while its
// connection lasts, ended with it, gone once used, lapsed or another host's write ages it out.
void AccountStoreTest::sessionTokenRowsLastTheirLoginsLife()
{
    addAccountRow("ann");
    const auto keep = [&](const QByteArray& token, qint64 nowSecs) {
        return m_database->inTransaction([&] {
            return AccountStore::keepSessionToken("ann", "unused hash", AccountStore::hashOfToken(token), nowSecs, 60)(
                *m_database);
        });
    };
    const auto rows = [&] {
        QList<std::pair<QString, QVariant>> found;
        std::optional<QSqlQuery> query =
            m_database->execute(QStringLiteral("SELECT hash, ended FROM session_tokens ORDER BY issued"));
        while (query && query->next())
            found.append({query->value(0).toString(), query->value(1)});
        return found;
    };
    const QByteArray used(64, 'a');
    const QByteArray lapsing(64, 'b');
    QVERIFY(keep(used, 1000));
    QVERIFY(keep(lapsing, 1001));
    QCOMPARE(rows().size(), 2);
    QCOMPARE(rows().at(0).first, AccountStore::hashOfToken(used));
    QVERIFY(rows().at(0).second.isNull());
    QVERIFY(m_database->inTransaction(
        [&] { return AccountStore::endSessionToken(AccountStore::hashOfToken(lapsing), 1010)(*m_database); }));
    QCOMPARE(rows().at(1).second.toLongLong(), 1010);

    QVERIFY(!m_accounts->redeemToken("bob", used, 1020, 60));
    QVERIFY(m_accounts->redeemToken("ann", used, 1020, 60));
    QVERIFY(!m_accounts->redeemToken("ann", used, 1020, 60));
    QCOMPARE(rows().size(), 1);
    // Lapsed: refused, and aged out by the next login's write.
    QVERIFY(!m_accounts->redeemToken("ann", lapsing, 1071, 60));
    QVERIFY(rows().isEmpty());
    QVERIFY(keep(lapsing, 1000));
    QVERIFY(m_database->inTransaction(
        [&] { return AccountStore::endSessionToken(AccountStore::hashOfToken(lapsing), 1000)(*m_database); }));
    QVERIFY(keep(used, 1061));
    QCOMPARE(rows().size(), 1);
    QCOMPARE(rows().at(0).first, AccountStore::hashOfToken(used));
    // Neither kind of token outlives a new password.
    const QByteArray remembered = m_accounts->issueToken("ann", 1061);
    QCOMPARE(m_accounts->setPassword("ann", PasswordHash("new hash")), AccountStore::Outcome::Done);
    QVERIFY(rows().isEmpty());
    QVERIFY(!m_accounts->redeemToken("ann", remembered, 1062));
}

void AccountStoreTest::removedAccountTakesItsLoginsAndBanAndItsPointsAsAsked_data()
{
    QTest::addColumn<AccountStore::Scores>("scores");
    QTest::newRow("points kept") << AccountStore::Scores::Kept;
    QTest::newRow("points removed") << AccountStore::Scores::Removed;
}

void AccountStoreTest::removedAccountTakesItsLoginsAndBanAndItsPointsAsAsked()
{
    QFETCH(AccountStore::Scores, scores);
    addAccountRow("ann");
    addAccountRow("bob");
    addScoreRow("ann", 12);
    addScoreRow("bob", 5);
    const QByteArray token = m_accounts->issueToken("ann", 0);
    QVERIFY(BanStore::ban(*m_database, "ann", 1000));
    QCOMPARE(m_accounts->remove("ann", scores), AccountStore::Outcome::Done);
    QVERIFY(!m_accounts->find("ann"));
    QVERIFY(!m_accounts->redeemToken("ann", token, 1));
    QCOMPARE(BanStore::bannedUntil(*m_database, "ann", 0), std::make_optional(std::optional<qint64>()));
    QCOMPARE(pointsOf("ann"), scores == AccountStore::Scores::Kept ? std::optional<qint64>(12) : std::nullopt);
    QCOMPARE(pointsOf("bob"), 5);
    QVERIFY(m_accounts->find("bob"));
    QCOMPARE(m_accounts->remove("ann", scores), AccountStore::Outcome::NoSuchAccount);
}

void AccountStoreTest::renamedAccountKeepsItsPointsAndBan()
{
    addAccountRow("ann");
    addScoreRow("ann", 12);
    const QByteArray token = m_accounts->issueToken("ann", 0);
    QVERIFY(BanStore::ban(*m_database, "ann", 1000));
    QCOMPARE(m_accounts->rename("ann", "anna"), AccountStore::Outcome::Done);
    QVERIFY(!m_accounts->find("ann"));
    QVERIFY(m_accounts->find("anna"));
    QCOMPARE(pointsOf("anna"), 12);
    QCOMPARE(pointsOf("ann"), std::nullopt);
    QCOMPARE(BanStore::bannedUntil(*m_database, "anna", 0), std::make_optional(std::optional<qint64>(1000)));
    QVERIFY(!m_accounts->redeemToken("ann", token, 1));
    QVERIFY(!m_accounts->redeemToken("anna", token, 1));
}

void AccountStoreTest::renameNeedsAFreeName()
{
    addAccountRow("ann");
    addAccountRow("bob");
    addScoreRow("carl", 3); // a removed account's, kept
    QCOMPARE(m_accounts->rename("ann", "bob"), AccountStore::Outcome::NameTaken);
    QCOMPARE(m_accounts->rename("ann", "carl"), AccountStore::Outcome::ScoresTaken);
    QCOMPARE(m_accounts->rename("dave", "erin"), AccountStore::Outcome::NoSuchAccount);
    QVERIFY(m_accounts->find("ann"));
    QCOMPARE(pointsOf("carl"), 3);
}

void AccountStoreTest::scoresResetForOnePlayerOrAll()
{
    addScoreRow("ann", 12);
    addScoreRow("bob", 5);
    addScoreRow("carl", 7);
    GameStore store(*m_database);
    QCOMPARE(store.resetScores(QByteArray("bob")), 1);
    QCOMPARE(pointsOf("bob"), std::nullopt);
    QCOMPARE(pointsOf("ann"), 12);
    QCOMPARE(store.resetScores(QByteArray("nobody")), 0);
    QCOMPARE(store.resetScores(std::nullopt), 2);
    QVERIFY(store.topScores(10).isEmpty());
}

// A data folder as zorbix-host wrote it before the token table joined the schema.
void AccountStoreTest::hostDataOfSchemaOneKeepsItsAccounts()
{
    const QString fixture = qEnvironmentVariable("ZORBIX_TEST_DATA") + QStringLiteral("/schema1-host-with-tokens.sqlite");
    const QString copy = m_dir->filePath(QStringLiteral("zorbix-host.sqlite"));
    QVERIFY(QFile::copy(fixture, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    if (m_target.isPostgres())
        QSKIP("a file of an earlier version: SQLite's alone");
    HostData data;
    QString error;
    QVERIFY2(data.open(m_dir->path(), &error), qPrintable(error));
    QCOMPARE(data.databaseFile(), copy);

    const std::optional<Account> ann = data.accounts().find("ann");
    QVERIFY(ann && !ann->sysop);
    QVERIFY(passwordhash::matches(ann->hash, "ann's password"));
    QVERIFY(data.accounts().find("bob")->sysop);
    const QByteArray token = data.accounts().issueToken("ann", 1000);
    QVERIFY(!token.isEmpty());
    QVERIFY(data.accounts().redeemToken("ann", token, 1001));
    QCOMPARE(data.store().words(), (QList<QByteArray>{"planet", "lemon"}));
}

void AccountStoreTest::accountNames_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("normalized");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QByteArray("ann") << QByteArray("ann") << true;
    QTest::newRow("capitals fold") << QByteArray("Ann") << QByteArray("ann") << true;
    QTest::newRow("digits, dash, underscore") << QByteArray("a-b_c9") << QByteArray("a-b_c9") << true;
    QTest::newRow("sixteen") << QByteArray(16, 'x') << QByteArray(16, 'x') << true;
    QTest::newRow("seventeen") << QByteArray(17, 'x') << QByteArray(17, 'x') << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    QTest::newRow("blank inside") << QByteArray("ann bob") << QByteArray("ann bob") << false;
    QTest::newRow("tab, the field separator") << QByteArray("ann\tbob") << QByteArray("ann\tbob") << false;
    QTest::newRow("8-bit letter") << QByteArray("j\xe9r\xf4me") << QByteArray("j\xe9r\xf4me") << false;
}

void AccountStoreTest::accountNames()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, normalized);
    QFETCH(bool, valid);
    QCOMPARE(AccountStore::normalizedName(given), normalized);
    QCOMPARE(AccountStore::isValidName(normalized), valid);
}

QTEST_GUILESS_MAIN(AccountStoreTest)
#include "test_accountstore.moc"
