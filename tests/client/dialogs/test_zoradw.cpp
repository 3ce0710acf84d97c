// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zoradw.h"
#include "dialogtesting.h"
#include "msgbox/climsgbx.h"
#include "shared/beep.h"
#include "shared/chatlog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace dialogtesting;

// Checks the add-word window against a fake host: which words are sent, how the reply turns into a
// chat line, and what a word that is too short brings up. Each test gets a fresh fake, a main
// window holding the chat list, and an active add-word window. A test fills the text box, presses
// a button or key, and then compares the calls the fake recorded, the chat lines and the boxes
// that opened. Beeps are redirected once for the whole run into a list that is emptied before each
// test.
class TestZorAdw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void send_data();
    void send();
    void enterInTheBoxSends_data();
    void enterInTheBoxSends();
    void enterInAnEmptyBoxShowsTheError();
    void shortWordBeepsThenShowsTheInformationBox();
    void hasNoIconOfItsOwnNorTheMainWindows();
    void typingStopsAtFifteenCharacters();
    void opensCentredOverTheMainWindow();
    void closeClosesAndDeletesTheWindow();
    void escCloses();

private:
    // Looked up afresh at each use, so the window must still exist when this is called.
    QLineEdit* wordText() const
    {
        return m_addWord->findChild<QLineEdit*>(QStringLiteral("WordText"));
    }
    QStringList chatLines() const;
    QStringList addWordCalls() const
    {
        // The filter matches part of the recorded text, quotes included, so other calls the fake
        // has recorded do not disturb the comparison.
        return m_fake->calls.filter(QStringLiteral("\"sau:addwor\""));
    }

    hostcli::FakeBackend* m_fake = nullptr;
    // A child of the main window, deleted along with it.
    QListWidget* m_chat = nullptr;
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_addWord;
    // Filled by acceptNextModalBox with the titles of the boxes it answers.
    QStringList m_boxTitles;
    // What the player hears and sees, in order: "beep N" and the boxes that open.
    QStringList m_happened;
};

namespace {

const QString ErrorTitle = QStringLiteral("Zorbix Add Word Error");

// Builds the text the fake records for one call. The word must be given already padded, since the
// padding to 15 characters is part of what is tested.
QString sent(const char* word)
{
    return QStringLiteral("Swrtdpk(\"sau:addwor\", -1, \"%1\", -1, room 1)")
        .arg(QLatin1String(word));
}

} // namespace

void TestZorAdw::initTestCase()
{
    zorbix::setMessageBeep([this](int type) { m_happened << QStringLiteral("beep %1").arg(type); });
}

void TestZorAdw::init()
{
    m_fake = installFakeHost();
    m_boxTitles.clear();
    m_happened.clear();
    m_main = new QWidget;
    // The main window needs an icon of its own, or the test that the add-word window does not show
    // it would prove nothing. The pixmap's content does not matter, only that it is not null.
    m_main->setWindowIcon(QIcon(QPixmap(32, 32)));
    m_main->setGeometry(100, 100, 600, 400);
    m_chat = new QListWidget(m_main);
    zorbix::setChatLog(m_chat);
    m_main->show();
    m_addWord = new zorbix::ZorAdw(m_main);
    QVERIFY(activate(m_addWord));
}

void TestZorAdw::cleanup()
{
    QVERIFY(closeAndWait(m_addWord));
    // The chat log lets go of the list before deleting the main window destroys it.
    zorbix::setChatLog(nullptr);
    delete m_main;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QStringList TestZorAdw::chatLines() const
{
    QStringList lines;
    for (int i = 0; i < m_chat->count(); ++i)
        lines.append(m_chat->item(i)->text());
    return lines;
}

void TestZorAdw::send_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<QStringList>("expectedChat");
    QTest::addColumn<bool>("error");

    // The chat line shows the word in capitals, while the call carries it as typed.
    const QString added = QStringLiteral("Word WORD has been added to the dictionary.");
    // Four characters are typed, but the trailing blank does not count, so the length is 3 and
    // nothing is sent.
    QTest::newRow("three letters and a blank")
        << "abc " << QByteArray("*") << QStringList{} << QStringList{} << true;
    QTest::newRow("empty") << "" << QByteArray("*") << QStringList{} << QStringList{} << true;
    // A leading blank does count: the length is 4, the call gets 11 blanks of padding, and the
    // chat line has two blanks before ABC.
    QTest::newRow("blank and three letters")
        << " abc" << QByteArray("*") << QStringList{sent(" abc           ")}
        << QStringList{"Word  ABC has been added to the dictionary."} << false;
    QTest::newRow("four small letters")
        << "word" << QByteArray("*") << QStringList{sent("word           ")} << QStringList{added}
        << false;
    // The upper limit: 15 letters fill the field and no padding is added.
    QTest::newRow("fifteen letters")
        << "abcdefghijklmno" << QByteArray("*") << QStringList{sent("abcdefghijklmno")}
        << QStringList{"Word ABCDEFGHIJKLMNO has been added to the dictionary."} << false;
    // The first character of the reply decides; what follows the star is ignored.
    QTest::newRow("reply beginning with a star")
        << "word" << QByteArray("*x") << QStringList{sent("word           ")} << QStringList{added}
        << false;
    // Without a star the word has still been sent and the text box is still emptied, but no chat
    // line appears.
    QTest::newRow("empty reply") << "word" << QByteArray() << QStringList{sent("word           ")}
                                 << QStringList{} << false;
    QTest::newRow("other reply") << "word" << QByteArray("-")
                                 << QStringList{sent("word           ")} << QStringList{} << false;
}

