// SPDX-License-Identifier: GPL-3.0-or-later
// The host's session tokens: good for one login of their own account, while their
// connection lasts and for the resume window after it ends (as it is now), and not once
// withdrawn.
#include "logins/sessiontokens.h"

#include <QTest>

using zorbix::server::SessionTokens;

namespace {

constexpr std::chrono::milliseconds Window{60'000};
constexpr qint64 WindowMs = Window.count();

} // namespace

class TestSessionTokens : public QObject
{
    Q_OBJECT

private slots:
    void tokenLogsInOnceForItsAccountOnly();
    void tokenIsGoodWhileItsConnectionLastsAndAWhileAfter_data();
    void tokenIsGoodWhileItsConnectionLastsAndAWhileAfter();
    void withdrawnTokenIsRefused();
    void changedWindowHoldsForConnectionsEndedBefore();
};

void TestSessionTokens::tokenLogsInOnceForItsAccountOnly()
{
    SessionTokens tokens(Window);
    const QByteArray ann = tokens.issue("ann", 1);
    const QByteArray bob = tokens.issue("bob", 2);
    QCOMPARE(ann.size(), 64);
    QVERIFY(ann != bob);

    QCOMPARE(tokens.redeem("bob", ann, 0), std::nullopt);
    QCOMPARE(tokens.redeem("ann", QByteArray(64, '0'), 0), std::nullopt);
    QCOMPARE(tokens.redeem("ann", ann, 0), std::optional<QByteArray>("ann"));
    QCOMPARE(tokens.redeem("ann", ann, 0), std::nullopt);
    QCOMPARE(tokens.redeem("bob", bob, 0), std::optional<QByteArray>("bob"));
}

void TestSessionTokens::tokenIsGoodWhileItsConnectionLastsAndAWhileAfter_data()
{
    QTest::addColumn<bool>("ended");
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<bool>("good");

    QTest::newRow("connection still there, a day on") << false << qint64(86'400'000) << true;
    QTest::newRow("ended, within the window") << true << WindowMs << true;
    QTest::newRow("ended, past the window") << true << WindowMs + 1 << false;
}

void TestSessionTokens::tokenIsGoodWhileItsConnectionLastsAndAWhileAfter()
{
    QFETCH(bool, ended);
    QFETCH(qint64, afterMs);
    QFETCH(bool, good);
    SessionTokens tokens(Window);
    const QByteArray token = tokens.issue("ann", 7);
    const QByteArray other = tokens.issue("bob", 8);
    if (ended)
        tokens.ended(7, 1000);
    // Ends of other connections come and go meanwhile.
    tokens.ended(8, 1000 + afterMs);

    QCOMPARE(tokens.redeem("ann", token, 1000 + afterMs).has_value(), good);
}

void TestSessionTokens::withdrawnTokenIsRefused()
{
    SessionTokens tokens(Window);
    const QByteArray first = tokens.issue("ann", 1);
    const QByteArray taken = tokens.issue("ann", 2);
    // A connection holds one token: a new one replaces it.
    const QByteArray replaced = tokens.issue("ann", 2);

    tokens.withdraw(1);

    QCOMPARE(tokens.redeem("ann", first, 0), std::nullopt);
    QCOMPARE(tokens.redeem("ann", taken, 0), std::nullopt);
    QCOMPARE(tokens.redeem("ann", replaced, 0), std::optional<QByteArray>("ann"));
}

// A reload that shortens the window reaches the tokens already waiting for their comeback.
void TestSessionTokens::changedWindowHoldsForConnectionsEndedBefore()
{
    SessionTokens tokens(Window);
    const QByteArray token = tokens.issue("ann", 7);
    tokens.ended(7, 1000);
    tokens.setResumeWindow(std::chrono::seconds(10));

    QCOMPARE(tokens.redeem("ann", token, 1000 + 10'001), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSessionTokens)
#include "test_sessiontokens.moc"
