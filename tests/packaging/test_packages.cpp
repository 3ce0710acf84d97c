// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian packages, built with cpack from this build tree: their contents against the
// same table as the installed tree, their dependencies, the host package's maintainer
// scripts, and lintian.
#include "installedtree.h"
#include "toolrun.h"

#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using installedtree::Kind;

namespace {

// One line of a package listing. membersOf fills these, keyed by path, and holds compares each one
// with its entry in the installed-tree table. linkTarget stays empty for anything but a link.
struct Member
{
    char type; // as ls shows it: '-', 'd' or 'l'
    QString mode;
    QString owner;
    QString linkTarget;
};

// dpkg-deb -c: "-rwxr-xr-x root/root 333504 2026-12-22 08:09 ./usr/games/zorbix-host",
// a link ending in " -> TARGET".
QMap<QString, Member> membersOf(const QByteArray& listing)
{
    // The path is captured lazily, so a folder's closing slash and a link's " -> TARGET" stay out
    // of it: "./usr/games/" gives "usr/games", which is the relative form the table's paths use.
    static const QRegularExpression line(QStringLiteral(R"(^(\S)(\S{9}) (\S+)\s+\d+ \S+ \S+ \./(.*?)/?(?: -> (.*))?$)"));
    QMap<QString, Member> members;
    for (const QByteArray& text : listing.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
        // The package root is listed as "./" and leaves an empty path, so it is passed over, as is
        // the empty piece after the last newline.
        if (match.hasMatch() && !match.captured(4).isEmpty())
            members.insert(match.captured(4), {match.captured(1).at(0).toLatin1(), match.captured(2),
                                               match.captured(3), match.captured(5)});
    }
    return members;
}

// Programs and files must have their exact permissions. For a link the target counts and for a
// folder the type alone, so their modes are not compared.
bool holds(const Member& member, const installedtree::Entry& entry)
{
    switch (entry.kind) {
    case Kind::Program:
        return member.type == '-' && member.mode == QLatin1String("rwxr-xr-x");
    case Kind::File:
        return member.type == '-' && member.mode == QLatin1String("rw-r--r--");
    case Kind::Link:
        return member.type == 'l' && member.linkTarget == entry.linkTarget;
    case Kind::Folder:
        return member.type == 'd';
    }
    // Reached only by a value outside the listed kinds. With no default case, a compiler can warn
    // when a new kind is left out of the switch.
    return false;
}

} // namespace

// initTestCase builds both packages into m_out, and every test then reads them from there with
// dpkg-deb or lintian. The tests change nothing in the packages, so they can run in any order once
// the build has succeeded.
class TestPackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void packageHoldsItsPartOfTheTree_data();
    void packageHoldsItsPartOfTheTree();
    void controlNamesTheDependencies_data();
    void controlNamesTheDependencies();
    void maintainerScriptsAreSoundShell_data();
    void maintainerScriptsAreSoundShell();
    void postinstMakesTheUserOfTheSysusersFile();
    void lintianFindsNoErrors();

private:
    QString package(const QString& name) const;
    QByteArray field(const QString& name, const QString& field) const;

    // Holds the built packages for the whole run and is removed with the test object.
    QTemporaryDir m_out;
};

void TestPackages::initTestCase()
{
    // -B sends the packages to the temporary folder instead of the place the configuration names.
    // A failure here keeps Qt Test from running the other tests.
    const ToolRun cpack = runTool(QStringLiteral(ZORBIX_CPACK),
                                  {QStringLiteral("--config"), QStringLiteral(ZORBIX_BUILD_DIR "/CPackConfig.cmake"),
                                   QStringLiteral("-B"), m_out.path()});
    QVERIFY2(cpack.succeeded(), qPrintable(cpack.report()));
    // cpack can succeed and still name a file differently, so both names that package() works out
    // are checked before a test relies on them.
    for (const QString& name : {installedtree::ClientPackage, installedtree::HostPackage})
        QVERIFY2(QFileInfo(package(name)).isFile(), qPrintable(package(name) + u'\n' + cpack.report()));
}

