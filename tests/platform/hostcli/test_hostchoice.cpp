// SPDX-License-Identifier: GPL-3.0-or-later
// Which host a connection goes to: the profile's without a launch address; the link's host
// and room, with the section's settings when it names the same host and the account last
// played there; the connection dialog's choice for an address without a host; and what is
// kept of it afterwards, never in connections.ini.
#include "hostcli/connectionprofile.h"
#include "hostcli/hostchoice.h"
#include "hostcli/tokenfile.h"
#include "support/filecontent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

namespace {

const QByteArray Section = "[default]\nhost=127.0.0.1\nport=22780\nuser=ann\ntls=false\nreconnect-seconds=5\n";

} // namespace

class TestHostChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutALaunchAddressTheProfileSays();
    void linkNamesItsHostAndRoom();
    void linkToTheSectionsHostKeepsItsSettings();
    void linkLogsInAsTheAccountLastPlayedThere();
    void dialogIsAskedWhenTheAddressNamesNoHost();
    void dialogsRememberMeDecidesTheLogin_data();
    void dialogsRememberMeDecidesTheLogin();
    void cancelledDialogIsThePlayersChoice();
    void hostReachedByAnAddressIsRecentAndTheProfileUntouched();
    void hostOfTheProfileAloneIsNotRecorded();

private:
    void writeProfile(const QByteArray& content);
    ConnectionProfile profile();

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<HostQuestion> m_questions;
    std::optional<HostChoice> m_choice;
};

void TestHostChoice::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_questions.clear();
    m_choice.reset();
    setHostChooser([this](const HostQuestion& question) {
        m_questions << question;
        return m_choice;
    });
    qputenv("USER", "local");
}

void TestHostChoice::cleanup()
{
    setHostChooser({});
    setLaunchAddress(std::nullopt);
}

