// SPDX-License-Identifier: GPL-3.0-or-later
// The host's parts that need no network: the frame budget, the login throttle, the
// listen address, a ban's duration and the account store with its tokens.
#include "server/accountstore.h"
#include "server/ctlcommand.h"
#include "server/endpoint.h"
#include "server/framebudget.h"
#include "server/hostdata.h"
#include "server/loginthrottle.h"
#include "server/passwordhash.h"
#include "storage/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbix;
using namespace zorbix::server;

namespace {

const QHostAddress Alice(QStringLiteral("192.0.2.1"));
const QHostAddress Bruno(QStringLiteral("192.0.2.2"));
const QHostAddress Chen(QStringLiteral("2001:db8::3"));

LoginThrottle::Limits throttleLimits()
{
    return {.firstDelayMs = 1000, .longestDelayMs = 8000, .memoryMs = 60'000, .addresses = 2};
}

} // namespace

class ServerPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void budgetAllowsABurstThenTheRate();
    void budgetRefillsNoFurtherThanTheBurst();

    void throttleDelaysDoubleUpToTheBound_data();
    void throttleDelaysDoubleUpToTheBound();
    void throttleSpacesOutLoginsArrivingTogether();
    void throttleForgetsOnSuccessAndWithTime();
    void throttleKeepsAddressesApart();
    void throttleRemembersABoundedNumberOfAddresses();

    void listenAddresses_data();
    void listenAddresses();
    void listenAddressLists_data();
    void listenAddressLists();
    void banDurations_data();
    void banDurations();

    void accountNames_data();
    void accountNames();
    void accountsKeepHashesNotPasswords();
    void accountChangesNeedAnAccount();
    void tokenBelongsToItsAccount();
    void tokenLapsesUnlessUsed();
    void newPasswordWithdrawsTokens();
    void oldestTokensGiveWayToNewOnes();
    void hostDataOfSchemaOneKeepsItsAccounts();

private:
    // An account without the cost of hashing a password, for the token tests.
    void addAccountRow(const QByteArray& name);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<storage::Database> m_database;
    std::unique_ptr<AccountStore> m_accounts;
};

void ServerPartsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString file = m_dir->filePath(QStringLiteral("host.sqlite"));
    m_database = std::make_unique<storage::Database>();
    QVERIFY(m_database->open(file));
    m_accounts = std::make_unique<AccountStore>(*m_database);
}

void ServerPartsTest::cleanup()
{
    m_accounts.reset();
    m_database.reset();
    m_dir.reset();
}

void ServerPartsTest::addAccountRow(const QByteArray& name)
{
    QVERIFY(m_database->execute(QStringLiteral("INSERT INTO accounts (name, hash) VALUES (?, 'unused hash')"),
                                {QString::fromUtf8(name)}));
}

void ServerPartsTest::budgetAllowsABurstThenTheRate()
{
    FrameBudget budget(3, 10);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(budget.waitMs(0), 0);
        budget.spend(0);
    }
    QCOMPARE(budget.waitMs(0), 100);
    QCOMPARE(budget.waitMs(60), 40);
    QCOMPARE(budget.waitMs(100), 0);
    budget.spend(100);
    QCOMPARE(budget.waitMs(100), 100);
}

void ServerPartsTest::budgetRefillsNoFurtherThanTheBurst()
{
    FrameBudget budget(2, 10);
    budget.spend(0);
    budget.spend(0);
    QCOMPARE(budget.waitMs(3'600'000), 0);
    budget.spend(3'600'000);
    budget.spend(3'600'000);
    QVERIFY(budget.waitMs(3'600'000) > 0);
}

void ServerPartsTest::throttleDelaysDoubleUpToTheBound_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("delayMs");
    QTest::newRow("none") << 0 << qint64(0);
    QTest::newRow("one") << 1 << qint64(1000);
    QTest::newRow("two") << 2 << qint64(2000);
    QTest::newRow("three") << 3 << qint64(4000);
    QTest::newRow("four, at the bound") << 4 << qint64(8000);
    QTest::newRow("forty, still the bound") << 40 << qint64(8000);
}

