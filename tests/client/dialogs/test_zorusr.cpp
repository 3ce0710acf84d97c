// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorusr.h"
#include "dialogtesting.h"

#include <QListWidget>
#include <QPushButton>

using namespace dialogtesting;

// Checks the window that lists the users: names separated by tabs become one line each, read from
// the fake when the window is activated. Tests set the value first, then activate the window, and
// count the reads to tell a real return from another window of the program from a return from
// another program. The other tests check the layout at load and after a resize, and that the
// button and the keys close and delete the window.
class TestZorUsr : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsOneLinePerName_data();
    void showsOneLinePerName();
    void reactivationReadsAgainAndReplacesTheList();
    void returningFromAnotherProgramDoesNotRead();
    void loadTimeResizeMovesNothing();
    void laterResizesKeepTheMargins_data();
    void laterResizesKeepTheMargins();
    void okClosesAndDeletesTheWindow();
    void enterAndEscClose_data();
    void enterAndEscClose();

private:
    QStringList lines() const;

    hostcli::FakeBackend* m_fake = nullptr;
    QPointer<QWidget> m_users;
    // Takes the activation away from the users window when a test needs it to come back.
    QPointer<QWidget> m_other;
};

namespace {

const char* const UsersName = "sa:usrsca";

} // namespace

void TestZorUsr::init()
{
    m_fake = installFakeHost();
    m_other = new QWidget;
    m_other->resize(200, 100);
    m_users = new zorbix::ZorUsr;
}

void TestZorUsr::cleanup()
{
    QVERIFY(closeAndWait(m_users));
    delete m_other;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QStringList TestZorUsr::lines() const
{
    QStringList shown;
    auto* list = m_users->findChild<QListWidget*>(QStringLiteral("Userbox"));
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    return shown;
}

void TestZorUsr::showsOneLinePerName_data()
{
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two names") << QByteArray("alice\tbob") << QStringList{"alice", "bob"};
    QTest::newRow("trailing blanks go, leading stay")
        << QByteArray("alice   \t  bob ") << QStringList{"alice", "  bob"};
    QTest::newRow("trailing tab") << QByteArray("alice\tbob\t") << QStringList{"alice", "bob", ""};
    QTest::newRow("empty") << QByteArray() << QStringList{"No one is currently in Quizmoot."};
    // As the chat log shows them: a character that starts a new line is a blank.
    QTest::newRow("line breaks in names") << QByteArray("an\nn\tbo\xc2\x85" "b\tcy\r") << QStringList{"an n", "bo b", "cy "};
}

void TestZorUsr::showsOneLinePerName()
{
    QFETCH(QByteArray, users);
    QFETCH(QStringList, expected);
    m_fake->values[UsersName] = users;
    QVERIFY(activate(m_users));
    QCOMPARE(lines(), expected);
}

void TestZorUsr::reactivationReadsAgainAndReplacesTheList()
{
    m_fake->values[UsersName] = "alice\tbob";
    QVERIFY(activate(m_users));
    QVERIFY(activate(m_other));
    m_fake->values[UsersName] = "carol";
    QVERIFY(activate(m_users));
    QCOMPARE(readsOf(*m_fake, UsersName), 2);
    QCOMPARE(lines(), QStringList{"carol"});
    // The value is unchanged this time: it is still read again, and the list is replaced, not
    // added to.
    QVERIFY(activate(m_other));
    QVERIFY(activate(m_users));
    QCOMPARE(readsOf(*m_fake, UsersName), 3);
    QCOMPARE(lines(), QStringList{"carol"});
}

// The program's windows lose activation to another program and get it back with the users
// window in front: the list is not read again.
void TestZorUsr::returningFromAnotherProgramDoesNotRead()
{
    m_fake->values[UsersName] = "alice";
    QVERIFY(activate(m_users));
    // With no active window in the program, this looks like a switch to another program, unlike
    // activating m_other in the test above.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(m_users);
    // Makes sure the activation did come back; otherwise an unchanged number of reads would prove
    // nothing.
    QVERIFY(m_users->isActiveWindow());
    QCOMPARE(readsOf(*m_fake, UsersName), 1);
}

void TestZorUsr::loadTimeResizeMovesNothing()
{
    QVERIFY(activate(m_users));
    QCOMPARE(m_users->size(), QSize(255, 212));
    // The list ends 2 pixels from the right edge (2 + 251 = 253 of 255) and 50 above the bottom (4
    // + 158 = 162 of 212).
    QCOMPARE(m_users->findChild<QListWidget*>(QStringLiteral("Userbox"))->geometry(),
             QRect(2, 4, 251, 158));
    // Not yet centred: the button's middle is at 120.5 and the list's at 127.5. Centring comes
    // with a later resize.
    QCOMPARE(m_users->findChild<QPushButton*>(QStringLiteral("OkBut"))->geometry(),
             QRect(90, 164, 61, 29));
}

void TestZorUsr::laterResizesKeepTheMargins_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wider and higher") << QSize(400, 300);
    QTest::newRow("narrower and lower") << QSize(180, 150);
    // The height stays that of the load, so a change of width alone must also move the controls.
    QTest::newRow("wider only") << QSize(320, 212);
}

// 30 twips (2 pixels) to the right edge, 750 (50) below the list, the button's top 720
// (48) above the bottom edge and its middle under the list's middle.
void TestZorUsr::laterResizesKeepTheMargins()
{
    QFETCH(QSize, size);
    QVERIFY(activate(m_users));
    m_users->resize(size);
    QTRY_COMPARE(m_users->size(), size);
    const QRect list = m_users->findChild<QListWidget*>(QStringLiteral("Userbox"))->geometry();
    const QRect ok = m_users->findChild<QPushButton*>(QStringLiteral("OkBut"))->geometry();
    QCOMPARE(size.width() - (list.x() + list.width()), 2);
    QCOMPARE(size.height() - (list.y() + list.height()), 50);
    QCOMPARE(list.topLeft(), QPoint(2, 4));
    QCOMPARE(size.height() - ok.y(), 48);
    // Whole pixels cannot always meet the exact middle, hence the tolerance. At width 400 the
    // list's middle is 200, and a button 61 wide can come no closer than half a pixel.
    QVERIFY(qAbs((ok.x() + ok.width() / 2.0) - (list.x() + list.width() / 2.0)) <= 1.0);
    QCOMPARE(ok.size(), QSize(61, 29));
}

void TestZorUsr::okClosesAndDeletesTheWindow()
{
    QVERIFY(activate(m_users));
    m_users->findChild<QPushButton*>(QStringLiteral("OkBut"))->click();
    QTRY_VERIFY(m_users.isNull());
}

void TestZorUsr::enterAndEscClose_data()
{
    addClosingKeyRows();
}

// Wherever the focus is in the window (the list has it when it opens), the keys close it.
void TestZorUsr::enterAndEscClose()
{
    QFETCH(int, key);
    QVERIFY(activate(m_users));
    QVERIFY(m_users->findChild<QPushButton*>(QStringLiteral("OkBut"))->isDefault());
    pressKey(key);
    // The window must be deleted, not just hidden; cleanup then gets a null pointer.
    QTRY_VERIFY(m_users.isNull());
}

QTEST_MAIN(TestZorUsr)
#include "test_zorusr.moc"
