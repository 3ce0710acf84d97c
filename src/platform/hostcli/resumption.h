// SPDX-License-Identifier: GPL-3.0-or-later
// Making a lost connection again while the player plays on: attempts with a growing pause
// between them, for a window of the profile's at most, each opened without waiting on
// the event loop and held to exactly the certificate of the lost connection; on the new
// connection the lost login's token logs in again. Requests made meanwhile fail at once (a
// talk line gets 0) and are never sent later.
#pragma once

#include "hostcli/certificatepin.h"
#include "hostcli/hostsocket.h"
#include "hostcli/linkproblem.h"
#include "hostcli/loginconversation.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace hostcli {

struct ConnectionProfile;

// The pause before an attempt, counted from 0: 250 ms, doubling up to 4 s.
std::chrono::milliseconds pauseBeforeAttempt(int attempt);

class Resumption : public QObject
{
public:
    // Why the attempts stopped short of a new connection.
    enum class Stop {
        Failed,        // none came within the window, or none will
        HostStopping,  // the host said it is shutting down
        LoginRefused,  // the host no longer takes the lost login's token
    };
    // How the attempts end: with the new connection, or with why there is none. Either is
    // the last thing the resumption does, so the receiver may delete it (later) from there.
    using Resumed = std::function<void(LoggedIn loggedIn)>;
    using GaveUp = std::function<void(const LinkProblem& problem, Stop stop)>;

    // The profile outlives the resumption; address is where the lost connection went, and
    // window how long it is tried for.
    Resumption(const ConnectionProfile& profile, Relogin lost, QHostAddress address, std::chrono::seconds window,
               Resumed resumed, GaveUp gaveUp, QObject* parent = nullptr);

    void start();

private:
    void attempt();
    void opened();
    void retry(const LinkProblem& problem);

    const ConnectionProfile& m_profile;
    const Relogin m_lost;
    const QHostAddress m_address;
    const std::chrono::seconds m_windowLength;
    Resumed m_resumed;
    GaveUp m_gaveUp;
    CertificatePin m_pin;
    std::unique_ptr<HostSocket> m_socket;
    QDeadlineTimer m_window;
    QTimer m_pause;        // until the next attempt
    QTimer m_attemptLimit; // how long one attempt may take to open
    int m_attempts = 0;
};

} // namespace hostcli
