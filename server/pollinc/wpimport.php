<?php
// Action 40: WP-Polls' polls with their votes become polls of this site (docs/wordpress.md), through the scripts'
// own database connection; and the mapping pollwp.php answers from.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/polls.php';
require_once QV_LIB_DIR . '/votes.php';

const QV_WP_VERSION = '1';
// A prefix or database name goes into SQL as an identifier: only these characters, quoted as well.
const QV_WP_IDENTIFIER = '/^[A-Za-z0-9_]{1,64}$/D';
// The columns each of WP-Polls' tables must have; the first is how the table is found.
const QV_WP_TABLES = [
    'pollsq' => ['pollq_id', 'pollq_question', 'pollq_timestamp', 'pollq_totalvotes', 'pollq_active', 'pollq_expiry',
        'pollq_multiple', 'pollq_totalvoters'],
    'pollsa' => ['polla_aid', 'polla_qid', 'polla_answers', 'polla_votes'],
    'pollsip' => ['pollip_id', 'pollip_qid', 'pollip_aid', 'pollip_ip', 'pollip_host', 'pollip_timestamp',
        'pollip_user', 'pollip_userid'],
];

// The import cannot start; $reply says why, and nothing was written.
final class QvWpRefused extends RuntimeException
{
    public function __construct(public readonly string $reply)
    {
        parent::__construct($reply);
    }
}

// Action 40: one record per WP-Polls poll, then "OK"; or a refusal.
function qv_wp_import_reply(QvDb $db, array $f, int $now): string
{
    $database = qv_field($f, 'wp_database');
    $prefix = qv_field($f, 'wp_prefix');
    $dry = qv_flag_field($f, 'dry_run') === 'Y';
    if (!preg_match(QV_WP_IDENTIFIER, $prefix)) {
        throw new QvInvalidField('wp_prefix');
    }
    // SQLite has one file: WP-Polls' tables, where they are, are in it.
    if ($database !== '' && (!$db->namesDatabases() || !preg_match(QV_WP_IDENTIFIER, $database))) {
        throw new QvInvalidField('wp_database');
    }
    try {
        $source = qv_wp_source($db, $database, $prefix);
        $reader = qv_wp_reader($db);
        try {
            qv_wp_probe($reader, $source);
            if ($dry) {
                return qv_to_wire(qv_wp_run($db, $reader, $source, $now, null) . 'OK');
            }
        } finally {
            qv_wp_reader_end($db, $reader);
        }
    } catch (QvWpRefused $e) {
        return $e->reply;
    }
    return qv_to_wire(qv_wp_import($db, $source, $now) . 'OK');
}

// Where the tables are: the key the mapping remembers and each table's quoted name.
function qv_wp_source(QvDb $db, string $database, string $prefix): array
{
    if (strlen($prefix) + strlen('pollsip') > 64) {
        throw new QvWpRefused('NOT FOUND');
    }
    $key = $database !== '' ? $database : $db->currentDatabase();
    $tables = [];
    foreach (array_keys(QV_WP_TABLES) as $name) {
        $tables[$name] = $db->quotedTable($key, $prefix . $name);
    }
    return ['db' => $key, 'prefix' => $prefix, 'tables' => $tables];
}

// The connection the source is read through, so that a million vote rows stream through while $db writes, and in
// one snapshot.
function qv_wp_reader(QvDb $db): QvDb
{
    return $db->streamingReader(qv_load_settings());
}

function qv_wp_reader_end(QvDb $db, QvDb $reader): void
{
    if ($reader !== $db) {
        try {
            $reader->pdo->exec('ROLLBACK');
        } catch (PDOException $ignored) {
            // The connection goes with the object.
        }
    }
}

// Refuses tables that are missing, not WP-Polls' or not readable by the scripts' user.
function qv_wp_probe(QvDb $reader, array $source): void
{
    foreach ($source['tables'] as $table) {
        qv_wp_probe_query($reader, $source, 'SELECT 1 FROM ' . $table . ' WHERE 1 = 0');
    }
    foreach ($source['tables'] as $name => $table) {
        qv_wp_probe_query($reader, $source, 'SELECT ' . implode(', ', QV_WP_TABLES[$name]) . ' FROM ' . $table
            . ' WHERE 1 = 0');
    }
}

