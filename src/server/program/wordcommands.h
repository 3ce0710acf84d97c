// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host words: import, add, remove (retire), list, and stats, the hardest and the
// easiest words by what their rounds have taught. A running host sees the changes from its
// next start.
#pragma once

#include <QStringList>

namespace zorbix::server {

// arguments start with "words"; returns the exit code.
int wordsCommand(const QStringList& arguments);

} // namespace zorbix::server
