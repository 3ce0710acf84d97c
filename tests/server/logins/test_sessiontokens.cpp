// SPDX-License-Identifier: GPL-3.0-or-later
// The host's session tokens, on a real database: good for one login of their own account,
// while their connection lasts and for the resume window after it ends (the window as it
// is when the token is offered), never once withdrawn or after a new password, and kept as
// hashes only.
#include "logins/sessiontokens.h"
#include "storage/accountstore.h"
#include "storage/database.h"
#include "storage/queuedaccountstore.h"
#include "storage/queuedreads.h"
#include "storage/target.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zorbix;
using zorbix::server::SessionTokens;
using zorbix::storage::AccountStore;

namespace {

constexpr qint64 WindowSecs = 60;
constexpr qint64 DaySecs = 86'400;
const QByteArray AnnsHash = "ann's hash";

} // namespace

class TestSessionTokens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tokenLogsInOnceForItsAccountOnly();
    void tokenIsGoodWhileItsConnectionLastsAndAWhileAfter_data();
    void tokenIsGoodWhileItsConnectionLastsAndAWhileAfter();
    void withdrawnTokenIsRefused();
    void newPasswordWithdrawsTheTokens();
    void tokenOfAnOlderPasswordIsNotKept();
    void onlyTheHashIsKept();

private:
    void addAccount(const QByteArray& name, const QByteArray& hash);
    // The account the token logs in, after the read has come back as an event.
    std::optional<QByteArray> redeem(const QByteArray& name, const QByteArray& token, qint64 windowSecs = WindowSecs);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<storage::Database> m_database;
    std::unique_ptr<storage::QueuedReads> m_reads;
    std::unique_ptr<storage::QueuedAccountStore> m_accounts;
    std::unique_ptr<SessionTokens> m_tokens;
    qint64 m_nowSecs = 1'000'000;
};

void TestSessionTokens::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_database = std::make_unique<storage::Database>();
    QString error;
    QVERIFY2(m_database->open(storage::Target::sqliteFile(m_dir->filePath(QStringLiteral("host.sqlite"))), &error),
             qPrintable(error));
    m_reads = std::make_unique<storage::QueuedReads>(*m_database);
    m_accounts = std::make_unique<storage::QueuedAccountStore>(*m_database, *m_reads);
    m_tokens = std::make_unique<SessionTokens>(*m_accounts, [this] { return m_nowSecs; });
    addAccount("ann", AnnsHash);
    addAccount("bob", "bob's hash");
}

void TestSessionTokens::cleanup()
{
    m_tokens.reset();
    m_accounts.reset();
    m_reads.reset();
    m_database.reset();
    m_dir.reset();
}

void TestSessionTokens::addAccount(const QByteArray& name, const QByteArray& hash)
{
    QVERIFY(m_database->execute(QStringLiteral("INSERT INTO accounts (name, hash) VALUES (?, ?)"),
                                {QString::fromUtf8(name), QString::fromUtf8(hash)}));
}

std::optional<QByteArray> TestSessionTokens::redeem(const QByteArray& name, const QByteArray& token, qint64 windowSecs)
{
    std::optional<std::optional<storage::Account>> found;
    bool answered = false;
    m_accounts->redeemToken(name, token, m_nowSecs, windowSecs, this, [&](const auto& account) {
        found = account;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }) || !found || !*found)
        return std::nullopt;
    return (*found)->name;
}

void TestSessionTokens::tokenLogsInOnceForItsAccountOnly()
{
    const QByteArray ann = m_tokens->issue("ann", AnnsHash, 1, WindowSecs);
    const QByteArray bob = m_tokens->issue("bob", "bob's hash", 2, WindowSecs);
    QCOMPARE(ann.size(), 64);
    QVERIFY(ann != bob);

    QCOMPARE(redeem("bob", ann), std::nullopt);
    QCOMPARE(redeem("ann", QByteArray(64, '0')), std::nullopt);
    QCOMPARE(redeem("ann", ann), std::optional<QByteArray>("ann"));
    QCOMPARE(redeem("ann", ann), std::nullopt);
    QCOMPARE(redeem("bob", bob), std::optional<QByteArray>("bob"));
}