void TestZorAdw::send()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expectedCalls);
    QFETCH(QStringList, expectedChat);
    QFETCH(bool, error);
    // Queued for the rows with an error too, where no call may fetch it.
    m_fake->writeAnswers["sau:addwor"].enqueue({0, reply});
    wordText()->setText(typed);

    // Set up before the click, because click() does not return while a modal box is open. In rows
    // without an error no box opens and the titles stay empty.
    acceptNextModalBox(&m_boxTitles);
    m_addWord->findChild<QPushButton*>(QStringLiteral("OkBut"))->click();

    QCOMPARE(addWordCalls(), expectedCalls);
    QCOMPARE(chatLines(), expectedChat);
    QCOMPARE(m_boxTitles, error ? QStringList{ErrorTitle} : QStringList{});
    // After an error the typed word stays for the player to correct; after a send the box is
    // empty, whatever the reply was.
    QCOMPARE(wordText()->text(), error ? typed : QString());
    QVERIFY(m_addWord && m_addWord->isVisible());
}

void TestZorAdw::enterInTheBoxSends_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestZorAdw::enterInTheBoxSends()
{
    QFETCH(int, key);
    m_fake->writeAnswers["sau:addwor"].enqueue({0, "*"});
    // Typed as real key presses, so the keys take the player's way into the text box instead of
    // through setText.
    QTest::keyClicks(wordText(), QStringLiteral("word"));
    QTest::keyClick(wordText(), Qt::Key(key));
    QCOMPARE(addWordCalls(), QStringList{sent("word           ")});
    QCOMPARE(chatLines(), QStringList{"Word WORD has been added to the dictionary."});
    QCOMPARE(wordText()->text(), QString());
    QVERIFY(m_addWord->isVisible());
}

void TestZorAdw::enterInAnEmptyBoxShowsTheError()
{
    acceptNextModalBox(&m_boxTitles);
    QTest::keyClick(wordText(), Qt::Key_Return);
    QCOMPARE(m_boxTitles, QStringList{ErrorTitle});
    QVERIFY(addWordCalls().isEmpty());
    QCOMPARE(wordText()->text(), QString());
}

// The add-word window beeps first; the box then opens with its own (information) sound,
// the information icon, one OK button and its title.
void TestZorAdw::shortWordBeepsThenShowsTheInformationBox()
{
    wordText()->setText(QStringLiteral("abc"));
    // The zero timer fires once an event loop runs, which here is the box's own loop inside the
    // click below. The steps therefore run while the box is open.
    QTimer::singleShot(0, this, [this] {
        auto* box = qobject_cast<zorbix::CliMsgBx*>(QApplication::activeModalWidget());
        QVERIFY(box);
        m_happened << QStringLiteral("box \"%1\"").arg(box->windowTitle());
        // Each icon that is not hidden is noted, so the single "icon 4" expected below also proves
        // that icons 1 to 3 are hidden.
        for (int element = 1; element <= 4; ++element)
            if (!box->msgicons(element)->isHidden())
                m_happened << QStringLiteral("icon %1").arg(element);
        // The box breaks its text into lines; turning the breaks into blanks lets the sentence be
        // compared whole. This changes a copy, not the label.
        m_happened << box->ui().msgtext->text().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // Closing the box ends its loop and lets the click that opened it return.
        box->ui().okbut->click();
    });
    m_addWord->findChild<QPushButton*>(QStringLiteral("OkBut"))->click();
    QCOMPARE(m_happened,
             QStringList({"beep 0", "beep 0", "box \"Zorbix Add Word Error\"", "icon 4",
                          "Sorry, but the word MUST be between 4 and 15 characters long."}));
}

void TestZorAdw::hasNoIconOfItsOwnNorTheMainWindows()
{
    QVERIFY(!m_main->windowIcon().isNull());
    QVERIFY(m_addWord->windowIcon().isNull());
    // The native window is asked as well, since its icon is the one handed to the window system.
    QVERIFY(m_addWord->windowHandle()->icon().isNull());
}

void TestZorAdw::typingStopsAtFifteenCharacters()
{
    // Twenty letters are typed and the last five, p to t, must be dropped.
    QTest::keyClicks(wordText(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(wordText()->text(), QStringLiteral("abcdefghijklmno"));
}

// The window is placed at load, before it has a frame: the frame it gets when shown may
// shift it by the frame's own size.
void TestZorAdw::opensCentredOverTheMainWindow()
{
    const QPoint offset = m_addWord->frameGeometry().center() - m_main->frameGeometry().center();
    // Both borders together: with 1 pixel at each side and 30 above and 1 below, the centre may be
    // off by up to 2 across and 31 down. Without a frame it must match exactly.
    const QSize frame = m_addWord->frameGeometry().size() - m_addWord->size();
    QVERIFY2(qAbs(offset.x()) <= frame.width() && qAbs(offset.y()) <= frame.height(),
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestZorAdw::closeClosesAndDeletesTheWindow()
{
    m_addWord->findChild<QPushButton*>(QStringLiteral("CancelBut"))->click();
    // A null pointer shows that the window was deleted and not merely hidden.
    QTRY_VERIFY(m_addWord.isNull());
}

// Esc closes the window, also with a word typed; Enter stays the Send key of the text box.
void TestZorAdw::escCloses()
{
    QTest::keyClicks(wordText(), QStringLiteral("wor"));
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_addWord.isNull());
    QVERIFY(addWordCalls().isEmpty());
}

QTEST_MAIN(TestZorAdw)
#include "test_zoradw.moc"
