// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/hostcli.h"

#include "hostcli/backend.h"
#include "hostcli/livebackend.h"
#include "hostcli/notifier.h"
#include "protocol/wiretext.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

namespace hostcli {

namespace {

// The backend holds event-loop objects (the embedded host's timer and database), so it
// goes with the application object instead of after it, at exit.
std::unique_ptr<Backend>& installedBackend()
{
    static std::unique_ptr<Backend> installed;
    // The static's initialiser registers the clean-up once, however often this function is called.
    static const bool releasedWithTheApplication = [] {
        // Qt runs this when the application object is destroyed. It leaves the pointer empty, so a
        // later backend() would create a new one.
        qAddPostRoutine([] { installed.reset(); });
        return true;
    }();
    Q_UNUSED(releasedWithTheApplication);
    return installed;
}

QByteArray textArgument(const char* text)
{
    // A null pointer reaches the backend as a text of size 0, just like "".
    return text ? QByteArray(text) : QByteArray();
}

int roomOf(std::span<char> buffer)
{
    // Clamped before the conversion: a room of 3000000000 bytes is reported as 2147483647 instead
    // of turning negative.
    return int(std::min<std::size_t>(buffer.size(), std::numeric_limits<int>::max()));
}

// At most the room's bytes, whole characters only, and a NUL after them when the text is
// shorter than the room.
void fill(std::span<char> buffer, const QByteArray& text)
{
    const QByteArrayView kept = zorbix::protocol::utf8Prefix(text, roomOf(buffer));
    const auto length = std::size_t(kept.size());
    std::copy_n(kept.data(), length, buffer.begin());
    if (length < buffer.size())
        buffer[length] = '\0';
}

} // namespace

// Ownership of the former backend passes to the caller; it is null when none was installed or
// created yet. Installing null makes the next backend() create the live one.
std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> replacement)
{
    return std::exchange(installedBackend(), std::move(replacement));
}

Backend& backend()
{
    auto& installed = installedBackend();
    // Created only when needed, so a program that installs its own backend first does not build a
    // live one.
    if (!installed)
        installed = std::make_unique<LiveBackend>();
    return *installed;
}

QByteArray homedir()
{
    // As in the other routines, the scope opens before the backend is touched, so it also covers
    // creating the backend, and it closes only after the result is made.
    Notifier::CallScope scope;
    return backend().homedir();
}

qint16 regapp(const char* tag, qint32 callbackHandle)
{
    Notifier::CallScope scope;
    return backend().regapp(textArgument(tag), callbackHandle);
}

qint16 connect(const char* connectionName)
{
    Notifier::CallScope scope;
    return backend().connect(textArgument(connectionName));
}

qint16 readpk(const char* name, qint32 zero)
{
    Notifier::CallScope scope;
    return backend().readpk(textArgument(name), zero);
}

QByteArray Sreadpkv(const char* name)
{
    Notifier::CallScope scope;
    return backend().Sreadpkv(textArgument(name));
}

qint16 Swrtdpk(const char* name, qint16 first, const char* data, qint16 second,
               std::span<char> reply)
{
    Notifier::CallScope scope;
    QByteArray answer;
    const qint16 result = backend().Swrtdpk(textArgument(name), first, textArgument(data), second,
                                            answer, roomOf(reply));
    // Filled whatever the result is: an empty answer still puts a NUL at the start of a non-empty
    // buffer, so the caller does not read stale text.
    fill(reply, answer);
    return result;
}

QByteArray namdpk()
{
    Notifier::CallScope scope;
    return backend().namdpk();
}

qint16 cbkrsp(qint16 first, std::span<char> buffer)
{
    Notifier::CallScope scope;
    QByteArray value;
    const qint16 result = backend().cbkrsp(first, value, roomOf(buffer));
    // The backend is told the room, but fill() cuts the value again, so the buffer's bound does
    // not depend on the backend.
    fill(buffer, value);
    return result;
}

void freeup()
{
    Notifier::CallScope scope;
    backend().freeup();
}

void unrapp()
{
    Notifier::CallScope scope;
    backend().unrapp();
}

qint16 dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record)
{
    Notifier::CallScope scope;
    return backend().dlgfont(ownerHandle, ownerValue, record);
}

QByteArray textOf(std::span<const char> buffer)
{
    // When there is no NUL, end is the end of the buffer and the whole room is returned.
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return QByteArray(buffer.data(), qsizetype(end - buffer.begin()));
}

} // namespace hostcli
