// SPDX-License-Identifier: GPL-3.0-or-later
// Password hashes for the host's accounts: libsodium's Argon2id strings with its
// "interactive" limits. Every function here is safe to call from any thread.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorbix::server::passwordhash {

// The hash string to store; empty when libsodium could not get the memory it needs.
QByteArray make(QByteArrayView password);
bool matches(const QByteArray& hash, QByteArrayView password);
// Takes as long as matches() on a real account, for names that have none, so that the
// time of an answer does not tell which names exist. Always false.
bool matchesNothing(QByteArrayView password);

} // namespace zorbix::server::passwordhash
