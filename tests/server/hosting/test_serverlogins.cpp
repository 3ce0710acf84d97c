// SPDX-License-Identifier: GPL-3.0-or-later
// Logins under attack, over real loopback sockets from many loopback addresses: guesses
// are slowed per address and per account, logins sent together wait for each other, an
// honest login is not stuck behind an attacker's, and logging in again and again is limited.
#include "support/testclient.h"
#include "support/testhost.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <algorithm>
#include <sys/resource.h>

using namespace zorbix;
using namespace zorbix::protocol;
using namespace zorbix::server;
using namespace testaccounts;
using namespace std::chrono_literals;

namespace {

const QByteArray Wrong = "a wrong password";

HostSettings loginSettings()
{
    HostSettings settings;
    settings.listen = {{QHostAddress(QHostAddress::LocalHost), 0}};
    settings.firstLoginDelay = 100ms;
    settings.longestAddressDelay = 1600ms;
    settings.longestAccountDelay = 1600ms;
    settings.game.leaveNoticeDelayMs = 0;
    return settings;
}

// Loopback addresses other than 127.0.0.1, one for each number.
QHostAddress loopback(int n)
{
    return QHostAddress(QStringLiteral("127.1.%1.%2").arg(n / 250).arg(n % 250 + 1));
}

// A connection that has sent a login, and when (on the test's clock) the host answered it.
struct Attempt
{
    std::unique_ptr<TestClient> client = std::make_unique<TestClient>();
    qint64 answeredMs = -1;

    bool refusedAfterACheck() const { return status() == LoginStatus::Refused; }
    bool accepted() const { return status() == LoginStatus::Accepted; }
    std::optional<LoginStatus> status() const
    {
        const std::optional<LoginResult> result = client->first<LoginResult>();
        return result ? std::optional(result->status) : std::nullopt;
    }
};

class Attempts
{
public:
    explicit Attempts(quint16 port)
        : m_port(port)
    {
        m_clock.start();
    }

    // Connects from the address; the login goes out with send().
    Attempt* connect(const QHostAddress& from)
    {
        auto& attempt = m_attempts.emplace_back(std::make_unique<Attempt>());
        Attempt* a = attempt.get();
        QObject::connect(a->client.get(), &TestClient::messageArrived, a->client.get(), [this, a] {
            if (a->answeredMs < 0 && (a->client->count<LoginResult>() > 0 || a->client->count<Closing>() > 0))
                a->answeredMs = m_clock.elapsed();
        });
        return a->client->connectFrom(from, m_port) ? a : nullptr;
    }

    bool waitForAnswers(int timeoutMs)
    {
        return QTest::qWaitFor([this] { return std::all_of(m_attempts.begin(), m_attempts.end(), [](const std::unique_ptr<Attempt>& a) {
                                   return a->answeredMs >= 0;
                               }); },
                               timeoutMs);
    }

    // From the first answer to the last.
    qint64 spanMs() const
    {
        const auto [first, last] = std::minmax_element(m_attempts.begin(), m_attempts.end(),
                                                       [](const std::unique_ptr<Attempt>& a, const std::unique_ptr<Attempt>& b) { return a->answeredMs < b->answeredMs; });
        return (*last)->answeredMs - (*first)->answeredMs;
    }

    const std::vector<std::unique_ptr<Attempt>>& all() const { return m_attempts; }
    qint64 nowMs() const { return m_clock.elapsed(); }

private:
    quint16 m_port;
    QElapsedTimer m_clock;
    std::vector<std::unique_ptr<Attempt>> m_attempts;
};

// The verdict of one login sent and waited for; the time it took on the test's clock.
std::optional<LoginStatus> logInOnce(quint16 port, const QHostAddress& from, const QByteArray& user,
                                     const QByteArray& secret)
{
    TestClient client;
    if (!client.connectFrom(from, port))
        return std::nullopt;
    const std::optional<LoginResult> result = client.logIn(user, secret);
    return result ? std::optional(result->status) : std::nullopt;
}

} // namespace

class ServerLoginsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loginsSentTogetherFromOneAddressWaitTheirTurn();
    void anotherAccountsSuccessKeepsTheAddressSlowed();
    void guessesAtOneAccountAreSlowedWhateverTheAddress();
    void honestLoginIsJudgedAheadOfAnAttack();
    void loggingInAgainAndAgainIsLimited();

private:
    PreparedDatabase m_prepared;
};

// Hashing a password takes a good part of a second: the accounts are made once. The
// attack below holds some 1,600 sockets open in this process.
void ServerLoginsTest::initTestCase()
{
    // A line for each of the attack's connections would bury the test's own.
    QLoggingCategory::setFilterRules(QStringLiteral("zorbix.host*.info=false"));
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_NOFILE, &limit) == 0);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    QString error;
    QVERIFY2(m_prepared.make({Ann, Bob}, {"planet"}, &error), qPrintable(error));
}

// Each one is judged after the one before has failed, and after the delay that earned.
void ServerLoginsTest::loginsSentTogetherFromOneAddressWaitTheirTurn()
{
    Host host(m_prepared.file(), loginSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    Attempts attempts(host.port());
    for (int i = 0; i < 5; ++i)
        QVERIFY(attempts.connect(QHostAddress(QHostAddress::LocalHost)));
    for (int i = 0; i < 5; ++i)
        attempts.all()[i]->client->startLogIn("zed" + QByteArray::number(i), Wrong);
    QVERIFY(attempts.waitForAnswers(30'000));
    // 100 + 200 + 400 + 800 ms of delays at the least.
    QVERIFY2(attempts.spanMs() >= 1300, qPrintable(QStringLiteral("answered within %1 ms").arg(attempts.spanMs())));
}

// A guesser's own account logging in from the guesser's address wipes nothing: the next
// failures from there are slowed as before.
void ServerLoginsTest::anotherAccountsSuccessKeepsTheAddressSlowed()
{
    Host host(m_prepared.file(), loginSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    const QHostAddress here(QHostAddress::LocalHost);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(logInOnce(host.port(), here, "zed" + QByteArray::number(i), Wrong), LoginStatus::Refused);
    QCOMPARE(logInOnce(host.port(), here, Ann.name, Ann.password), LoginStatus::Accepted);
    QCOMPARE(logInOnce(host.port(), here, "zed3", Wrong), LoginStatus::Refused);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(logInOnce(host.port(), here, "zed4", Wrong), LoginStatus::Refused);
    // After four failures the delay is 800 ms; had the success wiped them, 100 ms.
    QVERIFY2(clock.elapsed() >= 700, qPrintable(QStringLiteral("answered after %1 ms").arg(clock.elapsed())));
}

void ServerLoginsTest::guessesAtOneAccountAreSlowedWhateverTheAddress()
{
    Host host(m_prepared.file(), loginSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    Attempts attempts(host.port());
    for (int i = 0; i < 5; ++i)
        QVERIFY(attempts.connect(loopback(i)));
    for (const auto& attempt : attempts.all())
        attempt->client->startLogIn("bob", Wrong);
    QVERIFY(attempts.waitForAnswers(30'000));
    QVERIFY2(attempts.spanMs() >= 1300, qPrintable(QStringLiteral("answered within %1 ms").arg(attempts.spanMs())));
}

// 800 wrong logins from 400 addresses, each at an account of its own; then an honest
// login from an address with no failures. At most the checks already running when it
// came, and a few more, go before it; the logins there is no room for are turned away
// at once with a reason.
void ServerLoginsTest::honestLoginIsJudgedAheadOfAnAttack()
{
    Host host(m_prepared.file(), loginSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    Attempts attack(host.port());
    for (int i = 0; i < 800; ++i)
        QVERIFY(attack.connect(loopback(i / 2)));
    for (int i = 0; i < 800; ++i)
        attack.all()[i]->client->startLogIn("guess" + QByteArray::number(i), Wrong);
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(attack.all().begin(), attack.all().end(), [](const std::unique_ptr<Attempt>& a) { return a->refusedAfterACheck(); });
    }, TestClient::WaitMs));

    Attempts honest(host.port());
    QVERIFY(honest.connect(QHostAddress(QHostAddress::LocalHost)));
    const qint64 sentMs = attack.nowMs();
    honest.all()[0]->client->startLogIn(Ann.name, Ann.password);
    QVERIFY(honest.waitForAnswers(60'000));
    const qint64 answeredMs = attack.nowMs();
    QVERIFY(honest.all()[0]->accepted());

    const auto checkedBefore = std::count_if(attack.all().begin(), attack.all().end(), [&](const std::unique_ptr<Attempt>& a) {
        return a->refusedAfterACheck() && a->answeredMs >= sentMs && a->answeredMs < answeredMs;
    });
    qInfo("honest login answered after %lld ms, behind %lld password checks of the attack",
          answeredMs - sentMs, qlonglong(checkedBefore));
    QVERIFY2(checkedBefore <= 5 * HostSettings().passwordChecksAtOnce, qPrintable(QString::number(checkedBefore)));
    QVERIFY(attack.waitForAnswers(60'000));
    const auto turnedAway = std::count_if(attack.all().begin(), attack.all().end(),
                                          [](const std::unique_ptr<Attempt>& a) { return a->client->count<Closing>() == 1; });
    QVERIFY2(turnedAway > 0, "no login was turned away for want of room");
    const QByteArray counted = "zorbix_host_logins_refused_total{reason=\"turned_away\"} " + QByteArray::number(turnedAway);
    QVERIFY2(host.server->metricsText("test").contains(counted), counted.constData());
}

// Logging in with a token in a loop: the host takes a few logins a minute for an account
// and turns the rest away with a reason, so the others see few notices.
void ServerLoginsTest::loggingInAgainAndAgainIsLimited()
{
    Host host(m_prepared.file(), loginSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient bob;
    QVERIFY(bob.join(host.port(), Bob));
    TestClient first;
    QVERIFY(first.connectTo(host.port()));
    const std::optional<LoginResult> remembered = first.logIn(Ann.name, Ann.password, LoginMethod::Password, true);
    QCOMPARE(remembered->status, LoginStatus::Accepted);
    first.socket().disconnectFromHost();
    QVERIFY(first.waitUntilClosed());

    int accepted = 1;
    int turnedAway = 0;
    for (int login = 0; login < 12; ++login) {
        TestClient again;
        QVERIFY(again.connectTo(host.port()));
        again.startLogIn("ann", remembered->token, LoginMethod::Token);
        QVERIFY(again.waitUntil([&] { return again.count<LoginResult>() + again.count<Closing>() > 0; }));
        const std::optional<LoginResult> result = again.first<LoginResult>();
        if (result && result->status == LoginStatus::Accepted) {
            ++accepted;
            QCOMPARE(again.announce("sau:entgam")->result, -1);
        } else {
            QCOMPARE(again.waitFor<Closing>()->reason, Authenticator::TooManyLogins.toByteArray());
            ++turnedAway;
        }
        again.socket().disconnectFromHost();
        QVERIFY(again.waitUntilClosed());
    }
    QCOMPARE(accepted, HostSettings().accountLoginsPerMinute);
    QCOMPARE(turnedAway, 13 - accepted);
    QTRY_COMPARE(host.server->sessionCount(), 1);
    const QList<QByteArray> notices = bob.unsolicited("sa:tlking");
    QVERIFY2(notices.size() <= 2 * accepted, qPrintable(QString::number(notices.size())));
}

QTEST_MAIN(ServerLoginsTest)
#include "test_serverlogins.moc"
