<?php
// Beyond the poll records: schedules, results visibility, votes per day, and the action replies that
// read and set them.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';

const QV_INSIGHT_VERSION = '1';
const QV_RESULTS_MODES = ['after', 'always', 'never'];
const QV_LOCAL_FORMAT = 'Y-m-d H:i:s';

// Unix seconds as local text of the site ("" for none).
function qv_local_text(?int $time, ?DateTimeZone $zone = null): string
{
    if ($time === null) {
        return '';
    }
    return (new DateTimeImmutable('@' . $time))->setTimezone($zone ?? qv_site_zone())->format(QV_LOCAL_FORMAT);
}

// Local text of the site as Unix seconds: null for "", false for text that is no real date and time. A time
// that a clock change skips moves on by the time skipped (02:30 becomes 03:30).
function qv_parse_local(string $text, ?DateTimeZone $zone = null): int|false|null
{
    if ($text === '') {
        return null;
    }
    if (!preg_match('/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/D', $text)) {
        return false;
    }
    $t = DateTimeImmutable::createFromFormat('!' . QV_LOCAL_FORMAT, $text, $zone ?? qv_site_zone());
    $errors = DateTimeImmutable::getLastErrors();
    if ($t === false || ($errors !== false && ($errors['warning_count'] > 0 || $errors['error_count'] > 0))) {
        return false;
    }
    return $t->getTimestamp();
}

// "scheduled" before the opening, "closed" from the closing second on, else "open".
function qv_poll_phase(?int $opens, ?int $closes, int $now): string
{
    if ($opens !== null && $now < $opens) {
        return 'scheduled';
    }
    if ($closes !== null && $now >= $closes) {
        return 'closed';
    }
    return 'open';
}

// The day of a moment in the site's time zone, as YYYYMMDD.
function qv_day_key(int $time, ?DateTimeZone $zone = null): int
{
    return (int)(new DateTimeImmutable('@' . $time))->setTimezone($zone ?? qv_site_zone())->format('Ymd');
}

function qv_insight_ensure(QvDb $db): void
{
    try {
        $version = $db->value("SELECT value FROM quorvex_meta WHERE name = 'insight'");
    } catch (PDOException $e) {
        $version = null;
    }
    if ($version !== QV_INSIGHT_VERSION) {
        qv_insight_upgrade($db);
    }
}

// Idempotent: the tables where missing, then once, while other creates wait, the days of the votes that
// were cast before there was a daily count.
function qv_insight_upgrade(QvDb $db): void
{
    $db->runSqlFile($db->schemaFile('insight'));
    $db->transaction(static function (QvDb $db): void {
        if ($db->value("SELECT value FROM quorvex_meta WHERE name = 'insight'") === QV_INSIGHT_VERSION) {
            return;
        }
        $bucket = $db->intDiv('voted_at', 900);
        $counts = [];
        foreach ($db->rows('SELECT poll_id, kind, ' . $bucket . ' AS q, COUNT(*) AS n FROM quorvex_voters'
            . ' GROUP BY poll_id, kind, ' . $bucket) as $r) {
            $counts[(int)$r['poll_id']][$r['kind']][(int)$r['q']] = (int)$r['n'];
        }
        $zone = qv_site_zone();
        foreach ($counts as $pollId => $kinds) {
            // Each ballot left one row per kind; the address rows where there are any, else the cookie rows.
            $days = [];
            foreach ($kinds['a'] ?? $kinds['c'] ?? [] as $q => $n) {
                $day = qv_day_key($q * 900, $zone);
                $days[$day] = ($days[$day] ?? 0) + $n;
            }
            $db->run('DELETE FROM quorvex_daily WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
            foreach ($days as $day => $n) {
                $db->insert('INSERT INTO quorvex_daily (poll_id, day, slot, votes)', 1, 4, [$pollId, $day, 0, $n]);
            }
        }
        $db->run('DELETE FROM quorvex_meta WHERE name = ?' . $db->stillInTransaction(), ['insight']);
        $db->insert('INSERT INTO quorvex_meta (name, value)', 1, 2, ['insight', QV_INSIGHT_VERSION]);
    }, true);
}

// Ballots per day of the polls that $where ([SQL on poll_id, values]) picks, poll id => [YYYYMMDD => ballots],
// ascending: the days counted here before, and the poll-wide rows of the ballots per network and window that
// count them since (integrity.php).
function qv_daily_counts_where(QvDb $db, array $where, DateTimeZone $zone): array
{
    $days = [];
    $st = $db->run('SELECT poll_id, day, votes FROM quorvex_daily WHERE ' . $where[0], $where[1]);
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $days[$r[0]][$r[1]] = ($days[$r[0]][$r[1]] ?? 0) + (int)$r[2];
    }
    foreach ($db->rows('SELECT poll_id, win, SUM(ballots) AS n FROM quorvex_rates WHERE ' . $where[0]
        . " AND block BETWEEN '*0' AND '*f' GROUP BY poll_id, win", $where[1]) as $r) {
        $day = qv_day_key((int)$r['win'] * QV_RATE_WINDOW, $zone);
        $days[(int)$r['poll_id']][$day] = ($days[(int)$r['poll_id']][$day] ?? 0) + (int)$r['n'];
    }
    foreach ($days as &$d) {
        ksort($d);
    }
    return $days;
}

