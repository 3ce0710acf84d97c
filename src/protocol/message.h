// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the Zorbix wire protocol as typed structs, and the one place that turns
// them into frames (toFrame) and frame bodies back into them (decodeClientMessage on the
// host, decodeHostMessage on a client). docs/protocol.md describes every byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <concepts>
#include <optional>
#include <variant>

namespace zorbix::protocol {

inline constexpr quint32 Magic = 0x5A524258; // "ZRBX"
inline constexpr quint16 Version = 1;
inline constexpr QByteArrayView ZorbixApplication = "QLRZBM";
inline constexpr QByteArrayView ShutdownText = "System shutdown";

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

// Client to host.

struct Hello
{
    quint32 magic = Magic;
    quint16 version = Version;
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
    quint16 version = Version;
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

using ClientMessage = std::variant<Hello, Login, Announce, Read, Write, Ping, Pong>;
using HostMessage = std::variant<Welcome, LoginResult, Reply, Unsolicited, Shutdown, Closing, Ping, Pong>;

template <typename M>
concept WireMessage = std::same_as<M, Hello> || std::same_as<M, Login> || std::same_as<M, Announce>
    || std::same_as<M, Read> || std::same_as<M, Write> || std::same_as<M, Ping> || std::same_as<M, Pong>
    || std::same_as<M, Welcome> || std::same_as<M, LoginResult> || std::same_as<M, Reply>
    || std::same_as<M, Unsolicited> || std::same_as<M, Shutdown> || std::same_as<M, Closing>;

// The whole frame (length prefix and body) of one message. A text longer than its field's
// maximum, or holding a NUL, is cut there, so the frame is always one the peer accepts.
template <WireMessage M>
QByteArray toFrame(const M& message);

// A frame body read back into its message; nullopt for a malformed body, or a message that
// does not travel in that direction.
std::optional<ClientMessage> decodeClientMessage(QByteArrayView body);
std::optional<HostMessage> decodeHostMessage(QByteArrayView body);

} // namespace zorbix::protocol