void TestSessionTokens::tokenIsGoodWhileItsConnectionLastsAndAWhileAfter_data()
{
    QTest::addColumn<bool>("ended");
    QTest::addColumn<qint64>("afterSecs");
    QTest::addColumn<qint64>("windowSecs");
    QTest::addColumn<bool>("good");

    QTest::newRow("connection still there, a day on") << false << DaySecs << WindowSecs << true;
    QTest::newRow("connection never ended, past the longest") << false << AccountStore::OpenSessionLongestSecs + 1
                                                              << WindowSecs << false;
    QTest::newRow("ended, within the window") << true << WindowSecs << WindowSecs << true;
    QTest::newRow("ended, past the window") << true << WindowSecs + 1 << WindowSecs << false;
    // A reload that shortens the window reaches the tokens already waiting for their comeback.
    QTest::newRow("ended, past a window shortened since") << true << qint64(11) << qint64(10) << false;
}

void TestSessionTokens::tokenIsGoodWhileItsConnectionLastsAndAWhileAfter()
{
    QFETCH(bool, ended);
    QFETCH(qint64, afterSecs);
    QFETCH(qint64, windowSecs);
    QFETCH(bool, good);
    const QByteArray token = m_tokens->issue("ann", AnnsHash, 7, WindowSecs);
    const QByteArray other = m_tokens->issue("bob", "bob's hash", 8, WindowSecs);
    if (ended)
        m_tokens->ended(7);
    m_nowSecs += afterSecs;
    // Other logins come and go meanwhile.
    m_tokens->ended(8);
    m_tokens->issue("bob", "bob's hash", 9, WindowSecs);

    QCOMPARE(redeem("ann", token, windowSecs).has_value(), good);
}

void TestSessionTokens::withdrawnTokenIsRefused()
{
    const QByteArray first = m_tokens->issue("ann", AnnsHash, 1, WindowSecs);
    const QByteArray taken = m_tokens->issue("ann", AnnsHash, 2, WindowSecs);
    // A connection holds one token: a new one replaces it.
    const QByteArray replaced = m_tokens->issue("ann", AnnsHash, 2, WindowSecs);

    m_tokens->withdraw(1);
    m_tokens->ended(2);

    QCOMPARE(redeem("ann", first), std::nullopt);
    QCOMPARE(redeem("ann", taken), std::nullopt);
    QCOMPARE(redeem("ann", replaced), std::optional<QByteArray>("ann"));
}

void TestSessionTokens::newPasswordWithdrawsTheTokens()
{
    const QByteArray open = m_tokens->issue("ann", AnnsHash, 1, WindowSecs);
    const QByteArray ended = m_tokens->issue("ann", AnnsHash, 2, WindowSecs);
    const QByteArray bobs = m_tokens->issue("bob", "bob's hash", 3, WindowSecs);
    m_tokens->ended(2);

    AccountStore store(*m_database);
    QCOMPARE(store.setPassword("ann", storage::PasswordHash("ann's new hash")), AccountStore::Outcome::Done);

    QCOMPARE(redeem("ann", open), std::nullopt);
    QCOMPARE(redeem("ann", ended), std::nullopt);
    QCOMPARE(redeem("bob", bobs), std::optional<QByteArray>("bob"));
}

// The password changed between the login's check and its token's write.
void TestSessionTokens::tokenOfAnOlderPasswordIsNotKept()
{
    const QByteArray token = m_tokens->issue("ann", "ann's former hash", 1, WindowSecs);
    QCOMPARE(redeem("ann", token), std::nullopt);
}

void TestSessionTokens::onlyTheHashIsKept()
{
    const QByteArray token = m_tokens->issue("ann", AnnsHash, 1, WindowSecs);
    std::optional<QSqlQuery> rows = m_database->execute(QStringLiteral("SELECT hash, account FROM session_tokens"));
    QVERIFY(rows && rows->next());
    QCOMPARE(rows->value(0).toString(), AccountStore::hashOfToken(token));
    QVERIFY(rows->value(0).toString().toUtf8() != token);
    QCOMPARE(rows->value(1).toString(), QStringLiteral("ann"));
    QVERIFY(!rows->next());
}

QTEST_GUILESS_MAIN(TestSessionTokens)
#include "test_sessiontokens.moc"
