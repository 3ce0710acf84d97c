// SPDX-License-Identifier: GPL-3.0-or-later
// Host texts: the number a host value begins with, its rounding to 16 bits, and the 8-bit
// conversion both ways.
#include "shared/hosttext.h"

#include <QTest>

using namespace zorbix;

// Each table slot, named with _data, fills rows that the slot of the same name without the suffix
// then receives one at a time, fetching the columns by name. The eight-bit check has no table and
// runs once. The conversions need no application object, so the test starts without one.
class TestHostText : public QObject
{
    Q_OBJECT

private slots:
    void numberIsReadFromTheStart_data();
    void numberIsReadFromTheStart();
    void roundingToSixteenBitsIsHalfToEvenAndSaturates_data();
    void roundingToSixteenBitsIsHalfToEvenAndSaturates();
    void eightBitTextsTravelUnchanged();
};

void TestHostText::numberIsReadFromTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("digits") << "12" << 12.0;
    QTest::newRow("blanks before") << "   7" << 7.0;
    QTest::newRow("letters after") << "3x" << 3.0;
    QTest::newRow("decimal") << "2.5 points" << 2.5;
    QTest::newRow("minus") << "-4" << -4.0;
    QTest::newRow("plus") << "+9" << 9.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("letter before digits") << "x3" << 0.0;
    // U+0663 is the Arabic-Indic digit three, which QChar::isDigit() accepts; a reader built on
    // that test would not give 0 here.
    QTest::newRow("non-ASCII digits are not digits") << QString::fromUtf8("\u0663") << 0.0;
}

void TestHostText::numberIsReadFromTheStart()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(leadingNumber(text), number);
}

void TestHostText::roundingToSixteenBitsIsHalfToEvenAndSaturates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.5 to even 0") << 0.5 << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << 2;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2;
    QTest::newRow("largest") << 32767.0 << 32767;
    // Values out of range stop at the 16-bit limits. Plain wrapping would turn 70000 into 70000 -
    // 65536 = 4464.
    QTest::newRow("beyond largest") << 70000.0 << 32767;
    QTest::newRow("beyond smallest") << -70000.0 << -32768;
}

void TestHostText::roundingToSixteenBitsIsHalfToEvenAndSaturates()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(toInt16(value)), rounded);
}

void TestHostText::eightBitTextsTravelUnchanged()
{
    QByteArray every;
    // The counter is an int because an unsigned char never reaches 256 and the loop would not end.
    // The text holds the bytes 1 to 255, without 0.
    for (int c = 1; c < 256; ++c)
        every.append(char(c));
    QCOMPARE(toHostText(fromHostText(every)), every);
    // 0xE9 is é in Latin-1, a single byte, while the UTF-8 literal beside it takes two bytes for
    // the same character.
    QCOMPARE(fromHostText("caf\xe9"), QString::fromUtf8("café"));
}

QTEST_APPLESS_MAIN(TestHostText)
#include "test_hosttext.moc"
