// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgbox/messagebox.h"
#include "msgbox/msgtext.h"
#include "shared/beep.h"
#include "shared/twips.h"
#include "shared/windowmenu.h"
#include "support/windowevents.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

using namespace zorbix;

namespace {

// Separates the lines in the box's text. The tests split at it, or turn it back into a blank, to
// recover the original text.
const QString LineBreak = QStringLiteral("\r\n");
// Widest line, in twips, for text that is broken at blanks. Text without blanks may run past it,
// up to the screen width less 480.
constexpr double OneLineLimit = 6900;

// Besides converting, this is the usual tolerance in the horizontal checks: widgets sit on whole
// pixels, so a position given in twips can be off by up to one pixel.
double tppX()
{
    return twipsPerPixelX(nullptr);
}

double tppY()
{
    return twipsPerPixelY(nullptr);
}

// The visible buttons of a built box, left to right.
QList<QPushButton*> shownButtons(CliMsgBx& box)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        // isVisible() would be false for the children of a box that is not on screen yet, so the
        // test asks for the hidden state instead.
        if (!button->isHidden())
            buttons << button;
    }
    // findChildren() follows the object tree, not the layout, so the order on screen has to come
    // from the x positions.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

QStringList namesOf(const QList<QPushButton*>& buttons)
{
    QStringList names;
    for (const QPushButton* button : buttons)
        names << button->objectName();
    return names;
}

// Width of a text in the box's text font, in twips.
double widthOf(const CliMsgBx& box, const QString& text)
{
    return QFontMetrics(box.ui().msgtext->font()).horizontalAdvance(text) * tppX();
}

// Puts single blanks between the copies and none at the end, so joining the broken lines with
// blanks can reproduce the text exactly.
QString repeated(const QString& words, int times)
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << words;
    return parts.join(u' ');
}

// Gives null when there is no active modal widget or it is not a CliMsgBx. A modeless box is not
// found this way.
CliMsgBx* openBox()
{
    return qobject_cast<CliMsgBx*>(QApplication::activeModalWidget());
}

} // namespace

// The tests look at a box in two ways. buildMessageBox returns one that can be measured without
// showing it, while ShowMessageBox runs the box and returns the result, so the keys for it must be
// queued beforehand. Geometry is checked in twips, mostly to within a pixel.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void addWordErrorBox();
    void keysGiveResult_data();
    void keysGiveResult();
    void buttonRow_data();
    void buttonRow();
    void iconAndBeep_data();
    void iconAndBeep();
    void caption_data();
    void caption();
    void windowWidth_data();
    void windowWidth();
    void iconVerticalLayout_data();
    void iconVerticalLayout();
    void longTextIsCut_data();
    void longTextIsCut();
    void textWithSpacesBreaksAtLastFittingSpace_data();
    void textWithSpacesBreaksAtLastFittingSpace();
    void longWordBreaksInside();
    void spacelessTextWithinScreenStaysOnOneLine();
    void spacelessTextBeyondScreenBreaksAtScreenLimit();
    void frameCloseGivesCancel();
    void boxWithoutCancelCannotBeClosedFromFrame();
    void modelessBoxReturnsAtOnce();
    void textAreaPaintsLinesFromTopLeft();
    void boxCentredOnTheScreen_data();
    void boxCentredOnTheScreen();
    void brokenTextKeepsItsNarrowWidth();

private:
    // Shows the box and runs the action on it from the event loop; a box the action leaves
    // open is hidden afterwards, so that the test never hangs.
    qint16 showAndDo(const QString& text, int flags, const std::function<void(CliMsgBx&)>& action);
    static void typeKeys(CliMsgBx& box, const QString& keys);

    // Beep types in the order they were requested since the last cleanup().
    QList<int> m_beeps;
};

// Installed once for the whole run. The callback captures this object, and cleanup() empties the
// list between tests.
void TestMessageBox::initTestCase()
{
    setMessageBeep([this](int type) { m_beeps << type; });
}

void TestMessageBox::cleanup()
{
    m_beeps.clear();
    QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return qobject_cast<CliMsgBx*>(w); }));
}