// Works out the file name as NAME_VERSION_ARCHITECTURE.deb, so name zorbix, version 1.0 and
// architecture amd64 would give zorbix_1.0_amd64.deb inside m_out. dpkg ends its answer with a
// newline, which has to be trimmed off.
QString TestPackages::package(const QString& name) const
{
    const ToolRun architecture = runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    return m_out.filePath(QStringLiteral("%1_%2_%3.deb").arg(name, QStringLiteral(ZORBIX_VERSION),
                                                             QString::fromLatin1(architecture.out.trimmed())));
}

// Asked for a single field, dpkg-deb prints the value without the field's name, so patterns can
// anchor at its start.
QByteArray TestPackages::field(const QString& name, const QString& field) const
{
    return runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package(name), field}).out.trimmed();
}

void TestPackages::packageHoldsItsPartOfTheTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("zorbix") << installedtree::ClientPackage;
    QTest::newRow("zorbix-host") << installedtree::HostPackage;
}

void TestPackages::packageHoldsItsPartOfTheTree()
{
    QFETCH(QString, name);
    const ToolRun listing = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package(name)});
    QVERIFY2(listing.succeeded(), qPrintable(listing.report()));
    QMap<QString, Member> members = membersOf(listing.out);
    for (const installedtree::Entry& entry : installedtree::entries()) {
        if (entry.package != name)
            continue;
        // Checked first because value() would hand back a default Member for a missing path, and
        // the next failure would then mislead.
        QVERIFY2(members.contains(entry.path), qPrintable(entry.path));
        QVERIFY2(holds(members.value(entry.path), entry), qPrintable(entry.path + u' ' + members.value(entry.path).mode));
        // take() removes the member once it has been checked, so that the loop below sees just
        // what no table entry claimed.
        QCOMPARE(members.take(entry.path).owner, QStringLiteral("root/root"));
    }
    // What is left are the folders that lead to the table's entries.
    for (auto member = members.cbegin(); member != members.cend(); ++member)
        QVERIFY2(member->type == 'd', qPrintable(member.key() + QStringLiteral(" is not in the table")));
}

void TestPackages::controlNamesTheDependencies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    // Turns plain literals into the three QString columns, so that each row below stays on one
    // line.
    const auto row = [](const char* title, const QString& name, const char* field, const char* pattern) {
        QTest::newRow(title) << name << QString::fromLatin1(field) << QString::fromLatin1(pattern);
    };
    const QString& client = installedtree::ClientPackage;
    const QString& host = installedtree::HostPackage;
    row("client section", client, "Section", "^games$");
    // Matches scowl only as a complete item of the comma-separated list: "scowl, wamerican"
    // passes, while a longer package name or a version bound after the name does not.
    row("client word lists", client, "Depends", R"((^|, )scowl(,|$))");
    row("client larger word list", client, "Depends", R"((^|, )wamerican(,|$))");
    row("client SQLite plugin", client, "Depends", R"(\blibqt6sql6-sqlite\b)");
    // The opening "(>= " asks for a version bound on the library, not just its name.
    row("client libraries found by shlibdeps", client, "Depends", R"(\blibqt6widgets6 \(>= )");
    row("host section", host, "Section", "^games$");
    row("host word lists", host, "Depends", R"((^|, )scowl(,|$))");
    row("host larger word list", host, "Depends", R"((^|, )wamerican(,|$))");
    row("host SQLite plugin", host, "Depends", R"(\blibqt6sql6-sqlite\b)");
    row("host libraries found by shlibdeps", host, "Depends", R"(\blibsodium23 \(>= )");
    // Both alternatives must stand in this order, joined by the bar that means "or" in a Depends
    // field.
    row("host's user made by sysusers", host, "Depends", R"(\bsystemd \| systemd-standalone-sysusers\b)");
    // A negative lookahead: the match fails when libqt6gui6 or libqt6widgets6 occurs anywhere in
    // the value, as in "libqt6core6, libqt6gui6".
    row("host needs no display library", host, "Depends", R"(^(?!.*libqt6(gui|widgets)6))");
}

