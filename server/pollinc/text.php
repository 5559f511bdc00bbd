<?php
// Text at the edges: Windows-1252 or UTF-8 on the wire, UTF-8 inside, HTML out.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// Characters of bytes 0x80..0x9F. Unassigned bytes keep their C1 code point, so every byte round-trips.
const QV_CP1252_HIGH = [
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
];

function qv_cp1252_tables(): array
{
    static $tables = null;
    if ($tables === null) {
        $decode = [];
        for ($b = 0x80; $b <= 0xFF; ++$b) {
            $cp = $b < 0xA0 ? QV_CP1252_HIGH[$b - 0x80] : $b;
            $decode[chr($b)] = qv_utf8_char($cp);
        }
        $tables = ['decode' => $decode, 'encode' => array_flip($decode)];
    }
    return $tables;
}

function qv_utf8_char(int $cp): string
{
    if ($cp < 0x80) {
        return chr($cp);
    }
    if ($cp < 0x800) {
        return chr(0xC0 | ($cp >> 6)) . chr(0x80 | ($cp & 0x3F));
    }
    return chr(0xE0 | ($cp >> 12)) . chr(0x80 | (($cp >> 6) & 0x3F)) . chr(0x80 | ($cp & 0x3F));
}

// The request's text encoding on the wire. Windows-1252 is the exchange every earlier program speaks; a request
// asks for UTF-8 by its action field ("5;charset=utf-8"). Decided here once per request, nowhere else.
const QV_WIRE_UTF8 = 'utf-8';
const QV_WIRE_ASK = ';charset=' . QV_WIRE_UTF8;
// Actions that speak UTF-8 whether asked or not (the visitors' languages).
const QV_UTF8_ACTIONS = ['36', '37', '38', '39'];
// The highest action number there is (40: the import from WP-Polls; 41-48: the owner's views of the votes,
// voting codes and the framing list).
const QV_LAST_ACTION = 48;

function qv_wire_utf8(?bool $set = null): bool
{
    static $utf8 = false;
    if ($set !== null) {
        $utf8 = $set;
    }
    return $utf8;
}

// The action number of an action field, with the request's encoding set; null for an ask on an action that has
// no texts to carry (20, the status) or that does not exist. A field without the ask goes to the dispatch as
// it is.
function qv_wire_action(string $field): ?string
{
    if (!str_ends_with($field, QV_WIRE_ASK)) {
        qv_wire_utf8(in_array($field, QV_UTF8_ACTIONS, true));
        return $field;
    }
    $number = substr($field, 0, -strlen(QV_WIRE_ASK));
    if (!preg_match('/^[1-9][0-9]?$/D', $number) || (int)$number > QV_LAST_ACTION || $number === '20') {
        return null;
    }
    // Asked for, every action's texts are UTF-8 (the visitors' languages' always are).
    qv_wire_utf8(true);
    return $number;
}

function qv_wire_charset(): string
{
    return qv_wire_utf8() ? QV_WIRE_UTF8 : 'windows-1252';
}

// Wire bytes of one text value to UTF-8; null when they are not valid UTF-8 in a UTF-8 request. Windows-1252
// is total: every byte has a character.
function qv_from_wire(string $bytes): ?string
{
    if (qv_wire_utf8()) {
        return preg_match('//u', $bytes) === 1 ? qv_nfc($bytes) : null;
    }
    if (!preg_match('/[\x80-\xFF]/', $bytes)) {
        return $bytes;
    }
    return strtr($bytes, qv_cp1252_tables()['decode']);
}

// A text value of at most $max characters from the wire; null when it is longer or not valid.
function qv_wire_text(string $raw, int $max): ?string
{
    if (strlen($raw) > $max * (qv_wire_utf8() ? 4 : 1)) {
        return null;
    }
    $text = qv_from_wire($raw);
    return $text !== null && (strlen($text) <= $max || qv_length($text) <= $max) ? $text : null;
}

// UTF-8 to wire bytes. Windows-1252 has no other way to send a character it lacks than "?".
function qv_to_wire(string $text): string
{
    return qv_wire_utf8() ? $text : qv_to_cp1252($text);
}

// What this request's client was sent for a stored text, as UTF-8: the text itself, or for a Windows-1252
// client the text with "?" where it lost characters.
function qv_wire_sent(string $text): string
{
    if (qv_wire_utf8() || !preg_match('/[\x80-\xFF]/', $text)) {
        return $text;
    }
    return strtr(qv_to_cp1252($text), qv_cp1252_tables()['decode']);
}