// One poll's ballots per day, day YYYYMMDD => count, ascending.
function qv_daily_counts(QvDb $db, int $pollId): array
{
    return qv_daily_counts_where($db, ['poll_id = ?', [$pollId]], qv_site_zone())[$pollId] ?? [];
}

// Schedule and visibility of a poll: opens_at, closes_at (Unix seconds or null), results.
function qv_schedule(QvDb $db, int $pollId): array
{
    return qv_schedule_of($db->row('SELECT opens_at, closes_at, results FROM quorvex_schedules WHERE poll_id = ?',
        [$pollId]));
}

// The same from the row's values read along with another query (null values, or none: no schedule).
function qv_schedule_of(?array $r): array
{
    return [
        'opens_at' => isset($r['opens_at']) ? (int)$r['opens_at'] : null,
        'closes_at' => isset($r['closes_at']) ? (int)$r['closes_at'] : null,
        'results' => in_array($r['results'] ?? '', QV_RESULTS_MODES, true) ? $r['results'] : 'after',
    ];
}

function qv_day_text(int $day): string
{
    return sprintf('%04d-%02d-%02d', intdiv($day, 10000), intdiv($day, 100) % 100, $day % 100);
}

// Action 21: the poll, its answers with counts, its ballots per day; "DON'T EXIST RECORD" for an unknown id.
function qv_results_reply(QvDb $db, int $pollId, int $now): string
{
    $p = $db->row('SELECT poll_id, title, question, poll_type, voters, active FROM quorvex_polls WHERE poll_id = ?',
        [$pollId]);
    if ($p === null) {
        return "DON'T EXIST RECORD";
    }
    $s = qv_schedule($db, $pollId);
    $answers = qv_poll_answers($db, $pollId);
    $voters = (int)$p['voters'] + array_sum(array_column($answers, 'voters'));
    $reply = qv_quoted(['poll', $p['poll_id'], $p['title'], $p['question'], $p['poll_type'], $voters,
        $p['active'], qv_local_text($s['opens_at']), qv_local_text($s['closes_at']), $s['results'],
        qv_poll_phase($s['opens_at'], $s['closes_at'], $now), qv_local_text($now), qv_site_zone()->getName()]) . '^';
    foreach ($answers as $position => $a) {
        $reply .= qv_quoted(['answer', $position, $a['text'], $a['votes']]) . '^';
    }
    foreach (qv_daily_counts($db, $pollId) as $day => $n) {
        $reply .= qv_record(['day', qv_day_text($day), $n]);
    }
    return qv_to_wire($reply . 'OK');
}

