// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/schema.h"

namespace zorbix::storage::schema {

namespace {

const Migration all[] = {
    // The dictionary, scores per player, and the network host's accounts (the embedded host
    // leaves that table empty).
    {1,
     {"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
      "CREATE TABLE scores (name TEXT PRIMARY KEY NOT NULL, points BIGINT NOT NULL)",
      "CREATE TABLE accounts (name TEXT PRIMARY KEY NOT NULL, hash TEXT NOT NULL,"
      " sysop INTEGER NOT NULL DEFAULT 0)"}},
    // The hashes of remembered logins. A host database of version 1 may have them already:
    // the host used to keep the table beside the schema.
    {2,
     {"CREATE TABLE IF NOT EXISTS host_tokens (hash TEXT PRIMARY KEY NOT NULL,"
      " account TEXT NOT NULL, last_used BIGINT NOT NULL)",
      "CREATE INDEX IF NOT EXISTS host_tokens_by_account ON host_tokens (account, last_used)"}},
    // The network host's bans: an account may not log in before lapses_at (seconds since
    // the epoch).
    {3, {"CREATE TABLE bans (account TEXT PRIMARY KEY NOT NULL, lapses_at BIGINT NOT NULL)"}},
    // The larger word list (answers that are never dealt), the words retired from dealing,
    // what each word's rounds have taught, and each player's best streak and fastest solve.
    {4,
     {"CREATE TABLE larger_words (word TEXT PRIMARY KEY NOT NULL)",
      "CREATE TABLE retired_words (word TEXT PRIMARY KEY NOT NULL)",
      "CREATE TABLE word_stats (word TEXT PRIMARY KEY NOT NULL, deals BIGINT NOT NULL,"
      " solved_before_hints BIGINT NOT NULL, solved_after_one_hint BIGINT NOT NULL,"
      " solved_after_two_hints BIGINT NOT NULL, solve_ms BIGINT NOT NULL,"
      " unsolved_run BIGINT NOT NULL)",
      "ALTER TABLE scores ADD COLUMN best_streak BIGINT NOT NULL DEFAULT 0",
      "ALTER TABLE scores ADD COLUMN fastest_ms BIGINT"}},
    // Each round played, by the host that ran it and its number there, so that a write tried
    // again after a lost connection (its commit may have gone through) never counts twice.
    // What the round taught and the totals stay in word_stats and scores; name is the
    // solver's, NULL for a round nobody solved.
    {5,
     {"CREATE TABLE ended_rounds (host TEXT NOT NULL, round BIGINT NOT NULL, word TEXT NOT NULL,"
      " name TEXT, points BIGINT NOT NULL, written BIGINT NOT NULL, PRIMARY KEY (host, round))"}},
    // Every word and score is of a language (its BCP-47 code), so that one database holds
    // games in several; what came before is English, and so is what names no language. A table whose key changes is made
    // anew and filled from the old one, in the old one's order. The larger list holds its
    // words in their match form, the form a guess is looked up in.
    {6,
     {"CREATE TABLE words_of_languages (language TEXT NOT NULL DEFAULT 'en', word TEXT NOT NULL, PRIMARY KEY (language, word))",
      "INSERT INTO words_of_languages (language, word) SELECT 'en', word FROM words",
      "DROP TABLE words",
      "ALTER TABLE words_of_languages RENAME TO words",
      "CREATE TABLE larger_words_of_languages (language TEXT NOT NULL DEFAULT 'en', word TEXT NOT NULL,"
      " PRIMARY KEY (language, word))",
      "INSERT INTO larger_words_of_languages (language, word) SELECT 'en', word FROM larger_words",
      "DROP TABLE larger_words",
      "ALTER TABLE larger_words_of_languages RENAME TO larger_words",
      "CREATE TABLE retired_words_of_languages (language TEXT NOT NULL DEFAULT 'en', word TEXT NOT NULL,"
      " PRIMARY KEY (language, word))",
      "INSERT INTO retired_words_of_languages (language, word) SELECT 'en', word FROM retired_words",
      "DROP TABLE retired_words",
      "ALTER TABLE retired_words_of_languages RENAME TO retired_words",
      "CREATE TABLE word_stats_of_languages (language TEXT NOT NULL DEFAULT 'en', word TEXT NOT NULL, deals BIGINT NOT NULL,"
      " solved_before_hints BIGINT NOT NULL, solved_after_one_hint BIGINT NOT NULL,"
      " solved_after_two_hints BIGINT NOT NULL, solve_ms BIGINT NOT NULL,"
      " unsolved_run BIGINT NOT NULL, PRIMARY KEY (language, word))",
      "INSERT INTO word_stats_of_languages SELECT 'en', word, deals, solved_before_hints, solved_after_one_hint,"
      " solved_after_two_hints, solve_ms, unsolved_run FROM word_stats",
      "DROP TABLE word_stats",
      "ALTER TABLE word_stats_of_languages RENAME TO word_stats",
      "CREATE TABLE scores_of_languages (language TEXT NOT NULL DEFAULT 'en', name TEXT NOT NULL, points BIGINT NOT NULL,"
      " best_streak BIGINT NOT NULL DEFAULT 0, fastest_ms BIGINT, PRIMARY KEY (language, name))",
      "INSERT INTO scores_of_languages SELECT 'en', name, points, best_streak, fastest_ms FROM scores",
      "DROP TABLE scores",
      "ALTER TABLE scores_of_languages RENAME TO scores",
      "ALTER TABLE ended_rounds ADD COLUMN language TEXT NOT NULL DEFAULT 'en'"}},
    // The hashes of the network host's session tokens, so that a login survives the host's
    // restart: ended is NULL while the connection it was issued to lasts (seconds since the
    // epoch, as issued).
    {7,
     {"CREATE TABLE session_tokens (hash TEXT PRIMARY KEY NOT NULL, account TEXT NOT NULL,"
      " issued BIGINT NOT NULL, ended BIGINT)",
      "CREATE INDEX session_tokens_by_account ON session_tokens (account)"}},
    // Each room keeps its own high scores, by its name, on every host that shares the
    // database; those before rooms are the default room's.
    {8,
     {"CREATE TABLE scores_of_rooms (language TEXT NOT NULL DEFAULT 'en', room TEXT NOT NULL DEFAULT 'main',"
      " name TEXT NOT NULL, points BIGINT NOT NULL, best_streak BIGINT NOT NULL DEFAULT 0, fastest_ms BIGINT,"
      " PRIMARY KEY (language, room, name))",
      "INSERT INTO scores_of_rooms SELECT language, 'main', name, points, best_streak, fastest_ms FROM scores",
      "DROP TABLE scores",
      "ALTER TABLE scores_of_rooms RENAME TO scores"}},
    // The rounds each player has won, for their statistics; those won before are not known.
    {9, {"ALTER TABLE scores ADD COLUMN solved BIGINT NOT NULL DEFAULT 0"}},
};

static_assert(std::size(all) == CurrentVersion);

} // namespace

std::span<const Migration> migrations()
{
    return all;
}

} // namespace zorbix::storage::schema
