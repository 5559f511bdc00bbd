-- Visitor languages (SQLite). Created on first use next to schema-sqlite.sql. The site's language and whether
-- pages follow the visitor's browser live in quorvex_meta ('language').

-- A poll shown in one language whatever the visitor's browser asks.
CREATE TABLE IF NOT EXISTS quorvex_poll_lang (
    poll_id INTEGER NOT NULL PRIMARY KEY,
    language TEXT NOT NULL
);

-- The owner's replacements of visitor texts, per language and catalogue key.
CREATE TABLE IF NOT EXISTS quorvex_texts (
    language TEXT NOT NULL,
    text_key TEXT NOT NULL,
    text_value TEXT NOT NULL,
    PRIMARY KEY (language, text_key)
);
