-- The trash (MariaDB 10.3+ / MySQL 8): deleted polls, kept for a while so that they can be restored. Created
-- on first use next to schema-mysql.sql; running the files by hand does the same.

-- A trashed poll's own row, moved here from quorvex_polls; its answers, counts, voters, days, schedule and
-- integrity rows stay where they are under its id, which no other poll ever gets. deleted_at: Unix seconds.
CREATE TABLE IF NOT EXISTS quorvex_trash (
    poll_id INT UNSIGNED NOT NULL PRIMARY KEY,
    deleted_at BIGINT NOT NULL,
    title VARCHAR(255) NOT NULL,
    width SMALLINT UNSIGNED NOT NULL,
    unit TINYINT UNSIGNED NOT NULL,
    description TEXT NOT NULL,
    active CHAR(1) NOT NULL,
    header_text VARCHAR(255) NOT NULL,
    header_visible CHAR(1) NOT NULL,
    header_url VARCHAR(2048) NOT NULL,
    header_img VARCHAR(2048) NOT NULL,
    footer_text VARCHAR(255) NOT NULL,
    footer_visible CHAR(1) NOT NULL,
    footer_url VARCHAR(2048) NOT NULL,
    footer_img VARCHAR(2048) NOT NULL,
    poll_type TINYINT UNSIGNED NOT NULL,
    question VARCHAR(1000) NOT NULL,
    theme_id INT UNSIGNED NOT NULL,
    voters INT UNSIGNED NOT NULL DEFAULT 0,
    KEY trash_deleted (deleted_at)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
