// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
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

// The chat log's size in the main window at its design size.
constexpr QSize ChatBoxSize(435, 67);

// A talk line as long as the host lets one be, after the speaker's name.
QString longestTalk()
{
    return QStringLiteral("ANNA: ") + QString(100, QLatin1Char('w'));
}

int fullyVisibleRows(const QListWidget& list)
{
    return list.viewport()->height() / list.visualItemRect(list.item(0)).height();
}

bool showsNewestLine(const QListWidget& list)
{
    const QScrollBar* bar = list.verticalScrollBar();
    const QRect newest = list.visualItemRect(list.item(list.count() - 1));
    return bar->value() == bar->maximum() && list.viewport()->rect().contains(newest);
}

// The style's own drawing of each row, at the log's row size: what the log's rows must look
// like.
class StyleDrawnRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

// The shortest talk line wider than width pixels in the list's font.
QString talkWiderThan(const QListWidget& list, int width)
{
    QString line = QStringLiteral("ANNA: ");
    while (list.fontMetrics().horizontalAdvance(line) <= width)
        line.append(QLatin1Char('i'));
    return line;
}

// The list shown alone at this size with these lines, the newest current, as a picture.
QImage pictureOf(QListWidget& list, const QStringList& lines, bool focused, bool enabled, const QFont& font,
                 QSize size = ChatBoxSize)
{
    list.resize(size);
    list.setFont(font);
    for (const QString& line : lines)
        AddChatLine(&list, line);
    list.setEnabled(enabled);
    list.setFocusPolicy(focused ? Qt::StrongFocus : Qt::NoFocus);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return {};
    if (focused) {
        list.activateWindow();
        list.setFocus();
        if (!QTest::qWaitForWindowActive(&list))
            return {};
    }
    if (!QTest::qWaitFor([&] { return list.viewport()->updatesEnabled(); }))
        return {};
    return list.grab().toImage();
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
    void longLineTakesNoVisibleLine();
    void resizeKeepsTheNewestLineInView_data();
    void resizeKeepsTheNewestLineInView();
    void logIsNamedForAssistiveTechnology();
    void eachNewLineReachesAssistiveTechnology();
    void newestLineIsReadableInTheAccessibleTree();
    void burstEndsPaintedWithTheNewestLine();
    void talkLineOverlappingTheLogIsNotRepaintedByLines();
    void rowsLookAsTheStyleDrawsThem_data();
    void rowsLookAsTheStyleDrawsThem();
    void leadingNameIsIsolated_data();
    void leadingNameIsIsolated();
    void rightToLeftNameDrawsNothingAfterItIntoItself();
    void toolTipShowsALineTheRowCuts_data();
    void toolTipShowsALineTheRowCuts();

private:
    std::unique_ptr<QListWidget> m_list;
};

