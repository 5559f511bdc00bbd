-- Vote integrity (SQLite): work for stuffers, ballots per network, suspicious votes and their discards.
-- Created on first use next to schema-sqlite.sql.

CREATE TABLE IF NOT EXISTS quorvex_integrity (
    poll_id INTEGER NOT NULL PRIMARY KEY,
    mode TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS quorvex_rates (
    poll_id INTEGER NOT NULL,
    win INTEGER NOT NULL,
    block TEXT NOT NULL,
    slot INTEGER NOT NULL DEFAULT 0,
    forms INTEGER NOT NULL DEFAULT 0,
    ballots INTEGER NOT NULL DEFAULT 0,
    suspicious INTEGER NOT NULL DEFAULT 0,
    refused INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, block, win, slot)
);

CREATE TABLE IF NOT EXISTS quorvex_suspects (
    suspect_id INTEGER PRIMARY KEY AUTOINCREMENT,
    poll_id INTEGER NOT NULL,
    cast_at INTEGER NOT NULL,
    block TEXT NOT NULL,
    wide TEXT NOT NULL DEFAULT '',
    reason TEXT NOT NULL,
    slot INTEGER NOT NULL,
    answers TEXT NOT NULL,
    discard_id INTEGER NULL
);

CREATE INDEX IF NOT EXISTS suspects_poll ON quorvex_suspects (poll_id, discard_id);

CREATE INDEX IF NOT EXISTS suspects_discard ON quorvex_suspects (discard_id);

CREATE TABLE IF NOT EXISTS quorvex_discards (
    discard_id INTEGER PRIMARY KEY AUTOINCREMENT,
    poll_id INTEGER NOT NULL,
    made_at INTEGER NOT NULL,
    votes INTEGER NOT NULL DEFAULT 0,
    state TEXT NOT NULL DEFAULT 'active',
    reasons TEXT NOT NULL DEFAULT '',
    networks TEXT NOT NULL DEFAULT '',
    answers TEXT NOT NULL DEFAULT '',
    from_at INTEGER NULL,
    to_at INTEGER NULL
);

CREATE INDEX IF NOT EXISTS discards_poll ON quorvex_discards (poll_id);

CREATE TABLE IF NOT EXISTS quorvex_work_used (
    work_id TEXT NOT NULL PRIMARY KEY,
    expires_at INTEGER NOT NULL
);

CREATE INDEX IF NOT EXISTS work_expiry ON quorvex_work_used (expires_at);

CREATE TABLE IF NOT EXISTS quorvex_answer_hours (
    poll_id INTEGER NOT NULL,
    hour INTEGER NOT NULL,
    answer_id INTEGER NOT NULL,
    slot INTEGER NOT NULL DEFAULT 0,
    votes INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, hour, answer_id, slot)
);
