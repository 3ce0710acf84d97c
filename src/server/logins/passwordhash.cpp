// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/passwordhash.h"

#include <sodium.h>

namespace zorbix::server::passwordhash {

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QByteArray make(QByteArrayView password)
{
    if (!sodiumReady())
        return {};
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), quint64(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return QByteArray(hash);
}

bool matches(const QByteArray& hash, QByteArrayView password)
{
    return sodiumReady() && !hash.isEmpty()
        && crypto_pwhash_str_verify(hash.constData(), password.data(), quint64(password.size())) == 0;
}

bool matchesNothing(QByteArrayView password)
{
    // The hash of a random password that is thrown away.
    static const QByteArray decoy = [] {
        unsigned char secret[32] = {};
        if (sodiumReady())
            randombytes_buf(secret, sizeof secret);
        return make(QByteArrayView(reinterpret_cast<const char*>(secret), sizeof secret));
    }();
    matches(decoy, password);
    return false;
}

} // namespace zorbix::server::passwordhash
