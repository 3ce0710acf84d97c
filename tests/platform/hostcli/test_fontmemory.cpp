// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts kept for the next start: byte for byte, per profile and per command, the
// folder made when missing, and a value that is no record passed over.
#include "hostcli/fontmemory.h"
#include "support/fontrecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

class TestFontMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fontComesBackByteForByte();
    void eachProfileAndCommandHasItsOwn();
    void valueThatIsNoRecordIsPassedOver();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestFontMemory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("config/hostcli"));
}

void TestFontMemory::fontComesBackByteForByte()
{
    const FontMemory memory(m_folder, QStringLiteral("default"));
    const FontRecord record = fontRecordOf("DejaVu Serif", 245, 0x00800080, true, false, true, false);
    QVERIFY(!memory.recall(QStringLiteral("MnuQFont")));
    QString error;
    QVERIFY2(memory.keep(QStringLiteral("MnuQFont"), record, error), qPrintable(error));
    QCOMPARE(memory.path(), QDir(m_folder).filePath(QStringLiteral("fonts.ini")));
    const std::optional<FontRecord> recalled = FontMemory(m_folder, QStringLiteral("default")).recall(QStringLiteral("MnuQFont"));
    QVERIFY(recalled);
    QCOMPARE(recalled->bytes, record.bytes);
}

void TestFontMemory::eachProfileAndCommandHasItsOwn()
{
    const FontMemory first(m_folder, QStringLiteral("default"));
    const FontMemory second(m_folder, QStringLiteral("work"));
    QString error;
    QVERIFY(first.keep(QStringLiteral("MnuQFont"), fontRecordOf("A", 100, 0, false, false, false, false), error));
    QVERIFY(first.keep(QStringLiteral("MnuAFont"), fontRecordOf("B", 120, 0, false, false, false, false), error));
    QVERIFY(second.keep(QStringLiteral("MnuQFont"), fontRecordOf("C", 140, 0, false, false, false, false), error));
    QVERIFY(first.keep(QStringLiteral("MnuQFont"), fontRecordOf("D", 160, 0, false, false, false, false), error));

    QCOMPARE(first.commands(), (QStringList{"MnuAFont", "MnuQFont"}));
    QCOMPARE(second.commands(), QStringList{"MnuQFont"});
    QCOMPARE(first.recall(QStringLiteral("MnuQFont"))->faceName(), QByteArray("D"));
    QCOMPARE(first.recall(QStringLiteral("MnuAFont"))->faceName(), QByteArray("B"));
    QCOMPARE(second.recall(QStringLiteral("MnuQFont"))->faceName(), QByteArray("C"));
}

void TestFontMemory::valueThatIsNoRecordIsPassedOver()
{
    QVERIFY(QDir().mkpath(m_folder));
    QFile file(QDir(m_folder).filePath(QStringLiteral("fonts.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[default]\nMnuQFont=00ff\nMnuAFont=not hex at all\n");
    file.close();
    const FontMemory memory(m_folder, QStringLiteral("default"));
    QVERIFY(!memory.recall(QStringLiteral("MnuQFont")));
    QVERIFY(memory.commands().isEmpty());
}

QTEST_GUILESS_MAIN(TestFontMemory)
#include "test_fontmemory.moc"
