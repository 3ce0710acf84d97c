// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the player chose in the library's font dialog, kept per connection profile and per
// command of the program's window that opened the dialog (the window's menu item), in
// <config folder>/fonts.ini, so that they come back at the next start. A record is kept as its
// 46 bytes in hex.
#pragma once

#include "hostcli/fontrecord.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hostcli {

class FontMemory
{
public:
    // folder is the player's configuration folder (configfolder.h), profile the connection name.
    FontMemory(const QString& folder, QString profile);

    QString path() const { return m_path; }

    std::optional<FontRecord> recall(const QString& command) const;
    // The commands with a font kept, in the order of their names.
    QStringList commands() const;
    // Kept in place of the command's font before; the folder is made when missing.
    bool keep(const QString& command, const FontRecord& record, QString& error) const;

private:
    QString m_path;
    QString m_profile;
};

// The memory of the connection the program made last (connect names it); none before.
void setFontMemoryInUse(std::optional<FontMemory> memory);
const std::optional<FontMemory>& fontMemoryInUse();

} // namespace hostcli
