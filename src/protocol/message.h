// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the Zorbix wire protocol as typed structs, and the one place that turns
// them into frames (toFrame) and frame bodies back into them (decodeClientMessage on the
// host, decodeHostMessage on a client), in the protocol version the two sides agreed on.
// Texts in the structs are UTF-8 whatever the version. docs/protocol.md describes every byte.
#pragma once

#include "protocol/wiretext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <concepts>
#include <optional>
#include <utility>
#include <variant>

namespace zorbix::protocol {

inline constexpr quint32 Magic = 0x5A524258; // "ZRBX"
// A client offers the newest version it speaks in Hello; the host answers in Welcome with
// the newest that both speak. Version 1 carries texts as Latin-1, version 2 as UTF-8;
// version 3 adds rooms: the room a Login asks for, and Placed.
inline constexpr quint16 Version = 3;
inline constexpr quint16 RoomsVersion = 3;
inline constexpr quint16 OldestVersion = Latin1Version;
inline constexpr QByteArrayView ZorbixApplication = "QLRZBM";
inline constexpr QByteArrayView ShutdownText = "System shutdown";
// A Shutdown with this text says the host stops only to start again at once: a client that
// knows it comes back as after a lost connection; an older one takes it as a shutdown.
inline constexpr QByteArrayView RestartText = "System restart";

// The most bytes each text field carries.
inline constexpr qsizetype MaxApplicationLength = 16;
inline constexpr qsizetype MaxUserLength = 16;
inline constexpr qsizetype MaxSecretLength = 256;
inline constexpr qsizetype MaxNameLength = 16;
inline constexpr qsizetype MaxDataLength = 500;
inline constexpr qsizetype MaxValueLength = 500;
inline constexpr qsizetype MaxReplyLength = 65000;
inline constexpr qsizetype MaxTokenLength = 64;
inline constexpr qsizetype MaxNoticeLength = 100;
inline constexpr qsizetype MaxRoomLength = 32;

// Client to host.

struct Hello
{
    quint32 magic = Magic;
    quint16 version = Version; // the newest the client speaks
    QByteArray application;
    bool operator==(const Hello&) const = default;
};

enum class LoginMethod : quint8 { Password = 1, Token = 2 };

struct Login
{
    QByteArray user;
    LoginMethod method = LoginMethod::Password;
    QByteArray secret;
    bool remember = false;
    // A room's name or a private room's code; empty for the host's default room. Carried
    // from RoomsVersion on, as a last field that an empty room leaves out: such a Login is
    // the same bytes in every version from 2 on. Its initializer lets a Login be written
    // without it.
    QByteArray room{};
    bool operator==(const Login&) const = default;
};

struct Announce
{
    quint32 id = 0;
    QByteArray name;
    bool operator==(const Announce&) const = default;
};

struct Read
{
    quint32 id = 0;
    QByteArray name;
    bool operator==(const Read&) const = default;
};

struct Write
{
    quint32 id = 0;
    QByteArray name;
    QByteArray data;
    bool operator==(const Write&) const = default;
};

// Either direction.

struct Ping
{
    quint32 nonce = 0;
    bool operator==(const Ping&) const = default;
};

struct Pong
{
    quint32 nonce = 0;
    bool operator==(const Pong&) const = default;
};

// Host to client.

struct Welcome
{
    quint16 version = Version; // the one agreed on
    bool operator==(const Welcome&) const = default;
};

enum class LoginStatus : quint8 { Accepted = 0, Refused = 1 };

struct LoginResult
{
    LoginStatus status = LoginStatus::Refused;
    QByteArray token; // a newly issued remember-me token, or empty
    bool operator==(const LoginResult&) const = default;
};

struct Reply
{
    quint32 id = 0;
    qint16 result = 0;
    QByteArray text;
    bool operator==(const Reply&) const = default;
};

struct Unsolicited
{
    QByteArray name;
    QByteArray value;
    bool operator==(const Unsolicited&) const = default;
};

struct Shutdown
{
    QByteArray text;
    bool operator==(const Shutdown&) const = default;
};

struct Closing
{
    QByteArray reason;
    bool operator==(const Closing&) const = default;
};

// The room the player is in now: after the login and after every move. A client asks for
// it again when it reconnects. Sent from RoomsVersion on.
struct Placed
{
    QByteArray room;
    bool operator==(const Placed&) const = default;
};

using ClientMessage = std::variant<Hello, Login, Announce, Read, Write, Ping, Pong>;
using HostMessage = std::variant<Welcome, LoginResult, Reply, Unsolicited, Shutdown, Closing, Placed, Ping, Pong>;

template <typename M>
concept WireMessage = std::same_as<M, Hello> || std::same_as<M, Login> || std::same_as<M, Announce>
    || std::same_as<M, Read> || std::same_as<M, Write> || std::same_as<M, Ping> || std::same_as<M, Pong>
    || std::same_as<M, Welcome> || std::same_as<M, LoginResult> || std::same_as<M, Reply>
    || std::same_as<M, Unsolicited> || std::same_as<M, Shutdown> || std::same_as<M, Closing>
    || std::same_as<M, Placed>;

// The version this code speaks with a peer that offers the one given; nullopt when it
// speaks none that the peer does.
std::optional<quint16> agreedVersion(quint16 offered);

// The whole frame (length prefix and body) of one message in a version. A text longer than
// its field's maximum (in the version's bytes), or holding a NUL, is cut there, between two
// characters, so the frame is always one the peer accepts.
template <WireMessage M>
QByteArray toFrame(const M& message, quint16 version = Version);

// A frame body of a version read back into its message; nullopt for a malformed body
// (a text that is not text of the version among the faults), or a message that does not
// travel in that direction.
std::optional<ClientMessage> decodeClientMessage(QByteArrayView body, quint16 version = Version);
std::optional<HostMessage> decodeHostMessage(QByteArrayView body, quint16 version = Version);

// One message for many recipients: its frame in each version they speak, encoded when the
// first recipient of that version asks, and then shared.
template <WireMessage M>
class FramePerVersion
{
public:
    explicit FramePerVersion(M message) : m_message(std::move(message)) {}

    // version: one agreed on (agreedVersion).
    const QByteArray& operator()(quint16 version)
    {
        QByteArray& frame = m_frames.at(std::size_t(version - OldestVersion));
        if (frame.isEmpty())
            frame = toFrame(m_message, version);
        return frame;
    }

private:
    M m_message;
    std::array<QByteArray, Version - OldestVersion + 1> m_frames;
};

} // namespace zorbix::protocol