qint16 TestMessageBox::showAndDo(const QString& text, int flags,
                                 const std::function<void(CliMsgBx&)>& action)
{
    // Queued before the call below, because a modal ShowMessageBox does not return until the box
    // closes. The timer fires inside the box's own event loop.
    QTimer::singleShot(0, this, [action] {
        CliMsgBx* box = openBox();
        QVERIFY(box);
        // Keys go to the application's focus widget, which is reliable only once the box is the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(box));
        action(*box);
        if (box->isVisible()) {
            // Hiding comes before QFAIL because QFAIL returns from the lambda. In the other order
            // the box would stay open and ShowMessageBox would keep waiting.
            box->hide();
            QFAIL("the box was still open");
        }
    });
    return ShowMessageBox(text, qint16(flags), QString());
}

// "\r" is Enter, "\x1b" Esc, anything else a typed character; every key before the last
// must leave the box open.
void TestMessageBox::typeKeys(CliMsgBx& box, const QString& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Looked up again for each key, since an earlier key may have moved the focus. Without a
        // focus widget the key goes to the box itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        const QChar key = keys.at(i);
        if (key == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (key == u'\x1b')
            QTest::keyClick(target, Qt::Key_Escape);
        else
            QTest::keyClick(target, key.toLatin1());
        // The last key is exempt because it is the one expected to close the box. The index in the
        // message counts from 0.
        if (i + 1 < keys.size())
            QVERIFY2(box.isVisible(), qPrintable(QStringLiteral("closed by key %1").arg(i)));
    }
}

void TestMessageBox::addWordErrorBox()
{
    const QString text =
        QStringLiteral("Sorry, but the word MUST be between 4 and 15 characters long.");
    const QString title = QStringLiteral("Zorbix Add Word Error");
    // The box is first built and inspected, then shown with the same arguments. Flag value 64
    // selects the fourth icon and leaves the button set at 0, a lone OK.
    BuiltMessageBox built = buildMessageBox(text, 64, title);
    CliMsgBx& box = *built.box;
    QVERIFY(!box.msgicons(4)->isHidden());
    QCOMPARE(namesOf(shownButtons(box)), QStringList{QStringLiteral("okbut")});
    QVERIFY(box.ui().okbut->isDefault());
    // With OK as the sole button, Esc has to press it too.
    QCOMPARE(box.escapeButton(), box.ui().okbut);
    QCOMPARE(box.windowTitle(), title);
    // The sentence may have been wrapped, so breaks become blanks again before the comparison.
    QCOMPARE(box.ui().msgtext->text().replace(LineBreak, QStringLiteral(" ")), text);

    // Does the work of showAndDo() itself, because that helper passes an empty title and this test
    // needs its own.
    QTimer::singleShot(0, this, [] {
        CliMsgBx* open = openBox();
        QVERIFY(open);
        QVERIFY(QTest::qWaitForWindowActive(open));
        typeKeys(*open, QStringLiteral("\r"));
    });
    QCOMPARE(ShowMessageBox(text, 64, title), qint16(1));
    // Just one beep for both boxes shows that building alone makes no sound. Its type is 0, not
    // 64.
    QCOMPARE(m_beeps, QList<int>{0});
}

void TestMessageBox::keysGiveResult_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("result");

    // The low digit of the flags picks the button set, and 0x0100 or 0x0200 makes the second or
    // third button the default. Results are 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes and
    // 7 No. So 0x0103 is Yes/No/Cancel with No as default, and Enter returns 7.
    QTest::newRow("OK: Enter") << 0 << "\r" << 1;
    QTest::newRow("OK: Esc") << 0 << "\x1b" << 1;
    // typeKeys() checks that the box is still open after every letter, then Esc ends it.
    QTest::newRow("OK: letters do nothing") << 0 << "oyanc\x1b" << 1;
    QTest::newRow("Yes/No/Cancel: y") << 0x0103 << "y" << 6;
    QTest::newRow("Yes/No/Cancel: Y") << 0x0103 << "Y" << 6;
    QTest::newRow("Yes/No/Cancel: n") << 0x0103 << "n" << 7;
    QTest::newRow("Yes/No/Cancel: c does nothing") << 0x0103 << "c\x1b" << 2;
    QTest::newRow("Yes/No/Cancel: Enter presses No") << 0x0103 << "\r" << 7;
    QTest::newRow("Yes/No/Cancel: Esc") << 0x0103 << "\x1b" << 2;
    // This set has no Cancel, so Esc must leave the box open as well, and n closes it with 7. A
    // hex escape swallows any hex digits after it: \x1b followed by n is fine, but a letter from a
    // to f would become part of the escape.
    QTest::newRow("Yes/No: hidden Retry's r does nothing") << 4 << "rai\x1bn" << 7;
    QTest::newRow("Abort/Retry/Ignore: a") << 2 << "a" << 3;
    QTest::newRow("Abort/Retry/Ignore: R") << 2 << "R" << 4;
    QTest::newRow("Abort/Retry/Ignore: i, Esc first does nothing") << 2 << "\x1bi" << 5;
    QTest::newRow("Retry/Cancel: r") << 5 << "r" << 4;
    QTest::newRow("Retry/Cancel: Esc") << 5 << "\x1b" << 2;
    QTest::newRow("OK/Cancel: Enter") << 1 << "\r" << 1;
    QTest::newRow("OK/Cancel, second default: Enter") << 0x0101 << "\r" << 2;
    QTest::newRow("Yes/No/Cancel, third default: Enter") << 0x0203 << "\r" << 2;
}

