// SPDX-License-Identifier: GPL-3.0-or-later
// What the operator asks of a running host through its admin socket: who is connected,
// kicking (and banning) a player, a notice to everyone, a shutdown in a while, a restart
// that keeps the players, the dictionary read again, and the solves flagged as too fast.
// Each request is a JSON object with "command" and its arguments; the answer is the lines
// zorbix-host ctl prints. What needs the database (an account, the
// bans, the word lists) is read on the storage side, and the command answered when that
// comes back, or refused when the database did not answer in time.
#pragma once

#include "admin/controlsocket.h"
#include "admin/hostcontrol.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <functional>

namespace zorbix::storage {
class HostData;
}

namespace zorbix::server {

class Moderation : public QObject
{
    Q_OBJECT

public:
    // The longest ban, and the longest a notice may be.
    static constexpr qint64 LongestBanSecs = 100LL * 365 * 24 * 3600;
    static constexpr qsizetype LongestNotice = 400;
    static constexpr qint64 LongestShutdownDelaySecs = 24 * 3600;

    // stop ends the host as asked; every reference outlives this.
    Moderation(HostControl& host, storage::HostData& data, std::function<void(Ending)> stop, QObject* parent = nullptr);

    // answer is called once, then or later.
    void obey(const QJsonObject& request, const ControlServer::Answer& answer);
    // Reads the dictionary from the database again; tells answer the line, if one is given.
    void reloadWords(const ControlServer::Answer& answer = {});

private:
    ControlAnswer players() const;
    void kick(const QByteArray& name, qint64 banSecs, const ControlServer::Answer& answer);
    ControlAnswer kickOnly(const QByteArray& name);
    ControlAnswer banAndKick(const QByteArray& name, qint64 lapsesAtSecs);
    void unban(const QByteArray& name, const ControlServer::Answer& answer);
    void bans(const ControlServer::Answer& answer);
    ControlAnswer flags(qint64 sinceSecs) const;
    // To every player, or to the room's only.
    ControlAnswer say(const QString& text, const QString& room);
    ControlAnswer rooms() const;
    ControlAnswer openRoom(const QString& name, const QStringList& settings);
    ControlAnswer closeRoom(const QString& name);
    ControlAnswer shutdownIn(qint64 seconds);
    ControlAnswer restart();
    // Tells every player logged in; how many they are.
    qsizetype notice(const QString& text);
    // The game's words read again from the lists the storage side read; the line to tell.
    QString wordsReloaded();

    HostControl& m_host;
    storage::HostData& m_data;
    std::function<void(Ending)> m_stop;
    QTimer m_shutdownTimer;
    QTimer m_lastWarning;
};

} // namespace zorbix::server
