<?php
// The owner's side of vote integrity: what a poll's votes look like (action 26, and their spread, 43), its mode
// (27), and taking kept votes out of the counts (28, or limited after a preview: 41 and 42) and back in (29).
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';

const QV_BUSIEST_NETWORKS = 10;
// Rows of the rates that count one network block (8 hex digits), not the poll-wide slots nor the wider blocks.
const QV_BLOCK_ROWS = "block NOT LIKE '*%' AND block NOT LIKE 'w%'";
// What a discard takes unless told otherwise (action 28 always): the suspicious reasons, never "surge", which
// marks the ballots of a poll-wide surge that nothing else made suspicious.
const QV_DISCARD_REASONS = ['noform', 'forged', 'fast', 'burst'];
const QV_KEPT_REASONS = ['noform', 'forged', 'fast', 'burst', 'surge'];
// A limited discard names at most this many networks and answers (the columns that record them hold that much).
const QV_DISCARD_MAX_NETWORKS = 200;
const QV_DISCARD_MAX_ANSWERS = 100;
// The preview lists the networks that lose most; the spread report the busiest wider blocks.
const QV_PREVIEW_BLOCKS = 50;
const QV_PREVIEW_WIDE = 20;
const QV_SPREAD_WIDE = 20;
// Votes per hour per answer: the last week up to the poll's last vote unless asked for more (field "hours"), at
// most the 93 days the program draws; a refresh every half minute need not carry a season.
const QV_SPREAD_HOURS = 7 * 24;
const QV_SPREAD_HOURS_MAX = 93 * 24;

// Nothing to discard: the transaction ends without a discard.
final class QvNothingToDiscard extends RuntimeException
{
}

// The votes a limited discard would take out are no longer as many as its preview showed: nothing is taken.
final class QvDiscardChanged extends RuntimeException
{
}

function qv_poll_exists(QvDb $db, int $pollId): bool
{
    return $db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) !== null;
}

