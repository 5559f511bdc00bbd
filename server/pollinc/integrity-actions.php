<?php
// The owner's side of vote integrity: what a poll's votes look like (action 26), its mode (27), and taking the
// suspicious votes out of the counts (28) and back in (29).
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';

const QV_BUSIEST_NETWORKS = 10;

// Nothing to discard: the transaction ends without a discard.
final class QvNothingToDiscard extends RuntimeException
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
        . " WHERE poll_id = ? AND block NOT LIKE '*%' AND block NOT LIKE 'w%' GROUP BY win ORDER BY win",
        [$pollId]) as $r) {
        $hour = substr(qv_local_text((int)$r['win'] * QV_RATE_WINDOW, $zone), 0, 13) . ':00:00';
        $counts = [(int)$r['b'], (int)$r['s'], (int)$r['r']];
        foreach ($counts as $i => $n) {
            $hours[$hour][$i] = ($hours[$hour][$i] ?? 0) + $n;
            $totals[$i] += $n;
        }
    }
    $suspects = ['counted' => 0, 'discarded' => 0];
    // A surge's ballots are kept for review, not suspicious.
    foreach ($db->rows('SELECT discard_id IS NULL AS counted, COUNT(*) AS n FROM quorvex_suspects WHERE poll_id = ?'
        . " AND reason <> 'surge' GROUP BY discard_id IS NULL", [$pollId]) as $r) {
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
        . " AND block NOT LIKE '*%' AND block NOT LIKE 'w%' GROUP BY block HAVING SUM(ballots) > 0"
        . ' ORDER BY b DESC, block'
        . ' LIMIT ' . QV_BUSIEST_NETWORKS, [$pollId]) as $r) {
        $reply .= qv_quoted(['network', $r['block'], $r['b'], $r['s']]) . '^';
    }
    foreach ($db->rows('SELECT discard_id, made_at, votes, state FROM quorvex_discards WHERE poll_id = ?'
        . ' ORDER BY discard_id', [$pollId]) as $r) {
        $reply .= qv_quoted(['discard', $r['discard_id'], qv_local_text((int)$r['made_at'], $zone), $r['votes'],
            $r['state']]) . '^';
    }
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

// Action 28: one discard of every suspicious vote still counted, recorded; the counts lose exactly what those
// votes added (their answers in their slot, the voter on the first answer).
function qv_discard_suspects(QvDb $db, int $pollId, int $now): string
{
    try {
        return $db->transaction(static function (QvDb $db) use ($pollId, $now): string {
            if (!qv_poll_exists($db, $pollId)) {
                return "DON'T EXIST RECORD";
            }
            $db->insert('INSERT INTO quorvex_discards (poll_id, made_at, votes, state)', 1, 4,
                [$pollId, $now, 0, 'active']);
            $discardId = (int)$db->pdo->lastInsertId();
            $taken = $db->run('UPDATE quorvex_suspects SET discard_id = ? WHERE poll_id = ? AND discard_id IS NULL'
                . " AND reason <> 'surge'" . $db->stillInTransaction(), [$discardId, $pollId])->rowCount();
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
    }
}

// Action 29: "OK", "DON'T EXIST RECORD" or "POLL CLOSED".
function qv_discard_undo(QvDb $db, int $pollId, int $discardId, int $now): string
{
    return $db->transaction(static function (QvDb $db) use ($pollId, $discardId, $now): string {
        $p = $db->row('SELECT p.active, s.opens_at, s.closes_at,'
            . " (SELECT state FROM quorvex_discards d WHERE d.discard_id = ? AND d.poll_id = p.poll_id) AS state"
            . ' FROM quorvex_polls p LEFT JOIN quorvex_schedules s ON s.poll_id = p.poll_id WHERE p.poll_id = ?',
            [$discardId, $pollId]);
        if ($p === null || $p['state'] !== 'active') {
            return "DON'T EXIST RECORD";
        }
        $phase = qv_poll_phase(isset($p['opens_at']) ? (int)$p['opens_at'] : null,
            isset($p['closes_at']) ? (int)$p['closes_at'] : null, $now);
        if ($p['active'] !== 'Y' || $phase === 'closed') {
            return 'POLL CLOSED';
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
                [$pollId, $answerId, $slot, $n, $voters], $db->sqlite
                    ? 'ON CONFLICT (poll_id, answer_id, slot) DO UPDATE SET votes = votes + excluded.votes,'
                        . ' voters = voters + excluded.voters'
                    : 'ON DUPLICATE KEY UPDATE votes = votes + VALUES(votes), voters = voters + VALUES(voters)');
        }
    }
    return $votes;
}
