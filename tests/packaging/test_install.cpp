// SPDX-License-Identifier: GPL-3.0-or-later
// `cmake --install` into a temporary DESTDIR: the tree against the table of what belongs
// there, the service's unit and user, the desktop entry and AppStream file under their
// validators, and the icons as drawn.
#include "installation.h"
#include "installedtree.h"
#include "toolrun.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>

using installedtree::Kind;

namespace {

// The macro has to expand to a string literal, as QStringLiteral builds its data at compile time.
// The tests hold the desktop entry's icon name, the AppStream id and the icon's file name to this
// one value.
const QString AppId = QStringLiteral(ZORBIX_APP_ID);

// A file that cannot be opened reads as empty bytes. A missing file therefore shows up in the
// tests as a value that does not match, not as an error of its own.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of "Key=" in a desktop entry or unit file (its first line with that key).
QString keyValue(const QByteArray& text, const QString& key)
{
    // The '=' is part of what is matched, so asking for "Exec" passes over "ExecStart=". Section
    // headings are not looked at: if two sections carry the same key, the earlier line wins.
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    // A missing key and a key with nothing after '=' both give an empty string, so a caller cannot
    // tell them apart.
    return {};
}

// The lines of a desktop entry's group, "[Desktop Entry]" or "[Desktop Action NAME]".
QByteArray groupText(const QByteArray& text, const QString& group)
{
    const QByteArray header = '[' + group.toUtf8() + "]\n";
    const qsizetype start = text.indexOf(header);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf("\n[", start + header.size());
    return text.mid(start + header.size(), end < 0 ? -1 : end - start - header.size());
}

// Takes the first element of that name in document order, at whatever depth it stands, so an
// element of the same name placed earlier would be the one compared.
QString elementText(const QByteArray& xml, const QString& element)
{
    QXmlStreamReader reader(xml);
    // atEnd() also turns true after a parse error, so malformed XML ends the loop and gives an
    // empty string instead of looping on.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            return reader.readElementText().trimmed();
    return {};
}

// A folder is expected if the table lists it or if it leads to something listed. An entry
// "usr/games/zorbix-host" accounts for "usr" and "usr/games". The added slash keeps "usr/game"
// from passing as the start of that path.
bool isTableFolder(const QString& path, const QList<installedtree::Entry>& table)
{
    for (const installedtree::Entry& entry : table)
        if (entry.path == path || entry.path.startsWith(path + u'/'))
            return true;
    return false;
}

// Letters are drawn in pure colours; antialiasing mixes them only at their edges.
bool hasPixelNear(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each channel must be less than 40 away and the pixel fully opaque. For pure red,
            // (216, 39, 39) still counts and (215, 0, 0) does not. A null image has no rows, so
            // the answer is false.
            if (qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qRed(colour)) < 40 &&
                std::abs(qGreen(pixel) - qGreen(colour)) < 40 && std::abs(qBlue(pixel) - qBlue(colour)) < 40)
                return true;
        }
    return false;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void installHoldsEveryEntry_data();
    void installHoldsEveryEntry();
    void installHoldsNothingElse();

    void unitRunsTheHostOfItsPrefix_data();
    void unitRunsTheHostOfItsPrefix();
    void unitStartsTheHostAgainAfterCtlRestart();
    void unitPassesSystemdVerification();
    void unitIsHardenedToOkOrBetter();
    void installedConfigurationPassesTheCheck();
    void sysusersMakesTheUserTheUnitRunsAs();

    void validatorsAcceptTheDesktopFiles_data();
    void validatorsAcceptTheDesktopFiles();
    void desktopFilesNameOneApplication();

    void iconsAreDrawnAtTheirSizes_data();
    void iconsAreDrawnAtTheirSizes();
    void scalableIconDrawsWhatTheLargestShows();

private:
    // The path returned lies inside the caller's temporary folder and is good only while that
    // folder object lives.
    QString unitCopyIn(const QTemporaryDir& work) const;

    Installation m_install;
};

void TestInstall::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so they can take a finished installation
    // for granted.
    QVERIFY2(m_install.ok(), qPrintable(m_install.report()));
}

