<?php
// Polls and their answers: checking what the program sends, storing it, and the list and fetch replies.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';
require_once QV_LIB_DIR . '/request.php';

// "¥" before, between and after the answers; one byte in Windows-1252, C2 A5 in UTF-8.
const QV_ANSWER_SEPARATOR = "\u{A5}";
const QV_MAX_ANSWERS = 100;

// Column => [wire key, where a backup holds it, kind], for the program's saves and the restore alike. Kinds:
// title:N (a text that must not be empty), text:N, int:MIN:MAX, flag ("Y" or "N"), url (empty or a web address).
// The order is the order of the checks: the first field found wrong is the one the reply names.
const QV_POLL_FIELDS = [
    'description' => ['poll_desc', ['description'], 'text:4000'],
    'title' => ['poll_title', ['title'], 'title:255'],
    'width' => ['poll_width', ['width'], 'int:1:1280'],
    'unit' => ['poll_unit', ['unit'], 'int:0:1'],
    'question' => ['poll_question', ['question'], 'text:1000'],
    'active' => ['poll_status', ['status'], 'flag'],
    'header_text' => ['poll_headertitle', ['header', 'text'], 'text:255'],
    'header_visible' => ['poll_headervisible', ['header', 'visible'], 'flag'],
    'header_url' => ['poll_headerurl', ['header', 'url'], 'url'],
    'header_img' => ['poll_headerimg', ['header', 'image'], 'url'],
    'footer_text' => ['poll_footertitle', ['footer', 'text'], 'text:255'],
    'footer_visible' => ['poll_footervisible', ['footer', 'visible'], 'flag'],
    'footer_url' => ['poll_footerurl', ['footer', 'url'], 'url'],
    'footer_img' => ['poll_footerimg', ['footer', 'image'], 'url'],
    'poll_type' => ['poll_type', ['type'], 'int:0:2'],
];

// The poll as the program sends it for a create or an update; throws QvInvalidField. $was: the poll it
// replaces (qv_poll_stored), whose texts a value the client was sent for them keeps.
function qv_poll_input(QvDb $db, array $f, ?array $was = null): array
{
    $poll = [];
    foreach (QV_POLL_FIELDS as $column => [$key, , $kind]) {
        $stored = $was[$column] ?? null;
        [$type, $a, $b] = explode(':', $kind) + [1 => '', 2 => ''];
        $poll[$column] = match ($type) {
            'title', 'text' => $column === 'description' ? qv_description_field($f, $key, (int)$a, $stored)
                : qv_text_field($f, $key, (int)$a, $type === 'title', $stored),
            'int' => qv_int_field($f, $key, (int)$a, (int)$b),
            'flag' => qv_flag_field($f, $key),
            'url' => qv_url_field($f, $key, $stored),
        };
    }
    $themeId = qv_parse_id(qv_field($f, 'theme_id'));
    if ($themeId === null || $db->value('SELECT theme_id FROM quorvex_themes WHERE theme_id = ?', [$themeId]) === null) {
        throw new QvInvalidField('theme_id');
    }
    $poll['theme_id'] = $themeId;
    $poll['answers'] = qv_answers_input(qv_field($f, 'pollanswers'), $was['answers'] ?? []);
    return $poll;
}

// Line breaks travel as "$$"; stray real ones count as breaks too.
function qv_description_field(array $f, string $key, int $max, ?string $stored): string
{
    $desc = str_replace(['$$', "\r\n", "\r"], ["\n", "\n", "\n"], qv_text_field($f, $key, $max));
    return qv_kept($desc, $stored);
}

// The separator, each answer, the separator: empty pieces are no answers. An answer keeps the stored one at
// its position as a text field keeps its stored text.
function qv_answers_input(string $raw, array $was): array
{
    $all = qv_wire_text($raw, 64000);
    if ($all === null) {
        throw new QvInvalidField('pollanswers');
    }
    $answers = [];
    foreach (explode(QV_ANSWER_SEPARATOR, $all) as $piece) {
        if ($piece === '') {
            continue;
        }
        if ((strlen($piece) > 255 && qv_length($piece) > 255) || count($answers) >= QV_MAX_ANSWERS) {
            throw new QvInvalidField('pollanswers');
        }
        $answers[] = qv_kept($piece, $was[count($answers)] ?? null);
    }
    return $answers;
}

// The texts of a poll as stored, in the keys of qv_poll_input; null when there is no such poll.
function qv_poll_stored(QvDb $db, int $pollId): ?array
{
    $p = $db->row('SELECT ' . implode(', ', qv_poll_columns()) . ' FROM quorvex_polls WHERE poll_id = ?', [$pollId]);
    if ($p !== null) {
        $p['answers'] = array_column($db->rows('SELECT text FROM quorvex_answers WHERE poll_id = ? ORDER BY position',
            [$pollId]), 'text');
    }
    return $p;
}

// A poll's own columns: its fields and its theme.
function qv_poll_columns(): array
{
    return [...array_keys(QV_POLL_FIELDS), 'theme_id'];
}

function qv_poll_values(array $poll): array
{
    return array_map(static fn(string $c) => $poll[$c], qv_poll_columns());
}

// "OK" or "EXIST RECORD".
function qv_poll_create(QvDb $db, array $poll): string
{
    return $db->transaction(static function (QvDb $db) use ($poll): string {
        if ($db->value('SELECT poll_id FROM quorvex_polls WHERE title = ? LIMIT 1', [$poll['title']]) !== null) {
            return 'EXIST RECORD';
        }
        qv_answers_insert($db, qv_poll_insert($db, qv_poll_values($poll)), $poll['answers']);
        return 'OK';
    }, true);
}

