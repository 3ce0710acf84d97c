// SPDX-License-Identifier: GPL-3.0-or-later
// Logins to one account within a minute: a few, then none until the oldest is a minute old.
#include "logins/loginrate.h"

#include <QTest>

using zorbix::server::LoginRate;

class LoginRateTest : public QObject
{
    Q_OBJECT

private slots:
    void accountLoginsAreLimitedPerMinute();
};

void LoginRateTest::accountLoginsAreLimitedPerMinute()
{
    LoginRate rate(3);
    for (qint64 at : {0, 10, 20}) {
        QVERIFY(rate.allows("ann", at));
        rate.loggedIn("ann", at);
    }
    QVERIFY(!rate.allows("ann", 59'999));
    QVERIFY(rate.allows("bob", 59'999));
    QVERIFY(rate.allows("ann", 60'000));
    rate.loggedIn("ann", 60'000);
    QVERIFY(!rate.allows("ann", 60'009));
    QVERIFY(rate.allows("ann", 60'010));
}

QTEST_GUILESS_MAIN(LoginRateTest)
#include "test_loginrate.moc"