void TestPackages::controlNamesTheDependencies()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    // The fetched column named field hides the method of the same name, hence this->.
    const QString value = QString::fromUtf8(this->field(name, field));
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + QStringLiteral(": ") + value));
}

void TestPackages::maintainerScriptsAreSoundShell_data()
{
    QTest::addColumn<QString>("script");
    for (const char* script : {"postinst", "prerm", "postrm"})
        QTest::newRow(script) << QString::fromLatin1(script);
}

void TestPackages::maintainerScriptsAreSoundShell()
{
    QFETCH(QString, script);
    QTemporaryDir control;
    // --control unpacks the control files with their modes, which the executable check below
    // depends on.
    const ToolRun extract = runTool(QStringLiteral("dpkg-deb"),
                                    {QStringLiteral("--control"), package(installedtree::HostPackage), control.path()});
    QVERIFY2(extract.succeeded(), qPrintable(extract.report()));
    const QFileInfo file(control.filePath(script));
    // Also false when the script is absent, so this covers its presence too.
    QVERIFY2(file.isExecutable(), qPrintable(file.filePath()));
    // With -n the shell parses the script without running it, so nothing is changed on the
    // machine. Any message on standard error counts as a failure as well.
    const ToolRun syntax = runTool(QStringLiteral("sh"), {QStringLiteral("-n"), file.filePath()});
    QVERIFY2(syntax.succeeded() && syntax.err.isEmpty(), qPrintable(syntax.report()));
}

void TestPackages::postinstMakesTheUserOfTheSysusersFile()
{
    QTemporaryDir control;
    QVERIFY(runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), package(installedtree::HostPackage), control.path()}).succeeded());
    QFile postinst(control.filePath(QStringLiteral("postinst")));
    QVERIFY(postinst.open(QIODevice::ReadOnly));
    const QByteArray script = postinst.readAll();
    // The file it names is the one the package installs, and the folder it hands over is
    // the package's state folder.
    const QString sysusers = QStringLiteral("usr/lib/sysusers.d/zorbix-host.conf");
    QVERIFY(std::ranges::any_of(installedtree::entries(), [&](const auto& entry) { return entry.path == sysusers; }));
    // The script passes the bare file name, zorbix-host.conf, without its folder.
    QVERIFY(script.contains("systemd-sysusers " + QFileInfo(sysusers).fileName().toUtf8()));
    // Kept in a variable because the iterator found next must point into a list that outlives the
    // search.
    const QList<installedtree::Entry> tree = installedtree::entries();
    // Takes the first folder in the table, so a folder added ahead of it would change what this
    // test looks for.
    const auto folder = std::ranges::find_if(tree, [](const auto& entry) { return entry.kind == Kind::Folder; });
    QVERIFY(folder != tree.end());
    // The newline makes the folder the last word on its line, so a longer path that merely begins
    // with it does not match.
    QVERIFY(script.contains(" /" + folder->path.toUtf8() + '\n'));
}

void TestPackages::lintianFindsNoErrors()
{
    // Warnings are requested too, but they are only printed to the log; lines starting with "E: "
    // decide the result.
    const ToolRun lintian = runTool(QStringLiteral("lintian"),
                                    {QStringLiteral("--display-level"), QStringLiteral(">=warning"),
                                     package(installedtree::ClientPackage), package(installedtree::HostPackage)});
    qInfo().noquote() << "lintian:" << (lintian.out.isEmpty() ? QByteArray("nothing to say") : lintian.out);
    // Asks for finished and not succeeded, because lintian can exit with a non-zero code when it
    // has findings.
    QVERIFY2(lintian.finished, qPrintable(lintian.report()));
    // MultilineOption lets ^ match at the start of every line, not just at the start of the
    // output.
    QVERIFY2(!QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)
                  .match(QString::fromUtf8(lintian.out)).hasMatch(),
             qPrintable(lintian.report()));
}

QTEST_MAIN(TestPackages)
#include "test_packages.moc"
