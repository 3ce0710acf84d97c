// SPDX-License-Identifier: GPL-3.0-or-later
// The recording fake backend for tests: scripts what the host answers, raises
// notifications through the callback control, and records every call with its arguments.
#pragma once

#include "hostcli/backend.h"
#include "hostcli/hostcli.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <memory>

namespace hostcli {

class Notifier;

class FakeBackend : public Backend
{
public:
    FakeBackend();
    ~FakeBackend() override;

    struct WriteAnswer
    {
        qint16 result = 0;
        QByteArray reply;
    };

    // Scripting: what the next calls answer.
    QByteArray home = "/tmp/hostcli-fake";   // homedir(); empty = no home
    qint16 regappResult = True;
    qint16 connectResult = True;
    qint16 dlgfontResult = 0;                   // 0 = the user cancelled
    FontRecord dlgfontChoice;                   // copied into the record when dlgfontResult != 0
    QHash<QByteArray, QByteArray> values;       // Sreadpkv answers by name ("" when missing)
    QHash<QByteArray, QQueue<WriteAnswer>> writeAnswers; // Swrtdpk answers by name, in order;
                                                // an empty queue answers {0, ""}

    // Queues an unsolicited message: "Unsolicited packet received" is raised through the
    // registered callback control, and namdpk/cbkrsp answer name/value while it is handled.
    // Delivery is through the event loop, as in the live library. A notification goes to
    // the control registered (regapp returning True) when it was raised; one raised with
    // no control registered, or followed by unrapp or a new regapp before it is
    // delivered, is dropped.
    void raiseUnsolicited(const QByteArray& name, const QByteArray& value);
    // Raises any other notification text ("Connection down", "System shutdown", ...).
    void raise(const QString& text, qint32 value = 0);

    // Every call made, in order, one entry per call, written as `routine(arg, arg, ...)`:
    // texts in double quotes exactly as passed (bytes read as Latin-1, nothing escaped),
    // numbers in decimal, a reply or value buffer as `room N` (its size):
    //   homedir()                 regapp("QLRZBM", 7)        connect("default")
    //   readpk("sau:entgam", 0)   Sreadpkv("sau:sysop")      namdpk()
    //   Swrtdpk("sau:tlkout", -1, "hello", -1, room 100)     cbkrsp(-1, room 500)
    //   freeup()                  unrapp()
    //   dlgfont(12, 0, "Arial", 120)   owner handle, owner value, then the face and the
    //                                  size in tenths of the record passed in
    QStringList calls;

    QByteArray homedir() override;
    qint16 regapp(const QByteArray& tag, qint32 callbackHandle) override;
    qint16 connect(const QByteArray& connectionName) override;
    qint16 readpk(const QByteArray& name, qint32 zero) override;
    QByteArray Sreadpkv(const QByteArray& name) override;
    qint16 Swrtdpk(const QByteArray& name, qint16 first, const QByteArray& data, qint16 second,
                   QByteArray& reply, int room) override;
    QByteArray namdpk() override;
    qint16 cbkrsp(qint16 first, QByteArray& value, int room) override;
    void freeup() override;
    void unrapp() override;
    qint16 dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record) override;

private:
    // Holds the registered control (set by a successful regapp, cleared by unrapp).
    std::unique_ptr<Notifier> m_notifier;
};

} // namespace hostcli
