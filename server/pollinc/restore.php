<?php
// Action 35: a backup document (or a piece of one) brought into this site, all of it in one transaction. Themes
// with the same content as one the site has map to it; poll ids are kept where no live poll holds them (for the
// site's own polls a trashed one moves to a new id; a copy from another site leaves the trash alone and takes a
// new id instead); counts come back as counts, never as voter rows.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/backup.php';
require_once QV_LIB_DIR . '/polls.php';

// The highest id a restore keeps: the counter goes on from a kept id, and must have ids left after it.
const QV_RESTORE_KEEP_MAX = QV_ID_MAX - 1000000;

// The document is not one this version reads, or names a theme that is nowhere; nothing was written.
final class QvBadBackup extends RuntimeException
{
}

function qv_restore_reply(QvDb $db, array $f, int $now): string
{
    $mode = qv_field($f, 'mode');
    if ($mode !== 'add' && $mode !== 'replace') {
        throw new QvInvalidField('mode');
    }
    $counts = qv_flag_field($f, 'counts') === 'Y';
    $json = qv_field($f, 'backup');
    $limit = qv_restore_over_memory($json);
    if ($limit !== null) {
        return qv_too_large($limit);
    }
    try {
        $doc = qv_restore_read($json, $counts);
        return $db->transaction(static fn(QvDb $db) => qv_restore_write($db, $doc, $mode === 'replace', $now), true);
    } catch (QvBadBackup $e) {
        throw new QvInvalidField('backup');
    }
}

// What decoding costs PHP's memory beyond the text, per JSON object, list, member and value (measured: an object
// of one member about 420 bytes, an empty list 24, a number 16), a little more than it is.
const QV_RESTORE_COST = ['{' => 384, '[' => 64, ':' => 48, ',' => 16];
// The memory a backup as the scripts write it takes per byte when decoded and checked, at most.
const QV_RESTORE_USUAL_COST = 16;

// Null when this request can decode the document; else the bytes of a usual backup it could (the limit). The
// shape is counted before decoding: a small text of tiny objects would take many times PHP's memory.
function qv_restore_over_memory(string $json): ?int
{
    $limit = qv_ini_bytes((string)ini_get('memory_limit'));
    if ($limit <= 0) {
        return null;
    }
    $cost = 2 * strlen($json);
    foreach (QV_RESTORE_COST as $char => $bytes) {
        $cost += substr_count($json, $char) * $bytes;
    }
    // Half of what is left: the checked polls are held beside the decoded document.
    $budget = intdiv(max(0, $limit - memory_get_usage()), 2);
    return $cost <= $budget ? null : intdiv($budget, QV_RESTORE_USUAL_COST);
}

// The document checked through: ['themes' => [...], 'polls' => [...]] in the columns of the tables; throws
// QvBadBackup. $counts: whether to keep the counts it holds.
function qv_restore_read(string $json, bool $counts): array
{
    try {
        $root = json_decode($json, true, 64, JSON_THROW_ON_ERROR);
    } catch (JsonException $e) {
        throw new QvBadBackup('not JSON: ' . $e->getMessage());
    }
    if (!is_array($root) || ($root['format'] ?? null) !== QV_BACKUP_FORMAT
        || ($root['version'] ?? null) !== QV_BACKUP_VERSION
        || !qv_is_list($root['themes'] ?? null) || !qv_is_list($root['polls'] ?? null)
        || !is_bool($root['counts'] ?? false)) {
        throw new QvBadBackup('not a backup of a known format and version');
    }
    $zone = qv_site_zone();
    if (is_string($root['time_zone'] ?? null) && $root['time_zone'] !== '') {
        try {
            $zone = new DateTimeZone($root['time_zone']);
        } catch (Exception $e) {
            throw new QvBadBackup('unknown time zone');
        }
    }
    $counts = $counts && $root['counts'] === true;
    $themes = [];
    foreach ($root['themes'] as $t) {
        $theme = qv_restore_theme($t);
        if (isset($themes[$theme['theme_id']])) {
            throw new QvBadBackup('a theme twice');
        }
        $themes[$theme['theme_id']] = $theme;
    }
    $polls = [];
    foreach ($root['polls'] as $p) {
        $polls[] = qv_restore_poll($p, $counts, $zone);
    }
    $identity = $root['site_id'] ?? null;
    if (($identity !== null && !is_string($identity)) || !is_string($root['site'] ?? '')) {
        throw new QvBadBackup('a site that is no text');
    }
    return ['themes' => $themes, 'polls' => $polls, 'site_id' => $identity, 'site' => $root['site'] ?? ''];
}

