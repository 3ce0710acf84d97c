// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/commandline.h"

#include <QTest>

// Runs a table of argument lists through zorbix::commandLineAnswer and checks which ones get a
// text back. Each row of the data function holds a whole argument list, program name first, and
// the start of the expected answer; the test function of the same name then runs once per row. An
// empty start means that no answer at all may come back.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void onlyHelpAndVersionAreAnswered_data();
    void onlyHelpAndVersionAreAnswered();
};

void TestCommandLine::onlyHelpAndVersionAreAnswered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answerStart"); // empty: the client starts as always

    const QString help = QStringLiteral("Usage: zorbix [--help | --version]\n");
    const QString version = QStringLiteral("zorbix " ZORBIX_VERSION "\n");
    QTest::newRow("nothing") << QStringList{"zorbix"} << QString();
    QTest::newRow("--help") << QStringList{"zorbix", "--help"} << help;
    QTest::newRow("-h") << QStringList{"zorbix", "-h"} << help;
    QTest::newRow("--version") << QStringList{"zorbix", "--version"} << version;
    QTest::newRow("-v") << QStringList{"zorbix", "-v"} << version;
    // Help wins over version even when it comes second.
    QTest::newRow("help before version") << QStringList{"zorbix", "--version", "--help"} << help;
    QTest::newRow("among other arguments") << QStringList{"zorbix", "-platform", "offscreen", "--help"} << help;
    QTest::newRow("an unknown option is ignored") << QStringList{"zorbix", "--fullscreen"} << QString();
    QTest::newRow("Qt's own options are Qt's") << QStringList{"zorbix", "-platform", "offscreen"} << QString();
    QTest::newRow("a word is no option") << QStringList{"zorbix", "help"} << QString();
    // The first argument is skipped, so --help in that place gets no answer.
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

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
