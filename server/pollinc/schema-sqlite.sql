-- Poll tables for SQLite 3.24+ (a "sqlite:PATH" host). The scripts create them on first use; running this file
-- by hand does the same. Text is UTF-8 and compares exactly.

CREATE TABLE IF NOT EXISTS quorvex_meta (
    name VARCHAR(32) NOT NULL PRIMARY KEY,
    value VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS quorvex_themes (
    theme_id INT UNSIGNED NOT NULL PRIMARY KEY,
    title VARCHAR(100) NOT NULL,
    border_width TINYINT UNSIGNED NOT NULL,
    border_color CHAR(7) NOT NULL,
    bg_color CHAR(7) NOT NULL,
    results_color CHAR(7) NOT NULL,
    button_text VARCHAR(50) NOT NULL,
    header_bg CHAR(7) NOT NULL,
    header_fore CHAR(7) NOT NULL,
    header_font VARCHAR(64) NOT NULL,
    header_size TINYINT UNSIGNED NOT NULL,
    footer_bg CHAR(7) NOT NULL,
    footer_fore CHAR(7) NOT NULL,
    footer_font VARCHAR(64) NOT NULL,
    footer_size TINYINT UNSIGNED NOT NULL,
    question_fore CHAR(7) NOT NULL,
    question_font VARCHAR(64) NOT NULL,
    question_size TINYINT UNSIGNED NOT NULL,
    answer_fore CHAR(7) NOT NULL,
    answer_font VARCHAR(64) NOT NULL,
    answer_size TINYINT UNSIGNED NOT NULL
);
CREATE INDEX IF NOT EXISTS quorvex_themes_title ON quorvex_themes (title);

CREATE TABLE IF NOT EXISTS quorvex_polls (
    poll_id INTEGER PRIMARY KEY AUTOINCREMENT,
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
CREATE INDEX IF NOT EXISTS quorvex_polls_title ON quorvex_polls (title);

CREATE TABLE IF NOT EXISTS quorvex_answers (
    answer_id INTEGER PRIMARY KEY AUTOINCREMENT,
    poll_id INT UNSIGNED NOT NULL,
    position SMALLINT UNSIGNED NOT NULL,
    text VARCHAR(255) NOT NULL,
    votes INT UNSIGNED NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS quorvex_answers_poll ON quorvex_answers (poll_id, position);

-- One row per poll and voter; kind 'c' is a cookie token, 'a' an address, both as salted hashes.
CREATE TABLE IF NOT EXISTS quorvex_voters (
    poll_id INT UNSIGNED NOT NULL,
    kind CHAR(1) NOT NULL,
    voter CHAR(32) NOT NULL,
    voted_at INT UNSIGNED NOT NULL,
    PRIMARY KEY (poll_id, kind, voter)
);

-- Votes since schema 2, spread over a few slots per answer; an answer's count is its own votes column
-- plus the sum of its slots.
CREATE TABLE IF NOT EXISTS quorvex_counts (
    poll_id INT UNSIGNED NOT NULL,
    answer_id INT UNSIGNED NOT NULL REFERENCES quorvex_answers (answer_id) ON DELETE CASCADE,
    slot TINYINT UNSIGNED NOT NULL,
    votes INT UNSIGNED NOT NULL DEFAULT 0,
    voters INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (poll_id, answer_id, slot)
);

-- Signatures of accepted action requests, kept while their time stamp is fresh, so none is used twice.
CREATE TABLE IF NOT EXISTS quorvex_authmacs (
    mac CHAR(64) NOT NULL PRIMARY KEY,
    stamp INT UNSIGNED NOT NULL
);
CREATE INDEX IF NOT EXISTS quorvex_authmacs_stamp ON quorvex_authmacs (stamp);

INSERT OR IGNORE INTO quorvex_themes VALUES
    (1, 'Classic Blue', 1, '#2B5797', '#FFFFFF', '#2B7CD3', 'Vote', '#2B5797', '#FFFFFF', 'Verdana', 12,
        '#EEF3FA', '#2B5797', 'Verdana', 9, '#1C2B3A', 'Verdana', 11, '#333333', 'Verdana', 10),
    (2, 'Forest Green', 2, '#2E7D32', '#F6FBF4', '#43A047', 'Vote', '#2E7D32', '#FFFFFF', 'Georgia', 13,
        '#E3F0E1', '#1B5E20', 'Georgia', 9, '#1B3A1D', 'Georgia', 12, '#2F3B2F', 'Georgia', 10),
    (3, 'Sunset Orange', 1, '#E65100', '#FFF8F0', '#FB8C00', 'Cast my vote', '#BF360C', '#FFFFFF', 'Trebuchet MS', 13,
        '#FFE0C2', '#8A3000', 'Trebuchet MS', 9, '#4E2600', 'Trebuchet MS', 11, '#5D4037', 'Trebuchet MS', 10),
    (4, 'Midnight', 1, '#3949AB', '#1E2235', '#7986CB', 'Vote', '#3949AB', '#FFFFFF', 'Tahoma', 12,
        '#151827', '#9FA8DA', 'Tahoma', 9, '#E8EAF6', 'Tahoma', 11, '#C5CAE9', 'Tahoma', 10),
    (5, 'Rose Garden', 2, '#AD1457', '#FFF5F8', '#D81B60', 'Vote', '#AD1457', '#FFFFFF', 'Georgia', 12,
        '#FCE4EC', '#880E4F', 'Georgia', 9, '#4A0E2B', 'Georgia', 11, '#5E3A48', 'Georgia', 10),
    (6, 'Minimal Grey', 1, '#BDBDBD', '#FFFFFF', '#616161', 'Submit', '#F5F5F5', '#212121', 'Arial', 12,
        '#F5F5F5', '#616161', 'Arial', 9, '#212121', 'Arial', 11, '#424242', 'Arial', 10);

INSERT OR IGNORE INTO quorvex_meta (name, value) VALUES ('lock', '');

-- A database these scripts set up lets only its own pages and the owner's list frame the polls; one that
-- already holds polls keeps letting any page do so until its owner chooses (no row).
INSERT OR IGNORE INTO quorvex_meta (name, value)
    SELECT 'framing', 'self' WHERE NOT EXISTS (SELECT 1 FROM quorvex_polls);

INSERT INTO quorvex_meta (name, value) VALUES ('schema', '2') ON CONFLICT (name) DO UPDATE SET value = excluded.value;
