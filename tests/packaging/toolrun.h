// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program to its end for the packaging tests, with a bound on the wait, and keeps
// what it printed.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ToolRun
{
    QString command;
    bool finished = false; // false when it could not start, crashed or ran out of time
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool succeeded() const { return finished && exitCode == 0; }
    // The command, how it ended and what it printed, for a failure message.
    QString report() const;
};

inline constexpr int ToolTimeoutMs = 120'000;

ToolRun runTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                int timeoutMs = ToolTimeoutMs);

// The text of a gzip-compressed file; empty when it cannot be read.
QByteArray gunzipped(const QString& path);
