// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/linkproblem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QRegularExpression>

namespace hostcli {

// Joins reason and advice with a semicolon; without advice the reason stands alone.
QString LinkProblem::line() const
{
    return advice.isEmpty() ? reason : QStringLiteral("%1; %2").arg(reason, advice);
}

namespace {

// As the host writes it in the reason it closes with.
const QRegularExpression& banPattern()
{
    static const QRegularExpression ban(QStringLiteral("\\bbanned until (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC\\b"));
    return ban;
}

// "Saturday, 14 March 2026, 16:30 CET", in the player's language.
QString localMoment(const QDateTime& utc)
{
    const QDateTime local = utc.toLocalTime();
    const QLocale locale;
    return QStringLiteral("%1, %2 %3")
        .arg(locale.toString(local.date(), QLocale::LongFormat), locale.toString(local.time(), QLocale::ShortFormat),
             local.timeZoneAbbreviation());
}

} // namespace

std::optional<LinkProblem> banOf(QByteArrayView reason)
{
    const QRegularExpressionMatch match = banPattern().match(QString::fromUtf8(reason));
    if (!match.hasMatch())
        return std::nullopt;
    QDateTime lapses = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!lapses.isValid())
        return std::nullopt;
    lapses.setTimeZone(QTimeZone::utc());
    const QString until = localMoment(lapses);
    const bool putOut = reason.startsWith("kicked");
    return LinkProblem{putOut ? QCoreApplication::translate("hostcli", "the host's operator put you out of the game and banned your account "
                                               "until %1")
                                    .arg(until)
                              : QCoreApplication::translate("hostcli", "the host's operator has banned your account until %1").arg(until),
                       QCoreApplication::translate("hostcli", "come back after that, when you may log in again; ask the host's operator if "
                                      "you think it is a mistake"),
                       {}};
}

} // namespace hostcli
