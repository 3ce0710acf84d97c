// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered-login file: kept in a folder of the user's own that only the user may
// enter, read and written without following a link that someone planted in its place.
#include "hostcli/tokenfile.h"
#include "support/filemode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace hostcli;

namespace {

// Each test gets an empty temporary directory from init() and reaches the code under test through
// file(), which builds a new TokenFile for the same host, port and user on each call, so nothing
// passes from a store to a read in the object itself. The free helpers look at the disk without
// going through TokenFile, and tell what really lies there. The tests go from the plain round trip
// over file modes to links and a foreign owner, and in the last three both reading and storing are
// tried.
const QByteArray Token = "0123456789abcdef0123456789abcdef";
const QByteArray PlantedToken = "feedfacefeedfacefeedfacefeedface";

// lstat() describes the link itself, where stat() would describe its target and a link would never
// be seen. A path that does not exist gives false too.
bool isLink(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with content that is not empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // Destroying the QFile on return closes and flushes it, so the content is on disk before the
    // caller goes on.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestTokenFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void storedTokenIsReadBack();
    void newFolderAndFileAreTheUsersAlone();
    void existingFolderIsMadeTheUsersAlone_data();
    void existingFolderIsMadeTheUsersAlone();
    void linkAtTheTokensPathIsNotFollowed();
    void linkInPlaceOfTheFolderIsRefused();
    void folderOfAnotherUserIsNotUsed();

private:
    // Has to name the folder TokenFile itself uses under the directory it is given: the tests
    // make, chmod and replace this path by hand.
    QString tokens() const { return m_dir->filePath(QStringLiteral("tokens")); }
    TokenFile file() const
    {
        return TokenFile(m_dir->path(), QStringLiteral("zorbix.example"), 7780, QStringLiteral("alice"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTokenFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTokenFile::storedTokenIsReadBack()
{
    QString error;
    QVERIFY2(file().store(Token, error), qPrintable(error));

    QCOMPARE(file().read(), std::optional<QByteArray>(Token));
    // A file that is gone reads as no token, the same answer as for one that is refused.
    file().remove();
    QCOMPARE(file().read(), std::nullopt);
}

void TestTokenFile::newFolderAndFileAreTheUsersAlone()
{
    QString error;
    QVERIFY2(file().store(Token, error), qPrintable(error));

    QCOMPARE(modeOf(tokens()), mode_t(0700));
    QCOMPARE(modeOf(file().path()), mode_t(0600));
}

void TestTokenFile::existingFolderIsMadeTheUsersAlone_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("storing");

    QTest::newRow("0755, storing") << 0755 << true;
    QTest::newRow("0777, storing") << 0777 << true;
    QTest::newRow("0755, reading") << 0755 << false;
    // 0711 lets others pass through the folder without listing it; even that has to be taken away.
    QTest::newRow("0711, reading") << 0711 << false;
}

void TestTokenFile::existingFolderIsMadeTheUsersAlone()
{
    QFETCH(int, mode);
    QFETCH(bool, storing);
    QString error;
    // The first store makes the folder, so that there is something to loosen, and the token that
    // the reading rows expect back.
    QVERIFY2(file().store(Token, error), qPrintable(error));
    QCOMPARE(::chmod(QFile::encodeName(tokens()).constData(), mode_t(mode)), 0);

    if (storing)
        QVERIFY2(file().store(Token, error), qPrintable(error));
    else
        QCOMPARE(file().read(), std::optional<QByteArray>(Token));

    // Holds for the reading rows too: read() alone has to tighten the folder, not just store().
    QCOMPARE(modeOf(tokens()), mode_t(0700));
}

// A link planted where the token goes must neither lend its target's content as the token
// nor have the token written into (and the target's mode changed on) whatever it points at.
void TestTokenFile::linkAtTheTokensPathIsNotFollowed()
{
    QVERIFY(QDir().mkdir(tokens()));
    // mkdir() leaves the mode to the umask; setting 0700 here makes the link the one thing out of
    // order.
    QVERIFY(QFile::setPermissions(tokens(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString target = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(writeFile(target, PlantedToken));
    // This is 0604, unlike the 0600 of a stored token, so a mode changed through the link would
    // show below.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(QFile::link(target, file().path()));

    QCOMPARE(file().read(), std::nullopt);

    QString error;
    QVERIFY2(file().store(Token, error), qPrintable(error));
    QCOMPARE(contentOf(target), PlantedToken);
    QCOMPARE(modeOf(target), mode_t(0604));
    QVERIFY(!isLink(file().path()));
    QCOMPARE(modeOf(file().path()), mode_t(0600));
    QCOMPARE(file().read(), std::optional<QByteArray>(Token));
}

void TestTokenFile::linkInPlaceOfTheFolderIsRefused()
{
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::link(elsewhere, tokens()));
    // The name comes from TokenFile's own path, so the planted file lies exactly where following
    // the folder link would lead.
    const QString plantedFile = QDir(elsewhere).filePath(QFileInfo(file().path()).fileName());
    QVERIFY(writeFile(plantedFile, PlantedToken));

    QCOMPARE(file().read(), std::nullopt);

    QString error;
    QVERIFY(!file().store(Token, error));
    QVERIFY2(error.contains(tokens()), qPrintable(error));
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files).size(), 1);
    QCOMPARE(contentOf(plantedFile), PlantedToken);
}

void TestTokenFile::folderOfAnotherUserIsNotUsed()
{
    if (::geteuid() != 0)
        QSKIP("giving the folder to another user needs root");
    QString error;
    QVERIFY2(file().store(Token, error), qPrintable(error));
    constexpr uid_t Nobody = 65534;
    // The mode stays 0700 and root could still read the file, so a refusal below can come only
    // from the check of the owner.
    QCOMPARE(::chown(QFile::encodeName(tokens()).constData(), Nobody, Nobody), 0);

    QCOMPARE(file().read(), std::nullopt);
    QVERIFY(!file().store(Token, error));
    QVERIFY2(error.contains(QStringLiteral("belongs to another user")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestTokenFile)
#include "test_tokenfile.moc"