// Action 22: one record of the poll's schedule and visibility, then "^OK". Without a poll (a poll not yet
// created) the defaults, so that the program can show the site's time zone and clock.
function qv_schedule_reply(QvDb $db, ?int $pollId, int $now): string
{
    if ($pollId !== null && $db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) === null) {
        return "DON'T EXIST RECORD";
    }
    $s = $pollId === null ? ['opens_at' => null, 'closes_at' => null, 'results' => 'after'] : qv_schedule($db, $pollId);
    return qv_to_wire(qv_quoted([$pollId ?? '', qv_local_text($s['opens_at']), qv_local_text($s['closes_at']),
        $s['results'], qv_site_zone()->getName(), qv_local_text($now)]) . '^OK');
}

// Action 23: sets the schedule and visibility; "OK" or "DON'T EXIST RECORD".
function qv_schedule_update(QvDb $db, int $pollId, array $f): string
{
    $opens = qv_parse_local(qv_field($f, 'poll_opens'));
    if ($opens === false) {
        throw new QvInvalidField('poll_opens');
    }
    $closes = qv_parse_local(qv_field($f, 'poll_closes'));
    if ($closes === false || ($closes !== null && $opens !== null && $closes <= $opens)) {
        throw new QvInvalidField('poll_closes');
    }
    $results = qv_field($f, 'poll_results');
    if (!in_array($results, QV_RESULTS_MODES, true)) {
        throw new QvInvalidField('poll_results');
    }
    return $db->transaction(static function (QvDb $db) use ($pollId, $opens, $closes, $results): string {
        if ($db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) === null) {
            return "DON'T EXIST RECORD";
        }
        $db->run('DELETE FROM quorvex_schedules WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
        $db->insert('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results)', 1, 4,
            [$pollId, $opens, $closes, $results]);
        return 'OK';
    });
}

// Action 24: the phase of every poll with an opening or a closing time, then "OK".
function qv_phases_reply(QvDb $db, int $now): string
{
    $reply = '';
    foreach ($db->rows('SELECT s.poll_id, s.opens_at, s.closes_at FROM quorvex_schedules s JOIN quorvex_polls p'
        . ' ON p.poll_id = s.poll_id WHERE s.opens_at IS NOT NULL OR s.closes_at IS NOT NULL ORDER BY s.poll_id') as $r) {
        $phase = qv_poll_phase(isset($r['opens_at']) ? (int)$r['opens_at'] : null,
            isset($r['closes_at']) ? (int)$r['closes_at'] : null, $now);
        $reply .= qv_record([(int)$r['poll_id'], $phase]);
    }
    return $reply . 'OK';
}

// Action 25: one record per poll and answer (a poll without answers gives one with the answer values empty).
function qv_all_results_reply(QvDb $db): string
{
    $reply = '';
    foreach ($db->rows('SELECT poll_id, title, question, poll_type, voters FROM quorvex_polls ORDER BY poll_id') as $p) {
        $answers = qv_poll_answers($db, (int)$p['poll_id']);
        $voters = (int)$p['voters'] + array_sum(array_column($answers, 'voters'));
        $head = [$p['poll_id'], $p['title'], $p['question'], $p['poll_type'], $voters];
        if (!$answers) {
            $reply .= qv_quoted(array_merge($head, ['', '', ''])) . '^';
        }
        foreach ($answers as $position => $a) {
            $reply .= qv_quoted(array_merge($head, [$position, $a['text'], $a['votes']])) . '^';
        }
    }
    return qv_to_wire($reply . 'OK');
}