void TestInstall::installHoldsEveryEntry_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("linkTarget");
    // Each row is named after its path, so a failure names the entry at once. The kind travels as
    // an int and is cast back in the test.
    for (const installedtree::Entry& entry : installedtree::entries())
        QTest::newRow(qPrintable(entry.path)) << entry.path << int(entry.kind) << entry.linkTarget;
}

void TestInstall::installHoldsEveryEntry()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, linkTarget);
    const QString installed = m_install.path(path);
    const QFileInfo info(installed);
    // QFileInfo follows links when asked for isFile() or isDir(), so a link to a program would
    // pass as a program. That is why the kinds other than Link also ask that the entry is no link.
    switch (Kind(kind)) {
    case Kind::Program:
        QVERIFY2(info.isFile() && !info.isSymLink() && info.isExecutable(), qPrintable(installed));
        break;
    case Kind::File:
        QVERIFY2(info.isFile() && !info.isSymLink() && !info.isExecutable(), qPrintable(installed));
        QVERIFY(info.size() > 0);
        break;
    case Kind::Link:
        QVERIFY2(info.isSymLink(), qPrintable(installed));
        // read_symlink gives the text stored in the link, which the table can be compared with.
        // QFileInfo would turn it into an absolute path inside the temporary folder.
        QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(installed.toStdString()).string()),
                 linkTarget);
        // Relative, so it points into the same tree wherever that tree is.
        QVERIFY2(info.exists(), qPrintable(installed + QStringLiteral(" points nowhere")));
        break;
    case Kind::Folder:
        QVERIFY2(info.isDir() && !info.isSymLink(), qPrintable(installed));
        break;
    }
}

void TestInstall::installHoldsNothingElse()
{
    const QList<installedtree::Entry> table = installedtree::entries();
    QStringList unexpected;
    // Hidden brings in dot files and System brings in links that point nowhere; without them such
    // leftovers would go unseen. Linked folders are not entered, as FollowSymlinks is not set.
    QDirIterator it(m_install.root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // next() has to come first, since fileInfo() below describes the entry it has just moved
        // to. The path is made relative to the root to match the form used in the table.
        const QString path = QDir(m_install.root()).relativeFilePath(it.next());
        // A real folder may merely lead to an entry, but a link to a folder has to be in the table
        // itself, like a file.
        const bool expected = it.fileInfo().isDir() && !it.fileInfo().isSymLink()
                                  ? isTableFolder(path, table)
                                  : std::ranges::any_of(table, [&](const auto& entry) { return entry.path == path; });
        if (!expected)
            unexpected.append(path);
    }
    // The paths are gathered first and reported together, so one run shows all the strays.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void TestInstall::unitRunsTheHostOfItsPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("configuration"); // the system configuration folder GNUInstallDirs gives it
    QTest::newRow("Debian") << QStringLiteral("/usr") << QStringLiteral("/etc");
    QTest::newRow("local") << QStringLiteral("/usr/local") << QStringLiteral("/usr/local/etc");
    // A prefix below /opt keeps its configuration under /etc/opt, outside the prefix, while
    // /usr/local keeps it inside. The three rows cover these different rules.
    QTest::newRow("own folder") << QStringLiteral("/opt/zorbix") << QStringLiteral("/etc/opt/zorbix");
}

void TestInstall::unitRunsTheHostOfItsPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, configuration);
    // Each row needs an installation of its own, because the paths written in the unit depend on
    // the prefix.
    const Installation install(prefix);
    QVERIFY2(install.ok(), qPrintable(install.report()));
    const QByteArray unit = contentsOf(install.path(prefix + QStringLiteral("/lib/systemd/system/zorbix-host.service")));
    // For /usr the line splits into four parts: "/usr/games/zorbix-host", "serve", "--config" and
    // "/etc/zorbix-host/zorbix-host.ini". Without an ExecStart line the list holds one empty
    // string, and the next comparison fails.
    const QStringList command = keyValue(unit, QStringLiteral("ExecStart")).split(u' ');
    QCOMPARE(command.value(0), prefix + QStringLiteral("/games/zorbix-host"));
    // The unit names paths as they are on the final system; install.path() finds the same file
    // inside the temporary tree.
    QVERIFY(QFileInfo(install.path(command.value(0))).isExecutable());
    QCOMPARE(command.mid(1), (QStringList{"serve", "--config", configuration + QStringLiteral("/zorbix-host/zorbix-host.ini")}));
    // Index 3 is the configuration file. The comparison above has already settled that the command
    // has exactly four parts.
    QVERIFY(QFileInfo(install.path(command.value(3))).isFile());
}