function qv_wp_probe_query(QvDb $reader, array $source, string $sql): void
{
    try {
        $reader->rows($sql);
    } catch (PDOException $e) {
        $code = $e->errorInfo[1] ?? null;
        $message = $e->getMessage();
        if (in_array($code, [1146, 1049], true) || str_contains($message, 'no such table')) {
            throw new QvWpRefused('NOT FOUND');
        }
        if ($code === 1054 || str_contains($message, 'no such column')) {
            throw new QvWpRefused('NOT WP-POLLS');
        }
        // Table, column or database denied. MariaDB does not say whether a database it denies exists.
        if (in_array($code, [1142, 1143, 1044], true)) {
            throw new QvWpRefused('NO ACCESS "' . qv_wire_value(qv_wp_grant($reader, $source['db'])) . '"');
        }
        throw $e;
    }
}

// The GRANT the owner runs so that the scripts' user may read the source.
function qv_wp_grant(QvDb $reader, string $database): string
{
    $user = (string)$reader->value('SELECT CURRENT_USER()');
    $at = strrpos($user, '@');
    [$name, $host] = $at === false ? [$user, '%'] : [substr($user, 0, $at), substr($user, $at + 1)];
    $quote = static fn(string $v): string => "'" . str_replace(['\\', "'"], ['\\\\', "''"], $v) . "'";
    return 'GRANT SELECT ON `' . str_replace('`', '``', $database) . '`.* TO ' . $quote($name) . '@' . $quote($host)
        . ';';
}

function qv_wp_ready(QvDb $db): bool
{
    return $db->value("SELECT value FROM quorvex_meta WHERE name = 'wpimport'") === QV_WP_VERSION;
}

// Every WP-Polls poll of the source, all or none: the reply's records.
function qv_wp_import(QvDb $db, array $source, int $now): string
{
    if (!qv_wp_ready($db)) {
        $db->installSchemaPart('wpimport', 'wpimport', QV_WP_VERSION);
    }
    // A large site's votes take longer than a page; where the host allows, the import runs to its end.
    if (function_exists('set_time_limit')) {
        @set_time_limit(600);
    }
    // Its first use may write the key file, which no transaction may wait for.
    $secret = qv_voter_secret($db);
    return $db->transaction(static function (QvDb $db) use ($source, $now, $secret): string {
        $reader = qv_wp_reader($db);
        try {
            return qv_wp_run($db, $reader, $source, $now, $secret);
        } finally {
            qv_wp_reader_end($db, $reader);
        }
    }, true);
}

// Reads the source and, with the voter key ($secret), writes what is new; without it says what would be.
function qv_wp_run(QvDb $db, QvDb $reader, array $source, int $now, ?string $secret): string
{
    $write = $secret !== null;
    $polls = qv_wp_read_polls($reader, $source['tables']);
    $days = qv_wp_read_days($reader, $source['tables']['pollsip'], qv_site_zone());
    $known = qv_wp_ready($db) ? qv_wp_known($db, $source) : [];
    $taken = [];
    $new = [];
    $reply = '';
    foreach ($polls as $wpId => $p) {
        $pollDays = $days[$wpId] ?? [];
        $votes = array_sum(array_column($p['answers'], 'votes'));
        [$state, $pollId, $title, $note] = qv_wp_place($db, $p, $known[$wpId] ?? null, $taken);
        if ($state === 'new' && $write) {
            $pollId = qv_wp_insert($db, $source, $p, $title, $pollDays, $now);
            $new[$wpId] = $pollId;
        }
        $reply .= qv_quoted([$wpId, $state, $pollId ?? '', $title, count($p['answers']), $votes, $p['voters'],
            count($pollDays), $note]) . '^';
    }
    if ($new) {
        qv_wp_write_voters($db, $reader, $source['tables']['pollsip'], $new, $secret);
    }
    return $reply;
}