// Action 26.
function qv_integrity_reply(QvDb $db, int $pollId, int $now): string
{
    if (!qv_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $mode = $db->value('SELECT mode FROM quorvex_integrity WHERE poll_id = ?', [$pollId]);
    $zone = qv_site_zone();
    $hours = [];
    $totals = [0, 0, 0];
    foreach ($db->rows('SELECT win, SUM(ballots) AS b, SUM(suspicious) AS s, SUM(refused) AS r FROM quorvex_rates'
        . ' WHERE poll_id = ? AND ' . QV_BLOCK_ROWS . ' GROUP BY win ORDER BY win', [$pollId]) as $r) {
        $hour = substr(qv_local_text((int)$r['win'] * QV_RATE_WINDOW, $zone), 0, 13) . ':00:00';
        $counts = [(int)$r['b'], (int)$r['s'], (int)$r['r']];
        foreach ($counts as $i => $n) {
            $hours[$hour][$i] = ($hours[$hour][$i] ?? 0) + $n;
            $totals[$i] += $n;
        }
    }
    // Suspicious: counted and kept for a reason of its own (a surge's ballots are not); discarded: any taken out.
    $suspects = ['counted' => 0, 'discarded' => 0];
    // A surge's ballots are kept for review, not suspicious.
    foreach ($db->rows('SELECT discard_id IS NULL AS counted, COUNT(*) AS n FROM quorvex_suspects WHERE poll_id = ?'
        . " AND (discard_id IS NOT NULL OR reason <> 'surge') GROUP BY discard_id IS NULL", [$pollId]) as $r) {
        $suspects[(int)$r['counted'] === 1 ? 'counted' : 'discarded'] = (int)$r['n'];
    }
    $options = qv_load_options();
    // Answered by a front end without the site's key too, which then says so and is named below.
    try {
        [$place, $keyHere] = [qv_voter_key_place($db), 'Y'];
    } catch (QvVoterKeyMismatch $e) {
        qv_note_keyless($db, $e);
        [$place, $keyHere] = ['file', 'N'];
    }
    $reply = qv_quoted(['integrity', $pollId, in_array($mode, QV_INTEGRITY_MODES, true) ? $mode : 'adaptive',
        $totals[0], $suspects['counted'], $suspects['discarded'], $totals[2], $place,
        $options['voter_retention_days'], qv_local_text($now, $zone),
        $zone->getName(), $keyHere, qv_front_end_name()]) . '^';
    foreach ($hours as $hour => $n) {
        if ($n[0] > 0 || $n[2] > 0) {
            $reply .= qv_quoted(['hour', $hour, $n[0], $n[1], $n[2]]) . '^';
        }
    }
    foreach ($db->rows('SELECT block, SUM(ballots) AS b, SUM(suspicious) AS s FROM quorvex_rates WHERE poll_id = ?'
        . ' AND ' . QV_BLOCK_ROWS . ' GROUP BY block HAVING SUM(ballots) > 0 ORDER BY b DESC, block'
        . ' LIMIT ' . QV_BUSIEST_NETWORKS, [$pollId]) as $r) {
        $reply .= qv_quoted(['network', $r['block'], $r['b'], $r['s']]) . '^';
    }
    $reply .= qv_discard_records($db, $pollId, $zone);
    foreach (qv_keyless_front_ends($db, $keyHere === 'Y', $now) as [$front, $time]) {
        $reply .= qv_quoted(['keyless', $front, qv_local_text($time, $zone)]) . '^';
    }
    return qv_to_wire($reply . 'OK');
}

// Action 27.
function qv_integrity_update(QvDb $db, int $pollId, string $mode): string
{
    if (!in_array($mode, QV_INTEGRITY_MODES, true)) {
        throw new QvInvalidField('poll_integrity');
    }
    return $db->transaction(static function (QvDb $db) use ($pollId, $mode): string {
        if (!qv_poll_exists($db, $pollId)) {
            return "DON'T EXIST RECORD";
        }
        $db->run('DELETE FROM quorvex_integrity WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
        $db->insert('INSERT INTO quorvex_integrity (poll_id, mode)', 1, 2, [$pollId, $mode]);
        return 'OK';
    });
}

// Action 28: one discard of every suspicious vote still counted, recorded.
function qv_discard_suspects(QvDb $db, int $pollId, int $now): string
{
    return qv_discard_reply($db, $pollId, qv_discard_filters([]), ['votes' => null, 'upto' => null], $now);
}

// Actions 28 and 42: takes the kept votes that match the filters out of the counts as one recorded discard;
// each loses exactly what it added (its answers in its slot, the voter on its first answer). $shown: what the
// preview showed (qv_discard_shown()): only kept votes up to its last id are taken, so that votes arriving since
// stay for the next preview; when not as many as it showed match, nothing is taken ("CHANGED").
function qv_discard_reply(QvDb $db, int $pollId, array $filters, array $shown, int $now): string
{
    $filters['upto'] = $shown['upto'];
    try {
        return $db->transaction(static function (QvDb $db) use ($pollId, $filters, $shown, $now): string {
            if (!qv_poll_exists($db, $pollId)) {
                return "DON'T EXIST RECORD";
            }
            $db->insert('INSERT INTO quorvex_discards (poll_id, made_at, votes, state, reasons, networks, answers,'
                . ' from_at, to_at)', 1, 9, [$pollId, $now, 0, 'active', implode(',', $filters['reasons']),
                implode(',', $filters['networks']), implode(',', $filters['answers']), $filters['from'],
                $filters['end']]);
            $discardId = (int)$db->pdo->lastInsertId();
            [$where, $values] = qv_discard_where($db, $pollId, $filters);
            $taken = $db->run('UPDATE quorvex_suspects SET discard_id = ? WHERE ' . $where . $db->stillInTransaction(),
                array_merge([$discardId], $values))->rowCount();
            if ($shown['votes'] !== null && $taken !== $shown['votes']) {
                throw new QvDiscardChanged();
            }
            if ($taken === 0) {
                throw new QvNothingToDiscard();
            }
            $votes = qv_discard_apply($db, $pollId, $discardId, -1);
            $db->run('UPDATE quorvex_discards SET votes = ? WHERE discard_id = ?' . $db->stillInTransaction(),
                [$votes, $discardId]);
            return qv_to_wire(qv_quoted([$discardId, $votes]) . '^OK');
        });
    } catch (QvNothingToDiscard $e) {
        return '"","0"^OK';
    } catch (QvDiscardChanged $e) {
        return 'CHANGED';
    }
}

// The optional "votes" and "upto" of a limited discard: how many votes its preview showed, and the last id of them.
function qv_discard_shown(array $f): array
{
    $shown = [];
    foreach (['votes', 'upto'] as $name) {
        $text = $f[$name] ?? '';
        if ($text !== '' && !preg_match('/^(0|[1-9][0-9]{0,18})$/D', $text)) {
            throw new QvInvalidField($name);
        }
        $shown[$name] = $text === '' ? null : (int)$text;
    }
    return $shown;
}

// The filters of a discard from the request's optional fields "reasons", "networks", "answers", "from" and "to"
// (the site's local hours, "YYYY-MM-DD HH:00:00", both included). from and end: Unix seconds, end the first second
// after the last hour; null when not limited.
function qv_discard_filters(array $f): array
{
    $list = static function (string $name, int $max, string $pattern) use ($f): array {
        $text = $f[$name] ?? '';
        $items = $text === '' ? [] : explode(',', $text);
        foreach ($items as $item) {
            if (!preg_match($pattern, $item)) {
                throw new QvInvalidField($name);
            }
        }
        $items = array_values(array_unique($items));
        if (count($items) > $max) {
            throw new QvInvalidField($name);
        }
        return $items;
    };
    $reasons = $list('reasons', count(QV_KEPT_REASONS), '/^(' . implode('|', QV_KEPT_REASONS) . ')$/D');
    $networks = $list('networks', QV_DISCARD_MAX_NETWORKS, '/^([0-9a-f]{8}|w[0-9a-f]{7})$/D');
    $answers = $list('answers', QV_DISCARD_MAX_ANSWERS, '/^[1-9][0-9]{0,9}$/D');
    sort($networks);
    sort($answers, SORT_NUMERIC);
    $from = qv_discard_hour($f, 'from');
    $to = qv_discard_hour($f, 'to');
    $end = $to === null ? null : qv_parse_local(qv_next_local_hour($f['to']));
    if ($from !== null && $end !== null && $from >= $end) {
        throw new QvInvalidField('to');
    }
    return ['reasons' => $reasons === [] ? QV_DISCARD_REASONS
        : array_values(array_intersect(QV_KEPT_REASONS, $reasons)),
        'networks' => $networks, 'answers' => $answers, 'from' => $from, 'end' => $end];
}

// An hour of the site's clock from a field: null when not sent or empty.
function qv_discard_hour(array $f, string $name): ?int
{
    $text = $f[$name] ?? '';
    $time = qv_parse_local($text);
    if ($time === false || ($text !== '' && !str_ends_with($text, ':00:00'))) {
        throw new QvInvalidField($name);
    }
    return $time;
}

// The wall-clock hour after a local hour's text, so that a range's end holds both hours a clock change repeats.
function qv_next_local_hour(string $hour): string
{
    return (new DateTimeImmutable($hour, new DateTimeZone('UTC')))->modify('+1 hour')->format(QV_LOCAL_FORMAT);
}

// [SQL condition, its values] on quorvex_suspects: the poll's kept votes still counted that match the filters. A
// network matches by its block's label or its wider block's ("w..."); an answer when the ballot chose it.
function qv_discard_where(QvDb $db, int $pollId, array $filters): array
{
    $marks = static fn(array $a): string => implode(', ', array_fill(0, count($a), '?'));
    $sql = 'poll_id = ? AND discard_id IS NULL AND reason IN (' . $marks($filters['reasons']) . ')';
    $values = array_merge([$pollId], $filters['reasons']);
    if ($filters['networks'] !== []) {
        $wide = array_values(array_filter($filters['networks'], static fn(string $n): bool => $n[0] === 'w'));
        $blocks = array_values(array_diff($filters['networks'], $wide));
        $sql .= ' AND (' . implode(' OR ', array_merge($blocks === [] ? [] : ['block IN (' . $marks($blocks) . ')'],
            $wide === [] ? [] : ['wide IN (' . $marks($wide) . ')'])) . ')';
        $values = array_merge($values, $blocks, $wide);
    }
    if ($filters['answers'] !== []) {
        $list = $db->concat("','", 'answers', "','");
        $sql .= ' AND (' . implode(' OR ', array_fill(0, count($filters['answers']), $list . ' LIKE ?')) . ')';
        $values = array_merge($values,
            array_map(static fn(string $a): string => '%,' . $a . ',%', $filters['answers']));
    }
    if (isset($filters['upto'])) {
        $sql .= ' AND suspect_id <= ?';
        $values[] = $filters['upto'];
    }
    foreach ([['from', '>='], ['end', '<']] as [$bound, $op]) {
        if ($filters[$bound] !== null) {
            $sql .= ' AND cast_at ' . $op . ' ?';
            $values[] = $filters[$bound];
        }
    }
    return [$sql, $values];
}

// Action 41: what a discard with these filters would take out, by reason, network and answer; nothing written.
function qv_discard_preview_reply(QvDb $db, int $pollId, array $filters): string
{
    if (!qv_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $zone = qv_site_zone();
    [$where, $values] = qv_discard_where($db, $pollId, $filters);
    $head = $db->row('SELECT COUNT(*) AS n, MIN(cast_at) AS first, MAX(cast_at) AS last, MAX(suspect_id) AS upto,'
        . " COUNT(DISTINCT block) AS blocks, COUNT(DISTINCT CASE WHEN wide <> '' THEN wide END) AS wide"
        . ' FROM quorvex_suspects WHERE ' . $where, $values);
    $hour = static fn($t): string => $t === null ? '' : substr(qv_local_text((int)$t, $zone), 0, 13) . ':00:00';
    $reply = qv_quoted(['preview', $pollId, $head['n'], $hour($head['first']), $hour($head['last']), $head['blocks'],
        $head['wide'], $head['upto'] ?? '']) . '^';
    $reasons = array_fill_keys($filters['reasons'], 0);
    foreach ($db->rows('SELECT reason, COUNT(*) AS n FROM quorvex_suspects WHERE ' . $where . ' GROUP BY reason',
        $values) as $r) {
        $reasons[$r['reason']] = (int)$r['n'];
    }
    foreach ($reasons as $reason => $n) {
        $reply .= qv_quoted(['reason', $reason, $n]) . '^';
    }
    foreach ($db->rows('SELECT block, MAX(wide) AS wide, COUNT(*) AS n FROM quorvex_suspects WHERE ' . $where
        . ' GROUP BY block ORDER BY n DESC, block LIMIT ' . QV_PREVIEW_BLOCKS, $values) as $r) {
        $reply .= qv_quoted(['block', $r['block'], $r['wide'], $r['n']]) . '^';
    }
    foreach ($db->rows('SELECT wide, COUNT(*) AS n FROM quorvex_suspects WHERE ' . $where . " AND wide <> ''"
        . ' GROUP BY wide ORDER BY n DESC, wide LIMIT ' . QV_PREVIEW_WIDE, $values) as $r) {
        $reply .= qv_quoted(['wide', $r['wide'], $r['n']]) . '^';
    }
    $perAnswer = [];
    foreach ($db->rows('SELECT answers, COUNT(*) AS n FROM quorvex_suspects WHERE ' . $where . ' GROUP BY answers',
        $values) as $r) {
        foreach (explode(',', $r['answers']) as $answerId) {
            $perAnswer[$answerId] = ($perAnswer[$answerId] ?? 0) + (int)$r['n'];
        }
    }
    foreach (qv_poll_answers($db, $pollId, false) as $a) {
        $reply .= qv_quoted(['answer', $a['answer_id'], $a['text'], $perAnswer[$a['answer_id']] ?? 0]) . '^';
    }
    return qv_to_wire($reply . 'OK');
}

// Action 43: how the poll's ballots spread: over the wider blocks (IPv4 /16, IPv6 /32; the busiest), and per
// hour per answer as they arrived, beside the ballots of a surge still counted, so that one answer's surge from
// many networks stands out.
function qv_spread_reply(QvDb $db, int $pollId, array $f = []): string
{
    $hours = $f['hours'] ?? '';
    if ($hours !== '' && (!preg_match('/^[1-9][0-9]{0,4}$/D', $hours) || (int)$hours > QV_SPREAD_HOURS_MAX)) {
        throw new QvInvalidField('hours');
    }
    if (!qv_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $zone = qv_site_zone();
    $head = $db->row("SELECT COUNT(DISTINCT CASE WHEN block NOT LIKE 'w%' THEN block END) AS blocks,"
        . " COUNT(DISTINCT CASE WHEN block LIKE 'w%' THEN block END) AS wide FROM quorvex_rates"
        . " WHERE poll_id = ? AND block NOT LIKE '*%' AND ballots > 0", [$pollId]);
    $surge = (int)$db->value("SELECT COUNT(*) FROM quorvex_suspects WHERE poll_id = ? AND reason = 'surge'"
        . ' AND discard_id IS NULL', [$pollId]);
    $reply = qv_quoted(['spread', $pollId, $head['blocks'], $head['wide'], $surge]) . '^';
    foreach ($db->rows('SELECT block, SUM(ballots) AS b, SUM(suspicious) AS s, SUM(refused) AS r FROM quorvex_rates'
        . " WHERE poll_id = ? AND block LIKE 'w%' GROUP BY block HAVING SUM(ballots) > 0 ORDER BY b DESC, block"
        . ' LIMIT ' . QV_SPREAD_WIDE, [$pollId]) as $r) {
        $reply .= qv_quoted(['wide', $r['block'], $r['b'], $r['s'], $r['r']]) . '^';
    }
    foreach (qv_poll_answers($db, $pollId, false) as $a) {
        $reply .= qv_quoted(['answer', $a['answer_id'], $a['text']]) . '^';
    }
    foreach (qv_spread_hours($db, $pollId, $zone, $hours === '' ? QV_SPREAD_HOURS : (int)$hours) as $hour => $answers) {
        foreach ($answers as $answerId => [$votes, $surgeVotes]) {
            $reply .= qv_quoted(['hour', $hour, $answerId, $votes, $surgeVotes]) . '^';
        }
    }
    return qv_to_wire($reply . 'OK');
}

// Local hour => answer id => [votes, votes of a surge still counted], ascending, the last $span hours up to the
// poll's last vote.
function qv_spread_hours(QvDb $db, int $pollId, DateTimeZone $zone, int $span): array
{
    $last = $db->value('SELECT MAX(hour) FROM quorvex_answer_hours WHERE poll_id = ?', [$pollId]);
    $lastSurge = $db->value("SELECT MAX(cast_at) FROM quorvex_suspects WHERE poll_id = ? AND reason = 'surge'"
        . ' AND discard_id IS NULL', [$pollId]);
    if ($last === null && $lastSurge === null) {
        return [];
    }
    $first = max((int)$last, intdiv((int)$lastSurge, 3600)) - $span + 1;
    // Hours by the site's clock: two hours a clock change repeats become one, as in action 26.
    $text = static fn(int $hour): string => substr(qv_local_text($hour * 3600, $zone), 0, 13) . ':00:00';
    $hours = [];
    foreach ($db->rows('SELECT hour, answer_id, SUM(votes) AS n FROM quorvex_answer_hours WHERE poll_id = ?'
        . ' AND hour >= ? GROUP BY hour, answer_id ORDER BY hour, answer_id', [$pollId, $first]) as $r) {
        $cell = &$hours[$text((int)$r['hour'])][(int)$r['answer_id']];
        $cell = [($cell[0] ?? 0) + (int)$r['n'], $cell[1] ?? 0];
        unset($cell);
    }
    foreach ($db->rows('SELECT cast_at, answers, COUNT(*) AS n FROM quorvex_suspects WHERE poll_id = ?'
        . " AND reason = 'surge' AND discard_id IS NULL AND cast_at >= ? GROUP BY cast_at, answers",
        [$pollId, $first * 3600]) as $r) {
        foreach (explode(',', $r['answers']) as $answerId) {
            $cell = &$hours[$text(intdiv((int)$r['cast_at'], 3600))][(int)$answerId];
            $cell = [$cell[0] ?? 0, ($cell[1] ?? 0) + (int)$r['n']];
            unset($cell);
        }
    }
    ksort($hours);
    foreach ($hours as &$answers) {
        ksort($answers);
    }
    return $hours;
}

// The discard records of action 26: each with what it was limited to, and whether its votes are all still kept
// (an active discard can be undone only then).
function qv_discard_records(QvDb $db, int $pollId, DateTimeZone $zone): string
{
    $kept = [];
    foreach ($db->rows('SELECT discard_id, COUNT(*) AS n FROM quorvex_suspects WHERE poll_id = ?'
        . ' AND discard_id IS NOT NULL GROUP BY discard_id', [$pollId]) as $r) {
        $kept[(int)$r['discard_id']] = (int)$r['n'];
    }
    $out = '';
    foreach ($db->rows('SELECT discard_id, made_at, votes, state, reasons, networks, answers, from_at, to_at'
        . ' FROM quorvex_discards WHERE poll_id = ? ORDER BY discard_id', [$pollId]) as $r) {
        $undoable = $r['state'] === 'active' && ($kept[(int)$r['discard_id']] ?? 0) >= (int)$r['votes'];
        $out .= qv_quoted(['discard', $r['discard_id'], qv_local_text((int)$r['made_at'], $zone), $r['votes'],
            $r['state'], $r['reasons'] === '' ? implode(',', QV_DISCARD_REASONS) : $r['reasons'], $r['networks'],
            $r['answers'], qv_local_text(isset($r['from_at']) ? (int)$r['from_at'] : null, $zone),
            qv_local_text(isset($r['to_at']) ? (int)$r['to_at'] - 3600 : null, $zone), $undoable ? 'Y' : 'N']) . '^';
    }
    return $out;
}

// Action 29: "OK", "DON'T EXIST RECORD", "POLL CLOSED", or "VOTES GONE" when the discard's votes are no longer
// all kept (the housekeeping erased them after the voter retention): putting back fewer would not undo it.
function qv_discard_undo(QvDb $db, int $pollId, int $discardId, int $now): string
{
    return $db->transaction(static function (QvDb $db) use ($pollId, $discardId, $now): string {
        $p = $db->row('SELECT p.active, s.opens_at, s.closes_at, d.state, d.votes,'
            . ' (SELECT COUNT(*) FROM quorvex_suspects u WHERE u.discard_id = d.discard_id) AS kept'
            . ' FROM quorvex_polls p LEFT JOIN quorvex_schedules s ON s.poll_id = p.poll_id'
            . ' LEFT JOIN quorvex_discards d ON d.discard_id = ? AND d.poll_id = p.poll_id WHERE p.poll_id = ?',
            [$discardId, $pollId]);
        if ($p === null || $p['state'] !== 'active') {
            return "DON'T EXIST RECORD";
        }
        $phase = qv_poll_phase(isset($p['opens_at']) ? (int)$p['opens_at'] : null,
            isset($p['closes_at']) ? (int)$p['closes_at'] : null, $now);
        if ($p['active'] !== 'Y' || $phase === 'closed') {
            return 'POLL CLOSED';
        }
        if ((int)$p['kept'] < (int)$p['votes']) {
            return 'VOTES GONE';
        }
        // Of two undoes at once only one finds the discard still active.
        if ($db->run("UPDATE quorvex_discards SET state = 'undone' WHERE discard_id = ? AND state = 'active'"
            . $db->stillInTransaction(), [$discardId])->rowCount() !== 1) {
            return "DON'T EXIST RECORD";
        }
        qv_discard_apply($db, $pollId, $discardId, 1);
        // Counted again, so suspicious again: a later discard may take them out once more.
        $db->run('UPDATE quorvex_suspects SET discard_id = NULL WHERE discard_id = ?' . $db->stillInTransaction(),
            [$discardId]);
        return 'OK';
    });
}

// Takes the discard's votes out of the counts ($sign -1) or puts them back (+1); the number of votes.
function qv_discard_apply(QvDb $db, int $pollId, int $discardId, int $sign): int
{
    $changes = [];
    $votes = 0;
    foreach ($db->rows('SELECT slot, answers FROM quorvex_suspects WHERE discard_id = ?', [$discardId]) as $r) {
        ++$votes;
        foreach (explode(',', $r['answers']) as $i => $answerId) {
            $key = $answerId . ':' . $r['slot'];
            $changes[$key] ??= [(int)$answerId, (int)$r['slot'], 0, 0];
            ++$changes[$key][2];
            $changes[$key][3] += $i === 0 ? 1 : 0;
        }
    }
    foreach ($changes as [$answerId, $slot, $n, $voters]) {
        if ($sign < 0) {
            $db->run('UPDATE quorvex_counts SET votes = votes - ?, voters = voters - ? WHERE poll_id = ?'
                . ' AND answer_id = ? AND slot = ?' . $db->stillInTransaction(), [$n, $voters, $pollId, $answerId, $slot]);
        } else {
            $db->insert('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters)', 1, 5,
                [$pollId, $answerId, $slot, $n, $voters],
                $db->addOnConflict(['poll_id', 'answer_id', 'slot'], ['votes', 'voters']));
        }
    }
    return $votes;
}