// `ctl restart` ends serve with 75: a clean end, and one the unit starts the host again on.
void TestInstall::unitStartsTheHostAgainAfterCtlRestart()
{
    const QByteArray unit = contentsOf(m_install.path(installedtree::unitPath()));
    QCOMPARE(keyValue(unit, QStringLiteral("SuccessExitStatus")), QStringLiteral("75"));
    QCOMPARE(keyValue(unit, QStringLiteral("RestartForceExitStatus")), QStringLiteral("75"));
    QCOMPARE(keyValue(unit, QStringLiteral("RestartPreventExitStatus")), QStringLiteral("2"));
}

// systemd-analyze checks that the program exists, so this copy names it in the DESTDIR.
QString TestInstall::unitCopyIn(const QTemporaryDir& work) const
{
    const QByteArray unit = contentsOf(m_install.path(installedtree::unitPath()));
    // The copy keeps the unit's own file name, as systemd-analyze takes the name of the unit from
    // it and the exposure test looks for that name in the output.
    const QString copy = work.filePath(QStringLiteral("zorbix-host.service"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // replace() changes its array in place, hence the temporary copy of the const one. The text to
    // find is fixed to the /usr prefix; if the unit said something else, nothing would be
    // replaced. The file is flushed and closed when this function returns, before the tool reads
    // it.
    file.write(QByteArray(unit).replace("ExecStart=/usr/games/zorbix-host",
                                        "ExecStart=" + m_install.path(QStringLiteral("usr/games/zorbix-host")).toUtf8()));
    return copy;
}

void TestInstall::unitPassesSystemdVerification()
{
    QTemporaryDir work;
    // With --man=no the tool does not look for the man pages the unit's documentation lines name.
    // Standard error must be empty too, since the tool can warn there and still succeed.
    const ToolRun verify =
        runTool(QStringLiteral("systemd-analyze"), {QStringLiteral("--man=no"), QStringLiteral("verify"), unitCopyIn(work)});
    QVERIFY2(verify.succeeded() && verify.err.isEmpty(), qPrintable(verify.report()));
}

void TestInstall::unitIsHardenedToOkOrBetter()
{
    QTemporaryDir work;
    // --offline=yes makes the tool judge the unit file it is given and not a unit loaded on this
    // machine.
    const ToolRun security = runTool(QStringLiteral("systemd-analyze"),
                                     {QStringLiteral("security"), QStringLiteral("--offline=yes"), unitCopyIn(work)});
    QVERIFY2(security.succeeded(), qPrintable(security.report()));
    // A line ending in "zorbix-host.service: 3.4 OK" gives "3.4" and "OK". The number is only
    // logged; the word decides the test.
    const QRegularExpressionMatch level =
        QRegularExpression(QStringLiteral(R"(Overall exposure level for zorbix-host\.service: (\d+\.\d) (\w+))"))
            .match(QString::fromUtf8(security.out));
    QVERIFY2(level.hasMatch(), qPrintable(security.report()));
    qInfo().noquote() << "systemd-analyze security:" << level.captured(1) << level.captured(2);
    QVERIFY2(QStringList({QStringLiteral("SAFE"), QStringLiteral("OK")}).contains(level.captured(2)),
             qPrintable(security.report()));
}

// The packaged file is one the installed host reads without a fault; with loopback and
// no certificate in place of the service's, the check passes without the service's files.
void TestInstall::installedConfigurationPassesTheCheck()
{
    const QString configuration = m_install.path(installedtree::hostConfigPath());
    const ToolRun check = runTool(m_install.path(QStringLiteral("usr/games/zorbix-host")),
                                  {QStringLiteral("config"), QStringLiteral("check"), QStringLiteral("--config"),
                                   configuration, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                   QStringLiteral("--cert="), QStringLiteral("--key=")});
    QVERIFY2(check.succeeded(), qPrintable(check.report()));
    // The line must end with the configuration file's name and a line number, which shows that the
    // value was read from the installed file. MultilineOption lets ^ and $ match at each line of
    // the output.
    QVERIFY2(QRegularExpression(QStringLiteral("^data = /var/lib/zorbix-host +# .*zorbix-host.ini:\\d+$"),
                                QRegularExpression::MultilineOption)
                 .match(QString::fromUtf8(check.out))
                 .hasMatch(),
             qPrintable(check.report()));
    QVERIFY2(check.out.contains("round-base-seconds = 20"), qPrintable(check.report()));
}

void TestInstall::sysusersMakesTheUserTheUnitRunsAs()
{
    QTemporaryDir system;
    // The temporary root starts out empty, and etc is made beforehand because the tool's passwd
    // and group files go there.
    QVERIFY(QDir(system.path()).mkpath(QStringLiteral("etc")));
    const ToolRun sysusers = runTool(QStringLiteral("systemd-sysusers"),
                                     {QStringLiteral("--root=") + system.path(),
                                      m_install.path(QStringLiteral("usr/lib/sysusers.d/zorbix-host.conf"))});
    QVERIFY2(sysusers.succeeded(), qPrintable(sysusers.report()));

    const QByteArray unit = contentsOf(m_install.path(installedtree::unitPath()));
    const QString user = keyValue(unit, QStringLiteral("User"));
    // systemd takes StateDirectory relative to /var/lib for a system service, so the full path is
    // put together here. The host's configuration, the installed tree and the user's home are all
    // held to it.
    const QString stateFolder = QStringLiteral("/var/lib/") + keyValue(unit, QStringLiteral("StateDirectory"));
    QCOMPARE(keyValue(unit, QStringLiteral("Group")), user);
    // The line breaks on both sides make this a whole line: a longer path that merely begins with
    // the state folder does not match.
    QVERIFY(contentsOf(m_install.path(installedtree::hostConfigPath())).contains("\ndata = " + stateFolder.toUtf8() + '\n'));
    QVERIFY(QFileInfo(m_install.path(stateFolder)).isDir());

    // name:x:uid:gid:gecos:home:shell
    const QList<QByteArray> passwd = contentsOf(system.filePath(QStringLiteral("etc/passwd"))).split('\n');
    // The colon ends the name, so an account whose name only begins with the user's is not taken
    // for it.
    const auto account = std::ranges::find_if(passwd, [&](const QByteArray& line) { return line.startsWith(user.toUtf8() + ':'); });
    QVERIFY2(account != passwd.end(), qPrintable(user));
    const QList<QByteArray> fields = account->split(':');
    // Counting from zero, field 5 is the home and field 6 the shell. value() gives an empty array
    // for a line with too few fields, so a short line fails the comparison without reading past
    // the end.
    QCOMPARE(fields.value(5), stateFolder.toUtf8());
    // Only the end is compared, as the folder that holds nologin differs between systems.
    QVERIFY2(fields.value(6).endsWith("nologin"), fields.value(6).constData());
    QVERIFY(contentsOf(system.filePath(QStringLiteral("etc/group"))).contains(user.toUtf8() + ":x:"));
}

void TestInstall::validatorsAcceptTheDesktopFiles_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    const QString desktop = m_install.path(installedtree::desktopEntryPath());
    const QString metainfo = m_install.path(installedtree::metainfoPath());
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList{desktop};
    // --no-net stops appstreamcli from fetching the addresses named in the file, so the result
    // does not depend on a connection.
    QTest::newRow("AppStream file")
        << QStringLiteral("appstreamcli") << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo};
    // The whole tree: the metainfo with the desktop entry and icons it refers to.
    QTest::newRow("AppStream tree") << QStringLiteral("appstreamcli")
                                    << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                                                   m_install.root()};
}

