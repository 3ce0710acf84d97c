// SPDX-License-Identifier: GPL-3.0-or-later
// Each message's fields are listed once, in fields(), and walked by a Writer to encode and
// by a Reader to decode, so the two directions cannot drift apart. A text is a person's
// (or a name's) and is converted for the version; bytes (a password, a token) go as they are.
#include "protocol/message.h"

#include "protocol/framedecoder.h"

#include <QtEndian>
#include <type_traits>

namespace zorbix::protocol {

namespace {

enum Type : quint8 {
    HelloType = 0x01,
    LoginType = 0x02,
    AnnounceType = 0x10,
    ReadType = 0x11,
    WriteType = 0x12,
    PingType = 0x20,
    PongType = 0x21,
    WelcomeType = 0x81,
    LoginResultType = 0x82,
    ReplyType = 0x90,
    UnsolicitedType = 0x91,
    ShutdownType = 0x92,
    ClosingType = 0x93,
    PlacedType = 0x94,
};

// Only the specializations below are ever used: a message without a type fails to build.
template <typename M> constexpr Type typeOf = [] {
    // The condition depends on M, so it is only judged when a message without a specialization is
    // used.
    static_assert(sizeof(M) == 0, "a message needs its wire type");
    return Type{};
}();
template <> constexpr Type typeOf<Hello> = HelloType;
template <> constexpr Type typeOf<Login> = LoginType;
template <> constexpr Type typeOf<Announce> = AnnounceType;
template <> constexpr Type typeOf<Read> = ReadType;
template <> constexpr Type typeOf<Write> = WriteType;
template <> constexpr Type typeOf<Ping> = PingType;
template <> constexpr Type typeOf<Pong> = PongType;
template <> constexpr Type typeOf<Welcome> = WelcomeType;
template <> constexpr Type typeOf<LoginResult> = LoginResultType;
template <> constexpr Type typeOf<Reply> = ReplyType;
template <> constexpr Type typeOf<Unsolicited> = UnsolicitedType;
template <> constexpr Type typeOf<Shutdown> = ShutdownType;
template <> constexpr Type typeOf<Closing> = ClosingType;
template <> constexpr Type typeOf<Placed> = PlacedType;

class Writer
{
public:
    explicit Writer(quint16 version) : m_version(version) {}
    quint16 version() const { return m_version; }

    template <std::integral T>
    void number(T value)
    {
        const qsizetype at = m_body.size();
        m_body.resize(at + qsizetype(sizeof(T)));
        qToBigEndian(value, m_body.data() + at);
    }
    template <typename E>
        requires std::is_enum_v<E>
    void choice(E value, E, E)
    {
        number(std::underlying_type_t<E>(value));
    }
    void flag(bool value) { number(quint8(value ? 1 : 0)); }
    void text(const QByteArray& value, qsizetype max) { field(textToWire(value, max, m_version)); }
    // A last field that an empty text leaves out.
    void optionalText(const QByteArray& value, qsizetype max)
    {
        if (!value.isEmpty())
            text(value, max);
    }
    void bytes(const QByteArray& value, qsizetype max)
    {
        const QByteArrayView kept = untilNul(value);
        field(kept.first(std::min(kept.size(), max)));
    }

    QByteArray frame() const { return frameOf(m_body); }

private:
    static QByteArrayView untilNul(const QByteArray& value)
    {
        const qsizetype nul = value.indexOf('\0');
        return QByteArrayView(value).first(nul < 0 ? value.size() : nul);
    }
    void field(QByteArrayView value)
    {
        number(quint16(value.size()));
        m_body.append(value);
    }

    const quint16 m_version;
    QByteArray m_body;
};

class Reader
{
public:
    Reader(QByteArrayView body, quint16 version)
        : m_body(body), m_version(version)
    {
    }
    quint16 version() const { return m_version; }

    template <std::integral T>
    void number(T& value)
    {
        if (!has(sizeof(T)))
            return;
        value = qFromBigEndian<T>(m_body.data() + m_at);
        m_at += sizeof(T);
    }
    template <typename E>
        requires std::is_enum_v<E>
    void choice(E& value, E lowest, E highest)
    {
        std::underlying_type_t<E> raw = 0;
        number(raw);
        if (raw < std::underlying_type_t<E>(lowest) || raw > std::underlying_type_t<E>(highest))
            m_ok = false;
        value = E(raw);
    }
    void flag(bool& value)
    {
        quint8 raw = 0;
        number(raw);
        if (raw > 1)
            m_ok = false;
        value = raw == 1;
    }
    void text(QByteArray& value, qsizetype max)
    {
        const std::optional<QByteArrayView> read = field(max);
        std::optional<QByteArray> text = read ? textFromWire(*read, m_version) : std::nullopt;
        if (!text)
            return fail();
        value = std::move(*text);
    }
    void bytes(QByteArray& value, qsizetype max)
    {
        if (const std::optional<QByteArrayView> read = field(max))
            value = read->toByteArray();
    }
    void optionalText(QByteArray& value, qsizetype max)
    {
        if (m_ok && m_at < m_body.size())
            text(value, max);
    }

    bool endedCleanly() const { return m_ok && m_at == m_body.size(); }

private:
    // A field's bytes: at most max of them, and no NUL.
    std::optional<QByteArrayView> field(qsizetype max)
    {
        quint16 length = 0;
        number(length);
        if (length > max || !has(length)) {
            fail();
            return std::nullopt;
        }
        const QByteArrayView read = m_body.sliced(m_at, length);
        if (read.contains('\0')) {
            fail();
            return std::nullopt;
        }
        m_at += length;
        return read;
    }
    bool has(qsizetype count)
    {
        if (m_ok && m_body.size() - m_at >= count)
            return true;
        fail();
        return false;
    }
    void fail() { m_ok = false; }