// Whether the document holds this site's own polls: it carries the site's identity, or, written by scripts from
// before identities, it names the address this request reached the site by.
function qv_restore_is_own(QvDb $db, array $doc): bool
{
    if ($doc['site_id'] !== null) {
        return $doc['site_id'] === qv_site_identity($db, false);
    }
    return $doc['site'] !== '' && $doc['site'] === qv_site_address();
}

function qv_is_list(mixed $v): bool
{
    return is_array($v) && array_is_list($v);
}

function qv_backup_id(mixed $v): int
{
    $id = is_int($v) ? qv_parse_id((string)$v) : qv_parse_id($v);
    if ($id === null) {
        throw new QvBadBackup('not an id');
    }
    return $id;
}

function qv_backup_text(mixed $v, int $max, bool $required = false): string
{
    $v = is_string($v) ? qv_nfc($v) : $v;
    // Bytes are never fewer than characters: most texts need no count.
    if (!is_string($v) || (strlen($v) > $max && qv_length($v) > $max) || ($required && $v === '')) {
        throw new QvBadBackup('not a text of at most ' . $max . ' characters');
    }
    return $v;
}

function qv_backup_int(mixed $v, int $min, int $max): int
{
    if (!is_int($v) || $v < $min || $v > $max) {
        throw new QvBadBackup('not a number from ' . $min . ' to ' . $max);
    }
    return $v;
}

function qv_backup_flag(mixed $v): string
{
    if ($v !== 'Y' && $v !== 'N') {
        throw new QvBadBackup('not Y or N');
    }
    return $v;
}

function qv_backup_url(mixed $v): string
{
    $url = qv_backup_text($v, 2048);
    if ($url !== '' && !qv_is_web_url($url)) {
        throw new QvBadBackup('not a web address');
    }
    return $url;
}

// A theme's columns with the same checks as a theme the program sends.
function qv_restore_theme(mixed $t): array
{
    if (!is_array($t)) {
        throw new QvBadBackup('a theme is no object');
    }
    $theme = ['theme_id' => qv_backup_id($t['id'] ?? null)];
    foreach (QV_THEME_FIELDS as [$column, $kind]) {
        $v = is_string($t[$column] ?? null) ? qv_nfc($t[$column]) : ($t[$column] ?? null);
        if ($kind === 'title') {
            $v = qv_backup_text($v, 100, true);
        } elseif (str_starts_with($kind, 'text:')) {
            $v = qv_backup_text($v, (int)substr($kind, 5));
        } elseif (str_starts_with($kind, 'int:')) {
            [, $min, $max] = explode(':', $kind);
            $v = qv_backup_int($v, (int)$min, (int)$max);
        } elseif (!is_string($v) || !($kind === 'color' ? qv_is_color($v) : qv_is_font($v))) {
            throw new QvBadBackup('not a ' . $kind);
        }
        $theme[$column] = $v;
    }
    return $theme;
}