void TestMessageBox::keysGiveResult()
{
    QFETCH(int, flags);
    QFETCH(QString, keys);
    QFETCH(int, result);
    QCOMPARE(
        showAndDo(QStringLiteral("Go on?"), flags, [keys](CliMsgBx& box) { typeKeys(box, keys); }),
        qint16(result));
}

void TestMessageBox::buttonRow_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<double>("rowWidth");
    QTest::addColumn<double>("gap");

    const QString ok = QStringLiteral("okbut");
    const QString cancel = QStringLiteral("cancbut");
    const QString abort = QStringLiteral("abortbut");
    const QString retry = QStringLiteral("retrybut");
    const QString ignore = QStringLiteral("ignorebut");
    const QString yes = QStringLiteral("yesbut");
    const QString no = QStringLiteral("nobut");

    // Buttons are 900 twips wide. Two with a gap of 300 make 2 * 900 + 300 = 2100, and three with
    // gaps of 270 make 3 * 900 + 2 * 270 = 3240.
    QTest::newRow("0") << 0 << QStringList{ok} << ok << 900.0 << 0.0;
    QTest::newRow("1") << 1 << QStringList{ok, cancel} << ok << 2100.0 << 300.0;
    QTest::newRow("1, bit 8") << 0x101 << QStringList{ok, cancel} << cancel << 2100.0 << 300.0;
    QTest::newRow("2") << 2 << QStringList{abort, retry, ignore} << abort << 3240.0 << 270.0;
    QTest::newRow("2, bit 9") << 0x202 << QStringList{abort, retry, ignore} << ignore << 3240.0
                              << 270.0;
    QTest::newRow("3, bit 8") << 0x103 << QStringList{yes, no, cancel} << no << 3240.0 << 270.0;
    // With both default bits set the third button wins.
    QTest::newRow("3, bits 8 and 9")
        << 0x303 << QStringList{yes, no, cancel} << cancel << 3240.0 << 270.0;
    // Bit 9 asks for a third button that this set does not have, so the default falls back to the
    // first.
    QTest::newRow("4, bit 9 without a third")
        << 0x204 << QStringList{yes, no} << yes << 2100.0 << 300.0;
    QTest::newRow("5") << 5 << QStringList{retry, cancel} << retry << 2100.0 << 300.0;
    QTest::newRow("8") << 8 << QStringList{cancel} << cancel << 900.0 << 0.0;
}

