// SPDX-License-Identifier: GPL-3.0-or-later
// The recent hosts: newest first, one entry per address, no more than are kept, and an
// entry that is no host's address passed over.
#include "hostcli/recenthosts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;

namespace {

RecentHost recent(const QString& host, quint16 port, const QString& room, const QString& user)
{
    return {{host, port, room}, user};
}

} // namespace

class TestRecentHosts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newestComesFirst();
    void sameAddressIsOneEntry();
    void onlyTheNewestAreKept();
    void hostIsFoundWhateverItsRoom();
    void entryThatIsNoAddressIsPassedOver();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecentHosts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecentHosts::newestComesFirst()
{
    const RecentHosts hosts(m_dir->path());
    QString error;
    QVERIFY(hosts.record(recent("a.example", 7780, {}, "ann"), error));
    QVERIFY(hosts.record(recent("b.example", 7781, "friday", "bob"), error));
    QCOMPARE(hosts.read(), (QList<RecentHost>{recent("b.example", 7781, "friday", "bob"),
                                             recent("a.example", 7780, {}, "ann")}));
    QCOMPARE(hosts.path(), m_dir->filePath("recent-hosts.ini"));
}

void TestRecentHosts::sameAddressIsOneEntry()
{
    const RecentHosts hosts(m_dir->path());
    QString error;
    QVERIFY(hosts.record(recent("a.example", 7780, "r", "ann"), error));
    QVERIFY(hosts.record(recent("b.example", 7780, {}, "bob"), error));
    QVERIFY(hosts.record(recent("a.example", 7780, "r", "carol"), error));
    QCOMPARE(hosts.read(), (QList<RecentHost>{recent("a.example", 7780, "r", "carol"),
                                             recent("b.example", 7780, {}, "bob")}));
}

void TestRecentHosts::onlyTheNewestAreKept()
{
    const RecentHosts hosts(m_dir->path());
    QString error;
    for (int i = 0; i <= RecentHosts::Kept; ++i)
        QVERIFY(hosts.record(recent(QStringLiteral("h%1.example").arg(i), 7780, {}, "ann"), error));
    const QList<RecentHost> kept = hosts.read();
    QCOMPARE(kept.size(), RecentHosts::Kept);
    QCOMPARE(kept.constFirst().address.host, QStringLiteral("h%1.example").arg(RecentHosts::Kept));
    QCOMPARE(kept.constLast().address.host, QStringLiteral("h1.example"));
}

void TestRecentHosts::hostIsFoundWhateverItsRoom()
{
    const RecentHosts hosts(m_dir->path());
    QString error;
    QVERIFY(hosts.record(recent("a.example", 7780, "first", "ann"), error));
    QVERIFY(hosts.record(recent("a.example", 7780, "second", "bob"), error));
    QCOMPARE(hosts.find("A.example", 7780), recent("a.example", 7780, "second", "bob"));
    QVERIFY(!hosts.find("a.example", 7781));
}

void TestRecentHosts::entryThatIsNoAddressIsPassedOver()
{
    QFile file(m_dir->filePath("recent-hosts.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[hosts]\n1\\address=https://a.example\n1\\user=ann\n2\\address=zorbix://b.example:7781\n"
               "2\\user=bob\n3\\address=zorbix://\n4\\address=zorbix://c.example/r\nsize=4\n");
    file.close();
    QCOMPARE(RecentHosts(m_dir->path()).read(),
             (QList<RecentHost>{recent("b.example", 7781, {}, "bob"), recent("c.example", 7780, "r", {})}));
}

QTEST_GUILESS_MAIN(TestRecentHosts)
#include "test_recenthosts.moc"