void TestChatLog::init()
{
    m_list = std::make_unique<QListWidget>();
    setChatLog(m_list.get());
    m_list->resize(200, 100);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestChatLog::cleanup()
{
    m_list.reset();
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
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

// The pause notice and the longest talk are wider than the log: no horizontal scroll bar
// takes one of the three lines, and the line ends at the list's edge.
void TestChatLog::longLineTakesNoVisibleLine()
{
    m_list->resize(ChatBoxSize);
    fill(*m_list, 10);
    AddChatLine(m_list.get(), QStringLiteral("short"));
    const int rows = fullyVisibleRows(*m_list);
    QVERIFY(rows >= 3);

    AddChatLine(m_list.get(), longestTalk());
    QCoreApplication::processEvents();
    QCOMPARE(m_list->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!m_list->horizontalScrollBar()->isVisible());
    QCOMPARE(fullyVisibleRows(*m_list), rows);
    QVERIFY(showsNewestLine(*m_list));
    QCOMPARE(m_list->item(m_list->count() - 1)->text(), longestTalk());
}

void TestChatLog::resizeKeepsTheNewestLineInView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("lower") << QSize(ChatBoxSize.width(), 40);
    QTest::newRow("taller") << QSize(ChatBoxSize.width(), 160);
    QTest::newRow("narrower") << QSize(200, ChatBoxSize.height());
}

void TestChatLog::resizeKeepsTheNewestLineInView()
{
    QFETCH(QSize, size);
    m_list->resize(ChatBoxSize);
    for (int i = 0; i < 100; ++i)
        AddChatLine(m_list.get(), lineNumber(i));
    QVERIFY(showsNewestLine(*m_list));
    m_list->resize(size);
    QTRY_VERIFY(showsNewestLine(*m_list));
}

void TestChatLog::logIsNamedForAssistiveTechnology()
{
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(m_list.get());
    QVERIFY(log);
    QCOMPARE(log->text(QAccessible::Name), QStringLiteral("Chat log"));
    QVERIFY(!log->text(QAccessible::Description).isEmpty());
}

// The log's description carries the newest line (the offscreen platform has no assistive
// technology to hear the change, so what it would read is checked).
void TestChatLog::eachNewLineReachesAssistiveTechnology()
{
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(m_list.get());
    QVERIFY(log);
    for (const QString& line : {QStringLiteral("ANNA: hello"), QStringLiteral("BOB got the Zorbix correct."), QString()}) {
        AddChatLine(m_list.get(), line);
        const QString description = log->text(QAccessible::Description);
        QVERIFY2(description.endsWith(QStringLiteral("Newest line: ") + line), qPrintable(description));
    }
}

// Elided on screen, the newest line is whole in the accessible tree.
void TestChatLog::newestLineIsReadableInTheAccessibleTree()
{
    m_list->resize(ChatBoxSize);
    fill(*m_list, 501);
    AddChatLine(m_list.get(), longestTalk());
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(m_list.get());
    QVERIFY(log && log->childCount() > 0);
    QAccessibleInterface* newest = log->child(log->childCount() - 1);
    QVERIFY(newest);
    QCOMPARE(newest->text(QAccessible::Name), longestTalk());
}

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

// Lines as fast as the host sends them, each handled in its own pass of the event loop:
// repaints may be held while they come, never after; the last paint shows the newest line.
void TestChatLog::burstEndsPaintedWithTheNewestLine()
{
    m_list->resize(ChatBoxSize);
    PaintCounter counter;
    m_list->viewport()->installEventFilter(&counter);
    int paintsBeforeLastLine = 0;
    for (int i = 0; i < 300; ++i) {
        paintsBeforeLastLine = counter.paints;
        AddChatLine(m_list.get(), lineNumber(i));
        QCoreApplication::processEvents();
    }
    // A repaint of the list's frame may paint the viewport while its own are held, so the
    // paint after the last line is awaited together with the release.
    QTRY_VERIFY(counter.paints > paintsBeforeLastLine && m_list->viewport()->updatesEnabled());
    QVERIFY(showsNewestLine(*m_list));
    QCOMPARE(m_list->item(m_list->count() - 1)->text(), lineNumber(299));
    counter.paints = 0;
    m_list->viewport()->repaint();
    QCOMPARE(counter.paints, 1);
}

// As in the main window, the talk line's top overlaps the list's bottom edge by 3 pixels.
void TestChatLog::talkLineOverlappingTheLogIsNotRepaintedByLines()
{
    QWidget panel;
    panel.resize(451, 99);
    auto* list = new QListWidget(&panel);
    list->setGeometry(QRect(QPoint(8, 8), ChatBoxSize));
    auto* talk = new QLineEdit(&panel);
    talk->setGeometry(8, 72, 435, 19);
    talk->setFocusPolicy(Qt::NoFocus);
    setChatLog(list);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Enough lines for the scroll bar, whose coming lays the list out anew.
    for (int i = 0; i < 10; ++i)
        AddChatLine(list, QStringLiteral("before"));
    QTRY_VERIFY(list->viewport()->updatesEnabled());
    QCoreApplication::processEvents();

    PaintCounter talkPaints;
    talk->installEventFilter(&talkPaints);
    PaintCounter logPaints;
    list->viewport()->installEventFilter(&logPaints);
    for (int i = 0; i < 20; ++i) {
        AddChatLine(list, lineNumber(i));
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(logPaints.paints > 0 && list->viewport()->updatesEnabled());
    QCoreApplication::processEvents();
    QCOMPARE(talkPaints.paints, 0);
    QVERIFY(showsNewestLine(*list));
    setChatLog(m_list.get());
}

void TestChatLog::rowsLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("family");
    // The list's rows drawn first at another width or in another font, or not.
    QTest::addColumn<int>("widthBefore");
    QTest::addColumn<QString>("familyBefore");
    const QStringList talk{QStringLiteral("--Message Sent--"), QStringLiteral("PLAYER: hello all"), QString(),
                           QStringLiteral("ANNA: gjpqy \u00e9\u00e8 |[]"), lineNumber(4), lineNumber(5)};
    const QStringList longer{longestTalk(), QString(300, QLatin1Char('i')), longestTalk()};
    const int sameWidth = ChatBoxSize.width();
    QTest::newRow("talk and an empty line") << talk << false << true << QString() << 0 << QString();
    QTest::newRow("lines longer than the row") << longer << false << true << QString() << 0 << QString();
    QTest::newRow("the newest line current, the log focused") << talk << true << true << QString() << 0 << QString();
    QTest::newRow("the log disabled") << QStringList{longestTalk(), lineNumber(1)} << false << false << QString() << 0
                                      << QString();
    // The main window's log is in the fixed-pitch stand-in of "Terminal".
    QTest::newRow("fixed-pitch lines") << longer + talk << false << true << QStringLiteral("DejaVu Sans Mono") << 0
                                       << QString();
    // Rows drawn before at another width (the log's follows the window's) or in another font.
    QTest::newRow("drawn before, narrower") << talk + longer << false << true << QString() << sameWidth / 2
                                            << QString();
    QTest::newRow("drawn before, in another font") << talk + longer << false << true << QString() << sameWidth
                                                   << QStringLiteral("DejaVu Serif");
}

void TestChatLog::rowsLookAsTheStyleDrawsThem()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    QFETCH(QString, family);
    QFETCH(int, widthBefore);
    QFETCH(QString, familyBefore);
    const QFont font = family.isEmpty() ? QFont() : QFont(family, 9);
    const bool drawnBefore = widthBefore > 0;
    const auto drawFirst = [&](QListWidget& list) {
        const QFont fontBefore = familyBefore.isEmpty() ? font : QFont(familyBefore, 14);
        return !pictureOf(list, lines, false, true, fontBefore, {widthBefore, ChatBoxSize.height()}).isNull();
    };
    m_list->hide();
    QImage drawn;
    {
        QListWidget log;
        setChatLog(&log);
        if (drawnBefore)
            QVERIFY(drawFirst(log));
        drawn = pictureOf(log, drawnBefore ? QStringList() : lines, focused, enabled, font);
    }
    setChatLog(m_list.get());

    QListWidget reference;
    reference.setUniformItemSizes(true);
    reference.setItemDelegate(new StyleDrawnRows(&reference));
    reference.setTextElideMode(Qt::ElideRight);
    reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (drawnBefore)
        QVERIFY(drawFirst(reference));
    const QImage expected = pictureOf(reference, drawnBefore ? QStringList() : lines, focused, enabled, font);
    QVERIFY(!expected.isNull() && !drawn.isNull());
    QCOMPARE(drawn, expected);
}

