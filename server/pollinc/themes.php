<?php
// Themes: the 21 values the program sends and lists, and their storage. Ids run 1, 2, 3 ... without gaps.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// Wire key => [column, kind]. Kinds: text:N, int:MIN:MAX, color, font.
const QV_THEME_FIELDS = [
    'theme_desc' => ['title', 'title'],
    'theme_pollborderwidth' => ['border_width', 'int:1:10'],
    'theme_pollbordercolor' => ['border_color', 'color'],
    'theme_pollbgcolor' => ['bg_color', 'color'],
    'theme_resultscolor' => ['results_color', 'color'],
    'theme_btntext' => ['button_text', 'text:50'],
    'theme_headerbgcolor' => ['header_bg', 'color'],
    'theme_headerforecolor' => ['header_fore', 'color'],
    'theme_headerfont' => ['header_font', 'font'],
    'theme_headerfontsize' => ['header_size', 'int:9:30'],
    'theme_footerbgcolor' => ['footer_bg', 'color'],
    'theme_footerforecolor' => ['footer_fore', 'color'],
    'theme_footerfont' => ['footer_font', 'font'],
    'theme_footerfontsize' => ['footer_size', 'int:9:30'],
    'theme_questforecolor' => ['question_fore', 'color'],
    'theme_questfont' => ['question_font', 'font'],
    'theme_questfontsize' => ['question_size', 'int:9:30'],
    'theme_answforecolor' => ['answer_fore', 'color'],
    'theme_answfont' => ['answer_font', 'font'],
    'theme_answfontsize' => ['answer_size', 'int:9:30'],
];

function qv_is_color(string $value): bool
{
    return (bool)preg_match('/^#[0-9A-Fa-f]{6}$/D', $value);
}

function qv_is_font(string $value): bool
{
    return (bool)preg_match("/^[\\p{L}\\p{N} _.\\-+&()']{1,64}$/Du", $value);
}

// Column => value of a theme as the program sends it; throws QvInvalidField. $was: the stored theme it replaces,
// whose texts a value the client was sent for them keeps.
function qv_theme_input(array $f, ?array $was = null): array
{
    $theme = [];
    foreach (QV_THEME_FIELDS as $key => [$column, $kind]) {
        $stored = isset($was[$column]) ? (string)$was[$column] : null;
        if ($kind === 'title') {
            $value = qv_text_field($f, $key, 100, true, $stored);
        } elseif (str_starts_with($kind, 'text:')) {
            $value = qv_text_field($f, $key, (int)substr($kind, 5), false, $stored);
        } elseif (str_starts_with($kind, 'int:')) {
            [, $min, $max] = explode(':', $kind);
            $value = qv_int_field($f, $key, (int)$min, (int)$max);
        } else {
            $value = qv_text_field($f, $key, 64, true, $stored);
            if (!($kind === 'color' ? qv_is_color($value) : qv_is_font($value))) {
                throw new QvInvalidField($key);
            }
        }
        $theme[$column] = $value;
    }
    return $theme;
}

// "OK" or "EXIST RECORD". The id is the next after the highest, taken while every other create waits.
function qv_theme_create(QvDb $db, array $theme): string
{
    return $db->transaction(static function (QvDb $db) use ($theme): string {
        if ($db->value('SELECT theme_id FROM quorvex_themes WHERE title = ? LIMIT 1', [$theme['title']]) !== null) {
            return 'EXIST RECORD';
        }
        $id = (int)$db->value('SELECT COALESCE(MAX(theme_id), 0) + 1 FROM quorvex_themes');
        $columns = array_keys($theme);
        $db->insert('INSERT INTO quorvex_themes (theme_id, ' . implode(', ', $columns) . ')', 1, count($columns) + 1,
            array_merge([$id], array_values($theme)));
        return 'OK';
    }, true);
}

// The stored theme's columns, or null.
function qv_theme_stored(QvDb $db, int $themeId): ?array
{
    return $db->row('SELECT * FROM quorvex_themes WHERE theme_id = ?', [$themeId]);
}

// "OK" or "DON'T EXIST RECORD".
function qv_theme_update(QvDb $db, int $themeId, array $theme): string
{
    return $db->transaction(static function (QvDb $db) use ($themeId, $theme): string {
        if ($db->value('SELECT theme_id FROM quorvex_themes WHERE theme_id = ?', [$themeId]) === null) {
            return "DON'T EXIST RECORD";
        }
        $set = implode(', ', array_map(static fn(string $c) => $c . ' = ?', array_keys($theme)));
        $db->run('UPDATE quorvex_themes SET ' . $set . ' WHERE theme_id = ?' . $db->stillInTransaction(),
            array_merge(array_values($theme), [$themeId]));
        return 'OK';
    });
}

// Records of 21 values in wire order, ascending by id, each followed by "^", then "OK".
function qv_theme_list_reply(QvDb $db): string
{
    $columns = array_merge(['theme_id'], array_column(QV_THEME_FIELDS, 0));
    $reply = '';
    foreach ($db->rows('SELECT ' . implode(', ', $columns) . ' FROM quorvex_themes ORDER BY theme_id') as $t) {
        $reply .= qv_record(array_map(static fn(string $c) => $t[$c], $columns));
    }
    return qv_to_wire($reply . 'OK');
}

// A theme's values for drawing a page, each checked again so nothing stored by other means reaches CSS.
function qv_theme_for_page(?array $t): array
{
    $fallback = [
        'border_width' => 1, 'border_color' => '#2B5797', 'bg_color' => '#FFFFFF', 'results_color' => '#2B7CD3',
        'button_text' => 'Vote', 'header_bg' => '#2B5797', 'header_fore' => '#FFFFFF', 'header_font' => 'Verdana',
        'header_size' => 12, 'footer_bg' => '#EEF3FA', 'footer_fore' => '#2B5797', 'footer_font' => 'Verdana',
        'footer_size' => 9, 'question_fore' => '#1C2B3A', 'question_font' => 'Verdana', 'question_size' => 11,
        'answer_fore' => '#333333', 'answer_font' => 'Verdana', 'answer_size' => 10,
    ];
    if ($t === null) {
        return $fallback;
    }
    $theme = [];
    foreach ($fallback as $key => $default) {
        $v = $t[$key] ?? $default;
        if (is_int($default)) {
            $v = (int)$v;
            [$min, $max] = $key === 'border_width' ? [0, 10] : [6, 40];
            $v = ($v < $min || $v > $max) ? $default : $v;
        } elseif (str_ends_with($key, '_bg') || str_ends_with($key, '_fore') || str_ends_with($key, '_color')) {
            $v = qv_is_color((string)$v) ? (string)$v : $default;
        } elseif (str_ends_with($key, '_font')) {
            $v = qv_is_font((string)$v) ? (string)$v : $default;
        } else {
            $v = (string)$v;
        }
        $theme[$key] = $v;
    }
    if (trim($theme['button_text']) === '') {
        $theme['button_text'] = 'Vote';
    }
    return $theme;
}
