// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace zorbix;

namespace {

QString lineNumber(int i)
{
    return QStringLiteral("line %1").arg(i);
}

void fill(QListWidget& list, int lines)
{
    for (int i = 0; i < lines; ++i)
        list.addItem(lineNumber(i));
}

} // namespace

class TestChatLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oldestLineGoesBeyondTheLimit_data();
    void oldestLineGoesBeyondTheLimit();
    void newestLineIsCurrentAndInView_data();
    void newestLineIsCurrentAndInView();
    void hiddenLogShowsTheNewestLine();
    void everyTextShowsAsOneLine_data();
    void everyTextShowsAsOneLine();
    void mainWindowLogReceivesLines();

private:
    std::unique_ptr<QListWidget> m_list;
};

void TestChatLog::init()
{
    m_list = std::make_unique<QListWidget>();
    m_list->resize(200, 100);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestChatLog::cleanup()
{
    m_list.reset();
}

void TestChatLog::oldestLineGoesBeyondTheLimit_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::newRow("empty") << 0 << 1 << "new";
    QTest::newRow("500 lines: nothing removed") << 500 << 501 << lineNumber(0);
    QTest::newRow("501 lines: oldest removed") << 501 << 501 << lineNumber(1);
}

void TestChatLog::oldestLineGoesBeyondTheLimit()
{
    QFETCH(int, lines);
    QFETCH(int, count);
    QFETCH(QString, first);
    fill(*m_list, lines);
    AddChatLine(m_list.get(), QStringLiteral("new"));
    QCOMPARE(m_list->count(), count);
    QCOMPARE(m_list->item(0)->text(), first);
    QCOMPARE(m_list->item(count - 1)->text(), QStringLiteral("new"));
}

void TestChatLog::newestLineIsCurrentAndInView_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("talk") << "ANNA: hello";
    QTest::newRow("empty text") << QString();
}

void TestChatLog::newestLineIsCurrentAndInView()
{
    QFETCH(QString, text);
    fill(*m_list, 499);
    m_list->scrollToTop();
    for (int i = 0; i < 3; ++i) {
        AddChatLine(m_list.get(), text);
        const int last = m_list->count() - 1;
        QCOMPARE(m_list->item(last)->text(), text);
        QCOMPARE(m_list->currentRow(), last);
        QVERIFY(m_list->item(last)->isSelected());
        const QScrollBar* bar = m_list->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        m_list->scrollToTop();
    }
}

// The main window is hidden while the about box shows, and lines may arrive meanwhile.
void TestChatLog::hiddenLogShowsTheNewestLine()
{
    m_list->hide();
    fill(*m_list, 100);
    AddChatLine(m_list.get(), QStringLiteral("new"));
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    const QScrollBar* bar = m_list->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestChatLog::everyTextShowsAsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed posing as a notice")
        << "MALLORY: hello\nANN has left the game." << "MALLORY: hello ANN has left the game.";
    QTest::newRow("CR LF posing as another player")
        << "MALLORY: x\r\nBOB: the answer is ZEBRA" << "MALLORY: x  BOB: the answer is ZEBRA";
    QTest::newRow("vertical tab and form feed") << "a\vb\fc" << "a b c";
    QTest::newRow("next line (8-bit 0x85)") << QString::fromLatin1("a\x85" "b") << "a b";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a b";
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "a b";
    QTest::newRow("tab stays") << "a\tb" << "a\tb";
    QTest::newRow("8-bit letters stay") << QString::fromLatin1("caf\xe9") << QString::fromLatin1("caf\xe9");
}

// The host is not trusted to have cleaned the text: a line break inside one message
// would let a player's talk pose as a line of the host's.
void TestChatLog::everyTextShowsAsOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    AddChatLine(m_list.get(), QStringLiteral("plain"));
    AddChatLine(m_list.get(), text);
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(m_list->item(1)->text(), shown);
    QCOMPARE(m_list->visualItemRect(m_list->item(1)).height(), m_list->visualItemRect(m_list->item(0)).height());
    QCOMPARE(m_list->currentRow(), 1);
}

void TestChatLog::mainWindowLogReceivesLines()
{
    setChatLog(m_list.get());
    AddChatLine(QStringLiteral("--Message Sent--"));
    QCOMPARE(m_list->count(), 1);
    QCOMPARE(m_list->item(0)->text(), QStringLiteral("--Message Sent--"));

    m_list.reset();
    AddChatLine(QStringLiteral("after the main window"));
}

QTEST_MAIN(TestChatLog)
#include "test_chatlog.moc"
