// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark players on the wire protocol, many sockets driven by one thread's event loop:
// each logs in (password or remembered token), enters the game, then talks at a fixed
// rate, every line stamped with its send time, and times the other players' lines as
// they arrive. Counters are readable from any thread; the histogram once the group stops.
#pragma once

#include "latencyhistogram.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

class QTcpSocket;

struct BenchAccount
{
    QByteArray name;
    QByteArray password;
    QByteArray token; // issued at the first login, used from then on
};

// When the players talk and when what they see is counted, in steady-clock nanoseconds.
struct TalkSchedule
{
    qint64 sendFromNs = 0;
    qint64 windowFromNs = 0;
    qint64 windowToNs = 0; // sending stops here too
    double linesPerSecond = 1.0;
};

qint64 steadyNowNs();

// The loopback address the player at index connects from (127.2.0.1 and up, in host
// order): each player at an address of its own, as players on the network are, since the
// host checks the password logins of one address one at a time.
quint32 playerAddress(int index);

// The frames that bring a player in at once, Hello, Login and the Announce of entering the
// game under the request id given; the host holds the later ones until the login is decided.
QByteArray joinFrames(const QByteArray& user, zorbix::protocol::LoginMethod method,
                      const QByteArray& secret, bool remember, quint32 enterId);

// A change of the puzzle panel ('Q') or the answer panel ('A') as the host announced it:
// the text the panel is to show and when the first player heard it.
struct PanelNews
{
    char panel = 0;
    QByteArray text;
    qint64 atNs = 0;
};

class BotGroup : public QObject
{
public:
    // firstIndex numbers the group's players among all, so that sends spread evenly.
    BotGroup(quint16 port, std::vector<BenchAccount*> accounts, int firstIndex, int playersInAll);
    ~BotGroup() override;

    // On the group's thread.
    void connectAll();
    void startTalking(const TalkSchedule& schedule);
    void stop();
    LatencyHistogram histogram() const { return m_histogram; }
    // What the puzzle and answer panels were told while the group talked.
    std::vector<PanelNews> panelNews() const { return m_panelNews; }

    int joined() const { return m_joined; }
    int failed() const { return m_failed; }
    int dropped() const { return m_dropped; }
    quint64 sent() const { return m_sent; }
    quint64 delivered() const { return m_delivered; }
    quint64 floodNotices() const { return m_floodNotices; }

private:
    struct Bot;

    void readFrames(Bot& bot);
    void handle(Bot& bot, const zorbix::protocol::LoginResult& result);
    void handle(Bot& bot, const zorbix::protocol::Reply& reply);
    void handle(Bot& bot, const zorbix::protocol::Unsolicited& packet);
    void handle(Bot& bot, const zorbix::protocol::Ping& ping);
    template <typename Other>
    void handle(Bot&, const Other&)
    {
    }
    void notePanels(const zorbix::protocol::Unsolicited& packet);
    void lost(Bot& bot);
    void sendDueLines();

    quint16 m_port;
    int m_playersInAll;
    std::vector<std::unique_ptr<Bot>> m_bots;
    QTimer m_talkTimer; // a child, so that it moves to the group's thread
    TalkSchedule m_schedule;
    LatencyHistogram m_histogram;
    std::vector<PanelNews> m_panelNews;
    bool m_stopping = false;
    std::atomic<int> m_joined{0};
    std::atomic<int> m_failed{0};
    std::atomic<int> m_dropped{0};
    std::atomic<quint64> m_sent{0};
    std::atomic<quint64> m_delivered{0};
    std::atomic<quint64> m_floodNotices{0};
};
