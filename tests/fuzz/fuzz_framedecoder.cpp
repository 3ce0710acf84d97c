// SPDX-License-Identifier: GPL-3.0-or-later
// The frame decoder on any bytes, fed in pieces of a size the input's first byte chooses:
// it gives no empty frame and none over its limit, gives nothing more once it has failed,
// and the frames it gives, framed again, are the bytes it was fed, in order.
#include "protocol/framedecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace zorbix::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = data[0] % 64 + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    FrameDecoder decoder(MaxFrameToHost);
    QByteArray framedAgain;
    bool failed = false;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        decoder.feed(stream.sliced(at, std::min(piece, stream.size() - at)));
        while (const std::optional<QByteArray> body = decoder.take()) {
            if (failed || body->isEmpty() || body->size() > MaxFrameToHost)
                std::abort();
            framedAgain += frameOf(*body);
        }
        failed = failed || decoder.error() != FrameDecoder::Error::None;
        if (failed && decoder.pending() != 0)
            std::abort();
    }
    if (!stream.startsWith(framedAgain))
        std::abort();
    if (!failed && framedAgain.size() + decoder.pending() != stream.size())
        std::abort();
    return 0;
}