// A poll's columns, answers, the parts' fields and (with $counts) counts, checked as the program's are.
function qv_restore_poll(mixed $p, bool $counts, DateTimeZone $zone): array
{
    if (!is_array($p) || !is_array($p['header'] ?? null) || !is_array($p['footer'] ?? null)
        || !qv_is_list($p['answers'] ?? null) || count($p['answers']) > QV_MAX_ANSWERS) {
        throw new QvBadBackup('a poll is malformed');
    }
    $poll = ['poll_id' => qv_backup_id($p['id'] ?? null)];
    foreach (QV_POLL_FIELDS as $column => [, $path, $kind]) {
        $v = count($path) === 1 ? $p[$path[0]] ?? null : $p[$path[0]][$path[1]] ?? null;
        [$type, $a, $b] = explode(':', $kind) + [1 => '', 2 => ''];
        $poll[$column] = match ($type) {
            'title', 'text' => qv_backup_text($v, (int)$a, $type === 'title'),
            'int' => qv_backup_int($v, (int)$a, (int)$b),
            'flag' => qv_backup_flag($v),
            'url' => qv_backup_url($v),
        };
    }
    $poll['theme_id'] = qv_backup_id($p['theme_id'] ?? null);
    $poll += qv_restore_part_fields('after theme', $p, $counts, $zone);
    $poll += qv_restore_part_fields('before answers', $p, $counts, $zone);
    $poll['answers'] = [];
    foreach ($p['answers'] as $a) {
        if (!is_array($a)) {
            throw new QvBadBackup('an answer is no object');
        }
        $poll['answers'][] = [qv_backup_text($a['text'] ?? null, 255),
            $counts ? qv_backup_int($a['votes'] ?? 0, 0, 4294967295) : 0];
    }
    $poll['voters'] = $counts ? qv_backup_int($p['voters'] ?? 0, 0, 4294967295) : 0;
    $poll += qv_restore_part_fields('after voters', $p, $counts, $zone);
    return $poll;
}

// The fields the parts check in one slot of a poll's record, merged in registry order.
function qv_restore_part_fields(string $slot, array $p, bool $counts, DateTimeZone $zone): array
{
    $fields = [];
    foreach (qv_part_hooks('check', $slot) as $hook) {
        $fields += $hook($p, $counts, $zone);
    }
    return $fields;
}

// Inside the serial transaction: the "theme" and "poll" records of the reply, then "OK".
function qv_restore_write(QvDb $db, array $doc, bool $replace, int $now): string
{
    if ($replace) {
        qv_trash_move($db, null, $now);
    }
    $reply = '';
    $themeMap = qv_restore_themes($db, $doc['themes']);
    foreach ($themeMap as $old => $new) {
        $reply .= qv_record(['theme', $old, $new]);
    }
    // A live poll's id is never taken. The site's own polls take their ids back from its trash, whose copies
    // move aside; a copy of another site's poll takes no id a poll of this site has in its trash.
    $held = [];
    $holders = qv_restore_is_own($db, $doc) ? ['quorvex_polls'] : ['quorvex_polls', 'quorvex_trash'];
    foreach (array_chunk(array_unique(array_column($doc['polls'], 'poll_id')), 500) as $chunk) {
        foreach ($holders as $table) {
            foreach ($db->rows('SELECT poll_id FROM ' . $table . ' WHERE poll_id IN ' . qv_in($chunk), $chunk) as $r) {
                $held[(int)$r['poll_id']] = true;
            }
        }
    }
    $siteThemes = [];
    $columns = array_merge(['poll_id'], qv_poll_columns(), ['voters']);
    $placed = [];
    foreach ($doc['polls'] as $poll) {
        $themeId = $themeMap[$poll['theme_id']] ?? null;
        if ($themeId === null) {
            // Not in the document: the site's theme of that id, where it has one.
            $siteThemes[$poll['theme_id']] ??= $db->value('SELECT theme_id FROM quorvex_themes WHERE theme_id = ?',
                [$poll['theme_id']]) !== null;
            if (!$siteThemes[$poll['theme_id']]) {
                throw new QvBadBackup('a poll\'s theme is nowhere');
            }
            $themeId = $poll['theme_id'];
        }
        $poll['theme_id'] = $themeId;
        $keep = !isset($held[$poll['poll_id']]) && $poll['poll_id'] <= QV_RESTORE_KEEP_MAX;
        $held[$poll['poll_id']] = true;
        $placed[] = [$poll['poll_id'], $poll, $keep];
    }
    // The kept ids first, so that the counter has passed them when the others get theirs.
    $kept = array_filter($placed, static fn(array $p) => $p[2]);
    foreach (array_chunk($kept, $db->rowsPerInsert(count($columns))) as $chunk) {
        $values = [];
        foreach ($chunk as [, $poll]) {
            array_push($values, ...array_map(static fn(string $c) => $poll[$c], $columns));
        }
        $db->insert('INSERT INTO quorvex_polls (' . implode(', ', $columns) . ')', count($chunk), count($columns),
            $values);
    }
    // Trashed polls holding kept ids step aside to new ones, still restorable from the trash.
    qv_trash_renumber($db, array_column($kept, 0));
    foreach ($placed as $i => [, $poll, $keep]) {
        if (!$keep) {
            $placed[$i][1]['poll_id'] = $id = qv_poll_insert($db, qv_poll_values($poll));
            if ($poll['voters'] > 0) {
                $db->run('UPDATE quorvex_polls SET voters = ? WHERE poll_id = ?' . $db->stillInTransaction(),
                    [$poll['voters'], $id]);
            }
        }
    }
    qv_restore_poll_rows($db, array_column($placed, 1));
    foreach ($placed as [$old, $poll]) {
        $reply .= qv_record(['poll', $old, $poll['poll_id']]);
    }
    return $reply . 'OK';
}

