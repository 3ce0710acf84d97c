// SPDX-License-Identifier: GPL-3.0-or-later
// The connection dialog the client installs as hostcli's host chooser: what it offers and
// gives back, its access keys, and a game reached through it on the real zorbix-host (a
// child process on a loopback port), started as the desktop's "Play on a host…" starts it.
#include "hostcli/credentials.h"
#include "hostcli/hostchoice.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "hostcli/tokenfile.h"
#include "hostcliui/connectiondialog.h"
#include "support/accesskeys.h"
#include "support/hostprocess.h"
#include "support/modalanswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

namespace {

const QByteArray Password = "correct horse battery";

HostQuestion question()
{
    return {{{{"a.example", 7780, "friday"}, "ann"}, {{"b.example", 7781, {}}, "bob"}},
            "local",
            [](const HostAddress& address, const QString& user) { return address.host == "b.example" && user == "bob"; }};
}

template <typename Widget>
Widget* child(const QWidget& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

} // namespace

class TestConnectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void recentHostsAreOfferedNewestFirst();
    void recentHostBringsItsAccountAndRememberMe();
    void addressThatNamesNoHostIsRefused_data();
    void addressThatNamesNoHostIsRefused();
    void firstDialogHasNoRecentList();
    void everyControlHasItsOwnAccessKey();
    void hostChosenInTheDialogIsPlayedOnAndKept();

private:
    QTemporaryDir m_dir;
};

void TestConnectionDialog::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestConnectionDialog::recentHostsAreOfferedNewestFirst()
{
    ConnectionDialog dialog(question());
    auto* recent = child<QListWidget>(dialog, "RecentHosts");
    QCOMPARE(recent->count(), 2);
    QCOMPARE(recent->item(0)->text(), QStringLiteral("zorbix://a.example:7780/friday as ann"));
    QCOMPARE(recent->item(1)->text(), QStringLiteral("zorbix://b.example:7781 as bob"));
    // The newest is where the player starts.
    QCOMPARE(child<QLineEdit>(dialog, "Address")->text(), QStringLiteral("zorbix://a.example:7780/friday"));
    QCOMPARE(child<QLineEdit>(dialog, "UserName")->text(), QStringLiteral("ann"));
    QVERIFY(!child<QCheckBox>(dialog, "RememberMe")->isChecked());
    const std::optional<HostChoice> choice = dialog.choice();
    QVERIFY(choice);
    QCOMPARE(choice->address, (HostAddress{"a.example", 7780, "friday"}));
}

void TestConnectionDialog::recentHostBringsItsAccountAndRememberMe()
{
    ConnectionDialog dialog(question());
    child<QListWidget>(dialog, "RecentHosts")->setCurrentRow(1);
    QCOMPARE(child<QLineEdit>(dialog, "Address")->text(), QStringLiteral("zorbix://b.example:7781"));
    QCOMPARE(child<QLineEdit>(dialog, "UserName")->text(), QStringLiteral("bob"));
    QVERIFY(child<QCheckBox>(dialog, "RememberMe")->isChecked());

    child<QLineEdit>(dialog, "Address")->setText(QStringLiteral("  c.example:7790/night "));
    child<QLineEdit>(dialog, "UserName")->setText(QStringLiteral(" carol "));
    child<QCheckBox>(dialog, "RememberMe")->setChecked(false);
    const std::optional<HostChoice> choice = dialog.choice();
    QVERIFY(choice);
    QCOMPARE(choice->address, (HostAddress{"c.example", 7790, "night"}));
    QCOMPARE(choice->user, QStringLiteral("carol"));
    QVERIFY(!choice->remember);
}

void TestConnectionDialog::addressThatNamesNoHostIsRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("noticed"); // the notice under the address shows

    QTest::newRow("a link") << "zorbix://h.example:7781/r" << "ann" << true << false;
    QTest::newRow("host and port") << "h.example:7781" << "ann" << true << false;
    QTest::newRow("nothing yet") << "" << "ann" << false << false;
    QTest::newRow("no host") << "zorbix://" << "ann" << false << true;
    QTest::newRow("another scheme") << "https://h.example" << "ann" << false << true;
    QTest::newRow("bad port") << "h.example:0" << "ann" << false << true;
    QTest::newRow("no account") << "h.example" << "  " << false << false;
}

