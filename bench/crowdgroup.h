// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark players on the wire protocol: a group of sockets driven by one thread of its
// own with epoll (cheap enough that the players are not what is measured). Each player
// logs in (password or remembered token), enters the game, answers pings, and, once told
// to, talks at a fixed rate, every line stamped with its send time. It times the other
// players' lines, counts its replies and the host's notices, and notes when the game's
// own messages (puzzles, hints, answers) reach it. Counters are readable at any time;
// the reports once the group has stopped.
#pragma once

#include "botgroup.h"
#include "latencyhistogram.h"

#include <QByteArray>
#include <QList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Beside the client benchmark's players (botgroup.h), whose accounts and clock it shares.
namespace crowd {

using ::BenchAccount;
using ::playerAddress;
using ::steadyNowNs;

// When the players talk and when what they see is counted, in steady-clock nanoseconds.
// Lines sent in the window are followed to the end; what arrives in it is counted.
struct TalkSchedule
{
    qint64 sendFromNs = 0;
    qint64 windowFromNs = 0;
    qint64 windowToNs = 0; // sending stops here too
    qint64 periodNs = 1'000'000'000; // between two lines of one player
    int players = 1;                 // in all groups, so that the lines spread evenly
};

// One player's share of a run.
struct BotReport
{
    int index = 0; // its place in the order of connecting
    bool joined = false;
    bool cutOff = false; // the host closed the connection
    QByteArray closingReason;
    quint64 sent = 0;         // lines sent in the window
    quint64 answered = 0;     // of those, replies received
    quint64 refused = 0;      // of those, refused by the host ("Slow down")
    quint64 deliveredInWindow = 0; // other players' lines arriving in the window
    quint64 deliveredOfWindow = 0; // other players' lines sent in the window, whenever they arrived
    quint64 shedNotices = 0;  // the host's word that talk did not reach this player
};

// A message of the game's own (not talk) as one player saw it arrive, from the start of
// the window on.
struct GameMessageArrival
{
    quint64 key = 0; // the message's name and value, hashed
    qint64 atNs = 0;
};

class CrowdGroup
{
public:
    // indices number the group's players among all (the order they connect in).
    CrowdGroup(quint16 port, std::vector<BenchAccount*> accounts, std::vector<int> indices, QList<int> cpus);
    ~CrowdGroup();

    // Starts the group's thread, which connects every player at once.
    void start();
    void startTalking(const TalkSchedule& schedule);
    // Closes every connection and ends the thread.
    void stop();

    int joined() const { return m_joined; }
    int failed() const { return m_failed; }
    int cutOff() const { return m_cutOff; }

    // After stop().
    const std::vector<BotReport>& reports() const { return m_reports; }
    const LatencyHistogram& histogram() const { return m_histogram; }
    const std::vector<std::vector<GameMessageArrival>>& gameMessages() const { return m_gameMessages; }

private:
    struct Bot;

    void run();
    void connectAll();
    void finishConnecting(Bot& bot);
    void readFrom(Bot& bot);
    void handleFrames(Bot& bot, QByteArrayView bytes);
    void handleFrame(Bot& bot, QByteArrayView body);
    void handleTalk(Bot& bot, QByteArrayView value, qint64 nowNs);
    void handleReply(Bot& bot, quint32 id);
    void sendDueLines(qint64 nowNs);
    void sendBytes(Bot& bot, const QByteArray& bytes);
    void flush(Bot& bot);
    void lose(Bot& bot, bool byHost);
    int waitMs(qint64 nowNs) const;

    quint16 m_port;
    QList<int> m_cpus;
    std::vector<std::unique_ptr<Bot>> m_bots;
    std::size_t m_nextToTalk = 0; // the bots talk in turn, in the order of their offsets
    int m_epoll = -1;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_talking{false};
    TalkSchedule m_schedule; // written before m_talking is set
    QByteArray m_scratch;
    std::atomic<int> m_joined{0};
    std::atomic<int> m_failed{0};
    std::atomic<int> m_cutOff{0};
    std::vector<BotReport> m_reports;
    LatencyHistogram m_histogram;
    std::vector<std::vector<GameMessageArrival>> m_gameMessages; // per bot
};

} // namespace crowd
