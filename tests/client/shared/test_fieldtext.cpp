// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fieldtext.h"

#include <QStringList>
#include <QTest>

using namespace zorbix;

// Table-driven checks of string helpers that count and fetch TAB-separated fields, count parts
// around a given separator, compare text without regard to case and trim trailing spaces. Qt Test
// runs a slot once for each row its _data twin adds, and QFETCH reads that row's columns by name
// and type. The tests share no state and touch no widgets, so they run in any order and without an
// application object.
class TestFieldText : public QObject
{
    Q_OBJECT

private slots:
    void fieldCount_data();
    void fieldCount();
    void getField_data();
    void getField();
    void farFieldsOfALongText();
    void countParts_data();
    void countParts();
    void sameText_data();
    void sameText();
    void trailingBlanksGoLeadingStay_data();
    void trailingBlanksGoLeadingStay();
};

// The count is the number of TABs plus one: "anna\t\tbob" has two TABs and so three fields, the
// middle one empty. Even empty text has one field, so the count is never zero here.
void TestFieldText::fieldCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty text") << QString() << 1;
    QTest::newRow("one name") << "anna" << 1;
    QTest::newRow("two names") << "anna\tbob" << 2;
    QTest::newRow("trailing TAB") << "anna\t" << 2;
    QTest::newRow("two TABs in a row") << "anna\t\tbob" << 3;
    QTest::newRow("only a TAB") << "\t" << 2;
}

void TestFieldText::fieldCount()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(FieldCount(text), count);
}

// Fields are numbered from 0. An index past the end gives empty text and a negative one gives the
// first field. Empty text is also the answer for a field that is there but empty, so only
// FieldCount tells the two apart.
void TestFieldText::getField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("empty text") << QString() << 0 << QString();
    QTest::newRow("first of two") << "anna\tbob" << 0 << "anna";
    QTest::newRow("second of two") << "anna\tbob" << 1 << "bob";
    QTest::newRow("past the end") << "anna\tbob" << 2 << QString();
    QTest::newRow("far past the end") << "anna" << 7 << QString();
    QTest::newRow("empty last field") << "anna\t" << 1 << QString();
    QTest::newRow("empty middle field") << "anna\t\tbob" << 1 << QString();
    QTest::newRow("after empty field") << "anna\t\tbob" << 2 << "bob";
    QTest::newRow("spaces kept") << "anna\t bob \tcy" << 1 << " bob ";
    QTest::newRow("negative n") << "anna\tbob" << -3 << "anna";
}

void TestFieldText::getField()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(GetField(text, n), field);
}

// Each field's text is its own index, so a lookup that is off by one returns a visibly wrong
// number. The 1000 fields end at index 999, which makes 1000 the first index past the end.
void TestFieldText::farFieldsOfALongText()
{
    QStringList numbers;
    for (int i = 0; i < 1000; ++i)
        numbers << QString::number(i);
    const QString text = numbers.join(FieldSeparator);
    QCOMPARE(FieldCount(text), 1000);
    QCOMPARE(GetField(text, 500), QStringLiteral("500"));
    QCOMPARE(GetField(text, 999), QStringLiteral("999"));
    QCOMPARE(GetField(text, 1000), QString());
}

void TestFieldText::countParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("parts");
    QTest::newRow("two apart") << "ab--cd--ef" << "--" << 3;
    // Matches don't overlap: after the first "--" a single "-" is left, so there is one separator
    // and two parts.
    QTest::newRow("no overlap") << "ab---cd" << "--" << 2;
    QTest::newRow("absent") << "abcd" << "--" << 1;
    QTest::newRow("empty text") << QString() << "--" << 1;
    QTest::newRow("at both ends") << "--ab--" << "--" << 3;
    QTest::newRow("case-sensitive") << "aXbxc" << "x" << 2;
    // An empty string could be matched at every position, yet the whole text must count as one
    // part.
    QTest::newRow("empty separator finds nothing") << "abc" << QString() << 1;
}

void TestFieldText::countParts()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, parts);
    QCOMPARE(CountParts(text, separator), parts);
}

void TestFieldText::sameText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case differs") << "Anna Bell" << "aNNA bELL" << true;
    QTest::newRow("both empty") << QString() << QString() << true;
    // QString() is null and "" is only empty; both must count as the same text.
    QTest::newRow("null and empty") << QString() << "" << true;
    QTest::newRow("space against empty") << " " << QString() << false;
    QTest::newRow("different letters") << "anna" << "anne" << false;
    QTest::newRow("star reply") << "*" << "*" << true;
}

void TestFieldText::sameText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SameText(a, b), same);
    // Swapping the arguments must not change the answer.
    QCOMPARE(SameText(b, a), same);
}

void TestFieldText::trailingBlanksGoLeadingStay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("trailing spaces") << "anna   " << "anna";
    QTest::newRow("leading spaces stay") << "  anna  " << "  anna";
    QTest::newRow("inner spaces stay") << "anna bell " << "anna bell";
    QTest::newRow("only spaces") << "   " << QString();
    QTest::newRow("empty") << QString() << QString();
    // Taking the TAB away would lose a field: "anna\t" holds two, "anna" only one.
    QTest::newRow("TAB is a separator, not a blank") << "anna\t" << "anna\t";
}

void TestFieldText::trailingBlanksGoLeadingStay()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimTrailing(text), trimmed);
}

QTEST_APPLESS_MAIN(TestFieldText)
#include "test_fieldtext.moc"
