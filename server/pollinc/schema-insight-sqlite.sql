-- Schedules, results visibility and votes per day (SQLite). Created on first use next to schema-sqlite.sql.

-- Times are Unix seconds; NULL means no limit. results: "after" (after voting), "always" or "never".
CREATE TABLE IF NOT EXISTS quorvex_schedules (
    poll_id INTEGER NOT NULL PRIMARY KEY,
    opens_at INTEGER NULL,
    closes_at INTEGER NULL,
    results TEXT NOT NULL DEFAULT 'after'
);

-- Ballots per poll and day (YYYYMMDD in the site's time zone), in a few slots summed on read.
CREATE TABLE IF NOT EXISTS quorvex_daily (
    poll_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    votes INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, day, slot)
);
