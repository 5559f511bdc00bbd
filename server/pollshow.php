<?php
// The poll page visitors vote on: pollshow.php?poll_id=N. A vote is a POST to the same address.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';
require_once QV_LIB_DIR . '/votes.php';

// Unreachable or busy database: 503, nothing was written, so the visitor (or a load balancer) may send it again.
$GLOBALS['qv_fail'] = static function (?Throwable $e = null): void {
    $busy = QvDb::nothingWritten($e, ($_SERVER['REQUEST_METHOD'] ?? 'GET') !== 'POST');
    if ($busy) {
        header('Retry-After: 1');
    }
    qv_send_notice($busy ? 503 : 500, 'The poll cannot be shown right now. Please try again later.');
};

// The page depends on the visitor (form, or results after a vote): no cache may keep it.
header('Cache-Control: private, no-store');
header('Vary: Cookie');
$pollId = qv_parse_id($_GET['poll_id'] ?? null);
if ($pollId === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$options = qv_load_options();
$db = QvDb::connect(qv_load_settings(), true, $options['persistent_connections']);
$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
if ($method === 'POST') {
    // The vote's own transaction checks the poll and the choice: nothing else is read on the way.
    $outcome = $db->withSchema(static fn(QvDb $db) => qv_cast_vote($db, $pollId, $_POST['answer'] ?? null, $options));
    if ($outcome === 'missing') {
        qv_send_notice(404, 'This poll does not exist.');
        exit;
    }
    if ($outcome === 'early') {
        header('Location: pollshow.php?poll_id=' . $pollId, true, 303);
        exit;
    }
    if ($outcome === 'invalid') {
        $poll = qv_load_poll($db, $pollId, false);
        if ($poll === null) {
            qv_send_notice(404, 'This poll does not exist.');
            exit;
        }
        if ($poll['active'] !== 'Y') {
            header('Location: pollresults.php?poll_id=' . $pollId . '&vote=closed', true, 303);
            exit;
        }
        $poll['work'] = $db->withSchema(static fn(QvDb $db) => qv_work_for_form($db, $pollId, $options));
        qv_render_form($poll, (int)$poll['poll_type'] === 2 ? 'Please choose at least one answer.'
            : 'Please choose an answer.', 422, qv_schedule($db, $pollId)['results']);
        exit;
    }
    if ($outcome === 'work') {
        // Not counted: the form again, with work the page's script can do, and why in plain words.
        $poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $pollId, false));
        if ($poll === null) {
            qv_send_notice(404, 'This poll does not exist.');
            exit;
        }
        $poll['work'] = qv_work_for_form($db, $pollId, $options);
        $results = qv_schedule($db, $pollId)['results'];
        qv_render_form($results === 'always' ? qv_poll_add_counts($db, $poll) : $poll, QV_WORK_NEEDED_TEXT, 403,
            $results);
        exit;
    }
    $vote = ['accepted' => 'thanks', 'already' => 'already', 'rejected' => 'changed', 'closed' => 'closed',
        'ended' => 'ended'][$outcome];
    header('Location: pollresults.php?poll_id=' . $pollId . '&vote=' . $vote, true, 303);
    exit;
}
if ($method !== 'GET' && $method !== 'HEAD') {
    http_response_code(405);
    header('Allow: GET, HEAD, POST');
    exit;
}
$poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $pollId, false));
if ($poll === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$schedule = $db->withSchema(static fn(QvDb $db) => qv_schedule($db, $pollId));
$showResults = $schedule['results'] !== 'never';
$withCounts = static fn(array $poll): array => $db->withSchema(static fn(QvDb $db) => qv_poll_add_counts($db, $poll));
if ($poll['active'] !== 'Y') {
    qv_render_results($withCounts($poll), 'This poll is closed.', false, $showResults);
    exit;
}
$phase = qv_poll_phase($schedule['opens_at'], $schedule['closes_at'], time());
if ($phase === 'scheduled') {
    qv_render_notice($poll, qv_opening_note($schedule));
    exit;
}
if ($phase === 'closed') {
    qv_render_results($withCounts($poll), 'Voting has ended.', false, $showResults);
    exit;
}
$returning = qv_has_voter_cookie();
$keys = qv_voter_keys($db, $options, $poll['salt']);
if (!$returning) {
    unset($keys['c']); // a token made just now is in no row yet
}
if ($keys && qv_has_voted($db, $pollId, $keys)) {
    qv_render_results($withCounts($poll), 'You have already voted in this poll.', false, $showResults);
    exit;
}
$poll['work'] = $db->withSchema(static fn(QvDb $db) => qv_work_for_form($db, $pollId, $options));
qv_render_form($schedule['results'] === 'always' ? $withCounts($poll) : $poll, '', 200, $schedule['results']);
