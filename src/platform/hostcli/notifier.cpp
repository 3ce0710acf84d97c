// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/notifier.h"

#include "hostcli/callback.h"

#include <QPointer>

namespace hostcli {

namespace {

// Queues notifications and hands them to the callback control one per event-loop turn. The raising
// methods stamp each with the current registration; deliverNext takes one off the queue, schedules
// the next and emits the first if its stamp still matches. All notifiers share one call depth,
// raised by CallScope: while it is above zero delivery parks, and its return to zero wakes the
// notifiers that parked.
int& callDepth()
{
    static int depth = 0;
    return depth;
}

// The notifiers alive, so that the end of a library routine can wake those that waited.
QList<Notifier*>& livingNotifiers()
{
    static QList<Notifier*> notifiers;
    return notifiers;
}

} // namespace

Notifier::Notifier(QObject* parent) : QObject(parent)
{
    livingNotifiers().append(this);
}

Notifier::~Notifier()
{
    livingNotifiers().removeOne(this);
}

void Notifier::setTarget(qint32 callbackHandle)
{
    m_target = callbackHandle;
    // Counts up even when the same handle is set again, so whatever was queued before no longer
    // passes stillFor.
    ++m_registration;
}

void Notifier::raiseUnsolicited(const QByteArray& name, const QByteArray& value)
{
    enqueue({m_registration, QString::fromLatin1(UnsolicitedPacket), 0, true, name, value, {}});
}

void Notifier::raise(const QString& text, qint32 value, std::function<void()> first)
{
    enqueue({m_registration, text, value, false, {}, {}, std::move(first)});
}

bool Notifier::handlingPacket() const
{
    return !m_handling.isEmpty() && m_handling.last()->packet;
}

QByteArray Notifier::packetName() const
{
    return handlingPacket() ? m_handling.last()->name : QByteArray();
}

QByteArray Notifier::packetValue() const
{
    return handlingPacket() ? m_handling.last()->packetValue : QByteArray();
}

void Notifier::enqueue(Notification notification)
{
    m_queue.enqueue(std::move(notification));
    schedule();
}

void Notifier::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &Notifier::deliverNext, Qt::QueuedConnection);
}

void Notifier::deliverNext()
{
    m_scheduled = false;
    if (m_queue.isEmpty())
        return;
    // The notification stays queued and nothing polls for it: only resumeIfWaiting schedules
    // delivery again.
    if (callDepth() > 0) {
        m_waiting = true;
        return;
    }
    const Notification notification = m_queue.dequeue();
    // Comes before the stillFor check as well, so a dropped notification does not stall those
    // behind it.
    if (!m_queue.isEmpty())
        schedule();
    if (!stillFor(notification))
        return;
    // A handler, or what runs first, may replace the backend, and this notifier with it.
    QPointer<Notifier> self(this);
    if (notification.first) {
        notification.first();
        if (!self || !stillFor(notification))
            return;
    }
    CallBack* control = CallBack::fromHandle(m_target);
    // Points at this frame's local, which outlives the emit; nested deliveries push and pop above
    // it, so removeLast takes off this entry.
    m_handling.append(&notification);
    emit control->notification(notification.text, notification.value);
    if (self)
        m_handling.removeLast();
}

bool Notifier::stillFor(const Notification& notification) const
{
    return CallBack::fromHandle(m_target) && notification.registration == m_registration;
}

void Notifier::resumeIfWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    schedule();
}

Notifier::CallScope::CallScope()
{
    ++callDepth();
}

Notifier::CallScope::~CallScope()
{
    if (--callDepth() > 0)
        return;
    // Only queues invocations, so no handler runs, and the list cannot change, during the loop.
    for (Notifier* notifier : livingNotifiers())
        notifier->resumeIfWaiting();
}

} // namespace hostcli