void TestMessageBox::buttonRow()
{
    QFETCH(int, flags);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(double, rowWidth);
    QFETCH(double, gap);

    BuiltMessageBox built = buildMessageBox(QStringLiteral("Go on?"), qint16(flags), QString());
    CliMsgBx& box = *built.box;
    const QList<QPushButton*> shown = shownButtons(box);
    QCOMPARE(namesOf(shown), buttons);

    auto* chosen = box.findChild<QPushButton*>(defaultButton);
    QVERIFY(chosen->isDefault());
    // Asked of the box and not of QApplication: on a window that is not active this gives the
    // child that will get the focus on activation.
    QCOMPARE(box.focusWidget(), chosen);
    for (QPushButton* button : shown)
        QCOMPARE(button->isDefault(), button == chosen);

    // Tab order: the default button, then the others in the set's order.
    QStringList tabOrder{defaultButton};
    // The focus chain is a ring, so the walk ends when it is back at the default button. Hidden
    // buttons and other widgets on the way are passed over.
    for (QWidget* next = chosen->nextInFocusChain(); next != chosen;
         next = next->nextInFocusChain()) {
        if (auto* button = qobject_cast<QPushButton*>(next); button && shown.contains(button))
            tabOrder << button->objectName();
    }
    // For Yes/No/Cancel with No as default this gives nobut, yesbut, cancbut.
    QStringList expectedOrder{defaultButton};
    for (const QString& name : buttons) {
        if (name != defaultButton)
            expectedOrder << name;
    }
    QCOMPARE(tabOrder, expectedOrder);

    const double inner = TopLevelGeometry(&box).clientWidth();
    // The row is centred in the inner width: a row of 900 in a width of 2040 would start at 570.
    QVERIFY(qAbs(WidgetGeometry(shown.first()).left() - (inner - rowWidth) / 2) <= tppX());
    for (qsizetype k = 1; k < shown.size(); ++k) {
        // Left edge to left edge is one button plus one gap, so 1200 twips in a row of two and
        // 1170 in a row of three.
        const double step =
            WidgetGeometry(shown.at(k)).left() - WidgetGeometry(shown.at(k - 1)).left();
        QVERIFY2(qAbs(step - (900 + gap)) <= tppX(), qPrintable(QString::number(step)));
        QCOMPARE(shown.at(k)->y(), shown.first()->y());
    }
    QVERIFY(qAbs(WidgetGeometry(shown.first()).width() - 900) <= tppX());
    QVERIFY(qAbs(WidgetGeometry(shown.first()).height() - 420) <= tppY());
}

void TestMessageBox::iconAndBeep_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("element");
    QTest::addColumn<QList<int>>("beeps");

    // The element is the icon's number from 1 to 4, or 0 for none. The beep type equals the icon
    // flag except for 0x40, which asks for type 0, and adding 0x0400 silences the beep but keeps
    // the icon.
    QTest::newRow("no icon") << 0 << 0 << QList<int>{};
    QTest::newRow("stop") << 0x0010 << 1 << QList<int>{16};
    QTest::newRow("question") << 0x0020 << 2 << QList<int>{32};
    QTest::newRow("exclamation") << 0x0030 << 3 << QList<int>{48};
    QTest::newRow("information: default sound") << 0x0040 << 4 << QList<int>{0};
    QTest::newRow("question, no beep") << 0x0420 << 2 << QList<int>{};
    QTest::newRow("no icon, no beep") << 0x0400 << 0 << QList<int>{};
}

void TestMessageBox::iconAndBeep()
{
    QFETCH(int, flags);
    QFETCH(int, element);
    QFETCH(QList<int>, beeps);

    BuiltMessageBox built = buildMessageBox(QStringLiteral("Careful."), qint16(flags), QString());
    // With element 0 the comparison demands that all four icons are hidden.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(!built.box->msgicons(k)->isHidden(), k == element);
    if (element != 0) {
        const QLabel* icon = built.box->msgicons(element);
        QCOMPARE(icon->size(), QSize(32, 32));
        // The left edge is given in twips and rounded to a pixel: at 15 twips per pixel, 285
        // becomes 19.
        QCOMPARE(icon->x(), qRound(285 / tppX()));
    }

    QCOMPARE(showAndDo(QStringLiteral("Careful."), flags,
                       [](CliMsgBx& box) { typeKeys(box, QStringLiteral("\r")); }),
             qint16(1));
    // The box built above added nothing to the list, so these beeps come from the shown one.
    QCOMPARE(m_beeps, beeps);
}

void TestMessageBox::caption_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty: application title") << ""
                                              << "Zorbix Frenzy";
    QTest::newRow("given") << "Zorbix Add Word Error"
                           << "Zorbix Add Word Error";
}

void TestMessageBox::caption()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QCOMPARE(buildMessageBox(QStringLiteral("Hello"), 0, title).box->windowTitle(), caption);
}

