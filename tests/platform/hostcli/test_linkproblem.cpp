// SPDX-License-Identifier: GPL-3.0-or-later
// Why the link failed, as the player reads it: a host's ban told in the player's own time
// with when to come back, at a login and when the operator puts the player out; anything
// else is no ban.
#include "hostcli/linkproblem.h"

#include <QLocale>
#include <QTest>

#include <ctime>

using namespace hostcli;

class TestLinkProblem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void banIsToldInThePlayersTime_data();
    void banIsToldInThePlayersTime();
    void lineIsReasonAndAdvice();
};

// A player in Berlin who reads English.
void TestLinkProblem::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestLinkProblem::banIsToldInThePlayersTime_data()
{
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<QString>("reason"); // empty: no ban

    QTest::newRow("at the login, in winter") << QByteArray("banned until 2026-03-14 15:30:00 UTC")
                                             << "the host's operator has banned your account until Saturday, 14 March "
                                                "2026, 16:30 CET";
    QTest::newRow("at the login, in summer") << QByteArray("banned until 2026-07-01 22:05:09 UTC")
                                             << "the host's operator has banned your account until Thursday, 2 July "
                                                "2026, 00:05 CEST";
    QTest::newRow("put out while playing")
        << QByteArray("kicked by the host's operator and banned until 2026-03-14 15:30:00 UTC")
        << "the host's operator put you out of the game and banned your account until Saturday, 14 March 2026, 16:30 CET";
    QTest::newRow("kicked without a ban") << QByteArray("kicked by the host's operator") << QString();
    QTest::newRow("no time") << QByteArray("banned until further notice") << QString();
    QTest::newRow("no such day") << QByteArray("banned until 2026-02-30 10:00:00 UTC") << QString();
    QTest::newRow("another zone") << QByteArray("banned until 2026-03-14 15:30:00 CET") << QString();
}

void TestLinkProblem::banIsToldInThePlayersTime()
{
    QFETCH(QByteArray, closing);
    QFETCH(QString, reason);
    const std::optional<LinkProblem> ban = banOf(closing);
    QCOMPARE(ban.has_value(), !reason.isEmpty());
    if (!ban)
        return;
    QCOMPARE(ban->reason, reason);
    QVERIFY2(ban->advice.startsWith(QStringLiteral("come back after that, when you may log in again")),
             qPrintable(ban->advice));
}

void TestLinkProblem::lineIsReasonAndAdvice()
{
    QCOMPARE((LinkProblem{"it broke", "mend it", {}}).line(), QStringLiteral("it broke; mend it"));
    QCOMPARE((LinkProblem{"it broke", {}, {}}).line(), QStringLiteral("it broke"));
}

QTEST_APPLESS_MAIN(TestLinkProblem)
#include "test_linkproblem.moc"
