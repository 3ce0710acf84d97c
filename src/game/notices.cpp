// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/notices.h"

#include <algorithm>

namespace zorbix::game::notices {

QByteArray seconds(qint64 ms)
{
    const qint64 tenths = (std::max<qint64>(ms, 0) + 50) / 100;
    return QByteArray::number(tenths / 10) + '.' + QByteArray::number(tenths % 10);
}

QByteArray solvedIn(const QByteArray& solver, qint64 ms, const QList<LaterSolver>& later)
{
    QByteArray told = solver + " solved it in " + seconds(ms) + " seconds";
    for (qsizetype i = 0; i < later.size(); ++i) {
        const bool lastOfSeveral = i > 0 && i + 1 == later.size();
        told += lastOfSeveral ? " and " : ", ";
        told += later[i].shout + ' ' + seconds(later[i].afterMs) + " seconds later";
    }
    return told + '.';
}

QByteArray inARow(const QByteArray& solver, int rounds)
{
    return solver + " has solved " + QByteArray::number(rounds) + " in a row.";
}

QByteArray streakEnded(const QByteArray& player, int rounds)
{
    return player + "'s streak ends at " + QByteArray::number(rounds) + " in a row.";
}

QByteArray pointsScored(qint64 points, qint64 fullPoints)
{
    const QByteArray scored = "You score " + QByteArray::number(points) + " points";
    if (points == fullPoints)
        return scored + '.';
    return scored + " (half of " + QByteArray::number(fullPoints) + ": a hint was shown).";
}

QByteArray pointsInTime(qint64 points, qsizetype rank, qint64 firstPoints)
{
    return "You score " + QByteArray::number(points) + (points == 1 ? " point" : " points") + " as the " +
           ordinal(rank) + " in time (the first scored " + QByteArray::number(firstPoints) + ").";
}

QByteArray ordinal(qsizetype rank)
{
    const qsizetype n = rank + 1;
    const qsizetype lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QByteArray::number(n) + suffix;
}

QByteArray tooLate(const QByteArray& solver)
{
    return "Too late: " + solver + " got it first.";
}

QByteArray wordRefused(Refusal refusal, const QByteArray& word, const Language& language)
{
    const Language::Fault fault = language.faultOf(word);
    if (refusal == Refusal::NotSysop)
        return QByteArrayLiteral("Only a sysop can add words.");
    const bool nameIt = fault != Language::Fault::NotLetters && !word.isEmpty();
    const QByteArray notAdded =
        (nameIt ? language.upper(word) : QByteArrayLiteral("The word")) + " was not added: ";
    switch (refusal) {
    case Refusal::NotAWord:
        return notAdded + language.reason(fault) + '.';
    case Refusal::InDictionary:
        return notAdded + "it is in the dictionary already.";
    case Refusal::NotSaved:
    case Refusal::NotSysop:
        break;
    }
    return notAdded + "it could not be saved.";
}

} // namespace zorbix::game::notices
