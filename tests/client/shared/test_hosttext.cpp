// SPDX-License-Identifier: GPL-3.0-or-later
// Host texts: the number a host value begins with, its rounding to 16 bits, and the UTF-8
// conversion both ways, which keeps every character.
#include "shared/hosttext.h"

#include <QTest>

using namespace zorbix;

class TestHostText : public QObject
{
    Q_OBJECT

private slots:
    void numberIsReadFromTheStart_data();
    void numberIsReadFromTheStart();
    void roundingToSixteenBitsIsHalfToEvenAndSaturates_data();
    void roundingToSixteenBitsIsHalfToEvenAndSaturates();
    void textsTravelInUtf8_data();
    void textsTravelInUtf8();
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

void TestHostText::textsTravelInUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hostText");
    QTest::newRow("ASCII") << QStringLiteral("hello") << QByteArray("hello");
    QTest::newRow("French") << QStringLiteral(u"café") << QByteArray("caf\xc3\xa9");
    QTest::newRow("Polish") << QStringLiteral(u"żółw") << QByteArray("\xc5\xbc\xc3\xb3\xc5\x82w");
    QTest::newRow("Greek") << QStringLiteral(u"γεια") << QByteArray("\xce\xb3\xce\xb5\xce\xb9\xce\xb1");
    QTest::newRow("Cyrillic") << QStringLiteral(u"мир") << QByteArray("\xd0\xbc\xd0\xb8\xd1\x80");
    QTest::newRow("beyond the BMP") << QStringLiteral(u"😀") << QByteArray("\xf0\x9f\x98\x80");
}

void TestHostText::textsTravelInUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, hostText);
    QCOMPARE(toHostText(text), hostText);
    QCOMPARE(fromHostText(hostText), text);
}

QTEST_APPLESS_MAIN(TestHostText)
#include "test_hosttext.moc"