    QByteArrayView m_body;
    const quint16 m_version;
    qsizetype m_at = 1; // past the type byte
    bool m_ok = true;
};

// Lets one fields() overload take both the const message a Writer encodes and the mutable one a
// Reader fills.
template <typename M, typename T>
concept Is = std::same_as<std::remove_const_t<M>, T>;

// In each overload the order of the calls is the order on the wire, so moving a line changes the
// protocol.
void fields(auto& io, Is<Hello> auto& m)
{
    // Magic and version are only carried: a Hello with other values decodes as well.
    io.number(m.magic);
    io.number(m.version);
    io.text(m.application, MaxApplicationLength);
}

void fields(auto& io, Is<Login> auto& m)
{
    io.text(m.user, MaxUserLength);
    io.choice(m.method, LoginMethod::Password, LoginMethod::Token);
    io.bytes(m.secret, MaxSecretLength);
    io.flag(m.remember);
    if (io.version() >= RoomsVersion)
        io.optionalText(m.room, MaxRoomLength);
}

void fields(auto& io, Is<Announce> auto& m)
{
    io.number(m.id);
    io.text(m.name, MaxNameLength);
}

void fields(auto& io, Is<Read> auto& m)
{
    io.number(m.id);
    io.text(m.name, MaxNameLength);
}

// At its longest the body is 1 + 4 + 2 + 16 + 2 + 500 = 525 bytes, within MaxFrameToHost.
void fields(auto& io, Is<Write> auto& m)
{
    io.number(m.id);
    io.text(m.name, MaxNameLength);
    io.text(m.data, MaxDataLength);
}

void fields(auto& io, Is<Ping> auto& m)
{
    io.number(m.nonce);
}

void fields(auto& io, Is<Pong> auto& m)
{
    io.number(m.nonce);
}

void fields(auto& io, Is<Welcome> auto& m)
{
    io.number(m.version);
}

void fields(auto& io, Is<LoginResult> auto& m)
{
    io.choice(m.status, LoginStatus::Accepted, LoginStatus::Refused);
    io.bytes(m.token, MaxTokenLength);
}

// At its longest the body is 1 + 4 + 2 + 2 + 65000 = 65009 bytes, within MaxFrameToClient; raising
// MaxReplyLength has to respect that.
void fields(auto& io, Is<Reply> auto& m)
{
    io.number(m.id);
    io.number(m.result);
    io.text(m.text, MaxReplyLength);
}

void fields(auto& io, Is<Unsolicited> auto& m)
{
    io.text(m.name, MaxNameLength);
    io.text(m.value, MaxValueLength);
}

void fields(auto& io, Is<Shutdown> auto& m)
{
    io.text(m.text, MaxNoticeLength);
}

void fields(auto& io, Is<Closing> auto& m)
{
    io.text(m.reason, MaxNoticeLength);
}

void fields(auto& io, Is<Placed> auto& m)
{
    io.text(m.room, MaxRoomLength);
}

// The first alternative of Variant whose type code is the body's, decoded.
template <typename Variant, std::size_t Index = 0>
std::optional<Variant> decodeAs(quint8 type, QByteArrayView body, quint16 version)
{
    if constexpr (Index == std::variant_size_v<Variant>) {
        return std::nullopt;
    } else {
        using M = std::variant_alternative_t<Index, Variant>;
        if (type != typeOf<M>)
            return decodeAs<Variant, Index + 1>(type, body, version);
        Reader reader(body, version);
        M message;
        fields(reader, message);
        if (!reader.endedCleanly())
            return std::nullopt;
        return Variant(std::move(message));
    }
}

template <typename Variant>
std::optional<Variant> decode(QByteArrayView body, quint16 version)
{
    if (body.isEmpty())
        return std::nullopt;
    return decodeAs<Variant>(quint8(body.front()), body, version);
}

} // namespace

std::optional<quint16> agreedVersion(quint16 offered)
{
    if (offered < OldestVersion)
        return std::nullopt;
    return std::min(offered, Version);
}

template <WireMessage M>
QByteArray toFrame(const M& message, quint16 version)
{
    Writer writer(version);
    writer.number(quint8(typeOf<M>));
    fields(writer, message);
    return writer.frame();
}

template QByteArray toFrame(const Hello&, quint16);
template QByteArray toFrame(const Login&, quint16);
template QByteArray toFrame(const Announce&, quint16);
template QByteArray toFrame(const Read&, quint16);
template QByteArray toFrame(const Write&, quint16);
template QByteArray toFrame(const Ping&, quint16);
template QByteArray toFrame(const Pong&, quint16);
template QByteArray toFrame(const Welcome&, quint16);
template QByteArray toFrame(const LoginResult&, quint16);
template QByteArray toFrame(const Reply&, quint16);
template QByteArray toFrame(const Unsolicited&, quint16);
template QByteArray toFrame(const Shutdown&, quint16);
template QByteArray toFrame(const Closing&, quint16);
template QByteArray toFrame(const Placed&, quint16);

std::optional<ClientMessage> decodeClientMessage(QByteArrayView body, quint16 version)
{
    return decode<ClientMessage>(body, version);
}

std::optional<HostMessage> decodeHostMessage(QByteArrayView body, quint16 version)
{
    return decode<HostMessage>(body, version);
}

} // namespace zorbix::protocol
