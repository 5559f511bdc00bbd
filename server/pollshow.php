<?php
// The poll page visitors vote on: pollshow.php?poll_id=N. A vote is a POST to the same address.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';
require_once QV_LIB_DIR . '/votes.php';

// Unreachable or busy database: 503, nothing was written, so the visitor (or a load balancer) may send it again.
$GLOBALS['qv_fail'] = static function (?Throwable $e = null): void {
    $busy = $e instanceof QvUnavailable;
    if ($busy) {
        header('Retry-After: 1');
    }
    qv_send_notice($busy ? 503 : 500, 'The poll cannot be shown right now. Please try again later.');
};

// The answer ids of a vote, each one of this poll's; null when the choice is missing or does not fit the poll.
function qv_vote_choice(array $poll, mixed $posted): ?array
{
    $type = (int)$poll['poll_type'];
    $values = is_array($posted) ? $posted : [$posted];
    if (($type !== 2 && !is_string($posted)) || count($values) === 0 || count($values) > QV_MAX_VOTE_CHOICES) {
        return null;
    }
    $valid = [];
    foreach ($poll['answers'] as $a) {
        $valid[(int)$a['answer_id']] = true;
    }
    $ids = [];
    foreach ($values as $value) {
        $id = qv_parse_id($value);
        if ($id === null || !isset($valid[$id])) {
            return null;
        }
        $ids[$id] = $id;
    }
    return array_values($ids);
}

const QV_MAX_VOTE_CHOICES = 100;

header('Cache-Control: no-store');
$pollId = qv_parse_id($_GET['poll_id'] ?? null);
if ($pollId === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$db = QvDb::connect(qv_load_settings());
$poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $pollId, false));
if ($poll === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
if ($poll['active'] !== 'Y') {
    if ($method === 'POST') {
        header('Location: pollresults.php?poll_id=' . $pollId . '&vote=closed', true, 303);
        exit;
    }
    qv_render_results($db->withSchema(static fn(QvDb $db) => qv_poll_add_counts($db, $poll)), 'This poll is closed.');
    exit;
}

$keys = qv_voter_keys($db, qv_load_options(), $poll['salt']);
if ($method === 'POST') {
    $choice = qv_vote_choice($poll, $_POST['answer'] ?? null);
    if ($choice === null) {
        qv_render_form($poll, (int)$poll['poll_type'] === 2 ? 'Please choose at least one answer.'
            : 'Please choose an answer.', 422);
        exit;
    }
    $outcome = $db->withSchema(static fn(QvDb $db) => qv_cast_vote($db, $pollId, $choice, $keys));
    $vote = ['accepted' => 'thanks', 'already' => 'already', 'rejected' => 'changed'][$outcome];
    header('Location: pollresults.php?poll_id=' . $pollId . '&vote=' . $vote, true, 303);
    exit;
}
if ($method !== 'GET' && $method !== 'HEAD') {
    http_response_code(405);
    header('Allow: GET, HEAD, POST');
    exit;
}
if ($keys && qv_has_voted($db, $pollId, $keys)) {
    qv_render_results($db->withSchema(static fn(QvDb $db) => qv_poll_add_counts($db, $poll)),
        'You have already voted in this poll.');
    exit;
}
qv_render_form($poll);