// Inside a serial transaction: a new poll row (the values of qv_poll_columns()) under an id never given before;
// the id. The database's counter gives it; should the counter ever have gone back (a server that forgets it
// on a restart) to the id of a poll in the trash, whose rows still wait under it, or past the last id there
// can be (an older restore kept one at the top), the row takes the next id above every poll there is
// instead. Where that too is past the last id, nothing is written: QvConfigError "POLL IDS USED UP".
function qv_poll_insert(QvDb $db, array $values): int
{
    $id = qv_counter_insert($db, static fn() => $db->insert('INSERT INTO quorvex_polls (' . implode(', ',
        qv_poll_columns()) . ')', 1, count(qv_poll_columns()), $values));
    if ($id !== null && $db->value('SELECT poll_id FROM quorvex_trash WHERE poll_id = ?', [$id]) === null) {
        return $id;
    }
    if ($id !== null) {
        $db->run('DELETE FROM quorvex_polls WHERE poll_id = ?' . $db->stillInTransaction(), [$id]);
    }
    $id = qv_poll_id_above_all($db);
    $db->insert('INSERT INTO quorvex_polls (poll_id, ' . implode(', ', qv_poll_columns()) . ')', 1,
        count(qv_poll_columns()) + 1, array_merge([$id], $values));
    return $id;
}

// "OK" or "DON'T EXIST RECORD". New answers drop the old ones with their votes and voters.
function qv_poll_update(QvDb $db, int $pollId, array $poll, bool $replaceAnswers): string
{
    return $db->transaction(static function (QvDb $db) use ($pollId, $poll, $replaceAnswers): string {
        $found = $db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?' . $db->forUpdate(), [$pollId]);
        if ($found === null) {
            return "DON'T EXIST RECORD";
        }
        $set = implode(', ', array_map(static fn(string $c) => $c . ' = ?', qv_poll_columns()));
        $values = qv_poll_values($poll);
        $values[] = $pollId;
        $db->run('UPDATE quorvex_polls SET ' . $set . ' WHERE poll_id = ?' . $db->stillInTransaction(), $values);
        if ($replaceAnswers) {
            qv_counts_delete($db, [$pollId]);
            $db->run('DELETE FROM quorvex_answers WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
            $db->run('DELETE FROM quorvex_voters WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
            $db->run('UPDATE quorvex_polls SET voters = 0 WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
            $db->run('DELETE FROM quorvex_daily WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
            qv_integrity_answers_replaced($db, $pollId);
            qv_codes_answers_replaced($db, $pollId);
            qv_answers_insert($db, $pollId, $poll['answers']);
        }
        return 'OK';
    });
}

function qv_answers_insert(QvDb $db, int $pollId, array $answers): void
{
    if (!$answers) {
        return;
    }
    $values = [];
    foreach (array_values($answers) as $i => $text) {
        array_push($values, $pollId, $i, $text, 0);
    }
    $db->insert('INSERT INTO quorvex_answers (poll_id, position, text, votes)', count($answers), 4, $values);
}

// "all", or ids joined by commas; unknown ids are skipped. The polls go to the trash with all they hold.
function qv_polls_delete(QvDb $db, string $list, int $now): void
{
    $ids = $list === 'all' ? null : qv_id_list($list, 'polldeleteids');
    $db->transaction(static fn(QvDb $db) => qv_trash_move($db, $ids, $now));
}

// Starts the listed description of a poll whose title or description this client cannot be sent as it is.
const QV_NEEDS_NEWER = '[Some text needs a newer Quorvex] ';

// Records of 4 values, each followed by "^", then "OK"; the description's line breaks as blanks.
function qv_poll_list_reply(QvDb $db): string
{
    $st = $db->run('SELECT poll_id, title, description, active FROM quorvex_polls ORDER BY poll_id');
    $reply = '';
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $desc = str_replace(["\r\n", "\r", "\n"], ' ', $r[2]);
        if (qv_wire_loses($r[1]) || qv_wire_loses($r[2])) {
            $desc = QV_NEEDS_NEWER . $desc;
        }
        $reply .= qv_record([$r[0], $r[1], $desc, $r[3]]);
    }
    return qv_to_wire($reply . 'OK');
}

// One record of 18 values then "^OK"; a poll that does not exist gives "OK" alone.
function qv_poll_fetch_reply(QvDb $db, int $pollId): string
{
    $p = $db->row('SELECT * FROM quorvex_polls WHERE poll_id = ?', [$pollId]);
    if ($p === null) {
        return 'OK';
    }
    $texts = array_column($db->rows('SELECT text FROM quorvex_answers WHERE poll_id = ? ORDER BY position',
        [$pollId]), 'text');
    // The separator before, between and after the answers (escaping leaves it as it is).
    $answers = QV_ANSWER_SEPARATOR . ($texts === [] ? '' : implode(QV_ANSWER_SEPARATOR, $texts) . QV_ANSWER_SEPARATOR);
    // The program's description lines end with CR LF.
    $values = [(string)$p['poll_id'], $p['title'], (string)$p['width'], (string)$p['unit'],
        str_replace("\n", "\r\n", $p['description']),
        $p['active'], $p['header_text'], $p['header_visible'], $p['header_url'], $p['header_img'], $p['footer_text'],
        $p['footer_visible'], $p['footer_url'], $p['footer_img'], (string)$p['poll_type'], $p['question'],
        (string)$p['theme_id'], $answers];
    return qv_to_wire(qv_record($values) . 'OK');
}