void TestMessageBox::windowWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("minimumWidth");

    const QString longLine = QStringLiteral("This line is long enough to need a wider box");
    // The minimum depends on the button set: 2040 for one button, 2640 for two and 3780 for three.
    // An icon adds 480 + 240, so OK/Cancel with an icon needs at least 3360.
    QTest::newRow("short, OK") << "Hi" << 0 << 2040.0;
    QTest::newRow("short, Yes/No/Cancel") << "Hi" << 3 << 3780.0;
    QTest::newRow("short, OK/Cancel, icon") << "Hi" << 0x11 << 2640.0 + 480 + 240;
    QTest::newRow("long, OK") << longLine << 0 << 2040.0;
    QTest::newRow("long, OK, icon") << longLine << 0x40 << 2040.0 + 480 + 240;
}

// The inner width follows the text and its margins; a one-line box is never narrower than
// its set's minimum. The inner height ends 120 below the buttons.
void TestMessageBox::windowWidth()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(double, minimumWidth);

    BuiltMessageBox built = buildMessageBox(text, qint16(flags), QString());
    CliMsgBx& box = *built.box;
    const bool icon = (flags & 0x70) != 0;
    // Without an icon the text has margins of 240 on both sides. With one it starts at 1080 and
    // keeps 360 on its right.
    const double textLeft = icon ? 600 + 480 : 240;
    const double rightMargin = icon ? 360 : 240;
    const double fitted = textLeft + widthOf(box, text) + rightMargin;
    const TopLevelGeometry window(&box);

    // The minimum applies to boxes whose text stayed on one line, so the width check below depends
    // on this.
    QVERIFY(built.oneLine);
    QVERIFY(qAbs(WidgetGeometry(box.ui().msgtext).left() - textLeft) <= tppX());
    // A text 200 twips wide gives 240 + 200 + 240 = 680 and the box keeps its minimum of 2040,
    // while a long line pushes the fitted width above the minimum and that width is used.
    QVERIFY2(qAbs(window.width() - std::max(fitted, minimumWidth)) <= tppX(),
             qPrintable(QStringLiteral("%1 vs %2").arg(window.width()).arg(fitted)));
    const double buttonBottom = WidgetGeometry(shownButtons(box).first()).top() + 420;
    QVERIFY(qAbs(window.clientHeight() - (buttonBottom + 120)) <= tppY());
}

void TestMessageBox::iconVerticalLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tall");
    QTest::newRow("one line: text centred on the icon") << "Hello" << false;
    // The row relies on four lines being taller than the 32 pixel icon, so that text and icon swap
    // roles.
    QTest::newRow("tall text: icon centred on the text") << "One\r\nTwo\r\nThree\r\nFour" << true;
}

void TestMessageBox::iconVerticalLayout()
{
    QFETCH(QString, text);
    QFETCH(bool, tall);

    BuiltMessageBox built = buildMessageBox(text, 0x40, QString());
    CliMsgBx& box = *built.box;
    const QRect icon = box.msgicons(4)->geometry();
    const QRect area = box.ui().msgtext->geometry();
    // Halving pixel heights can shift a centre by one, hence the tolerance.
    QVERIFY(qAbs(icon.center().y() - area.center().y()) <= 1);
    // Whichever of the two is taller sits at the top margin of 240 twips, and the shorter one is
    // centred on it.
    const int upper = tall ? area.top() : icon.top();
    QCOMPARE(upper, qRound(240 / tppY()));
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge below
    // it. The button starts 120 twips under that edge.
    const int lower = tall ? area.bottom() + 1 : icon.bottom() + 1;
    QVERIFY(qAbs(box.ui().okbut->y() - (lower + 120 / tppY())) <= 1);
}

void TestMessageBox::longTextIsCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("brokenAtBlanks");

    // 280 letters, a blank and 19 letters make 300 characters. The blank comes after the first
    // 255, so it does not save the text from being cut to 255.
    const QString noSpace300 = QString(280, u'x') + u' ' + QString(19, u'y');
    QTest::newRow("300, no space in the first 255") << noSpace300 << QString(255, u'x') << false;
    QTest::newRow("256 without a space") << QString(256, u'x') << QString(255, u'x') << false;
    QTest::newRow("exactly 255: not cut") << QString(255, u'x') << QString(255, u'x') << false;
    // 256 characters, but with a blank in third place, so nothing is cut. The long run of x still
    // breaks inside the word, which is why this row does not claim breaks at blanks alone.
    const QString earlySpace = QStringLiteral("ab ") + QString(253, u'x');
    QTest::newRow("256 with a space: whole") << earlySpace << earlySpace << false;
    // Words of three letters and a blank: the 1024th character is the first letter of a word,
    // so a cut one character early or late keeps another text.
    const QString words2000 = repeated(QStringLiteral("abc"), 500).left(2000);
    QTest::newRow("2000 with spaces: 1024 kept") << words2000 << words2000.left(1024) << true;
    // Without its first letter the text starts with "bc abc", and its 1024th character is the
    // first letter of a word. A cut one character early would end in a blank, one late in "ab".
    QTest::newRow("2000 with spaces: 1024 kept, in other words")
        << QString(words2000).remove(0, 1) << QString(words2000).remove(0, 1).left(1024) << true;
}

