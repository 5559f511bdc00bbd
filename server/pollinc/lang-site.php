<?php
// Visitor languages kept in the database: the site's language, whether pages follow the visitor's browser,
// a language per poll and the owner's replacements of catalogue texts.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

const QV_LANG_VERSION = '1';

// Idempotent: the tables where missing, then the version.
function qv_lang_upgrade(QvDb $db): void
{
    $db->installSchemaPart('lang', 'languages', QV_LANG_VERSION);
}

// The meta row 'language' as the pages read it along with the poll: "TAG NEGOTIATE(Y/N) [TAG ...]", the
// tags after the first two being the languages that have replaced texts. No row: English, following browsers.
function qv_lang_site(?string $row): array
{
    $parts = $row === null || $row === '' ? [] : explode(' ', $row);
    return ['language' => $parts[0] ?? QV_LANG_SOURCE, 'negotiate' => ($parts[1] ?? 'Y') !== 'N',
        'replaced' => array_slice($parts, 2)];
}

function qv_lang_site_read(QvDb $db): array
{
    return qv_lang_site($db->value("SELECT value FROM quorvex_meta WHERE name = 'language'"));
}

// The owner's texts of one language, key => text (plural texts replace every form).
function qv_lang_overrides(QvDb $db, string $tag): array
{
    $texts = [];
    foreach ($db->rows('SELECT text_key, text_value FROM quorvex_texts WHERE language = ?', [$tag]) as $r) {
        $texts[$r['text_key']] = $r['text_value'];
    }
    return $texts;
}

// The language of a page for a poll ($pollLang: its own, null for the site's) or for the site alone.
function qv_lang_for_page(QvDb $db, array $site, ?string $pollLang = null): QvLang
{
    return qv_lang_choose($pollLang, $site['language'], $site['negotiate'],
        static fn(string $tag): array => in_array($tag, $site['replaced'], true) ? qv_lang_overrides($db, $tag) : []);
}

// Writes the meta row again from the settings and the languages that have replaced texts now.
function qv_lang_site_write(QvDb $db, string $language, bool $negotiate): void
{
    $replaced = array_column($db->rows('SELECT DISTINCT language FROM quorvex_texts ORDER BY language'), 'language');
    $value = implode(' ', array_merge([$language, $negotiate ? 'Y' : 'N'], $replaced));
    $db->run("DELETE FROM quorvex_meta WHERE name = 'language'" . $db->stillInTransaction());
    $db->insert('INSERT INTO quorvex_meta (name, value)', 1, 2, ['language', $value]);
}

// A backup's language of each poll of a batch, "" for the site's.
function qv_lang_backup_poll(QvDb $db, array $where, bool $withCounts, DateTimeZone $zone): Closure
{
    $languages = qv_backup_rows($db, 'SELECT poll_id, language FROM quorvex_poll_lang', $where);
    return static fn(int $id): array => ['language' => (string)($languages[$id][0]['language'] ?? '')];
}

// A language these scripts do not ship is dropped: the poll follows the site's, as a poll without one does.
function qv_lang_check_poll(array $p, bool $counts, DateTimeZone $zone): array
{
    $language = $p['language'] ?? '';
    if (!is_string($language)) {
        throw new QvBadBackup('a language is no text');
    }
    return ['language' => isset(qv_cldr()[$language]) ? $language : ''];
}

function qv_lang_restore_rows(array $poll): array
{
    return $poll['language'] === '' ? []
        : ['INSERT INTO quorvex_poll_lang (poll_id, language)' => [[$poll['poll_id'], $poll['language']]]];
}