// Whether this request's client cannot be sent the text as it is.
function qv_wire_loses(string $text): bool
{
    return qv_wire_sent($text) !== $text;
}

function qv_to_cp1252(string $text): string
{
    if (!preg_match('/[\x80-\xFF]/', $text)) {
        return $text;
    }
    static $outside = null;
    if ($outside === null) {
        $allowed = '\x{00}-\x{7F}\x{A0}-\x{FF}';
        foreach (QV_CP1252_HIGH as $cp) {
            $allowed .= sprintf('\x{%04X}', $cp);
        }
        $outside = '/[^' . $allowed . ']/u';
    }
    $clean = preg_replace($outside, '?', $text);
    if ($clean === null) {
        // Not valid UTF-8: keep the ASCII, mark the rest.
        $clean = preg_replace('/[\x80-\xFF]/', '?', $text);
    }
    return strtr($clean, qv_cp1252_tables()['encode']);
}

// Text in normalisation form C where PHP has intl; without it text stays as it came (the program sends NFC).
function qv_nfc(string $text): string
{
    if (!class_exists('Normalizer', false) || !preg_match('/[\x80-\xFF]/', $text)) {
        return $text;
    }
    $nfc = Normalizer::normalize($text, Normalizer::FORM_C);
    return is_string($nfc) ? $nfc : $text;
}

// A value in a list or fetch reply; these six characters delimit replies, in this order.
function qv_wire_value(string $text): string
{
    static $from = ['&', '"', ',', '^', "\r", "\n"];
    static $to = ['&amp;', '&quot;', '&#44;', '&#94;', '&#13;', '&#10;'];
    return str_replace($from, $to, $text);
}

// Values of a reply record, each escaped and quoted, separated by commas.
function qv_quoted(array $values): string
{
    return '"' . implode('","', array_map(static fn($v) => qv_wire_value((string)$v), $values)) . '"';
}

// One record of a list reply: its values, then "^".
function qv_record(array $values): string
{
    return qv_quoted($values) . '^';
}

function qv_html(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

// Multi-line text for a page: escaped, line breaks kept.
function qv_html_lines(string $text): string
{
    return str_replace("\n", "<br>\n", qv_html($text));
}

// Links and images: absolute http and https addresses, and site-relative ones ("/images/logo.gif",
// "images/logo.gif"); never another scheme (javascript:, data: ...) or a control character.
function qv_is_web_url(string $url): bool
{
    if ($url === '' || strlen($url) > 2048 || preg_match('/[\x00-\x20\x7F"<>\\\\`]/', $url)) {
        return false;
    }
    if (!preg_match('~^[A-Za-z][A-Za-z0-9+.\-]*:~', $url) && !str_starts_with($url, '//')) {
        return true; // a path on this site: no scheme of its own to abuse
    }
    if (!preg_match('~^(https?:)?//[^/?#]+~i', $url)) {
        return false;
    }
    if (str_starts_with($url, '//')) {
        $url = 'https:' . $url;
    }
    $parts = parse_url($url);
    return is_array($parts) && isset($parts['host']) && $parts['host'] !== ''
        && in_array(strtolower($parts['scheme'] ?? ''), ['http', 'https'], true);
}

// Length in characters of UTF-8 text.
function qv_length(string $text): int
{
    return preg_match_all('/./su', $text);
}

// A CSS string literal; everything but plain letters, digits and blanks is escaped.
function qv_css_string(string $text): string
{
    $out = preg_replace_callback('/[^A-Za-z0-9 ]/u', static function (array $m): string {
        $cp = qv_code_point($m[0]);
        return sprintf('\\%X ', $cp);
    }, $text);
    return '"' . ($out ?? '') . '"';
}

function qv_code_point(string $char): int
{
    $bytes = array_values(unpack('C*', $char));
    $n = count($bytes);
    if ($n === 1) {
        return $bytes[0];
    }
    if ($n === 2) {
        return (($bytes[0] & 0x1F) << 6) | ($bytes[1] & 0x3F);
    }
    if ($n === 3) {
        return (($bytes[0] & 0x0F) << 12) | (($bytes[1] & 0x3F) << 6) | ($bytes[2] & 0x3F);
    }
    return (($bytes[0] & 0x07) << 18) | (($bytes[1] & 0x3F) << 12) | (($bytes[2] & 0x3F) << 6) | ($bytes[3] & 0x3F);
}
