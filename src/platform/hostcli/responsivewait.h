// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does while a routine waits for a slow host: its windows go on painting
// and answering the desktop, which would otherwise show them as not responding. The user's
// input, the program's timers and sockets, its windows' activation and focus changes and
// the library's notifications wait until the wait is over, and then come in order. Calls
// queued with the event loop still run (Qt cannot hold them back); a library call made from
// one fails at once (networktransport.cpp). The wait itself stays on the socket (hostsocket.h).
#pragma once

#include "hostcli/notifier.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>
#include <vector>

namespace hostcli {

class ResponsiveWait : public QObject
{
public:
    // How long the socket is waited on before the windows are given a turn: a frame.
    static constexpr std::chrono::milliseconds Slice{16};

    ResponsiveWait();
    // Posts what was held, in order, for the event loop to deliver once the routine returns.
    ~ResponsiveWait() override;

    // Windows paint in the application's thread only; a wait in any other stays a plain wait.
    static bool inApplicationThread();

    // Lets the windows paint what is due and handle the desktop's requests, without waiting.
    void paintMeanwhile();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    // The scope of a routine, so that no notification is delivered while the windows paint.
    Notifier::CallScope m_routine;
    std::vector<Held> m_held;
};

} // namespace hostcli
