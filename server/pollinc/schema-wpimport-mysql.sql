-- Which WP-Polls poll became which poll (MariaDB 10.3+ / MySQL 8): per source database, table prefix and
-- pollq_id, so that importing again adds nothing. Created on the first import.
CREATE TABLE IF NOT EXISTS quorvex_wp_polls (
    source_db VARCHAR(64) NOT NULL,
    prefix VARCHAR(64) NOT NULL,
    wp_id INT UNSIGNED NOT NULL,
    poll_id INT UNSIGNED NOT NULL,
    imported_at BIGINT NOT NULL,
    PRIMARY KEY (source_db, prefix, wp_id),
    KEY wp (wp_id)
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;
