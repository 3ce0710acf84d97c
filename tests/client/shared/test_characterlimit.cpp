// SPDX-License-Identifier: GPL-3.0-or-later
// A text box held to five characters as the player counts them: typed one at a time, or
// put in whole, in any script, a character beyond the BMP counting once.
#include "shared/characterlimit.h"

#include <QLineEdit>
#include <QTest>

using zorbix::CharacterLimit;

class TestCharacterLimit : public QObject
{
    Q_OBJECT

private slots:
    void boxHoldsItsCharacters_data();
    void boxHoldsItsCharacters();
};

void TestCharacterLimit::boxHoldsItsCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("typed"); // one key a character, else put in whole
    QTest::addColumn<QString>("after");
    QTest::newRow("typing stops at the limit") << QString() << 0 << QStringLiteral("abcdefg") << true
                                               << QStringLiteral("abcde");
    QTest::newRow("Cyrillic letters count once") << QString() << 0 << QStringLiteral(u"привет") << true
                                                 << QStringLiteral(u"приве");
    QTest::newRow("beyond the BMP counts once") << QString() << 0 << QStringLiteral(u"😀😀😀😀😀😀") << true
                                                << QStringLiteral(u"😀😀😀😀😀");
    QTest::newRow("decomposed letters count their marks") << QString() << 0 << QStringLiteral(u"e\u0301e\u0301e\u0301")
                                                          << true << QStringLiteral(u"e\u0301e\u0301e");
    QTest::newRow("a paste keeps its start") << QStringLiteral("ab") << 2 << QStringLiteral(u"żółwie") << false
                                             << QStringLiteral(u"abżół");
    QTest::newRow("in the middle") << QStringLiteral("abc") << 1 << QStringLiteral("XYZW") << false
                                   << QStringLiteral("aXYbc");
    QTest::newRow("a pair is never split") << QStringLiteral("abcd") << 4 << QStringLiteral(u"😀😀") << false
                                           << QStringLiteral(u"abcd😀");
    QTest::newRow("within the limit") << QStringLiteral("ab") << 2 << QStringLiteral(u"γδε") << false
                                      << QStringLiteral(u"abγδε");
}

void TestCharacterLimit::boxHoldsItsCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, input);
    QFETCH(bool, typed);
    QFETCH(QString, after);
    QLineEdit box;
    box.setValidator(new CharacterLimit(5, &box));
    box.setText(before);
    box.setCursorPosition(cursor);
    if (typed) {
        for (const uint c : input.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1),
                                Qt::NoModifier);
    } else {
        box.insert(input);
    }
    QCOMPARE(box.text(), after);
}

QTEST_MAIN(TestCharacterLimit)
#include "test_characterlimit.moc"