// Line breaks take blanks out and put CR LF in; the characters in between are the kept text.
// A text of short words breaks at blanks only: with each CR LF a blank again, it is the kept
// text exactly.
void TestMessageBox::longTextIsCut()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(bool, brokenAtBlanks);
    BuiltMessageBox built = buildMessageBox(text, 0, QString());
    const QString shown = built.box->ui().msgtext->text();
    // Blanks and breaks are dropped on both sides, so this compares just the remaining characters.
    // It holds even where a break fell inside a word.
    QCOMPARE(QString(shown).remove(LineBreak).remove(u' '), QString(kept).remove(u' '));
    if (brokenAtBlanks)
        QCOMPARE(QString(shown).replace(LineBreak, QStringLiteral(" ")), kept);
}

void TestMessageBox::textWithSpacesBreaksAtLastFittingSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence") << repeated(
        QStringLiteral("The quick brown fox jumps over the lazy dog."), 8);
    QTest::newRow("short words") << repeated(QStringLiteral("a bb ccc dd e"), 20);
    QTest::newRow("long words") << repeated(QStringLiteral("unscrambling extraordinary words"), 10);
}

void TestMessageBox::textWithSpacesBreaksAtLastFittingSpace()
{
    QFETCH(QString, text);
    BuiltMessageBox built = buildMessageBox(text, 0, QString());
    CliMsgBx& box = *built.box;
    QVERIFY(!built.oneLine);
    const QStringList lines = box.ui().msgtext->text().split(LineBreak);
    QVERIFY(lines.size() > 1);
    // Every break replaced exactly one blank, with no character lost or added.
    QCOMPARE(lines.join(u' '), text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(widthOf(box, lines.at(i)) <= OneLineLimit, qPrintable(lines.at(i)));
        if (i + 1 < lines.size()) {
            const QString nextWord = lines.at(i + 1).section(u' ', 0, 0);
            // Together with the check above this pins down the break: the line fits, but would
            // pass the limit with the next line's first word added. Breaking too early fails here,
            // too late fails there.
            QVERIFY2(widthOf(box, lines.at(i) + u' ' + nextWord) > OneLineLimit,
                     qPrintable(lines.at(i)));
        }
    }
    // The text area is as wide as its widest line, not as wide as the limit.
    const double widest =
        widthOf(box, *std::max_element(lines.cbegin(), lines.cend(),
                                       [&box](const QString& a, const QString& b) {
                                           return widthOf(box, a) < widthOf(box, b);
                                       }));
    QVERIFY(qAbs(WidgetGeometry(box.ui().msgtext).width() - widest) <= tppX());
    const int lineSpacing = QFontMetrics(box.ui().msgtext->font()).lineSpacing();
    QCOMPARE(box.ui().msgtext->height(), int(lines.size()) * lineSpacing);
}

void TestMessageBox::longWordBreaksInside()
{
    // With "Hi " in front this makes 253 characters, so no cutting interferes.
    const QString word(250, u'm');
    BuiltMessageBox built = buildMessageBox(QStringLiteral("Hi ") + word, 0, QString());
    CliMsgBx& box = *built.box;
    const QStringList lines = box.ui().msgtext->text().split(LineBreak);
    // The blank is the last place where the first line can break, so "Hi" stands alone although
    // there is room beside it.
    QCOMPARE(lines.first(), QStringLiteral("Hi"));
    QVERIFY(lines.size() > 2);
    // Breaks inside the word take nothing out, so these lines are joined without a blank.
    QCOMPARE(lines.mid(1).join(QString()), word);
    // Starts after "Hi" and leaves out the last line, which holds whatever remains. The lines
    // between must be full: one more m would pass the limit.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        QVERIFY(widthOf(box, lines.at(i)) <= OneLineLimit);
        QVERIFY(widthOf(box, lines.at(i) + u'm') > OneLineLimit);
    }
}

