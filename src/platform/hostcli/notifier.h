// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library: the queue of notifications for the registered callback control,
// delivered through the event loop, and the packet that namdpk/cbkrsp answer for.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <functional>

namespace hostcli {

// Each notification is delivered by its own queued invocation, so nothing is ever
// delivered from inside the call that raised it, and the next one is scheduled before a
// handler runs: a handler that opens a modal dialog gets the following notifications
// inside the dialog's event loop, in order. The notifications being handled form a stack;
// namdpk/cbkrsp answer the innermost one, and when a nested handler returns the outer
// handler sees its own packet again. While any library routine runs (the font dialog
// runs an event loop of its own), delivery waits and resumes when the routine returns.
class Notifier : public QObject
{
    Q_OBJECT
public:
    explicit Notifier(QObject* parent = nullptr);
    ~Notifier() override;

    // The callback control that receives the notifications; 0 = none. A notification
    // goes to the control registered when it was raised, and only while that registration
    // holds and the control is alive: one raised before regapp, or before an unrapp or a
    // new regapp, is dropped.
    void setTarget(qint32 callbackHandle);
    qint32 target() const { return m_target; }

    void raiseUnsolicited(const QByteArray& name, const QByteArray& value);
    // first, when given, runs right before the notification reaches the control, and only
    // if it does: the player is told why the connection ended before the client hears of it.
    void raise(const QString& text, qint32 value = 0, std::function<void()> first = {});

    // The packet behind the notification being handled; empty outside such a handler.
    bool handlingPacket() const;
    QByteArray packetName() const;
    QByteArray packetValue() const;

    // Held for the length of every library routine.
    class CallScope
    {
    public:
        CallScope();
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
    };

private:
    struct Notification
    {
        quint64 registration = 0;
        QString text;
        qint32 value = 0;
        bool packet = false;
        QByteArray name;
        QByteArray packetValue;
        std::function<void()> first;
    };

    void enqueue(Notification notification);
    void schedule();
    void deliverNext();
    bool stillFor(const Notification& notification) const;
    void resumeIfWaiting();

    qint32 m_target = 0;
    quint64 m_registration = 0; // counts setTarget calls: which registration is current
    QQueue<Notification> m_queue;
    QList<const Notification*> m_handling;
    bool m_scheduled = false;
    bool m_waiting = false;
};

} // namespace hostcli