// Old theme id => the site's theme of the same content, or a new one with the next id.
function qv_restore_themes(QvDb $db, array $themes): array
{
    $columns = array_column(QV_THEME_FIELDS, 0);
    $content = static fn(array $t): string => json_encode(array_map(static fn(string $c) => (string)$t[$c], $columns),
        QV_JSON_FLAGS);
    $site = [];
    $st = $db->run('SELECT theme_id, ' . implode(', ', $columns) . ' FROM quorvex_themes ORDER BY theme_id');
    while (($t = $st->fetch()) !== false) {
        $site[$content($t)] ??= (int)$t['theme_id'];
    }
    $map = [];
    $next = null;
    foreach ($themes as $old => $theme) {
        $key = $content($theme);
        if (!isset($site[$key])) {
            $next ??= (int)$db->value('SELECT COALESCE(MAX(theme_id), 0) + 1 FROM quorvex_themes');
            $db->insert('INSERT INTO quorvex_themes (theme_id, ' . implode(', ', $columns) . ')', 1,
                count($columns) + 1, array_merge([$next], array_map(static fn(string $c) => $theme[$c], $columns)));
            $site[$key] = $next++;
        }
        $map[$old] = $site[$key];
    }
    return $map;
}

// Answers with their counts and the parts' rows of the placed polls, in batches.
function qv_restore_poll_rows(QvDb $db, array $polls): void
{
    $answers = 'INSERT INTO quorvex_answers (poll_id, position, text, votes)';
    $rows = [$answers => []];
    $writes = qv_part_hooks('write');
    foreach ($polls as $poll) {
        foreach ($poll['answers'] as $position => [$text, $votes]) {
            $rows[$answers][] = [$poll['poll_id'], $position, $text, $votes];
        }
        foreach ($writes as $write) {
            foreach ($write($poll) as $head => $list) {
                foreach ($list as $row) {
                    $rows[$head][] = $row;
                }
            }
        }
    }
    foreach ($rows as $head => $list) {
        foreach (array_chunk($list, $db->rowsPerInsert(count($list[0] ?? [1]))) as $chunk) {
            $db->insert($head, count($chunk), count($chunk[0]), array_merge(...$chunk));
        }
    }
}