void ServerPartsTest::throttleDelaysDoubleUpToTheBound()
{
    QFETCH(int, failures);
    QFETCH(qint64, delayMs);
    LoginThrottle throttle(throttleLimits());
    for (int i = 0; i < failures; ++i)
        throttle.failed(Alice, 10'000);
    QCOMPARE(throttle.judgeAt(Alice, 10'000), 10'000 + delayMs);
}

void ServerPartsTest::throttleSpacesOutLoginsArrivingTogether()
{
    LoginThrottle throttle(throttleLimits());
    throttle.failed(Alice, 0);
    QCOMPARE(throttle.judgeAt(Alice, 0), 1000);
    QCOMPARE(throttle.judgeAt(Alice, 0), 2000);
    QCOMPARE(throttle.judgeAt(Alice, 0), 3000);
}

void ServerPartsTest::throttleForgetsOnSuccessAndWithTime()
{
    LoginThrottle throttle(throttleLimits());
    throttle.failed(Alice, 0);
    throttle.failed(Alice, 0);
    throttle.succeeded(Alice);
    QCOMPARE(throttle.judgeAt(Alice, 5), 5);

    throttle.failed(Bruno, 0);
    QCOMPARE(throttle.judgeAt(Bruno, 59'999), 59'999); // the delay has passed; the failure is kept
    throttle.failed(Bruno, 59'999);
    QCOMPARE(throttle.judgeAt(Bruno, 60'000), 59'999 + 2000);
    QCOMPARE(throttle.judgeAt(Bruno, 59'999 + 60'000 + 2000), 59'999 + 60'000 + 2000);
}

void ServerPartsTest::throttleKeepsAddressesApart()
{
    LoginThrottle throttle(throttleLimits());
    throttle.failed(Alice, 0);
    QCOMPARE(throttle.judgeAt(Chen, 0), 0);
    QCOMPARE(throttle.judgeAt(Alice, 0), 1000);
}

void ServerPartsTest::throttleRemembersABoundedNumberOfAddresses()
{
    LoginThrottle throttle(throttleLimits()); // two addresses at most
    throttle.failed(Alice, 0);
    throttle.failed(Bruno, 10);
    throttle.failed(Chen, 20);
    QCOMPARE(throttle.judgeAt(Alice, 30), 30);
    QCOMPARE(throttle.judgeAt(Bruno, 30), 1010);
    QCOMPARE(throttle.judgeAt(Chen, 30), 1020);
}

void ServerPartsTest::listenAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("IPv4") << "127.0.0.1:7780" << true << "127.0.0.1" << 7780;
    QTest::newRow("any IPv4") << "0.0.0.0:80" << true << "0.0.0.0" << 80;
    QTest::newRow("IPv6 in brackets") << "[::1]:0" << true << "::1" << 0;
    QTest::newRow("localhost") << "localhost:9" << true << "127.0.0.1" << 9;
    QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
    QTest::newRow("empty port") << "127.0.0.1:" << false << "" << 0;
    QTest::newRow("no address") << ":7780" << false << "" << 0;
    QTest::newRow("IPv6 without brackets") << "::1:7780" << false << "" << 0;
    QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0;
    QTest::newRow("negative port") << "127.0.0.1:-1" << false << "" << 0;
    QTest::newRow("a name to look up") << "example.com:7780" << false << "" << 0;
    QTest::newRow("any IPv6") << "[::]:7780" << true << "::" << 7780;
    QTest::newRow("IPv6 and IPv4 on one socket") << "*:7780" << true << "*" << 7780;
    QTest::newRow("blanks around") << " 127.0.0.1:7780 " << true << "127.0.0.1" << 7780;
}

void ServerPartsTest::listenAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, address);
    QFETCH(int, port);
    const std::optional<Endpoint> parsed = parseEndpoint(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        const QHostAddress expected = address == QLatin1String("*") ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
        QCOMPARE(parsed->address, expected);
        QCOMPARE(int(parsed->port), port);
        QCOMPARE(parseEndpoint(parsed->toString()), parsed);
    }
}

void ServerPartsTest::listenAddressLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count"); // -1: refused
    QTest::newRow("none") << "" << 0;
    QTest::newRow("one") << "[::1]:7780" << 1;
    QTest::newRow("IPv6 and IPv4") << "[::]:7780, 0.0.0.0:7780" << 2;
    QTest::newRow("one bad of two") << "127.0.0.1:7780, 127.0.0.1" << -1;
    QTest::newRow("an empty one") << "127.0.0.1:7780,," << -1;
}

void ServerPartsTest::listenAddressLists()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const std::optional<QList<Endpoint>> parsed = parseEndpoints(text);
    QCOMPARE(parsed ? int(parsed->size()) : -1, count);
    if (parsed)
        QCOMPARE(parseEndpoints(toString(*parsed)), parsed);
}

