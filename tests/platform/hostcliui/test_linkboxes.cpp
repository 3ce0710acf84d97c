// SPDX-License-Identifier: GPL-3.0-or-later
// hostcli's boxes as the client installs them: what the box about a failed or ended
// connection says (the host, the reason, what to do, both fingerprints of a changed
// certificate), what the trust question offers, and that neither is shown under the
// offscreen platform or with HOSTCLI_NO_BOXES, where a connect behaves as it always did
// (a real zorbix-host, a child process on a loopback port).
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/knownhosts.h"
#include "hostcli/linkreport.h"
#include "hostcli/livebackend.h"
#include "hostcliui/linkboxes.h"
#include "support/hostprocess.h"
#include "support/networkprofile.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace hostcli;

namespace {

const QByteArray Password = "correct horse battery";
const QString Trusted = QStringLiteral("SHA256:") + QString(64, u'1');
const QString Offered = QStringLiteral("SHA256:") + QString(64, u'2');
const QString Fingerprint = QStringLiteral("SHA256:77b6f0bbb709e809702ac0e1e19a9039ae05bf1a821fbf4424fa20091497045f");
const QString KnownHostsFile = QStringLiteral("/home/ann/.local/share/hostcli/known_hosts");

// What the box's informative text shows, as a document: its plain text is what is copied.
struct Shown
{
    explicit Shown(const QMessageBox& box) { document.setHtml(box.informativeText()); }

    QString text() const { return document.toPlainText(); }
    // The digits of the fingerprint at offset that are set apart from the digit after them.
    QList<int> gapsAfter(qsizetype offset) const
    {
        QList<int> gaps;
        const QString digits = Fingerprint.mid(7);
        for (int i = 0; i < digits.size(); ++i) {
            QTextCursor cursor(const_cast<QTextDocument*>(&document));
            cursor.setPosition(int(offset) + 7 + i + 1);
            if (cursor.charFormat().fontLetterSpacing() > 0)
                gaps << i + 1;
        }
        return gaps;
    }

    QTextDocument document;
};

QList<int> everyFourthDigitButTheLast()
{
    QList<int> gaps;
    for (int digit = 4; digit < 64; digit += 4)
        gaps << digit;
    return gaps;
}

} // namespace

class TestLinkBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void linkBoxSaysWhereWhatAndWhatToDo_data();
    void linkBoxSaysWhereWhatAndWhatToDo();
    void endedBoxIsNotClosedByAnEnterMeantForTheTalkLine();
    void changedCertificateBoxShowsBothFingerprints();
    void trustQuestionOffersTrustOrCancel();
    void fingerprintIsGroupedForTheEyeAndCopiedWhole();
    void aPathStandsWholeOnALineOfItsOwn();
    void everyButtonHasAnAccessKey();
    void boxesAreOffUnderOffscreenOrWhenTurnedOff_data();
    void boxesAreOffUnderOffscreenOrWhenTurnedOff();
    void withoutBoxesAConnectBehavesAsItAlwaysDid();
};

