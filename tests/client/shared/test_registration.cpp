// SPDX-License-Identifier: GPL-3.0-or-later
// RegisterWithHost over the recording fake: the client's folder under the home directory
// becomes the current directory before it registers, and nothing is registered otherwise.
#include "hostcli/callback.h"
#include "support/fakebackend.h"
#include "shared/registration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;
using zorbix::RegisterWithHost;

// Each test points the fake backend's home at a fresh temporary folder, calls RegisterWithHost and
// then compares the returned value, the process's current directory or the fake's list of calls
// with what is expected. The call list shows how far a run got: homedir() alone means it stopped
// before registering, homedir() followed by regapp means it went through. Current directory and
// backend belong to the whole process, so init() and cleanup() set them up and put them back
// around each test.
class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyHomeRegistersNothing();
    void folderIsMadeAndEntered();
    void existingFolderIsEntered();
    void regappResultIsPassedOn_data();
    void regappResultIsPassedOn();
    void secondCallEntersTheSameFolderAndRegistersAgain();
    void folderThatCannotBeMadeRegistersNothing();
    void tagThatIsNotAPlainFolderNameRegistersNothing_data();
    void tagThatIsNotAPlainFolderNameRegistersNothing();

private:
    QString tagFolder() const { return QDir(m_home->path()).filePath("QLRZBM"); }
    // The text the fake is expected to log for a registration, built with the handle of the one
    // control that the tests share.
    QString regappCall() const
    {
        return QStringLiteral("regapp(\"QLRZBM\", %1)").arg(m_control.handle());
    }

    // Points into the backend that init() hands to setBackend; not to be used once cleanup() has
    // installed another.
    FakeBackend* m_fake = nullptr;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_startDirectory;
    CallBack m_control;
};

void TestRegistration::init()
{
    m_startDirectory = QDir::currentPath();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    auto fake = std::make_unique<FakeBackend>();
    fake->home = QFile::encodeName(m_home->path());
    m_fake = fake.get();
    setBackend(std::move(fake));
}

void TestRegistration::cleanup()
{
    // Leave the temporary folder before m_home removes it, since some systems refuse to delete a
    // current directory.
    QDir::setCurrent(m_startDirectory);
    setBackend(std::make_unique<FakeBackend>());
    m_home.reset();
}

void TestRegistration::emptyHomeRegistersNothing()
{
    m_fake->home.clear();

    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), False);

    QCOMPARE(m_fake->calls, QStringList{"homedir()"});
    QCOMPARE(QDir::currentPath(), m_startDirectory);
}

void TestRegistration::folderIsMadeAndEntered()
{
    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), True);

    // Canonical paths resolve symbolic links, which a temporary path may contain, and are empty
    // for a missing folder, so this also shows that the folder exists.
    QCOMPARE(QDir::current().canonicalPath(), QDir(tagFolder()).canonicalPath());
    QCOMPARE(m_fake->calls, QStringList({"homedir()", regappCall()}));
}

void TestRegistration::existingFolderIsEntered()
{
    QVERIFY(QDir().mkpath(tagFolder()));
    QFile kept(QDir(tagFolder()).filePath("kept"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();

    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), True);

    QCOMPARE(QDir::current().canonicalPath(), QDir(tagFolder()).canonicalPath());
    // The name is relative, so this needs both the right current directory and a folder whose
    // content was kept.
    QVERIFY(QFile::exists("kept"));
}

void TestRegistration::regappResultIsPassedOn_data()
{
    QTest::addColumn<qint16>("result");
    QTest::newRow("registered") << True;
    QTest::newRow("refused") << False;
    QTest::newRow("other value") << qint16(1);
}

void TestRegistration::regappResultIsPassedOn()
{
    QFETCH(qint16, result);
    m_fake->regappResult = result;

    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), result);
    QCOMPARE(QDir::current().canonicalPath(), QDir(tagFolder()).canonicalPath());
}

void TestRegistration::secondCallEntersTheSameFolderAndRegistersAgain()
{
    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), True);
    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), True);

    QCOMPARE(QDir::current().canonicalPath(), QDir(tagFolder()).canonicalPath());
    QCOMPARE(m_fake->calls, QStringList({"homedir()", regappCall(), "homedir()", regappCall()}));
}

void TestRegistration::folderThatCannotBeMadeRegistersNothing()
{
    // A plain file of the same name stands in the way of creating the folder.
    QFile blocker(tagFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QCOMPARE(RegisterWithHost("QLRZBM", m_control.handle()), False);

    QCOMPARE(m_fake->calls, QStringList{"homedir()"});
    QCOMPARE(QDir::currentPath(), m_startDirectory);
}

void TestRegistration::tagThatIsNotAPlainFolderNameRegistersNothing_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("parent") << QByteArray("..");
    QTest::newRow("itself") << QByteArray(".");
    QTest::newRow("a path") << QByteArray("a/b");
    QTest::newRow("climbing out") << QByteArray("../outside");
    QTest::newRow("absolute") << QByteArray("/tmp");
    // On Unix a backslash is an ordinary file name character, yet the tag is still refused.
    QTest::newRow("backslash") << QByteArray("a\\b");
}

void TestRegistration::tagThatIsNotAPlainFolderNameRegistersNothing()
{
    QFETCH(QByteArray, tag);

    QCOMPARE(RegisterWithHost(tag, m_control.handle()), False);

    // The home is asked for before the tag is judged, so homedir() is logged even for a refused
    // tag.
    QCOMPARE(m_fake->calls, QStringList{"homedir()"});
    QCOMPARE(QDir::currentPath(), m_startDirectory);
    QCOMPARE(QDir(m_home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestRegistration)
#include "test_registration.moc"