void ServerPartsTest::banDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: refused
    QTest::newRow("bare seconds") << "90" << qint64(90);
    QTest::newRow("seconds") << "90s" << qint64(90);
    QTest::newRow("minutes") << "30m" << qint64(1800);
    QTest::newRow("hours") << "12h" << qint64(12 * 3600);
    QTest::newRow("days") << "7d" << qint64(7 * 86'400);
    QTest::newRow("weeks") << "2w" << qint64(14 * 86'400);
    QTest::newRow("nothing") << "" << qint64(-1);
    QTest::newRow("a unit alone") << "h" << qint64(-1);
    QTest::newRow("another unit") << "3y" << qint64(-1);
    QTest::newRow("negative") << "-5m" << qint64(-1);
    QTest::newRow("past what a number holds") << "9223372036854775807w" << qint64(-1);
}

void ServerPartsTest::banDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QCOMPARE(parseDuration(text).value_or(-1), seconds);
}

void ServerPartsTest::accountNames_data()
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

void ServerPartsTest::accountNames()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, normalized);
    QFETCH(bool, valid);
    QCOMPARE(AccountStore::normalizedName(given), normalized);
    QCOMPARE(AccountStore::isValidName(normalized), valid);
}

void ServerPartsTest::accountsKeepHashesNotPasswords()
{
    QCOMPARE(m_accounts->add("ann", "first password", false), AccountStore::Outcome::Done);
    QCOMPARE(m_accounts->add("bob", "second password", true), AccountStore::Outcome::Done);
    QCOMPARE(m_accounts->add("ann", "another", true), AccountStore::Outcome::NameTaken);

    const std::optional<Account> ann = m_accounts->find("ann");
    QVERIFY(ann);
    QVERIFY(!ann->hash.contains("first password"));
    QVERIFY(passwordhash::matches(ann->hash, "first password"));
    QVERIFY(!passwordhash::matches(ann->hash, "first passworD"));
    QVERIFY(!passwordhash::matchesNothing("first password"));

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

void ServerPartsTest::accountChangesNeedAnAccount()
{
    QCOMPARE(m_accounts->setPassword("nobody", "a password"), AccountStore::Outcome::NoSuchAccount);
    QCOMPARE(m_accounts->setSysop("nobody", true), AccountStore::Outcome::NoSuchAccount);
    QVERIFY(m_accounts->issueToken("nobody", 0).isEmpty());
}

void ServerPartsTest::tokenBelongsToItsAccount()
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

void ServerPartsTest::tokenLapsesUnlessUsed()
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

void ServerPartsTest::newPasswordWithdrawsTokens()
{
    QCOMPARE(m_accounts->add("ann", "first password", false), AccountStore::Outcome::Done);
    const QByteArray token = m_accounts->issueToken("ann", 0);
    QCOMPARE(m_accounts->setPassword("ann", "second password"), AccountStore::Outcome::Done);
    QVERIFY(!m_accounts->redeemToken("ann", token, 1));
    QVERIFY(passwordhash::matches(m_accounts->find("ann")->hash, "second password"));
}

void ServerPartsTest::oldestTokensGiveWayToNewOnes()
{
    addAccountRow("ann");
    QList<QByteArray> tokens;
    for (int i = 0; i <= AccountStore::TokensPerAccount; ++i)
        tokens.append(m_accounts->issueToken("ann", i));
    QVERIFY(!m_accounts->redeemToken("ann", tokens.first(), 100));
    for (qsizetype i = 1; i < tokens.size(); ++i)
        QVERIFY2(m_accounts->redeemToken("ann", tokens.at(i), 100), qPrintable(QString::number(i)));
}

// A data folder as zorbix-host wrote it before the token table joined the schema.
void ServerPartsTest::hostDataOfSchemaOneKeepsItsAccounts()
{
    const QString fixture = qEnvironmentVariable("ZORBIX_TEST_DATA") + QStringLiteral("/schema1-host-with-tokens.sqlite");
    const QString copy = m_dir->filePath(QStringLiteral("zorbix-host.sqlite"));
    QVERIFY(QFile::copy(fixture, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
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

QTEST_GUILESS_MAIN(ServerPartsTest)
#include "test_serverparts.moc"
