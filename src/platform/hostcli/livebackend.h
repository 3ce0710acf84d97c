// SPDX-License-Identifier: GPL-3.0-or-later
// The backend the program uses: its home directory from the environment, the registered
// callback control, one connection to the embedded or a network host as the connection
// profile says, and the font dialog the program installed (fontdialogrunner.h). Why a
// connect failed or a connection ended goes to stderr, and to the player (linkreport.h)
// before the client hears of it.
#pragma once

#include "hostcli/backend.h"
#include "hostcli/notifier.h"
#include "hostcli/transport.h"

#include <QString>
#include <functional>
#include <memory>

namespace hostcli {

struct ConnectionProfile;

// Makes the transport for a profile (an embedded host keeps its data under home); nullptr
// when there is none for it.
using TransportMaker = std::function<std::unique_ptr<Transport>(const ConnectionProfile& profile,
                                                                const QString& home)>;
// Installs the maker of the embedded host. The library holds no game, so the program brings
// it (the client installs its embedded host); without one, an embedded profile cannot be
// connected to.
void setEmbeddedHostMaker(TransportMaker maker);
// The network host for a network profile, the installed embedded host for an embedded one.
std::unique_ptr<Transport> makeTransport(const ConnectionProfile& profile, const QString& home);

class LiveBackend : public Backend, private TransportEvents
{
public:
    explicit LiveBackend(TransportMaker maker = makeTransport);
    ~LiveBackend() override;

    // $HOSTCLI_HOME, else $XDG_DATA_HOME/hostcli, else ~/.local/share/hostcli, made when
    // missing; empty when it cannot be made. Fixed at its first success, so that a
    // relative path keeps meaning the same folder after the client changes directory.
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

    QByteArray registeredTag() const { return m_tag; }

private:
    void unsolicited(const QByteArray& name, const QByteArray& value) override;
    void ended(const QString& notification, const LinkProblem& problem) override;
    QString home();
    // what: "to host:port", or the connection name in quotes when no host is known yet.
    static qint16 failConnect(const QString& what, const QString& host, const LinkProblem& problem);

    TransportMaker m_makeTransport;
    Notifier m_notifier;
    std::unique_ptr<Transport> m_transport;
    QByteArray m_tag;
    QString m_home;
    QString m_host; // of the connection, for the player's box
    bool m_ended = false;
};

} // namespace hostcli