void TestMessageBox::spacelessTextWithinScreenStaysOnOneLine()
{
    // This box supplies the font and the screen width needed to choose a text length before the
    // real box is built.
    BuiltMessageBox probe = buildMessageBox(QStringLiteral("x"), 0, QString());
    const double screen = TopLevelGeometry(probe.box.get()).screenWidth();
    QString text = QStringLiteral("x");
    // Grows the text until it is more than 300 twips over the limit, where a text with blanks
    // would already have been broken.
    while (widthOf(*probe.box, text) <= OneLineLimit + 300)
        text += u'x';
    // The 480 are the two side margins of 240. At 15 twips per pixel, a text just above 7200 needs
    // a screen of about 512 pixels.
    QVERIFY2(widthOf(*probe.box, text) + 480 <= screen, "the screen is too narrow for this case");

    BuiltMessageBox built = buildMessageBox(text, 0, QString());
    QVERIFY(built.oneLine);
    QCOMPARE(built.box->ui().msgtext->text(), text);
    QVERIFY(qAbs(WidgetGeometry(built.box->ui().msgtext).width() - widthOf(*built.box, text)) <=
            tppX());
}

void TestMessageBox::spacelessTextBeyondScreenBreaksAtScreenLimit()
{
    const QString text(250, u'w');
    BuiltMessageBox built = buildMessageBox(text, 0, QString());
    CliMsgBx& box = *built.box;
    // Text without blanks is measured against the screen less both side margins, not against
    // OneLineLimit.
    const double limit = TopLevelGeometry(&box).screenWidth() - 480;
    // Confirms that the text really is too wide for this screen, as the checks below would
    // otherwise prove nothing.
    QVERIFY(widthOf(box, text) > limit);
    QVERIFY(!built.oneLine);
    const QStringList lines = box.ui().msgtext->text().split(LineBreak);
    QCOMPARE(lines.join(QString()), text);
    // The last line is exempt because it holds the remainder.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(widthOf(box, lines.at(i)) <= limit);
        QVERIFY(widthOf(box, lines.at(i) + u'w') > limit);
    }
}

void TestMessageBox::frameCloseGivesCancel()
{
    BuiltMessageBox built = buildMessageBox(QStringLiteral("Go on?"), 1, QString());
    QVERIFY(GetSystemMenu(built.box.get()).has(WindowMenuEntry::Close));

    // Closing from the frame has to return the same 2 as pressing Cancel.
    QCOMPARE(showAndDo(QStringLiteral("Go on?"), 1,
                       [](CliMsgBx& box) { closeFromFrame(box); }),
             qint16(2));
}

void TestMessageBox::boxWithoutCancelCannotBeClosedFromFrame()
{
    BuiltMessageBox built = buildMessageBox(QStringLiteral("Go on?"), 4, QString());
    QVERIFY(!GetSystemMenu(built.box.get()).has(WindowMenuEntry::Close));
    // Close is missing from this menu while Move remains, so the menu as a whole is still there.
    QVERIFY(GetSystemMenu(built.box.get()).has(WindowMenuEntry::Move));

    QCOMPARE(showAndDo(QStringLiteral("Go on?"), 4,
                       [](CliMsgBx& box) {
                           // The close request must have no effect. The n afterwards ends the box,
                           // and the result 7 shows that the answer came from No.
                           closeFromFrame(box);
                           QVERIFY(box.isVisible());
                           typeKeys(box, QStringLiteral("n"));
                       }),
             qint16(7));
}

void TestMessageBox::modelessBoxReturnsAtOnce()
{
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Set beforehand so that the check below can show the call clearing it.
    sharedCancelFlag() = true;

    // No action is queued here, because the call has to return while the box is still open.
    QCOMPARE(ShowMessageBox(QStringLiteral("Working..."), 8, QString()), qint16(8));

    CliMsgBx* box = nullptr;
    // openBox() looks at the active modal widget, so a modeless box has to be found among the
    // top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<CliMsgBx*>(window))
            box = found;
    }
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    // The box is not modal, yet the application's other window is disabled while the box itself
    // still takes input.
    QVERIFY(!other.isEnabled());
    QVERIFY(box->isEnabled());
    QVERIFY(!sharedCancelFlag());
    QCOMPARE(box->resultText(), QStringLiteral("8"));
    QVERIFY(m_beeps.isEmpty());

    box->ui().cancbut->click();
    // The call has returned long ago, so Cancel reports through the shared flag and not through a
    // result.
    QVERIFY(sharedCancelFlag());
    other.setEnabled(true);
}