// What becomes of one poll: [state, poll id or null, title, note]. $known: the mapping's row for it.
function qv_wp_place(QvDb $db, array $p, ?array $known, array &$taken): array
{
    if ($known !== null) {
        return ['kept', $known['poll_id'], $known['title'],
            implode('; ', array_filter([$known['trashed'] ? 'in the trash' : '', $p['note']]))];
    }
    if ($p['skip'] !== '') {
        return ['skipped', null, $p['title'], $p['skip']];
    }
    $title = qv_wp_free_title($db, $p['title'], $p['wp_id'], $taken);
    $taken[$title] = true;
    return ['new', null, $title, $p['note']];
}

// The question as the title, or with " (WP-Polls N)" where a poll has it already.
function qv_wp_free_title(QvDb $db, string $title, int $wpId, array $taken): string
{
    for ($n = 1; ; ++$n) {
        $suffix = $n === 1 ? '' : ($n === 2 ? ' (WP-Polls ' . $wpId . ')' : ' (WP-Polls ' . $wpId . ', ' . ($n - 1) . ')');
        $candidate = qv_wp_cut($title, 255 - strlen($suffix)) . $suffix;
        if (!isset($taken[$candidate])
            && $db->value('SELECT poll_id FROM quorvex_polls WHERE title = ? LIMIT 1', [$candidate]) === null) {
            return $candidate;
        }
    }
}

// WP-Polls poll id => the poll it became, where that poll is still live or in the trash.
function qv_wp_known(QvDb $db, array $source): array
{
    $known = [];
    foreach ($db->rows('SELECT m.wp_id, m.poll_id, COALESCE(p.title, t.title) AS title, t.poll_id AS trashed'
        . ' FROM quorvex_wp_polls m LEFT JOIN quorvex_polls p ON p.poll_id = m.poll_id'
        . ' LEFT JOIN quorvex_trash t ON t.poll_id = m.poll_id'
        . ' WHERE m.source_db = ? AND m.prefix = ? AND (p.poll_id IS NOT NULL OR t.poll_id IS NOT NULL)',
        [$source['db'], $source['prefix']]) as $r) {
        $known[(int)$r['wp_id']] = ['poll_id' => (int)$r['poll_id'], 'title' => (string)$r['title'],
            'trashed' => $r['trashed'] !== null];
    }
    return $known;
}

// The source's polls in pollq_id order, as they become polls here, each with its answers in polla_aid order.
function qv_wp_read_polls(QvDb $reader, array $tables): array
{
    $now = time();
    $polls = [];
    $st = $reader->run('SELECT ' . implode(', ', QV_WP_TABLES['pollsq']) . ' FROM ' . $tables['pollsq']
        . ' ORDER BY pollq_id');
    while (($r = $st->fetch(PDO::FETCH_ASSOC)) !== false) {
        $polls[(int)$r['pollq_id']] = qv_wp_poll($r, $now);
    }
    $st = $reader->run('SELECT polla_qid, polla_aid, polla_answers, polla_votes FROM ' . $tables['pollsa']
        . ' ORDER BY polla_qid, polla_aid');
    while (($r = $st->fetch(PDO::FETCH_ASSOC)) !== false) {
        $qid = (int)$r['polla_qid'];
        if (isset($polls[$qid])) {
            $n = count($polls[$qid]['answers']) + 1;
            $text = qv_wp_text((string)$r['polla_answers'], 255);
            $polls[$qid]['answers'][] = ['text' => $text !== '' ? $text : 'Answer ' . $n,
                'votes' => max(0, (int)$r['polla_votes'])];
        }
    }
    foreach ($polls as &$p) {
        qv_wp_answer_checks($p);
    }
    return $polls;
}

