// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/passwordprompt.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zorbix::server {

namespace {

std::optional<QByteArray> readLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QByteArray::fromStdString(line);
}

// Ctrl-C while the echo is off would leave the terminal silent: the signal waits until
// the terminal is restored.
std::optional<QByteArray> askWithoutEcho(const QString& prompt)
{
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    sigaddset(&interrupts, SIGHUP);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &interrupts, &before);
    termios saved{};
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= tcflag_t(~ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::optional<QByteArray> line = readLine();
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return line;
}

} // namespace

std::optional<QByteArray> readNewPassword(const QString& account, QString* error)
{
    std::optional<QByteArray> password;
    if (isatty(STDIN_FILENO)) {
        password = askWithoutEcho(QStringLiteral("New password for %1: ").arg(account));
        const std::optional<QByteArray> again = password ? askWithoutEcho(QStringLiteral("Again: ")) : std::nullopt;
        if (password && password != again) {
            *error = QStringLiteral("the two passwords differ");
            return std::nullopt;
        }
    } else {
        password = readLine();
    }
    if (!password || password->isEmpty()) {
        *error = QStringLiteral("no password given");
        return std::nullopt;
    }
    return password;
}

} // namespace zorbix::server