void TestInstall::validatorsAcceptTheDesktopFiles()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const ToolRun run = runTool(tool, arguments);
    // Success alone is not enough, as a validator may print warnings or hints and still exit with
    // 0. The output is searched for them next.
    QVERIFY2(run.succeeded(), qPrintable(run.report()));
    // Clean: not even a warning, a hint or an info.
    static const QRegularExpression complaint(QStringLiteral(R"(\b(error|warning|hint)\b|^\s*[EWI]: )"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::MultilineOption);
    // Both streams are searched, so it does not matter which one a validator writes its remarks
    // to.
    QVERIFY2(!complaint.match(QString::fromUtf8(run.out + run.err)).hasMatch(), qPrintable(run.report()));
}

void TestInstall::desktopFilesNameOneApplication()
{
    const QByteArray file = contentsOf(m_install.path(installedtree::desktopEntryPath()));
    const QByteArray desktop = groupText(file, QStringLiteral("Desktop Entry"));
    QCOMPARE(keyValue(desktop, QStringLiteral("Icon")), AppId);
    QCOMPARE(keyValue(desktop, QStringLiteral("Categories")), QStringLiteral("Game;LogicGame;"));
    // The program it starts is the one on the PATH, given the link it was asked to open.
    const QStringList command = keyValue(desktop, QStringLiteral("Exec")).split(u' ');
    QCOMPARE(command.mid(1), QStringList{QStringLiteral("%u")});
    const QString exec = command.constFirst();
    QVERIFY(QFileInfo(m_install.path(QStringLiteral("usr/games/") + exec)).isExecutable());
    QCOMPARE(keyValue(desktop, QStringLiteral("MimeType")), QStringLiteral("x-scheme-handler/zorbix;"));
    // "Play on a host…" starts it with an address that names no host: the connection dialog.
    QCOMPARE(keyValue(desktop, QStringLiteral("Actions")), QStringLiteral("play-on-host;"));
    const QByteArray action = groupText(file, QStringLiteral("Desktop Action play-on-host"));
    QCOMPARE(keyValue(action, QStringLiteral("Name")), QStringLiteral("Play on a host…"));
    QCOMPARE(keyValue(action, QStringLiteral("Exec")), exec + QStringLiteral(" zorbix://"));

    const QByteArray metainfo = contentsOf(m_install.path(installedtree::metainfoPath()));
    QCOMPARE(elementText(metainfo, QStringLiteral("id")), AppId);
    QCOMPARE(elementText(metainfo, QStringLiteral("launchable")), QFileInfo(installedtree::desktopEntryPath()).fileName());
    QCOMPARE(elementText(metainfo, QStringLiteral("binary")), exec);
    QCOMPARE(elementText(metainfo, QStringLiteral("mediatype")), QStringLiteral("x-scheme-handler/zorbix"));
    QCOMPARE(QFileInfo(installedtree::iconPath(48)).completeBaseName(), AppId);
}

