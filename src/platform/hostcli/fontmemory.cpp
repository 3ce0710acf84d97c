// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/fontmemory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace hostcli {

namespace {

std::optional<FontMemory>& installedMemory()
{
    static std::optional<FontMemory> memory;
    return memory;
}

} // namespace

FontMemory::FontMemory(const QString& folder, QString profile)
    : m_path(QDir(folder).filePath(QStringLiteral("fonts.ini"))), m_profile(std::move(profile))
{
}

std::optional<FontRecord> FontMemory::recall(const QString& command) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(m_profile);
    const QByteArray bytes = QByteArray::fromHex(settings.value(command).toString().toLatin1());
    if (bytes.size() != FontRecord::Size)
        return std::nullopt;
    FontRecord record;
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
    return record;
}

QStringList FontMemory::commands() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(m_profile);
    QStringList kept = settings.childKeys();
    kept.removeIf([this](const QString& command) { return !recall(command); });
    kept.sort();
    return kept;
}

bool FontMemory::keep(const QString& command, const FontRecord& record, QString& error) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        error = QStringLiteral("cannot make %1").arg(QFileInfo(m_path).absolutePath());
        return false;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(m_profile);
    const QByteArray bytes(reinterpret_cast<const char*>(record.bytes.data()), FontRecord::Size);
    settings.setValue(command, QString::fromLatin1(bytes.toHex()));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("cannot write %1").arg(m_path);
        return false;
    }
    return true;
}

void setFontMemoryInUse(std::optional<FontMemory> memory)
{
    installedMemory() = std::move(memory);
}

const std::optional<FontMemory>& fontMemoryInUse()
{
    return installedMemory();
}

} // namespace hostcli