void TestLinkBoxes::cleanup()
{
    setBackend(nullptr);
    setCredentialsSource({});
    setLinkReporter({});
    setTrustAsker({});
    qunsetenv("HOSTCLI_HOME");
    // Also fails a test that left a box open, after giving the event loop time to delete it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// A problem is given as its reason, what to do about it and further details. The reason and the
// advice come in lower case without a full stop, as the stderr line wants them; the box has to
// make a sentence and a paragraph of each.
void TestLinkBoxes::linkBoxSaysWhereWhatAndWhatToDo_data()
{
    QTest::addColumn<LinkReport>("report");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("sentences");

    QTest::newRow("cannot reach")
        << LinkReport{LinkReport::Stage::Connecting, "game.example.org:7780",
                      {"cannot reach the host: Connection refused", "ask the host's operator whether it is running", {}}}
        << "Cannot connect" << "Cannot connect to game.example.org:7780."
        << "<p>Cannot reach the host: Connection refused.</p><p>Ask the host's operator whether it is running.</p>";
    // Here the place is the quoted name of a connection, not a host and port, and the headline
    // changes from "Cannot connect to" to "Cannot use the connection". The empty advice must not
    // leave an empty paragraph behind.
    QTest::newRow("no host known yet")
        << LinkReport{LinkReport::Stage::Connecting, "\"default\"", {"no home directory", {}, {}}}
        << "Cannot connect" << "Cannot use the connection \"default\"." << "<p>No home directory.</p>";
    // The stage alone decides between the two titles: Ended speaks of a connection that was up,
    // Connecting of one that never was.
    QTest::newRow("logged in elsewhere")
        << LinkReport{LinkReport::Stage::Ended, "game.example.org:7780",
                      {"the host closed the connection: logged in elsewhere", "if that was not you, say so", {}}}
        << "Connection ended" << "The connection to game.example.org:7780 has ended."
        << "<p>The host closed the connection: logged in elsewhere.</p><p>If that was not you, say so.</p>";
}

void TestLinkBoxes::linkBoxSaysWhereWhatAndWhatToDo()
{
    QFETCH(LinkReport, report);
    QFETCH(QString, title);
    QFETCH(QString, headline);
    QFETCH(QString, sentences);

    const std::unique_ptr<QMessageBox> box = makeLinkBox(report);

    QCOMPARE(box->windowTitle(), title);
    // The headline is rich text, so the place has to be escaped: the quotes around "default"
    // arrive as &quot; entities.
    QCOMPARE(box->text(), QStringLiteral("<b>%1</b>").arg(headline.toHtmlEscaped()));
    QCOMPARE(box->informativeText(), sentences);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    // What it says can be copied (a path, a fingerprint) to act on it.
    const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    // The label is found by a name that Qt gives it internally, so check that it is there before
    // using it.
    QVERIFY(informative);
    QVERIFY(informative->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void TestLinkBoxes::endedBoxIsNotClosedByAnEnterMeantForTheTalkLine()
{
    const std::unique_ptr<QMessageBox> ended =
        makeLinkBox({LinkReport::Stage::Ended, "game.example.org:7780", {"the host is shutting down", {}, {}}});
    const std::unique_ptr<QMessageBox> connecting =
        makeLinkBox({LinkReport::Stage::Connecting, "game.example.org:7780", {"no home directory", {}, {}}});

    // Checked before the event loop runs again: the button of an ended box starts disabled and
    // comes on a little later, so a key already on its way cannot press it. The box about a failed
    // connect follows the user's own action and has no such delay.
    QVERIFY(!ended->button(QMessageBox::Ok)->isEnabled());
    QVERIFY(connecting->button(QMessageBox::Ok)->isEnabled());
    // QTRY_VERIFY runs the event loop while it waits, which lets the button come on although the
    // box is never shown.
    QTRY_VERIFY(ended->button(QMessageBox::Ok)->isEnabled());
}

void TestLinkBoxes::changedCertificateBoxShowsBothFingerprints()
{
    const LinkReport report{LinkReport::Stage::Connecting, "game.example.org:7780",
                            {"the certificate of game.example.org:7780 has changed", "delete the line",
                             QStringLiteral("Trusted: %1\nOffered: %2\n\nOr someone is pretending to be it.")
                                 .arg(Trusted, Offered)}};

    const std::unique_ptr<QMessageBox> box = makeLinkBox(report);

    QCOMPARE(box->icon(), QMessageBox::Critical);
    const Shown shown(*box);
    QVERIFY2(shown.text().contains(QStringLiteral("Trusted: %1\nOffered: %2").arg(Trusted, Offered)),
             qPrintable(shown.text()));
    QVERIFY(box->informativeText().endsWith(QStringLiteral("<p>Or someone is pretending to be it.</p>")));
}

void TestLinkBoxes::trustQuestionOffersTrustOrCancel()
{
    const std::unique_ptr<QMessageBox> box = makeTrustBox({"game.example.org:7780", Trusted, KnownHostsFile});

    QVERIFY(box->text().contains(QStringLiteral("game.example.org:7780")));
    QVERIFY(Shown(*box).text().contains(Trusted));
    QVERIFY(Shown(*box).text().contains(KnownHostsFile));
    auto* trust = box->findChild<QPushButton*>(QStringLiteral("TrustButton"));
    QVERIFY(trust);
    QCOMPARE(box->buttonRole(trust), QMessageBox::AcceptRole);
    // Enter and Esc both decline: trusting takes a deliberate click.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
}

// Its digits in groups of four, set apart by spacing: selected and copied, it is the
// fingerprint the operator has, without blanks.
void TestLinkBoxes::fingerprintIsGroupedForTheEyeAndCopiedWhole()
{
    const std::unique_ptr<QMessageBox> box = makeTrustBox({"game.example.org:7780", Fingerprint, KnownHostsFile});

    const Shown shown(*box);
    const qsizetype at = shown.text().indexOf(Fingerprint);
    QVERIFY2(at >= 0, qPrintable(shown.text()));
    QCOMPARE(shown.gapsAfter(at), everyFourthDigitButTheLast());
    QVERIFY(box->informativeText().contains(QStringLiteral("<code>SHA256:")));
    // It does not wrap, so the box is made wide enough for it.
    const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(informative->minimumWidth() > informative->fontMetrics().horizontalAdvance(Fingerprint));
}

// Text wraps after a "/": a path in a sentence would be split at its root ("of /" and the
// rest below). It starts a line of its own, in a box wide enough for it.
void TestLinkBoxes::aPathStandsWholeOnALineOfItsOwn()
{
    const QString path = QStringLiteral("/home/ann/.local/share/hostcli/a-rather-long-folder-name/connections.ini");
    const std::unique_ptr<QMessageBox> box = makeLinkBox(
        {LinkReport::Stage::Connecting, "game.example.org:7780",
         {"cannot reach the host: Connection refused", "check host= and port= in [default] of " + path, {}}});

    QVERIFY2(Shown(*box).text().contains("of\n" + path + '.'), qPrintable(Shown(*box).text()));
    const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(informative->minimumWidth() >= informative->fontMetrics().horizontalAdvance(path + '.'));
}

void TestLinkBoxes::everyButtonHasAnAccessKey()
{
    const std::unique_ptr<QMessageBox> trust = makeTrustBox({"game.example.org:7780", Fingerprint, KnownHostsFile});
    const std::unique_ptr<QMessageBox> link =
        makeLinkBox({LinkReport::Stage::Connecting, "game.example.org:7780", {"no home directory", {}, {}}});

    QStringList texts;
    for (const QMessageBox* box : {trust.get(), link.get()})
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    QCOMPARE(texts, (QStringList{"&Trust and connect", "&Cancel", "&OK"}));
}

void TestLinkBoxes::boxesAreOffUnderOffscreenOrWhenTurnedOff_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("noBoxes");
    QTest::addColumn<bool>("wanted");

    QTest::newRow("a display") << "xcb" << QByteArray() << true;
    // Offscreen is enough by itself to turn the boxes off, with the variable left empty.
    QTest::newRow("offscreen") << "offscreen" << QByteArray() << false;
    QTest::newRow("turned off") << "wayland" << QByteArray("1") << false;
    // The value is not parsed as a number: "yes" turns the boxes off just as "1" does, while empty
    // and "0" leave them on.
    QTest::newRow("turned off in words") << "xcb" << QByteArray("yes") << false;
    QTest::newRow("0 leaves them on") << "xcb" << QByteArray("0") << true;
}

void TestLinkBoxes::boxesAreOffUnderOffscreenOrWhenTurnedOff()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, noBoxes);
    QFETCH(bool, wanted);

    // Given both values, the function depends on nothing around it, so rows for xcb and wayland
    // work without such a display.
    QCOMPARE(linkBoxesWanted(platform, noBoxes), wanted);
    // This test runs offscreen.
    QVERIFY(!linkBoxesWanted());
}

