// SPDX-License-Identifier: GPL-3.0-or-later
// The words: the dictionary read from the store, a sysop's word checked, stored and dealt
// from then on, words other hosts stored, and the lists read again; a game stopped for want
// of words starts when some come.
#include "game/gamestate.h"

namespace zorbix::game {

// common is the store's common list, read already.
Dictionary Game::State::dictionaryOf(const Language& language, const QList<QByteArray>& common, Store& store)
{
    Dictionary dictionary(language);
    dictionary.reserve(common.size());
    for (const QByteArray& word : common)
        dictionary.addCommon(word);
    dictionary.setLarger(store.largerList());
    for (const QByteArray& word : store.retiredWords())
        dictionary.retire(word);
    return dictionary;
}

Change Game::State::addWord(PlayerId id, const QByteArray& typed)
{
    const Player* player = find(id);
    if (!player)
        return Change::None;
    const QByteArray word = language.normalized(typed);
    std::optional<notices::Refusal> why = refusal(*player, word);
    if (!why && !store.addWord(word))
        why = notices::Refusal::NotSaved;
    if (why) {
        tell(id, message::talking, notices.wordRefused(*why, word, language));
        return Change::None;
    }
    dictionary.addCommon(word);
    startWithNewWords();
    return Change::Made;
}

// Why the player's word cannot be added, before it is stored.
std::optional<notices::Refusal> Game::State::refusal(const Player& player,
                                                     const QByteArray& word) const
{
    if (!player.sysop)
        return notices::Refusal::NotSysop;
    if (!language.isWord(word))
        return notices::Refusal::NotAWord;
    if (dictionary.isDealt(word))
        return notices::Refusal::InDictionary;
    return std::nullopt;
}

void Game::State::addWords(const QList<QByteArray>& words)
{
    for (const QByteArray& word : words)
        dictionary.addCommon(word);
    startWithNewWords();
}

qsizetype Game::State::reloadWords()
{
    const QList<QByteArray> common = store.words();
    if (common.isEmpty())
        return 0;
    dictionary = dictionaryOf(language, common, store);
    startWithNewWords();
    return common.size();
}

void Game::State::startWithNewWords()
{
    if (phase == Phase::Stopped && !roster.isEmpty())
        startRound(clock.nowMs());
}

} // namespace zorbix::game