void TestInstall::iconsAreDrawnAtTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : installedtree::iconSizes())
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void TestInstall::iconsAreDrawnAtTheirSizes()
{
    QFETCH(int, size);
    const QImage icon(m_install.path(installedtree::iconPath(size)));
    // An icon that cannot be loaded is a null image of size 0 by 0 and fails here, before any
    // pixel is read.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // A rounded black tile: open corners, a dark face, and on it at least the red Z and the
    // white X of the program icon, whatever the size.
    QVERIFY(qAlpha(icon.pixel(0, 0)) < 128);
    // For 48 px this is the pixel at (24, 24). Only its opacity is compared, not its colour.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QVERIFY(hasPixelNear(icon, qRgb(255, 0, 0)));
    QVERIFY(hasPixelNear(icon, qRgb(255, 255, 255)));
}

void TestInstall::scalableIconDrawsWhatTheLargestShows()
{
    QSvgRenderer svg(m_install.path(installedtree::scalableIconPath()));
    QVERIFY(svg.isValid());
    const QImage largest = QImage(m_install.path(installedtree::iconPath(256))).convertToFormat(QImage::Format_ARGB32);
    QImage drawn(largest.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The drawing leaves the corners open, so they have to be
    // cleared for the comparison to mean anything.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    // Painting has to be finished before the pixels are read.
    painter.end();
    // The same shapes filled by two renderers differ only where edges are smoothed.
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = largest.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    // The mean difference per channel, on a scale of 0 to 255. At 256 by 256 there are 262144
    // channel values, so 1000 pixels wrong by 255 in one channel give 0.97 and just pass. An icon
    // that did not load makes this 0 / 0, which is not below 1 and fails.
    const double perChannel = double(difference) / (drawn.width() * drawn.height() * 4);
    QVERIFY2(perChannel < 1.0, qPrintable(QString::number(perChannel)));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestInstall)
#include "test_install.moc"
