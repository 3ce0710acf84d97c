// SPDX-License-Identifier: GPL-3.0-or-later
// The token is as good as the password, so neither the folder nor the file is taken on
// trust: a link planted in the place of either is never followed, a folder of another user
// is not used, and one of the user's own that others may enter is closed to them first.
#include "hostcli/tokenfile.h"

#include "protocol/message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace hostcli {

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr mode_t OwnerOnlyFolder = 0700;
constexpr mode_t OthersBits = 0077;

// Host and user come from the profile: every byte that could make a path of them ('/',
// "..") or a second name for the same file is escaped, '_' included, as it joins the parts.
QString escapedPart(const QString& part)
{
    return QString::fromLatin1(part.toLower().toUtf8().toPercentEncoding({}, "_~"));
}

bool isToken(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > zorbix::protocol::MaxSecretLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uchar(c)); });
}

// A file descriptor closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(other.release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Opens the tokens folder, made first when missing and asked to, as a folder of this user
// that only this user may enter; false with a reason otherwise.
Descriptor openPrivateFolder(const QString& folder, bool make, QString& error)
{
    const QByteArray path = QFile::encodeName(folder);
    if (make && ::mkdir(path.constData(), OwnerOnlyFolder) != 0 && errno != EEXIST) {
        error = QStringLiteral("cannot make %1: %2").arg(folder, systemError());
        return Descriptor();
    }
    Descriptor opened(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened) {
        error = errno == ENOTDIR || errno == ELOOP
            ? QStringLiteral("cannot use %1: it is not a folder").arg(folder)
            : QStringLiteral("cannot open %1: %2").arg(folder, systemError());
        return Descriptor();
    }
    struct stat status = {};
    if (::fstat(opened.get(), &status) != 0 || status.st_uid != ::geteuid()) {
        error = QStringLiteral("cannot use %1: it belongs to another user").arg(folder);
        return Descriptor();
    }
    if ((status.st_mode & OthersBits) != 0 && ::fchmod(opened.get(), OwnerOnlyFolder) != 0) {
        error = QStringLiteral("cannot make %1 the user's alone: %2").arg(folder, systemError());
        return Descriptor();
    }
    return opened;
}

} // namespace

TokenFile::TokenFile(const QString& home, const QString& host, quint16 port, const QString& user)
    : m_path(QDir(home).filePath(QStringLiteral("tokens/%1_%2_%3")
                                     .arg(escapedPart(host), QString::number(port), escapedPart(user))))
{
}

std::optional<QByteArray> TokenFile::read() const
{
    QString unused;
    const Descriptor folder = openPrivateFolder(QFileInfo(m_path).absolutePath(), false, unused);
    if (!folder)
        return std::nullopt;
    // Not blocking on a FIFO either: only a plain file holds a token.
    Descriptor opened(::openat(folder.get(), QFile::encodeName(QFileInfo(m_path).fileName()).constData(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (!opened || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QFile file;
    if (!file.open(opened.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    const QByteArray token = file.read(zorbix::protocol::MaxSecretLength + 2).trimmed();
    if (!isToken(token))
        return std::nullopt;
    return token;
}

bool TokenFile::store(const QByteArray& token, QString& error) const
{
    if (!openPrivateFolder(QFileInfo(m_path).absolutePath(), true, error))
        return false;
    // QSaveFile writes through a link to its target; a link in the token's place goes.
    if (QFileInfo(m_path).isSymLink() && !QFile::remove(m_path)) {
        error = QStringLiteral("cannot remove the link %1").arg(m_path);
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    file.write(token + '\n');
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

void TokenFile::remove() const
{
    QFile::remove(m_path);
}

} // namespace hostcli
