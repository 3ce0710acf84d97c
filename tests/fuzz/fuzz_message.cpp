// SPDX-License-Identifier: GPL-3.0-or-later
// The message decoders on any frame body, as the host and as a client: a body they accept
// is the one way of writing its message, so encoding the message again gives the same bytes.
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <cstdint>
#include <cstdlib>

using namespace zorbix::protocol;

namespace {

template <typename Variant>
void checkWrittenAgain(const std::optional<Variant>& message, QByteArrayView body)
{
    if (!message)
        return;
    const QByteArray frame = std::visit([](const auto& m) { return toFrame(m); }, *message);
    if (QByteArrayView(frame).sliced(FrameHeaderSize) != body)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char*>(data), qsizetype(size));
    checkWrittenAgain(decodeClientMessage(body), body);
    checkWrittenAgain(decodeHostMessage(body), body);
    return 0;
}
