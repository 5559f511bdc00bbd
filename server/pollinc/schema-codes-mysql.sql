-- Voting codes of closed polls (MariaDB 10.3+ / MySQL 8). Created on first use next to schema-mysql.sql;
-- running both files by hand does the same.

-- One row per code of a poll: only a keyed hash of the code (the key is the voter key, never in the
-- database), whether it was used and whether the owner revoked it. No time and no answer: nothing here links
-- a code to the ballot it cast.
CREATE TABLE IF NOT EXISTS quorvex_codes (
    poll_id INT UNSIGNED NOT NULL,
    code_hash CHAR(32) NOT NULL,
    used TINYINT UNSIGNED NOT NULL DEFAULT 0,
    revoked TINYINT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, code_hash)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;
