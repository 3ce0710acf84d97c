-- SPDX-License-Identifier: GPL-3.0-or-later
-- A zorbix-host database at schema 5 on PostgreSQL, dumped by pg_dump --inserts (its settings and
-- comments left out); tests/data/README.md says how it was made.

CREATE TABLE public.accounts (
    name text NOT NULL,
    hash text NOT NULL,
    sysop integer DEFAULT 0 NOT NULL
);

CREATE TABLE public.bans (
    account text NOT NULL,
    lapses_at bigint NOT NULL
);

CREATE TABLE public.ended_rounds (
    host text NOT NULL,
    round bigint NOT NULL,
    word text NOT NULL,
    name text,
    points bigint NOT NULL,
    written bigint NOT NULL
);

CREATE TABLE public.host_tokens (
    hash text NOT NULL,
    account text NOT NULL,
    last_used bigint NOT NULL
);

CREATE TABLE public.larger_words (
    word text NOT NULL
);

CREATE TABLE public.retired_words (
    word text NOT NULL
);

CREATE TABLE public.scores (
    name text NOT NULL,
    points bigint NOT NULL,
    best_streak bigint DEFAULT 0 NOT NULL,
    fastest_ms bigint
);

CREATE TABLE public.word_stats (
    word text NOT NULL,
    deals bigint NOT NULL,
    solved_before_hints bigint NOT NULL,
    solved_after_one_hint bigint NOT NULL,
    solved_after_two_hints bigint NOT NULL,
    solve_ms bigint NOT NULL,
    unsolved_run bigint NOT NULL
);

CREATE TABLE public.words (
    word text NOT NULL
);

CREATE TABLE public.zorbix_schema (
    version integer NOT NULL
);

INSERT INTO public.larger_words VALUES ('recital');
INSERT INTO public.larger_words VALUES ('article');

INSERT INTO public.retired_words VALUES ('melon');

INSERT INTO public.scores VALUES ('alice', 42, 2, 4200);

INSERT INTO public.word_stats VALUES ('lemon', 2, 0, 1, 0, 4200, 1);

INSERT INTO public.words VALUES ('lemon');
INSERT INTO public.words VALUES ('melon');

INSERT INTO public.zorbix_schema VALUES (5);

ALTER TABLE ONLY public.accounts
    ADD CONSTRAINT accounts_pkey PRIMARY KEY (name);

ALTER TABLE ONLY public.bans
    ADD CONSTRAINT bans_pkey PRIMARY KEY (account);

ALTER TABLE ONLY public.ended_rounds
    ADD CONSTRAINT ended_rounds_pkey PRIMARY KEY (host, round);

ALTER TABLE ONLY public.host_tokens
    ADD CONSTRAINT host_tokens_pkey PRIMARY KEY (hash);

ALTER TABLE ONLY public.larger_words
    ADD CONSTRAINT larger_words_pkey PRIMARY KEY (word);

ALTER TABLE ONLY public.retired_words
    ADD CONSTRAINT retired_words_pkey PRIMARY KEY (word);

ALTER TABLE ONLY public.scores
    ADD CONSTRAINT scores_pkey PRIMARY KEY (name);

ALTER TABLE ONLY public.word_stats
    ADD CONSTRAINT word_stats_pkey PRIMARY KEY (word);

ALTER TABLE ONLY public.words
    ADD CONSTRAINT words_pkey PRIMARY KEY (word);

CREATE INDEX host_tokens_by_account ON public.host_tokens USING btree (account, last_used);

