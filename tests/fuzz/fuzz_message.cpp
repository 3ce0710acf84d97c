// SPDX-License-Identifier: GPL-3.0-or-later
// The message decoders on any frame body, as the host and as a client, in every protocol
// version: a body they accept is the one way of writing its message in that version, so
// encoding the message again in it gives the same bytes.
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <cstdint>
#include <cstdlib>

using namespace zorbix::protocol;

namespace {

template <typename Variant>
void checkWrittenAgain(const std::optional<Variant>& message, QByteArrayView body, quint16 version)
{
    if (!message)
        return;
    const QByteArray frame = std::visit([version](const auto& m) { return toFrame(m, version); }, *message);
    if (QByteArrayView(frame).sliced(FrameHeaderSize) != body)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (quint16 version = OldestVersion; version <= Version; ++version) {
        checkWrittenAgain(decodeClientMessage(body, version), body, version);
        checkWrittenAgain(decodeHostMessage(body, version), body, version);
    }
    return 0;
}
