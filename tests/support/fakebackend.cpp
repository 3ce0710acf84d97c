// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakebackend.h"

#include "hostcli/callback.h"
#include "hostcli/notifier.h"

namespace hostcli {

namespace {

QString quoted(const QByteArray& text)
{
    return u'"' + QString::fromUtf8(text) + u'"';
}

QString roomText(int size)
{
    return QStringLiteral("room %1").arg(size);
}

} // namespace

FakeBackend::FakeBackend() : m_notifier(std::make_unique<Notifier>()) {}

// Defaulted here rather than in the header, because the header only forward-declares Notifier and
// unique_ptr needs the complete type to delete it.
FakeBackend::~FakeBackend() = default;

void FakeBackend::raiseUnsolicited(const QByteArray& name, const QByteArray& value)
{
    m_notifier->raiseUnsolicited(name, value);
}

void FakeBackend::raise(const QString& text, qint32 value)
{
    // Nothing is recorded in calls here: raising is what the test does, not something the code
    // under test asked for.
    m_notifier->raise(text, value);
}

QByteArray FakeBackend::homedir()
{
    calls << QStringLiteral("homedir()");
    return home;
}

qint16 FakeBackend::regapp(const QByteArray& tag, qint32 callbackHandle)
{
    calls << QStringLiteral("regapp(%1, %2)").arg(quoted(tag), QString::number(callbackHandle));
    // A refused registration leaves the target as it was, so an earlier successful one stays in
    // force.
    if (regappResult == True)
        m_notifier->setTarget(callbackHandle);
    return regappResult;
}

qint16 FakeBackend::connect(const QByteArray& connectionName)
{
    calls << QStringLiteral("connect(%1)").arg(quoted(connectionName));
    return connectResult;
}

qint16 FakeBackend::readpk(const QByteArray& name, qint32 zero)
{
    calls << QStringLiteral("readpk(%1, %2)").arg(quoted(name), QString::number(zero));
    return False;
}

QByteArray FakeBackend::Sreadpkv(const QByteArray& name)
{
    calls << QStringLiteral("Sreadpkv(%1)").arg(quoted(name));
    return values.value(name);
}

qint16 FakeBackend::Swrtdpk(const QByteArray& name, qint16 first, const QByteArray& data,
                            qint16 second, QByteArray& reply, int room)
{
    calls << QStringLiteral("Swrtdpk(%1, %2, %3, %4, %5)")
                 .arg(quoted(name), QString::number(first), quoted(data), QString::number(second),
                      roomText(room));
    // Looks the name up with find, so asking for an unscripted name adds no entry to writeAnswers.
    // Each call uses up one answer: with two queued, the third call gets result 0 and an empty
    // reply.
    auto queued = writeAnswers.find(name);
    const WriteAnswer answer =
        queued == writeAnswers.end() || queued->isEmpty() ? WriteAnswer{} : queued->dequeue();
    // The reply is replaced whatever the result, and is not cut to room, which is only recorded.
    reply = answer.reply;
    return answer.result;
}

QByteArray FakeBackend::namdpk()
{
    calls << QStringLiteral("namdpk()");
    return m_notifier->packetName();
}

qint16 FakeBackend::cbkrsp(qint16 first, QByteArray& value, int room)
{
    calls << QStringLiteral("cbkrsp(%1, %2)").arg(QString::number(first), roomText(room));
    // Overwritten even when no packet is being handled; the returned True or False tells the
    // caller whether one is.
    value = m_notifier->packetValue();
    return m_notifier->handlingPacket() ? True : False;
}

void FakeBackend::freeup()
{
    calls << QStringLiteral("freeup()");
}

void FakeBackend::unrapp()
{
    calls << QStringLiteral("unrapp()");
    m_notifier->setTarget(0);
}

qint16 FakeBackend::dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record)
{
    // Recorded before the choice is copied in, so the entry shows the font the caller passed. A
    // cancelled dialog leaves that record untouched.
    calls << QStringLiteral("dlgfont(%1, %2, %3, %4)")
                 .arg(QString::number(ownerHandle), QString::number(ownerValue),
                      quoted(record.faceName()), QString::number(record.sizeTenths()));
    if (dlgfontResult != 0)
        record = dlgfontChoice;
    return dlgfontResult;
}

} // namespace hostcli