void TestMessageBox::textAreaPaintsLinesFromTopLeft()
{
    MsgText area;
    QFont font = area.font();
    font.setPointSize(12);
    font.setBold(true);
    area.setFont(font);
    const int spacing = QFontMetrics(font).lineSpacing();
    // Exactly two line spacings high, so that each line of text has its own band of rows to
    // search.
    area.resize(120, 2 * spacing);
    area.setText(QStringLiteral("WW\r\nWW"));
    const QImage image = area.grab().toImage();

    // Rows and leftmost column with ink in each line's band.
    auto inkIn = [&image](int top, int bottom, int* leftmost) {
        bool found = false;
        *leftmost = image.width();
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Half grey is the threshold, so pale pixels at smoothed glyph edges do not count
                // as ink.
                if (qGray(image.pixel(x, y)) < 128) {
                    found = true;
                    *leftmost = std::min(*leftmost, x);
                }
            }
        }
        return found;
    };
    int left1 = 0;
    int left2 = 0;
    QVERIFY(inkIn(0, spacing, &left1));
    QVERIFY(inkIn(spacing, 2 * spacing, &left2));
    // Both lines have the same width, so equal left edges alone would also fit centred text. In an
    // area 120 pixels wide, the limit of 2 pixels rules that out.
    QVERIFY(left1 <= 2);
    QCOMPARE(left2, left1);
}

void TestMessageBox::boxCentredOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    // The rows cover a box at its minimum width, one with an icon and three buttons, and one with
    // wrapped text, since centring has to use the final size.
    QTest::newRow("short") << "Hi" << 0;
    QTest::newRow("icon, three buttons") << "Go on?" << 0x23;
    QTest::newRow("long, broken") << repeated(QStringLiteral("several words"), 40) << 0x40;
}

// Centred on the screen before it is shown, so its outer rectangle is its inner one.
void TestMessageBox::boxCentredOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    BuiltMessageBox built = buildMessageBox(text, qint16(flags), QString());
    const TopLevelGeometry window(built.box.get());
    QVERIFY(qAbs(window.left() - (window.screenWidth() - window.width()) / 2) <= tppX());
    QVERIFY(qAbs(window.top() - (window.screenHeight() - window.height()) / 2) <= tppY());
}

// Only a box whose text stayed on one line is widened to its set's minimum: on a screen
// too narrow for it, a spaceless text broken at the screen's limit keeps its own width (with
// an icon, 120 twips narrower than the screen, which would otherwise cut the widened box).
void TestMessageBox::brokenTextKeepsItsNarrowWidth()
{
    // The fourth icon with Yes/No/Cancel, whose minimum with an icon is 4500 twips, or 300 pixels
    // at 15 twips per pixel.
    const int flags = 0x43;
    const double minimumWidth = 3780 + 480 + 240;
    BuiltMessageBox probe = buildMessageBox(QStringLiteral("x"), flags, QString());
    const double screen = TopLevelGeometry(probe.box.get()).screenWidth();
    // On a screen this wide the minimum would fit, so the case under test cannot arise.
    if (screen >= minimumWidth)
        QSKIP("the screen is wide enough for the set's minimum; the narrow-screen run checks this");
    const QString text(200, u'w');
    BuiltMessageBox built = buildMessageBox(text, qint16(flags), QString());
    QVERIFY(!built.oneLine);
    const TopLevelGeometry window(built.box.get());
    const double block = WidgetGeometry(built.box->ui().msgtext).width();
    // 1080 is where the text starts beside an icon. On a screen of 4200 the text may take 2640,
    // and the box is then at most 1080 + 2640 + 360 = 4080 wide.
    QVERIFY(block <= screen - 1080 - 480);
    QVERIFY(qAbs(window.clientWidth() - (600 + 480 + block + 360)) <= tppX());
    QVERIFY(window.width() < screen);
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
