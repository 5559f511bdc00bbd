-- The trash (SQLite): deleted polls, kept for a while so that they can be restored. Created on first use next
-- to schema-sqlite.sql.

-- A trashed poll's own row, moved here from quorvex_polls; its other rows stay under its id.
CREATE TABLE IF NOT EXISTS quorvex_trash (
    poll_id INTEGER NOT NULL PRIMARY KEY,
    deleted_at INTEGER NOT NULL,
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
    voters INT UNSIGNED NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS trash_deleted ON quorvex_trash (deleted_at);
