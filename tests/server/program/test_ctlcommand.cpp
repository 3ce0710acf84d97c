// SPDX-License-Identifier: GPL-3.0-or-later
// The durations of ctl kick --ban: a number and its unit, and what is refused.
#include "program/ctlcommand.h"

#include <QTest>

using zorbix::server::parseDuration;

class CtlCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void banDurations_data();
    void banDurations();
};

void CtlCommandTest::banDurations_data()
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

void CtlCommandTest::banDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QCOMPARE(parseDuration(text).value_or(-1), seconds);
}

QTEST_GUILESS_MAIN(CtlCommandTest)
#include "test_ctlcommand.moc"
