// SPDX-License-Identifier: GPL-3.0-or-later
// What players send, as others are shown it: the forgeries a line or a name could carry
// (direction overrides and isolates that reorder the rest of a chat line, zero-width
// characters that hide or split it, controls that break it), and the text of real scripts
// that must pass untouched.
#include "game/playertext.h"

#include <QTest>

using namespace zorbix::game;

class PlayerTextTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyWhatChangesOtherTextGoes_data();
    void onlyWhatChangesOtherTextGoes();
};

void PlayerTextTest::onlyWhatChangesOtherTextGoes_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("shown");

    const auto row = [](const char* name, const QString& sent, const QString& shown) {
        QTest::newRow(name) << sent.toUtf8() << shown.toUtf8();
    };
    row("right-to-left override", u"look at \u202Etxt.exe"_qs, u"look at txt.exe"_qs);
    row("left-to-right override", u"\u202Dann\u202C: hi"_qs, u"ann: hi"_qs);
    row("embeddings", u"a\u202Ab\u202Bc\u202C"_qs, u"abc"_qs);
    row("isolates", u"\u2066x\u2067y\u2068z\u2069"_qs, u"xyz"_qs);
    row("direction marks", u"\u200Ex\u200Fy\u061Cz"_qs, u"xyz"_qs);
    row("zero-width space", u"pla\u200Bnet"_qs, u"planet"_qs);
    row("word joiner and invisible operators", u"a\u2060b\u2062c"_qs, u"abc"_qs);
    row("byte order mark", u"\uFEFFhello"_qs, u"hello"_qs);
    row("C1 control", u"one\u0085two"_qs, u"one two"_qs);
    row("line breaks", u"one\ntwo\rthree"_qs, u"one two three"_qs);
    row("Persian keeps its non-joiner", u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_qs,
        u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_qs);
    row("an emoji sequence keeps its joiner", u"\U0001F469\u200D\U0001F4BB"_qs, u"\U0001F469\u200D\U0001F4BB"_qs);
    row("Hebrew as it is", u"\u05E9\u05DC\u05D5\u05DD"_qs, u"\u05E9\u05DC\u05D5\u05DD"_qs);
    row("Polish, Greek and Cyrillic", u"Zażółć gęślą jaźń αβγ привет"_qs, u"Zażółć gęślą jaźń αβγ привет"_qs);
    QTest::newRow("Latin-1 from an older client") << QByteArray("caf\xe9\x01") << QByteArray("caf\xe9 ");
    QTest::newRow("plain ASCII") << QByteArray("hello\tthere") << QByteArray("hello there");
}

void PlayerTextTest::onlyWhatChangesOtherTextGoes()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, shown);
    QCOMPARE(withControlsBlanked(sent), shown);
}

QTEST_APPLESS_MAIN(PlayerTextTest)
#include "test_playertext.moc"
