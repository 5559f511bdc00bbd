<?php
// Vote counts. Every vote of a poll would otherwise update the same rows, so a vote adds one to a slot
// picked at random among a few per answer, and a read sums them. Counts stored before the slots (and by
// seeding tools) stay in the answers' own votes and the poll's voters columns and are added in.
// Read counts only through qv_poll_answers() or qv_poll_counts().
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

const QV_COUNT_SLOTS = 16;

// Adds one vote for answer ids of a poll (already checked) inside the caller's transaction; the slot it went to.
function qv_count_vote(QvDb $db, int $pollId, array $answerIds): int
{
    $slot = random_int(0, QV_COUNT_SLOTS - 1);
    sort($answerIds);
    $values = [];
    foreach ($answerIds as $i => $id) {
        // The voter is counted once, on the first answer of the vote.
        array_push($values, $pollId, $id, $slot, 1, $i === 0 ? 1 : 0);
    }
    $db->insert('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters)', count($answerIds), 5, $values,
        $db->addOnConflict(['poll_id', 'answer_id', 'slot'], ['votes', 'voters']));
    return $slot;
}

// The poll's answers in order: answer_id, text and, with $counts, votes and voters (summed over the slots).
function qv_poll_answers(QvDb $db, int $pollId, bool $counts = true): array
{
    if (!$counts) {
        return $db->rows('SELECT answer_id, text FROM quorvex_answers WHERE poll_id = ? ORDER BY position', [$pollId]);
    }
    $rows = $db->rows('SELECT a.answer_id, a.text, a.votes + COALESCE(SUM(c.votes), 0) AS votes,'
        . ' COALESCE(SUM(c.voters), 0) AS voters FROM quorvex_answers a'
        . ' LEFT JOIN quorvex_counts c ON c.poll_id = a.poll_id AND c.answer_id = a.answer_id'
        . ' WHERE a.poll_id = ? GROUP BY a.answer_id, a.text, a.votes, a.position ORDER BY a.position', [$pollId]);
    foreach ($rows as &$r) {
        $r['votes'] = (int)$r['votes'];
        $r['voters'] = (int)$r['voters'];
    }
    return $rows;
}

// A poll's counts: ['answers' => [answer_id => votes] in answer order, 'voters' => people who voted].
// $baseVoters: the poll row's voters column when the caller has already read it.
function qv_poll_counts(QvDb $db, int $pollId, ?int $baseVoters = null): array
{
    $answers = [];
    $voters = $baseVoters ?? (int)$db->value('SELECT voters FROM quorvex_polls WHERE poll_id = ?', [$pollId]);
    foreach (qv_poll_answers($db, $pollId) as $a) {
        $answers[(int)$a['answer_id']] = $a['votes'];
        $voters += $a['voters'];
    }
    return ['answers' => $answers, 'voters' => $voters];
}

// Inside the caller's transaction, before the answers themselves go (SQLite does not cascade by default).
function qv_counts_delete(QvDb $db, array $pollIds): void
{
    if ($pollIds) {
        $db->run('DELETE FROM quorvex_counts WHERE poll_id IN (' . implode(', ', array_fill(0, count($pollIds), '?'))
            . ')' . $db->stillInTransaction(), array_values($pollIds));
    }
}
