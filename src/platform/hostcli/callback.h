// SPDX-License-Identifier: GPL-3.0-or-later
// The callback control: one event per host notification, carrying (text, value).
// Notifications are always delivered through the event loop, one at a time and in the
// order they were raised, never from inside a library call. A handler that runs a nested
// event loop (a modal dialog) receives the following notifications inside it, still in
// order; namdpk and cbkrsp always answer for the handler that is running innermost.
#pragma once

#include <QObject>
#include <QString>

namespace hostcli {

// The notification texts the library raises.
inline constexpr char UnsolicitedPacket[] = "Unsolicited packet received";
inline constexpr char ConnectionDown[] = "Connection down";
inline constexpr char SystemShutdown[] = "System shutdown";

class CallBack : public QObject
{
    Q_OBJECT
public:
    explicit CallBack(QObject* parent = nullptr);

    // The 32-bit value that identifies this control to regapp (see handles.h).
    qint32 handle() const { return m_handle; }
    static CallBack* fromHandle(qint32 handle);

signals:
    void notification(const QString& text, qint32 value);

private:
    qint32 m_handle;
};

} // namespace hostcli
