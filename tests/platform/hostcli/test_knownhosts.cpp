// SPDX-License-Identifier: GPL-3.0-or-later
// The known hosts file: a host's certificate found by host and port, a new trust replacing
// only that host's line, every other line kept as the player left it, the file the user's
// alone, and nothing half written when it cannot be.
#include "hostcli/knownhosts.h"
#include "support/filecontent.h"
#include "support/filemode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

namespace {

// Two values of the shape the file holds, a prefix and 64 hex digits, that differ in each digit,
// so a comparison shows which of two trusts was stored.
const QString Fingerprint = QStringLiteral("SHA256:") + QString(64, u'a');
const QString Other = QStringLiteral("SHA256:") + QString(64, u'b');
// Whole seconds in UTC, as the file writes it (2024-05-01T12:30:00Z); a value with milliseconds
// would not compare equal once read back.
const QDateTime Seen = QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0), Qt::UTC);

// Returns nothing because QVERIFY leaves its function with a bare return. Opening truncates, and
// the QFile's destructor flushes, so the content is in the file when this returns.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestKnownHosts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hostIsFoundByNameAndPort_data();
    void hostIsFoundByNameAndPort();
    void trustReplacesOnlyThatHostsLine();
    void newFileIsTheUsersAlone();
    void hostNameWithBlanksStaysOneField();
    void fileThatCannotBeWrittenIsLeftAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test and each data row, so every one begins with an empty folder; the
// assignment deletes the folder of the one before.
void TestKnownHosts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKnownHosts::hostIsFoundByNameAndPort_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("found");

    QTest::newRow("as trusted") << "game.example.org" << 7780 << true;
    QTest::newRow("other capitals") << "Game.Example.ORG" << 7780 << true;
    QTest::newRow("other port") << "game.example.org" << 7781 << false;
    QTest::newRow("other host") << "example.org" << 7780 << false;
}

void TestKnownHosts::hostIsFoundByNameAndPort()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, found);
    const KnownHosts known(m_dir->path());
    QString error;
    QVERIFY2(known.add({QStringLiteral("game.example.org"), 7780, Fingerprint, Seen}, error), qPrintable(error));
    // A host full of colons beside the first one: it must come back with its own fingerprint.
    QVERIFY2(known.add({QStringLiteral("::1"), 7780, Other, Seen}, error), qPrintable(error));

    // The column is an int because QTest wants the type of the streamed literal to match it; the
    // cast narrows it to a port.
    const std::optional<KnownHost> trusted = known.find(host, quint16(port));

    QCOMPARE(trusted.has_value(), found);
    if (found) {
        QCOMPARE(trusted->fingerprint, Fingerprint);
        QCOMPARE(trusted->firstSeen, Seen);
    }
    QCOMPARE(known.find(QStringLiteral("::1"), 7780)->fingerprint, Other);
}

void TestKnownHosts::trustReplacesOnlyThatHostsLine()
{
    const KnownHosts known(m_dir->path());
    // An old trust for the same host among lines that must survive: a comment, a line that is no
    // entry, and another host on the same port.
    const QByteArray before = "# my notes\n"
                              "game.example.org 7780 " + Fingerprint.toLatin1() + " 2020-01-01T00:00:00Z\n"
                              "not a line hostcli wrote\n"
                              "other.example.org 7780 " + Other.toLatin1() + " 2021-02-03T04:05:06Z\n";
    write(known.path(), before);
    QString error;

    QVERIFY2(known.add({QStringLiteral("GAME.example.org"), 7780, Other, Seen}, error), qPrintable(error));

    // The old line is gone from second place and the new one stands last, its host in small
    // letters though it was added as GAME; the other three keep their order and bytes.
    QCOMPARE(contentOf(known.path()), QByteArray("# my notes\n"
                                                 "not a line hostcli wrote\n"
                                                 "other.example.org 7780 " + Other.toLatin1() + " 2021-02-03T04:05:06Z\n"
                                                 "game.example.org 7780 " + Other.toLatin1() + " 2024-05-01T12:30:00Z\n"));
    QCOMPARE(known.find(QStringLiteral("game.example.org"), 7780)->fingerprint, Other);
}

void TestKnownHosts::newFileIsTheUsersAlone()
{
    const KnownHosts known(m_dir->path());
    QString error;

    QVERIFY2(known.add({QStringLiteral("game.example.org"), 7780, Fingerprint, Seen}, error), qPrintable(error));

    QCOMPARE(known.path(), m_dir->filePath(QStringLiteral("known_hosts")));
    QCOMPARE(modeOf(known.path()), mode_t(0600));
    QVERIFY(contentOf(known.path()).startsWith("# hostcli known hosts"));
}

// Fields in a line are parted by blanks, so a host with blanks must be stored in some other form
// and still be found by its plain name. Its percent sign has to come back too.
void TestKnownHosts::hostNameWithBlanksStaysOneField()
{
    const KnownHosts known(m_dir->path());
    QString error;
    const QString odd = QStringLiteral("odd host 100%");

    QVERIFY2(known.add({odd, 7780, Fingerprint, Seen}, error), qPrintable(error));

    QCOMPARE(known.find(odd, 7780)->fingerprint, Fingerprint);
    // Written as it stands, the line would begin with the field odd and answer for that host.
    QVERIFY(!known.find(QStringLiteral("odd"), 7780));
}

void TestKnownHosts::fileThatCannotBeWrittenIsLeftAlone()
{
    // A folder in the file's place: nothing can replace it.
    const KnownHosts known(m_dir->path());
    QVERIFY(QDir().mkpath(known.path()));
    QString error;

    QVERIFY(!known.add({QStringLiteral("game.example.org"), 7780, Fingerprint, Seen}, error));

    QVERIFY2(error.startsWith(QStringLiteral("cannot write %1").arg(known.path())), qPrintable(error));
    QVERIFY(QFileInfo(known.path()).isDir());
}

QTEST_GUILESS_MAIN(TestKnownHosts)
#include "test_knownhosts.moc"