void TestHostChoice::writeProfile(const QByteArray& content)
{
    QFile file(QDir(m_dir->path()).filePath("connections.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

ConnectionProfile TestHostChoice::profile()
{
    ConnectionProfile profile;
    LinkProblem problem;
    [&] { QVERIFY2(profileToUse(m_dir->path(), "default", profile, problem), qPrintable(problem.line())); }();
    return profile;
}

void TestHostChoice::withoutALaunchAddressTheProfileSays()
{
    writeProfile(Section);
    const ConnectionProfile chosen = profile();
    QCOMPARE(chosen.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(chosen.port, 22780);
    QCOMPARE(chosen.user, QStringLiteral("ann"));
    QVERIFY(chosen.address.isEmpty());
    QVERIFY(m_questions.isEmpty());
}

void TestHostChoice::linkNamesItsHostAndRoom()
{
    writeProfile(Section);
    setLaunchAddress(HostAddress{"game.example.org", 7781, "K7XQ2MZP"});
    const ConnectionProfile chosen = profile();
    QCOMPARE(chosen.host, QStringLiteral("game.example.org"));
    QCOMPARE(chosen.port, 7781);
    QCOMPARE(chosen.room, QStringLiteral("K7XQ2MZP"));
    QVERIFY(chosen.tls);
    QCOMPARE(chosen.reconnectWindow, ConnectionProfile::DefaultReconnectWindow);
    QCOMPARE(chosen.loginUser(), QStringLiteral("local"));
    QCOMPARE(chosen.address, QStringLiteral("zorbix://game.example.org:7781/K7XQ2MZP"));
    QCOMPARE(chosen.checkAdvice("host= and port="), QStringLiteral("check the address zorbix://game.example.org:7781/K7XQ2MZP"));
    QCOMPARE(chosen.remember, ConnectionProfile::Remember::AsKept);
    QVERIFY(m_questions.isEmpty());
}

void TestHostChoice::linkToTheSectionsHostKeepsItsSettings()
{
    writeProfile(Section);
    setLaunchAddress(HostAddress{"127.0.0.1", 22780, "friday"});
    const ConnectionProfile chosen = profile();
    QVERIFY(!chosen.tls);
    QCOMPARE(chosen.user, QStringLiteral("ann"));
    QCOMPARE(chosen.reconnectWindow, std::chrono::seconds(5));
    QCOMPARE(chosen.room, QStringLiteral("friday"));
    QVERIFY(chosen.address.isEmpty());
}

void TestHostChoice::linkLogsInAsTheAccountLastPlayedThere()
{
    QString error;
    QVERIFY(RecentHosts(m_dir->path()).record({{"game.example.org", 7780, "other"}, "bob"}, error));
    setLaunchAddress(HostAddress{"game.example.org", 7780, {}});
    QCOMPARE(profile().user, QStringLiteral("bob"));
}

void TestHostChoice::dialogIsAskedWhenTheAddressNamesNoHost()
{
    writeProfile(Section);
    QString error;
    QVERIFY(RecentHosts(m_dir->path()).record({{"a.example", 7780, "r"}, "carol"}, error));
    QVERIFY(TokenFile(m_dir->path(), "a.example", 7780, "carol").store(QByteArray(64, 'a'), error));
    setLaunchAddress(HostAddress{});
    m_choice = HostChoice{{"b.example", 7782, "night"}, "dora", false};

    const ConnectionProfile chosen = profile();
    QCOMPARE(m_questions.size(), 1);
    const HostQuestion& asked = m_questions.constFirst();
    QCOMPARE(asked.recent, (QList<RecentHost>{{{"a.example", 7780, "r"}, "carol"}}));
    QCOMPARE(asked.user, QStringLiteral("ann"));
    QVERIFY(asked.remembered({"a.example", 7780, "r"}, "carol"));
    QVERIFY(!asked.remembered({"a.example", 7780, "r"}, "dora"));
    QCOMPARE(chosen.host, QStringLiteral("b.example"));
    QCOMPARE(chosen.port, 7782);
    QCOMPARE(chosen.room, QStringLiteral("night"));
    QCOMPARE(chosen.user, QStringLiteral("dora"));
    QVERIFY(chosen.tls);
}

void TestHostChoice::dialogsRememberMeDecidesTheLogin_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<ConnectionProfile::Remember>("expected");
    QTest::newRow("ticked") << true << ConnectionProfile::Remember::Yes;
    QTest::newRow("not ticked") << false << ConnectionProfile::Remember::No;
}

void TestHostChoice::dialogsRememberMeDecidesTheLogin()
{
    QFETCH(bool, remember);
    QFETCH(ConnectionProfile::Remember, expected);
    setLaunchAddress(HostAddress{});
    m_choice = HostChoice{{"b.example", 7780, {}}, "dora", remember};
    QCOMPARE(profile().remember, expected);
}

void TestHostChoice::cancelledDialogIsThePlayersChoice()
{
    setLaunchAddress(HostAddress{});
    ConnectionProfile profile;
    LinkProblem problem;
    QVERIFY(!profileToUse(m_dir->path(), "default", profile, problem));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(problem.playersChoice);
    QCOMPARE(problem.reason, QStringLiteral("no host was chosen (the connection dialog was cancelled)"));
}

void TestHostChoice::hostReachedByAnAddressIsRecentAndTheProfileUntouched()
{
    writeProfile(Section);
    setLaunchAddress(HostAddress{"game.example.org", 7781, "K7XQ2MZP"});
    recordRecentHost(profile());
    QCOMPARE(RecentHosts(m_dir->path()).read(),
             (QList<RecentHost>{{{"game.example.org", 7781, "K7XQ2MZP"}, "local"}}));
    QCOMPARE(contentOf(QDir(m_dir->path()).filePath("connections.ini")), Section);
}

void TestHostChoice::hostOfTheProfileAloneIsNotRecorded()
{
    writeProfile(Section);
    recordRecentHost(profile());
    QVERIFY(!QFile::exists(RecentHosts(m_dir->path()).path()));
}

QTEST_GUILESS_MAIN(TestHostChoice)
#include "test_hostchoice.moc"