// The installed boxes stay away: a refused connect returns at once, a certificate seen the
// first time is trusted as it always was, and the stderr line is all there is.
void TestLinkBoxes::withoutBoxesAConnectBehavesAsItAlwaysDid()
{
    // Declared before the host, so it is destroyed after it and the data folder outlives the host
    // process.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    qputenv("HOSTCLI_HOME", QFile::encodeName(home));
    setLinkReporter(showLinkBox);
    setTrustAsker(askWithTrustBox);
    setCredentialsSource([](const LoginQuestion& question) -> std::optional<Credentials> {
        // Answers with the user named in the profile, so the login works only while that name
        // matches the one added to the host below. The last value says not to remember the login.
        return Credentials{question.user, Password, false};
    });
    setBackend(std::make_unique<LiveBackend>());
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // Listening without naming a port lets the system pick a free one; once the probe is closed
    // nothing listens there, and a connect is refused at once instead of timing out.
    const quint16 closed = probe.serverPort();
    probe.close();
    QVERIFY(writeDefaultProfile(home, NetworkProfile(closed, QStringLiteral("alice"))));

    // Has to stand before the connect. It is a check as well: Qt Test fails the test if the
    // announced message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:"
                                                                         "\\d+: cannot reach the host: ")));
    QCOMPARE(hostcli::connect("default"), False);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    HostProcess host(dir.filePath(QStringLiteral("data")));
    QVERIFY(host.importWords(QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"))));
    QVERIFY(host.addUser(QStringLiteral("alice"), Password));
    const QString certificates = dir.filePath(QStringLiteral("certificates"));
    QVERIFY(HostProcess::makeCertificate(certificates));
    QVERIFY(host.serve(certificates));
    // Replaces the first profile under the same name, so the same connect("default") now reaches
    // the running host.
    QVERIFY(writeDefaultProfile(home, NetworkProfile(host.port(), QStringLiteral("alice"))));

    QCOMPARE(hostcli::connect("default"), True);
    // The first connect to this host must have stored its fingerprint without asking. It is
    // compared with one computed from the certificate file, and looked up by address and port, as
    // it was stored.
    QCOMPARE(KnownHosts(home).find(QStringLiteral("127.0.0.1"), host.port())->fingerprint,
             HostProcess::fingerprintOf(QDir(certificates).filePath(QStringLiteral("cert.pem"))));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    freeup();
}

QTEST_MAIN(TestLinkBoxes)
#include "test_linkboxes.moc"
