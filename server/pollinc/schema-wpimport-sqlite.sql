-- Which WP-Polls poll became which poll (SQLite): per source database (always "" here), table prefix and
-- pollq_id, so that importing again adds nothing. Created on the first import.
CREATE TABLE IF NOT EXISTS quorvex_wp_polls (
    source_db TEXT NOT NULL,
    prefix TEXT NOT NULL,
    wp_id INTEGER NOT NULL,
    poll_id INTEGER NOT NULL,
    imported_at INTEGER NOT NULL,
    PRIMARY KEY (source_db, prefix, wp_id)
);
CREATE INDEX IF NOT EXISTS quorvex_wp_polls_wp ON quorvex_wp_polls (wp_id);
