// SPDX-License-Identifier: GPL-3.0-or-later
// The host's log on standard error: one line per event, whatever the message holds, each
// with its priority. When standard error is the journal (systemd says so in
// JOURNAL_STREAM) a line starts with journald's priority prefix (<3> error, <4> warning,
// <6> information) instead of the program's name.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zorbix::server::logline {

// Sends Qt's messages (qInfo, qWarning, ...) through write(), warnings and errors labelled.
void install();
void write(QtMsgType type, const QString& line);
// Whether standard error is the journal.
bool toJournal();

} // namespace zorbix::server::logline