void TestConnectionDialog::addressThatNamesNoHostIsRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, user);
    QFETCH(bool, accepted);
    QFETCH(bool, noticed);
    ConnectionDialog dialog({{}, "local", {}});
    dialog.show();
    child<QLineEdit>(dialog, "Address")->setText(address);
    child<QLineEdit>(dialog, "UserName")->setText(user);
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(), accepted);
    QCOMPARE(dialog.choice().has_value(), accepted);
    QCOMPARE(child<QLabel>(dialog, "AddressNotice")->isVisible(), noticed);
}

void TestConnectionDialog::firstDialogHasNoRecentList()
{
    ConnectionDialog dialog({{}, "local", {}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!child<QListWidget>(dialog, "RecentHosts")->isVisible());
    QCOMPARE(child<QLineEdit>(dialog, "UserName")->text(), QStringLiteral("local"));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog, "Address"));
}

void TestConnectionDialog::everyControlHasItsOwnAccessKey()
{
    ConnectionDialog dialog(question());
    dialog.show();
    const AccessKeys keys = accessKeysOf(dialog);
    QVERIFY2(keys.complete(), qPrintable(keys.faults()));
    QCOMPARE(keys.controls.value(u'h'), QStringList{"RecentHosts"});
    QCOMPARE(keys.controls.value(u'a'), QStringList{"Address"});
}

// "Play on a host…" launches the client with an address that names no host.
void TestConnectionDialog::hostChosenInTheDialogIsPlayedOnAndKept()
{
    QVERIFY(m_dir.isValid());
    const QString certificates = m_dir.filePath(QStringLiteral("certificates"));
    QVERIFY(HostProcess::makeCertificate(certificates));
    HostProcess host(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(host.importWords(QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"))));
    QVERIFY(host.addUser(QStringLiteral("alice"), Password));
    QVERIFY(host.serve(certificates));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    qputenv("HOSTCLI_HOME", QFile::encodeName(home));
    setBackend(std::make_unique<LiveBackend>());
    setLaunchAddress(HostAddress{});
    setHostChooser(askWithConnectionDialog);
    std::optional<LoginQuestion> login;
    setCredentialsSource([&](const LoginQuestion& question) -> std::optional<Credentials> {
        login = question;
        return Credentials{question.user, Password, question.remember};
    });
    const auto answering = answerNextModal<ConnectionDialog>([&](ConnectionDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(child<QLineEdit>(dialog, "Address"), QStringLiteral("127.0.0.1:%1").arg(host.port()));
        child<QLineEdit>(dialog, "UserName")->setText(QStringLiteral("alice"));
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(child<QCheckBox>(dialog, "RememberMe")->isChecked());
        QTest::keyClick(child<QLineEdit>(dialog, "Address"), Qt::Key_Return);
    });

    QCOMPARE(hostcli::connect("default"), True);

    QVERIFY(login);
    QCOMPARE(login->user, QStringLiteral("alice"));
    QVERIFY(login->remember);
    QVERIFY(QFile::exists(TokenFile(home, QStringLiteral("127.0.0.1"), host.port(), QStringLiteral("alice")).path()));
    QCOMPARE(RecentHosts(home).read(), (QList<RecentHost>{{{"127.0.0.1", host.port(), {}}, "alice"}}));
    QVERIFY(!QFile::exists(QDir(home).filePath(QStringLiteral("connections.ini"))));

    setBackend(nullptr);
    setCredentialsSource({});
    setHostChooser({});
    setLaunchAddress(std::nullopt);
    qunsetenv("HOSTCLI_HOME");
}

QTEST_MAIN(TestConnectionDialog)
#include "test_connectiondialog.moc"
