// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host words: import, add, remove (retire), list, and stats, the hardest and the
// easiest words by what their rounds have taught, each in the language of --language (the
// host's setting); and languages, what each language has. A running host sees the changes
// from its next start.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace zorbix::server {

// A common list needs this many words of each length class to deal from.
inline constexpr qsizetype FewestWordsOfALength = 100;

// Why these words are too few to deal from as a whole common list (a class of lengths with
// fewer than FewestWordsOfALength words); nothing when they will do.
std::optional<QString> tooFewToDealFrom(const QList<QByteArray>& words);

// arguments start with "words"; returns the exit code.
int wordsCommand(const QStringList& arguments);

} // namespace zorbix::server
