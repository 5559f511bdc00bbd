-- Visitor languages (MariaDB 10.3+ / MySQL 8). Created on first use next to schema-mysql.sql; running both
-- files by hand does the same. The site's language and whether pages follow the visitor's browser live in
-- quorvex_meta ('language').

-- A poll shown in one language whatever the visitor's browser asks.
CREATE TABLE IF NOT EXISTS quorvex_poll_lang (
    poll_id INT UNSIGNED NOT NULL PRIMARY KEY,
    language VARCHAR(16) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin;

-- The owner's replacements of visitor texts, per language and catalogue key.
CREATE TABLE IF NOT EXISTS quorvex_texts (
    language VARCHAR(16) CHARACTER SET ascii COLLATE ascii_bin NOT NULL,
    text_key VARCHAR(64) CHARACTER SET ascii COLLATE ascii_bin NOT NULL,
    text_value TEXT NOT NULL,
    PRIMARY KEY (language, text_key)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
