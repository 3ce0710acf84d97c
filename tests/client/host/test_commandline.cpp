// SPDX-License-Identifier: GPL-3.0-or-later
// The client's command line: --help and --version answered, a zorbix:// address taken as
// the host to play at, anything else left alone as before.
#include "host/commandline.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void onlyHelpAndVersionAreAnswered_data();
    void onlyHelpAndVersionAreAnswered();
    void addressIsTheHostToPlayAt_data();
    void addressIsTheHostToPlayAt();
};

void TestCommandLine::onlyHelpAndVersionAreAnswered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answerStart"); // empty: the client starts as always

    const QString help = QStringLiteral("Usage: zorbix [--help | --version | zorbix://HOST[:PORT][/ROOM]]\n");
    const QString version = QStringLiteral("zorbix " ZORBIX_VERSION "\n");
    QTest::newRow("nothing") << QStringList{"zorbix"} << QString();
    QTest::newRow("--help") << QStringList{"zorbix", "--help"} << help;
    QTest::newRow("-h") << QStringList{"zorbix", "-h"} << help;
    QTest::newRow("--version") << QStringList{"zorbix", "--version"} << version;
    QTest::newRow("-v") << QStringList{"zorbix", "-v"} << version;
    QTest::newRow("help before version") << QStringList{"zorbix", "--version", "--help"} << help;
    QTest::newRow("among other arguments") << QStringList{"zorbix", "-platform", "offscreen", "--help"} << help;
    QTest::newRow("help before an address") << QStringList{"zorbix", "zorbix://h.example", "--help"} << help;
    QTest::newRow("an unknown option is ignored") << QStringList{"zorbix", "--fullscreen"} << QString();
    QTest::newRow("Qt's own options are Qt's") << QStringList{"zorbix", "-platform", "offscreen"} << QString();
    QTest::newRow("a word is no option") << QStringList{"zorbix", "help"} << QString();
    QTest::newRow("an address is no option") << QStringList{"zorbix", "zorbix://h.example"} << QString();
    QTest::newRow("the program's own name is no option") << QStringList{"--help"} << QString();
}

void TestCommandLine::onlyHelpAndVersionAreAnswered()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answerStart);
    const std::optional<QString> answer = zorbix::commandLineAnswer(arguments);
    // This case is split off because any text starts with an empty string, so startsWith would
    // pass for an unwanted answer.
    if (answerStart.isEmpty()) {
        QVERIFY2(!answer, qPrintable(answer.value_or(QString())));
        return;
    }
    QVERIFY(answer);
    QVERIFY2(answer->startsWith(answerStart), qPrintable(*answer));
}

void TestCommandLine::addressIsTheHostToPlayAt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address"); // as it is written back; empty for none
    QTest::addColumn<QString>("error");   // how the error begins; empty for none

    QTest::newRow("none") << QStringList{"zorbix"} << QString() << QString();
    QTest::newRow("Qt's options only") << QStringList{"zorbix", "-platform", "offscreen"} << QString() << QString();
    QTest::newRow("a link") << QStringList{"zorbix", "zorbix://game.example.org:7781/K7XQ2MZP"}
                            << "zorbix://game.example.org:7781/K7XQ2MZP" << QString();
    QTest::newRow("among Qt's options") << QStringList{"zorbix", "-platform", "xcb", "zorbix://h.example"}
                                        << "zorbix://h.example:7780" << QString();
    QTest::newRow("capitals") << QStringList{"zorbix", "ZORBIX://H.example"} << "zorbix://h.example:7780" << QString();
    QTest::newRow("no host: the dialog") << QStringList{"zorbix", "zorbix://"} << "zorbix:" << QString();
    QTest::newRow("a host and port alone is no link") << QStringList{"zorbix", "h.example:7781"} << QString()
                                                      << QString();
    QTest::newRow("broken link") << QStringList{"zorbix", "zorbix://h.example:99999"} << QString()
                                 << "zorbix: zorbix://h.example:99999 is not an address to play at";
    QTest::newRow("cut short") << QStringList{"zorbix", "zorbix:h.example"} << QString()
                               << "zorbix: zorbix:h.example is not an address to play at";
    QTest::newRow("two links") << QStringList{"zorbix", "zorbix://a.example", "zorbix://b.example"} << QString()
                               << "zorbix: give one address to play at, not two";
}

void TestCommandLine::addressIsTheHostToPlayAt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(QString, error);
    const zorbix::LaunchAddress launch = zorbix::launchAddressOf(arguments);
    QVERIFY2(launch.error.startsWith(error) && launch.error.isEmpty() == error.isEmpty(), qPrintable(launch.error));
    QCOMPARE(launch.address.has_value(), !address.isEmpty());
    if (launch.address)
        QCOMPARE(launch.address->hasHost() ? launch.address->toString() : QStringLiteral("zorbix:"), address);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
