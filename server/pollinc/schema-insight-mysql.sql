-- Schedules, results visibility and votes per day (MariaDB 10.3+ / MySQL 8). Created on first use next to
-- schema-mysql.sql; running both files by hand does the same.

-- Times are Unix seconds; NULL means no limit. results: "after" (after voting), "always" or "never".
CREATE TABLE IF NOT EXISTS quorvex_schedules (
    poll_id INT UNSIGNED NOT NULL PRIMARY KEY,
    opens_at BIGINT NULL,
    closes_at BIGINT NULL,
    results VARCHAR(6) NOT NULL DEFAULT 'after'
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- Ballots per poll and day (YYYYMMDD in the site's time zone); a few slots per day keep concurrent votes
-- off one row, summed on read.
CREATE TABLE IF NOT EXISTS quorvex_daily (
    poll_id INT UNSIGNED NOT NULL,
    day INT UNSIGNED NOT NULL,
    slot TINYINT UNSIGNED NOT NULL,
    votes INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, day, slot)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;
