// SPDX-License-Identifier: GPL-3.0-or-later
// Lines may end in CRLF or, as RFC 9112 lets a recipient accept, in a bare LF. A request
// that announces a body is answered and its connection closed rather than its body read:
// nothing the admin address serves takes one.
#include "admin/httphead.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace zorbix::server {

namespace {

using Outcome = HttpHeadRead::Outcome;

bool isTokenChar(char c)
{
    static constexpr QByteArrayView Others = "!#$%&'*+-.^_`|~";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Others.contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Field values may hold blanks and bytes past ASCII, never another control character.
bool isFieldValue(QByteArrayView text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

struct Lines
{
    QList<QByteArrayView> lines; // without their ends, the empty last one left out
    qsizetype size = 0;
    Outcome outcome = Outcome::Incomplete;
};

Lines splitHead(QByteArrayView buffer, qsizetype limit)
{
    Lines head;
    qsizetype from = 0;
    while (true) {
        const qsizetype end = buffer.indexOf('\n', from);
        if (end < 0 || end + 1 > limit) {
            head.outcome = end >= 0 || buffer.size() > limit ? Outcome::TooLarge : Outcome::Incomplete;
            return head;
        }
        QByteArrayView line = buffer.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        from = end + 1;
        if (line.isEmpty()) {
            head.size = from;
            head.outcome = head.lines.isEmpty() ? Outcome::Malformed : Outcome::Complete;
            return head;
        }
        head.lines.append(line);
    }
}

// "HTTP/1.1" -> 1; nullopt for text that is no version at all.
std::optional<std::pair<int, int>> versionOf(const QByteArray& text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() != 8 || !text.startsWith("HTTP/") || !isDigit(text[5]) || text[6] != '.' || !isDigit(text[7]))
        return std::nullopt;
    return std::pair{text[5] - '0', text[7] - '0'};
}

// What the header fields say of the connection after the answer.
struct Persistence
{
    bool closeAsked = false;
    bool keepAliveAsked = false;
    bool bodyAnnounced = false;

    bool keepsAlive(int minorVersion) const
    {
        return !closeAsked && !bodyAnnounced && (minorVersion == 1 || keepAliveAsked);
    }
};

Outcome readRequestLine(QByteArrayView line, HttpHead& head)
{
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].startsWith('/') || !isFieldValue(parts[1]))
        return Outcome::Malformed;
    const std::optional<std::pair<int, int>> version = versionOf(parts[2]);
    if (!version)
        return Outcome::Malformed;
    if (version->first != 1)
        return Outcome::UnsupportedVersion;
    head.method = parts[0];
    head.path = parts[1];
    head.minorVersion = version->second == 0 ? 0 : 1;
    return Outcome::Complete;
}

void readConnection(QByteArrayView value, Persistence& persistence)
{
    for (const QByteArray& option : value.toByteArray().split(',')) {
        const QByteArray token = option.trimmed().toLower();
        persistence.closeAsked = persistence.closeAsked || token == "close";
        persistence.keepAliveAsked = persistence.keepAliveAsked || token == "keep-alive";
    }
}

Outcome readField(QByteArrayView line, Persistence& persistence)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(line.first(colon)))
        return Outcome::Malformed;
    const QByteArray name = line.first(colon).toByteArray().toLower();
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    if (!isFieldValue(value))
        return Outcome::Malformed;
    if (name == "connection")
        readConnection(value, persistence);
    else if (name == "transfer-encoding" || (name == "content-length" && value != "0"))
        persistence.bodyAnnounced = true;
    return Outcome::Complete;
}

} // namespace

HttpHeadRead readHttpHead(QByteArrayView buffer, qsizetype limit)
{
    const Lines lines = splitHead(buffer, limit);
    HttpHeadRead read{lines.outcome, {}, lines.size};
    if (read.outcome != Outcome::Complete)
        return read;
    Persistence persistence;
    read.outcome = readRequestLine(lines.lines.first(), read.head);
    for (qsizetype i = 1; i < lines.lines.size() && read.outcome == Outcome::Complete; ++i)
        read.outcome = readField(lines.lines[i], persistence);
    read.head.keepAlive = persistence.keepsAlive(read.head.minorVersion);
    return read;
}

} // namespace zorbix::server
