-- Vote integrity (MariaDB 10.3+ / MySQL 8): work for stuffers, ballots per network, suspicious votes and
-- their discards. Created on first use next to schema-mysql.sql; running the files by hand does the same.

-- A poll without a row is "adaptive"; otherwise "off", "adaptive" or "always".
CREATE TABLE IF NOT EXISTS quorvex_integrity (
    poll_id INT UNSIGNED NOT NULL PRIMARY KEY,
    mode VARCHAR(8) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- Forms issued, ballots, suspicious votes and refusals per poll, network (block: a keyed hash of the network's block, never
-- an address) and five-minute window (Unix seconds / 300). The adaptive work reads the latest windows; the
-- owner's view sums them by hour and by network. Blocks "*0" to "*f" count the poll's ballots of all networks
-- again, in slots, so that reading the poll's pace takes a few rows and no vote waits on one row. A network's
-- own counts are spread over a few slots as well (reads sum them): people behind one address voting at once
-- on a cluster would otherwise all write one row, and the nodes' conflicts would turn votes away. A block's
-- ballots on forms without work alone go to its slot 0, so that a vote sees its exact place among them. Blocks
-- "w" and 7 hex digits are the wider blocks (IPv4 /16, IPv6 /32), counted as the blocks are.
CREATE TABLE IF NOT EXISTS quorvex_rates (
    poll_id INT UNSIGNED NOT NULL,
    win INT UNSIGNED NOT NULL,
    block CHAR(8) NOT NULL,
    slot TINYINT UNSIGNED NOT NULL DEFAULT 0,
    forms INT UNSIGNED NOT NULL DEFAULT 0,
    ballots INT UNSIGNED NOT NULL DEFAULT 0,
    suspicious INT UNSIGNED NOT NULL DEFAULT 0,
    refused INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, block, win, slot)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- Accepted votes kept apart (suspicious ones, and the ballots of a poll-wide surge, reason "surge"), with what
-- they added to the counts (the answer ids and the count slot) so that a discard takes out exactly that.
-- cast_at: the start of the hour it came in, never finer, so that it cannot be matched to a voter row. block and
-- wide: the labels of its network's block and wider block. discard_id: the discard that took it out, NULL
-- while counted.
CREATE TABLE IF NOT EXISTS quorvex_suspects (
    suspect_id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    poll_id INT UNSIGNED NOT NULL,
    cast_at BIGINT NOT NULL,
    block CHAR(8) NOT NULL,
    wide CHAR(8) NOT NULL DEFAULT '',
    reason VARCHAR(8) NOT NULL,
    slot TINYINT UNSIGNED NOT NULL,
    answers VARCHAR(1100) NOT NULL,
    discard_id INT UNSIGNED NULL,
    KEY suspects_poll (poll_id, discard_id),
    KEY suspects_discard (discard_id)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- The owner's discards. state: "active" or "undone". reasons, networks, answers, from_at, to_at: what it was
-- limited to ('' and NULL: not limited; reasons '' is the four suspicious ones), to_at the end of its last hour.
CREATE TABLE IF NOT EXISTS quorvex_discards (
    discard_id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    poll_id INT UNSIGNED NOT NULL,
    made_at BIGINT NOT NULL,
    votes INT UNSIGNED NOT NULL DEFAULT 0,
    state VARCHAR(6) NOT NULL DEFAULT 'active',
    reasons VARCHAR(40) NOT NULL DEFAULT '',
    networks VARCHAR(1800) NOT NULL DEFAULT '',
    answers VARCHAR(1100) NOT NULL DEFAULT '',
    from_at BIGINT NULL,
    to_at BIGINT NULL,
    KEY discards_poll (poll_id)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- Solved challenges, each taken once; rows go once their challenge has expired.
CREATE TABLE IF NOT EXISTS quorvex_work_used (
    work_id CHAR(32) NOT NULL PRIMARY KEY,
    expires_at BIGINT NOT NULL,
    KEY work_expiry (expires_at)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- Votes as they arrived, per answer and hour (Unix seconds / 3600), in slots as the rates are; discards do not
-- change them. No network in them: they stay as the poll's history, and go with the poll.
CREATE TABLE IF NOT EXISTS quorvex_answer_hours (
    poll_id INT UNSIGNED NOT NULL,
    hour INT UNSIGNED NOT NULL,
    answer_id INT UNSIGNED NOT NULL,
    slot TINYINT UNSIGNED NOT NULL DEFAULT 0,
    votes INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, hour, answer_id, slot)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;
