// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's word lists of each language the game has (game/language.h): the packages that
// ship them, the files the common list is cut from and those the larger list is made of,
// and the cut. None of them but English's is needed: a host or a player who installs a
// language's package can play in it.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace zorbix::storage {

struct DebianWordLists
{
    QByteArray language;
    QStringList packages;
    QStringList common; // the common list is their words of 4 to longestCommonWord letters
    QStringList larger;
    qsizetype longestCommonWord;

    // Whether the common list's files are there.
    bool isInstalled() const;
};

const QList<DebianWordLists>& debianWordLists();
// nullptr for a language Debian has no list of.
const DebianWordLists* debianWordListsOf(QByteArrayView language);

} // namespace zorbix::storage