// A backup's "schedule" of each poll of a batch, in the site's time; many polls share their times, each is
// written out once.
function qv_insight_backup_schedule(QvDb $db, array $where, bool $withCounts, DateTimeZone $zone): Closure
{
    $schedules = qv_backup_rows($db, 'SELECT poll_id, opens_at, closes_at, results FROM quorvex_schedules', $where);
    $times = [];
    return static function (int $id) use ($schedules, $zone, &$times): array {
        $s = $schedules[$id][0] ?? null;
        return ['schedule' => [
            'opens' => isset($s['opens_at']) ? ($times[$s['opens_at']] ??= qv_local_text((int)$s['opens_at'], $zone))
                : '',
            'closes' => isset($s['closes_at'])
                ? ($times[$s['closes_at']] ??= qv_local_text((int)$s['closes_at'], $zone)) : '',
            'results' => in_array($s['results'] ?? '', QV_RESULTS_MODES, true) ? $s['results'] : 'after',
        ]];
    };
}

// A backup's ballots per day of each poll of a batch, with the counts only.
function qv_insight_backup_days(QvDb $db, array $where, bool $withCounts, DateTimeZone $zone): Closure
{
    if (!$withCounts) {
        return static fn(int $id): array => [];
    }
    $days = qv_daily_counts_where($db, $where, $zone);
    $dayTexts = [];
    return static function (int $id) use ($days, &$dayTexts): array {
        $list = [];
        foreach ($days[$id] ?? [] as $day => $n) {
            $list[] = ['day' => $dayTexts[$day] ??= qv_day_text($day), 'ballots' => $n];
        }
        return ['days' => $list];
    };
}

// A restored poll's schedule: [opens, closes (Unix seconds or null), results]; none is the default.
function qv_insight_check_schedule(array $p, bool $counts, DateTimeZone $zone): array
{
    $s = $p['schedule'] ?? ['opens' => '', 'closes' => '', 'results' => 'after'];
    $opens = is_array($s) && is_string($s['opens'] ?? null) ? qv_parse_local($s['opens'], $zone) : false;
    $closes = is_array($s) && is_string($s['closes'] ?? null) ? qv_parse_local($s['closes'], $zone) : false;
    if ($opens === false || $closes === false || ($opens !== null && $closes !== null && $closes <= $opens)
        || !in_array($s['results'] ?? null, QV_RESULTS_MODES, true)) {
        throw new QvBadBackup('a schedule is malformed');
    }
    return ['schedule' => [$opens, $closes, $s['results']]];
}

// A restored poll's ballots per day, YYYYMMDD => ballots, when the counts are kept.
function qv_insight_check_days(array $p, bool $counts, DateTimeZone $zone): array
{
    $days = [];
    if ($counts) {
        if (!qv_is_list($p['days'] ?? [])) {
            throw new QvBadBackup('days are no list');
        }
        foreach ($p['days'] ?? [] as $d) {
            if (!is_array($d) || !is_string($d['day'] ?? null)
                || !preg_match('/^(\d{4})-(\d\d)-(\d\d)$/D', $d['day'], $m)
                || !checkdate((int)$m[2], (int)$m[3], (int)$m[1])) {
                throw new QvBadBackup('not a day');
            }
            $key = (int)($m[1] . $m[2] . $m[3]);
            $days[$key] = ($days[$key] ?? 0) + qv_backup_int($d['ballots'] ?? null, 0, 4294967295);
        }
    }
    return ['days' => $days];
}

// A restored poll's rows: a schedule other than the default, and its days.
function qv_insight_restore_rows(array $poll): array
{
    $rows = [];
    [$opens, $closes, $results] = $poll['schedule'];
    if ($opens !== null || $closes !== null || $results !== 'after') {
        $rows['INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results)'][] = [$poll['poll_id'], $opens,
            $closes, $results];
    }
    foreach ($poll['days'] as $day => $n) {
        $rows['INSERT INTO quorvex_daily (poll_id, day, slot, votes)'][] = [$poll['poll_id'], $day, 0, $n];
    }
    return $rows;
}
