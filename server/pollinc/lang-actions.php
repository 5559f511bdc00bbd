<?php
// Actions 36 to 39: the visitor languages of the site. Their fields and replies are UTF-8, since language
// names and translations are not Western text; values are escaped as in every list reply.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// Longest replaced text, in characters.
const QV_TEXT_MAX = 500;

// A shipped tag from a field; $optional lets an empty or missing field through as ''.
function qv_lang_field(array $f, string $name, bool $optional = false): string
{
    $tag = $optional ? ($f[$name] ?? '') : qv_field($f, $name);
    if (($optional && $tag === '') || isset(qv_cldr()[$tag])) {
        return $tag;
    }
    throw new QvInvalidField($name);
}

// 36: the site's settings, the shipped languages, every text of one language and, for a poll, its language.
function qv_lang_reply(QvDb $db, array $f): string
{
    $tag = qv_lang_field($f, 'language', true);
    $pollId = ($f['poll_id'] ?? '') === '' ? null : qv_id_field($f, 'poll_id');
    $site = qv_lang_site_read($db);
    $pollLang = null;
    if ($pollId !== null) {
        $row = $db->row('SELECT p.poll_id, l.language FROM quorvex_polls p LEFT JOIN quorvex_poll_lang l'
            . ' ON l.poll_id = p.poll_id WHERE p.poll_id = ?', [$pollId]);
        if ($row === null) {
            return "DON'T EXIST RECORD";
        }
        $pollLang = (string)($row['language'] ?? '');
    }
    $tag = $tag !== '' ? $tag : (isset(qv_cldr()[$site['language']]) ? $site['language'] : QV_LANG_SOURCE);
    $reply = qv_quoted(['site', $site['language'], $site['negotiate'] ? 'Y' : 'N']) . '^';
    foreach (qv_cldr() as $code => $table) {
        $reply .= qv_quoted(['language', $code, $table['native'], $table['english'], $table['dir']]) . '^';
    }
    $overrides = qv_lang_overrides($db, $tag);
    $own = qv_catalogue($tag);
    foreach (qv_catalogue(QV_LANG_SOURCE) as $key => $english) {
        $text = $own[$key] ?? ($key === 'date_pattern' ? qv_cldr_date_pattern($tag) : $english);
        $reply .= qv_quoted(['text', $key, qv_lang_other($english), qv_lang_other($text), $overrides[$key] ?? ''])
            . '^';
    }
    if ($pollId !== null) {
        $reply .= qv_quoted(['poll', $pollId, $pollLang]) . '^';
    }
    return $reply . 'OK';
}

function qv_lang_other(string|array $text): string
{
    return is_array($text) ? (string)($text['other'] ?? reset($text)) : $text;
}

function qv_cldr_date_pattern(string $tag): string
{
    $t = qv_cldr_table($tag);
    return str_replace(['{1}', '{0}'], [$t['date'], $t['time']], $t['date_time']);
}

// 37: the site's language and whether pages follow the visitor's browser.
function qv_lang_site_update(QvDb $db, array $f): string
{
    $tag = qv_lang_field($f, 'language');
    $negotiate = qv_field($f, 'negotiate');
    if ($negotiate !== 'Y' && $negotiate !== 'N') {
        throw new QvInvalidField('negotiate');
    }
    $db->transaction(static fn(QvDb $db) => qv_lang_site_write($db, $tag, $negotiate === 'Y'), true);
    return 'OK';
}

// 38: the owner's text for one key in one language; empty goes back to the catalogue's.
function qv_lang_text_update(QvDb $db, array $f): string
{
    $tag = qv_lang_field($f, 'language');
    $key = qv_field($f, 'text_key');
    if (!array_key_exists($key, qv_catalogue(QV_LANG_SOURCE))) {
        throw new QvInvalidField('text_key');
    }
    $value = qv_field($f, 'text_value');
    if (!preg_match('//u', $value) || qv_length($value) > QV_TEXT_MAX) {
        throw new QvInvalidField('text_value');
    }
    $db->transaction(static function (QvDb $db) use ($tag, $key, $value): void {
        $db->run('DELETE FROM quorvex_texts WHERE language = ? AND text_key = ?' . $db->stillInTransaction(),
            [$tag, $key]);
        if ($value !== '') {
            $db->insert('INSERT INTO quorvex_texts (language, text_key, text_value)', 1, 3, [$tag, $key, $value]);
        }
        $site = qv_lang_site_read($db);
        qv_lang_site_write($db, $site['language'], $site['negotiate']);
    }, true);
    return 'OK';
}

// 39: the language a poll is shown in whatever the browser asks; empty: the site's choice.
function qv_lang_poll_update(QvDb $db, array $f): string
{
    $pollId = qv_id_field($f, 'poll_id');
    $tag = qv_lang_field($f, 'poll_language', true);
    if (!array_key_exists('poll_language', $f)) {
        throw new QvInvalidField('poll_language');
    }
    return $db->transaction(static function (QvDb $db) use ($pollId, $tag): string {
        if ($db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) === null) {
            return "DON'T EXIST RECORD";
        }
        $db->run('DELETE FROM quorvex_poll_lang WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
        if ($tag !== '') {
            $db->insert('INSERT INTO quorvex_poll_lang (poll_id, language)', 1, 2, [$pollId, $tag]);
        }
        return 'OK';
    });
}
