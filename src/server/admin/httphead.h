// SPDX-License-Identifier: GPL-3.0-or-later
// The head of one HTTP/1.x request as the admin address reads it: the request line and the
// header fields up to the empty line, within a bound on its size, so that a client can
// never make the host hold more than that. Plain parsing of the bytes given; it keeps
// nothing.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorbix::server {

struct HttpHead
{
    QByteArray method;
    QByteArray path;
    int minorVersion = 1; // HTTP/1.0 or HTTP/1.1
    bool keepAlive = true; // what the version and the Connection field ask for
};

struct HttpHeadRead
{
    enum class Outcome {
        Incomplete,         // no empty line yet, and within the bound
        Complete,           // head is set, and size says how much of the buffer it took
        TooLarge,           // past the bound before its end
        Malformed,          // not an HTTP/1.x request head
        UnsupportedVersion, // HTTP of another major version
    };
    Outcome outcome = Outcome::Incomplete;
    HttpHead head;
    qsizetype size = 0;
};

// The head at the start of buffer, whose request line and header fields together take at
// most limit bytes (the line ends included).
HttpHeadRead readHttpHead(QByteArrayView buffer, qsizetype limit);

} // namespace zorbix::server