// One row of {prefix}pollsq as a poll here: texts, status and schedule, voters; answers follow.
function qv_wp_poll(array $r, int $now): array
{
    $wpId = (int)$r['pollq_id'];
    $question = qv_wp_text((string)$r['pollq_question'], 1000);
    $start = preg_match('/^\s*([0-9]{1,12})\s*$/D', (string)$r['pollq_timestamp'], $m) ? (int)$m[1] : null;
    $expiry = (int)$r['pollq_expiry'] > 0 ? (int)$r['pollq_expiry'] : null;
    $state = (int)$r['pollq_active'];
    // Not yet started: it opens at its start, as WP-Polls' cron would open it. Past its expiry it is closed
    // by its closing time, cron or not.
    $opens = $start !== null && ($state === -1 || $start > $now) ? $start : null;
    if ($opens !== null && $expiry !== null && $expiry <= $opens) {
        $opens = null;
    }
    return [
        'wp_id' => $wpId,
        'title' => qv_wp_cut($question !== '' ? $question : 'WP-Polls poll ' . $wpId, 255),
        'question' => $question,
        'active' => $state === 0 ? 'N' : 'Y',
        'opens' => $opens,
        'closes' => $expiry,
        'multiple' => max(0, (int)$r['pollq_multiple']),
        'voters' => max(0, (int)$r['pollq_totalvoters']),
        'answers' => [],
        'skip' => $wpId < 1 || $wpId > 4294967295 ? 'not a poll id WP-Polls gives' : '',
        'note' => '',
    ];
}

// Check boxes for more than one answer (Quorvex has no maximum of its own), and the answer limit.
function qv_wp_answer_checks(array &$p): void
{
    $n = count($p['answers']);
    if ($n > QV_MAX_ANSWERS && $p['skip'] === '') {
        $p['skip'] = 'more than ' . QV_MAX_ANSWERS . ' answers: Quorvex takes at most ' . QV_MAX_ANSWERS;
    }
    if ($p['multiple'] >= 2 && $p['multiple'] < $n) {
        $p['note'] = 'at most ' . $p['multiple'] . ' answers per voter: Quorvex has no maximum, dropped';
    }
}

// What the visitor saw, as characters: tags removed, entities decoded, one line, at most $max characters.
function qv_wp_text(string $raw, int $max): string
{
    // Not UTF-8: a WordPress of old stored Windows-1252.
    if (preg_match('//u', $raw) !== 1) {
        $raw = strtr($raw, qv_cp1252_tables()['decode']);
    }
    $text = strip_tags((string)preg_replace('~<br\b[^>]*>|</?p\b[^>]*>~i', ' ', $raw));
    $text = html_entity_decode($text, ENT_QUOTES | ENT_HTML5, 'UTF-8');
    $text = trim((string)preg_replace('/[\x00-\x20\x7F]+/', ' ', $text));
    return qv_wp_cut(qv_nfc($text), $max);
}

function qv_wp_cut(string $text, int $max): string
{
    if (strlen($text) <= $max) {
        return $text;
    }
    preg_match('/^.{0,' . $max . '}/su', $text, $m);
    return rtrim($m[0]);
}

// Ballots per poll and day of the site: one per address and second, so that the rows of one multiple-answer
// ballot count once. The database counts them per quarter hour (the site's days are whole quarters of UTC), and
// the quarters become days as they stream, so that memory holds days, not quarters. WP-Polls poll id =>
// [day => ballots].
function qv_wp_read_days(QvDb $reader, string $table, DateTimeZone $zone): array
{
    $ballot = $reader->countDistinctPairs('pollip_ip', 'pollip_timestamp');
    $quarter = $reader->intDiv('pollip_timestamp', 900);
    $days = [];
    $dayOf = [];
    $st = $reader->run('SELECT pollip_qid, ' . $quarter . ' AS q, ' . $ballot . ' FROM ' . $table
        . ' WHERE pollip_timestamp > 0 GROUP BY pollip_qid, q');
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $q = (int)$r[1];
        $day = $dayOf[$q] ??= qv_day_key($q * 900, $zone);
        $days[(int)$r[0]][$day] = ($days[(int)$r[0]][$day] ?? 0) + (int)$r[2];
    }
    return $days;
}

