// SPDX-License-Identifier: GPL-3.0-or-later
// What stands behind the eleven routines. The library routines cut texts to the caller's
// rooms and forward here; a backend is installed once per process (tests install the
// recording fake, the program keeps the live one, which picks the embedded or the network
// host from the connection profile).
#pragma once

#include "hostcli/fontrecord.h"

#include <QByteArray>
#include <QtGlobal>
#include <memory>

namespace hostcli {

class Backend
{
public:
    virtual ~Backend() = default;
    virtual QByteArray homedir() = 0;
    virtual qint16 regapp(const QByteArray& tag, qint32 callbackHandle) = 0;
    virtual qint16 connect(const QByteArray& connectionName) = 0;
    virtual qint16 readpk(const QByteArray& name, qint32 zero) = 0;
    virtual QByteArray Sreadpkv(const QByteArray& name) = 0;
    // reply: room is the caller's room; the library cuts what comes back to it.
    virtual qint16 Swrtdpk(const QByteArray& name, qint16 first, const QByteArray& data,
                           qint16 second, QByteArray& reply, int room) = 0;
    virtual QByteArray namdpk() = 0;
    virtual qint16 cbkrsp(qint16 first, QByteArray& value, int room) = 0;
    virtual void freeup() = 0;
    virtual void unrapp() = 0;
    virtual qint16 dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record) = 0;
};

// Installs the backend the routines use from now on; returns the one it replaces.
std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> backend);
Backend& backend();

} // namespace hostcli
