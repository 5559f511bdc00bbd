-- Voting codes of closed polls (SQLite). Created on first use next to schema-sqlite.sql.

-- One row per code of a poll: only a keyed hash of the code, whether it was used and whether the owner revoked
-- it; no time and no answer.
CREATE TABLE IF NOT EXISTS quorvex_codes (
    poll_id INTEGER NOT NULL,
    code_hash TEXT NOT NULL,
    used INTEGER NOT NULL DEFAULT 0,
    revoked INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, code_hash)
) WITHOUT ROWID;