// Inside the import's transaction: the poll, its answers with their votes, voters, schedule, days and mapping.
function qv_wp_insert(QvDb $db, array $source, array $p, string $title, array $days, int $now): int
{
    $poll = ['title' => $title, 'width' => 100, 'unit' => 1, 'description' => '', 'active' => $p['active'],
        'header_text' => '', 'header_visible' => 'N', 'header_url' => '', 'header_img' => '', 'footer_text' => '',
        'footer_visible' => 'N', 'footer_url' => '', 'footer_img' => '', 'poll_type' => $p['multiple'] >= 2 ? 2 : 0,
        'question' => $p['question'], 'theme_id' => 1];
    $pollId = qv_poll_insert($db, qv_poll_values($poll));
    $db->run('UPDATE quorvex_polls SET voters = ? WHERE poll_id = ?' . $db->stillInTransaction(),
        [$p['voters'], $pollId]);
    if ($p['answers']) {
        $values = [];
        foreach ($p['answers'] as $i => $a) {
            array_push($values, $pollId, $i, $a['text'], $a['votes']);
        }
        $db->insert('INSERT INTO quorvex_answers (poll_id, position, text, votes)', count($p['answers']), 4, $values);
    }
    if ($p['opens'] !== null || $p['closes'] !== null) {
        $db->insert('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results)', 1, 4,
            [$pollId, $p['opens'], $p['closes'], 'after']);
    }
    foreach (array_chunk($days, 200, true) as $chunk) {
        $values = [];
        foreach ($chunk as $day => $n) {
            array_push($values, $pollId, $day, 0, $n);
        }
        $db->insert('INSERT INTO quorvex_daily (poll_id, day, slot, votes)', count($chunk), 4, $values);
    }
    // A mapping left by a poll since erased gives way.
    $key = [$source['db'], $source['prefix'], $p['wp_id']];
    $db->run('DELETE FROM quorvex_wp_polls WHERE source_db = ? AND prefix = ? AND wp_id = ?'
        . $db->stillInTransaction(), $key);
    $db->insert('INSERT INTO quorvex_wp_polls (source_db, prefix, wp_id, poll_id, imported_at)', 1, 5,
        array_merge($key, [$pollId, $now]));
    return $pollId;
}

// Inside the import's transaction: a voter row keyed as a vote from that address would be, for every address
// that voted in a poll imported now ($new: WP-Polls poll id => poll id). The rows stream; one row per poll and
// network however often it voted. Rows without an IP address give no voter row.
function qv_wp_write_voters(QvDb $db, QvDb $reader, string $table, array $new, string $secret): void
{
    $perInsert = $db->rowsPerInsert(4);
    $head = $db->insertIgnoreInto() . ' quorvex_voters (poll_id, kind, voter, voted_at) VALUES ';
    $values = [];
    $rows = 0;
    $flush = static function () use ($db, $head, &$values, &$rows): void {
        if ($rows > 0) {
            $db->run($head . implode(', ', array_fill(0, $rows, '(?, ?, ?, ?)')), $values);
        }
        $values = [];
        $rows = 0;
    };
    $st = $reader->run('SELECT pollip_qid, pollip_ip, pollip_timestamp FROM ' . $table);
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $pollId = $new[(int)$r[0]] ?? null;
        $address = trim((string)$r[1]);
        if ($pollId === null || qv_address_bytes($address) === null) {
            continue;
        }
        array_push($values, $pollId, 'a', qv_address_voter($secret, $address), max(0, min(4294967295, (int)$r[2])));
        if (++$rows === $perInsert) {
            $flush();
        }
    }
    $flush();
}

// pollwp.php: the live poll WP-Polls' poll $wpId became, the latest import's where several sources had one.
function qv_wp_poll_for(QvDb $db, int $wpId): ?int
{
    if (!qv_wp_ready($db)) {
        return null;
    }
    $id = $db->value('SELECT m.poll_id FROM quorvex_wp_polls m JOIN quorvex_polls p ON p.poll_id = m.poll_id'
        . ' WHERE m.wp_id = ? ORDER BY m.imported_at DESC, m.poll_id DESC LIMIT 1', [$wpId]);
    return $id === null ? null : (int)$id;
}
