// SPDX-License-Identifier: GPL-3.0-or-later
// The login dialog the client installs as hostcli's credentials source: what it offers and
// gives back, and a login to the real zorbix-host (a child process on a loopback port)
// through it, answered and cancelled.
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "hostcli/tokenfile.h"
#include "hostcliui/logindialog.h"
#include "support/accesskeys.h"
#include "support/hostprocess.h"
#include "support/modalanswer.h"
#include "support/networkprofile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

namespace {

// Tests the login dialog first as a bare widget, then as the credentials source behind
// hostcli::connect. One host process, with one word list and one user, serves the whole run.
// Before each test the profile directory is wiped and written anew and a fresh backend installed,
// so a token saved by one test is gone before the next. The connecting tests arm an answer to the
// next modal dialog before they call connect, because the dialog appears inside that call.
const QByteArray Password = "correct horse battery";

} // namespace

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loginDialogOffersWhatTheLoginNeeds();
    void everyControlHasItsOwnAccessKey();
    void altRTicksRememberMeAndTypesNothing();
    void titleHasRoomForTheHostsName_data();
    void titleHasRoomForTheHostsName();
    void loginDialogAsksForThePassword();
    void cancelledLoginDialogFailsTheConnection();
    void questionWhilePlayingIsLeftUnaskedWithoutBoxes();

private:
    // Lies beside the host's data and certificates, not above them, so init() can wipe it while
    // the host runs.
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the process ends before its data directory
    // is removed, even if cleanupTestCase() never ran.
    std::unique_ptr<HostProcess> m_host;
};

void TestLoginDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString certificates = m_dir.filePath(QStringLiteral("certificates"));
    QVERIFY(HostProcess::makeCertificate(certificates));
    m_host = std::make_unique<HostProcess>(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(m_host->importWords(QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"))));
    QVERIFY(m_host->addUser(QStringLiteral("alice"), Password));
    QVERIFY(m_host->serve(certificates));
    // The tests pass connect only the profile name "default"; this variable points hostcli at the
    // directory where init() writes that profile.
    qputenv("HOSTCLI_HOME", QFile::encodeName(home()));
}

void TestLoginDialog::cleanupTestCase()
{
    m_host.reset();
    qunsetenv("HOSTCLI_HOME");
}

void TestLoginDialog::init()
{
    // Also true when the directory does not exist yet, as before the first test.
    QVERIFY(QDir(home()).removeRecursively());
    QVERIFY(writeDefaultProfile(home(), NetworkProfile(m_host->port(), QStringLiteral("alice"))));
    setCredentialsSource(askWithLoginDialog);
    setBackend(std::make_unique<LiveBackend>());
}

void TestLoginDialog::cleanup()
{
    setBackend(nullptr);
    setCredentialsSource({});
    // Runs the event loop until the last top-level widget is gone, so that no dialog of this test
    // is still there when the next one waits for its own.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLoginDialog::loginDialogOffersWhatTheLoginNeeds()
{
    LoginDialog dialog({QStringLiteral("example:7780"), QStringLiteral("bob"), true, QStringLiteral("Try again.")});
    auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("UserName"));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
    auto* remember = dialog.findChild<QCheckBox*>(QStringLiteral("RememberMe"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(user && password && remember && ok);

    QCOMPARE(user->text(), QStringLiteral("bob"));
    QVERIFY(remember->isChecked());
    // A user name alone is not enough: OK needs both fields filled.
    QVERIFY(!ok->isEnabled());
    password->setText(QStringLiteral("secret words"));
    QVERIFY(ok->isEnabled());
    // A name of blanks counts as empty, even with the password still in place.
    user->setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());
    user->setText(QStringLiteral(" carol "));
    remember->setChecked(false);

    // The blanks around " carol " are stripped from the name, while the one inside the password
    // stays.
    const Credentials given = dialog.credentials();
    QCOMPARE(given.user, QStringLiteral("carol"));
    QCOMPARE(given.password, QByteArray("secret words"));
    QVERIFY(!given.remember);
}

void TestLoginDialog::everyControlHasItsOwnAccessKey()
{
    LoginDialog dialog({QStringLiteral("example:7780"), QStringLiteral("bob"), false, {}});
    dialog.show();
    const AccessKeys keys = accessKeysOf(dialog);
    QVERIFY2(keys.complete(), qPrintable(keys.faults()));
    QCOMPARE(keys.controls.value(u'r'), QStringList{"RememberMe"});
}

// Alt+R once typed an "r" into the password.
void TestLoginDialog::altRTicksRememberMeAndTypesNothing()
{
    LoginDialog dialog({QStringLiteral("example:7780"), QStringLiteral("bob"), false, {}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
    QCOMPARE(QApplication::focusWidget(), password);

    QTest::keyClick(password, Qt::Key_R, Qt::AltModifier);

    // A button's access key clicks it the way a mouse does, pressed for a moment.
    QTRY_VERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("RememberMe"))->isChecked());
    QVERIFY(password->text().isEmpty());
}

void TestLoginDialog::titleHasRoomForTheHostsName_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("loopback") << QStringLiteral("127.0.0.1:22780");
    QTest::newRow("a long name") << QStringLiteral("zorbix.games.a-rather-long-domain-name.example.org:22780");
}

// The desktop draws the title in its own bold face and cuts it where the window is too
// narrow ("Log in to 1…0.1:22780"): the dialog is as wide as the title in the bold
// application face, and the room of the title bar's icon and buttons.
void TestLoginDialog::titleHasRoomForTheHostsName()
{
    QFETCH(QString, host);
    LoginDialog dialog({host, QStringLiteral("bob"), false, {}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    QVERIFY(dialog.windowTitle().contains(host));
    QVERIFY(dialog.width() >= title.horizontalAdvance(dialog.windowTitle()) + 8 * title.height());
}

void TestLoginDialog::loginDialogAsksForThePassword()
{
    QString prefilled;
    // Starts at a value other than the expected one, so the comparison below fails if the dialog
    // was never answered.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // The answer only records what it saw. A failed QCOMPARE in here would return from the lambda
    // alone and leave the dialog unanswered.
    const auto answering = answerNextModal<LoginDialog>([&](LoginDialog& dialog) {
        prefilled = dialog.findChild<QLineEdit*>(QStringLiteral("UserName"))->text();
        auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
        echo = password->echoMode();
        password->setText(QString::fromUtf8(Password));
        dialog.findChild<QCheckBox*>(QStringLiteral("RememberMe"))->setChecked(true);
        dialog.accept();
    });

    QCOMPARE(hostcli::connect("default"), True);

    QCOMPARE(prefilled, QStringLiteral("alice"));
    QCOMPARE(echo, QLineEdit::Password);
    // With the box ticked, the login leaves a token file, found by directory, host address, port
    // and user.
    QVERIFY(QFile::exists(TokenFile(home(), QStringLiteral("127.0.0.1"), m_host->port(), QStringLiteral("alice")).path()));
}

void TestLoginDialog::cancelledLoginDialogFailsTheConnection()
{
    const auto answering = answerNextModal<LoginDialog>([](LoginDialog& dialog) { dialog.reject(); });

    // Must come before connect: the warning is expected from then on, and the test fails if it
    // never arrives. The port is matched as any number because the host's port differs between
    // runs.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:"
                                                                         "\\d+: no password given")));
    QCOMPARE(hostcli::connect("default"), False);
}

// A bot's or a test's game, offscreen, ends as it did before the dialog was asked for there.
void TestLoginDialog::questionWhilePlayingIsLeftUnaskedWithoutBoxes()
{
    const LoginQuestion question{QStringLiteral("example:7780"), QStringLiteral("alice"), false,
                                 QStringLiteral("The host no longer accepts your login."), true};
    QCOMPARE(askWithLoginDialog(question).has_value(), false);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestLoginDialog)
#include "test_logindialog.moc"