// How much wider than the room for a row's text the line is (that room is the row less the
// style's text margin on either side), and whether the row cuts it and the tooltip shows it.
void TestChatLog::toolTipShowsALineTheRowCuts_data()
{
    QTest::addColumn<int>("pastTheTextRoom");
    QTest::addColumn<bool>("cut");
    QTest::newRow("well within the row") << -20 << false;
    QTest::newRow("just past the text margin, within the row") << 0 << true;
    QTest::newRow("far longer than the row") << 200 << true;
}

void TestChatLog::toolTipShowsALineTheRowCuts()
{
    QFETCH(int, pastTheTextRoom);
    QFETCH(bool, cut);
    m_list->resize(ChatBoxSize);
    AddChatLine(m_list.get(), QStringLiteral("first"));
    const QRect row = m_list->visualItemRect(m_list->item(0));
    const int margin = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list.get()) + 1;
    const QString line = talkWiderThan(*m_list, row.width() - 2 * margin + pastTheTextRoom);
    if (pastTheTextRoom == 0)
        QVERIFY(m_list->fontMetrics().horizontalAdvance(line) <= row.width());
    AddChatLine(m_list.get(), line);
    QCoreApplication::processEvents();

    const QPoint at = m_list->visualItemRect(m_list->item(1)).center();
    QHelpEvent hover(QEvent::ToolTip, at, m_list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_list->viewport(), &hover);
    QCOMPARE(QToolTip::isVisible(), cut);
    if (cut)
        QCOMPARE(QToolTip::text(), line);
}

void TestChatLog::leadingNameIsIsolated_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("drawn");
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    const QString hebrew = QStringLiteral("\u05D3\u05E0\u05D9");
    QTest::newRow("right-to-left name") << hebrew + ": 123 hi" << fsi + hebrew + pdi + ": 123 hi";
    QTest::newRow("right-to-left talk") << "ANN: " + hebrew << fsi + "ANN" + pdi + ": " + hebrew;
    QTest::newRow("a solve") << hebrew + " got the Zorbix correct." << fsi + hebrew + pdi + " got the Zorbix correct.";
    QTest::newRow("a notice") << "Notice from the host: " + hebrew << fsi + "Notice" + pdi + " from the host: " + hebrew;
    QTest::newRow("one word") << hebrew << hebrew;
    QTest::newRow("left to right alone") << "ANN: hello" << "ANN: hello";
    QTest::newRow("nothing") << "" << "";
}

void TestChatLog::leadingNameIsIsolated()
{
    QFETCH(QString, line);
    QFETCH(QString, drawn);
    QCOMPARE(withNameIsolated(line), drawn);
}

// Without the isolation the number after a Hebrew name joins its right-to-left run and is
// drawn before it; isolated, the name keeps to itself and the line reads on after it.
void TestChatLog::rightToLeftNameDrawsNothingAfterItIntoItself()
{
    const QString line = QStringLiteral("\u05D3\u05E0\u05D9: 123 hello");
    const auto digitAfterName = [](const QString& text) {
        QTextLayout layout(text, QFont(QStringLiteral("DejaVu Sans"), 10));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(1000);
        layout.endLayout();
        const QTextLine row = layout.lineAt(0);
        const qsizetype digit = text.indexOf(u'1');
        const qsizetype nameStart = text.indexOf(QChar(0x05D3));
        return row.cursorToX(int(digit)) > row.cursorToX(int(nameStart));
    };
    QVERIFY(!digitAfterName(line));
    QVERIFY(digitAfterName(withNameIsolated(line)));
}

QTEST_MAIN(TestChatLog)
#include "test_chatlog.moc"
