<?php
// The poll page visitors vote on: pollshow.php?poll_id=N. A vote is a POST to the same address.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';
require_once QV_LIB_DIR . '/votes.php';

$GLOBALS['qv_fail'] = static function (): void {
    qv_send_notice(500, 'The poll cannot be shown right now. Please try again later.');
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

// The page depends on the visitor (form, or results after a vote): no cache may keep it.
header('Cache-Control: private, no-store');
header('Vary: Cookie');
$pollId = qv_parse_id($_GET['poll_id'] ?? null);
if ($pollId === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$db = qv_connect(qv_load_settings());
$poll = qv_load_poll($db, $pollId);
if ($poll === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
$schedule = qv_schedule($db, $pollId);
$showResults = $schedule['results'] !== 'never';
if ($poll['active'] !== 'Y') {
    if ($method === 'POST') {
        header('Location: pollresults.php?poll_id=' . $pollId . '&vote=closed', true, 303);
        exit;
    }
    qv_render_results($poll, 'This poll is closed.', false, $showResults);
    exit;
}
// Outside its schedule a poll takes no vote, however it is sent.
$phase = qv_poll_phase($schedule['opens_at'], $schedule['closes_at'], time());
if ($phase === 'scheduled') {
    if ($method === 'POST') {
        header('Location: pollshow.php?poll_id=' . $pollId, true, 303);
        exit;
    }
    qv_render_notice($poll, qv_opening_note($schedule));
    exit;
}
if ($phase === 'closed') {
    if ($method === 'POST') {
        header('Location: pollresults.php?poll_id=' . $pollId . '&vote=ended', true, 303);
        exit;
    }
    qv_render_results($poll, 'Voting has ended.', false, $showResults);
    exit;
}

$keys = qv_voter_keys($db, qv_load_options()['vote_protection']);
if ($method === 'POST') {
    $choice = qv_vote_choice($poll, $_POST['answer'] ?? null);
    if ($choice === null) {
        qv_render_form($poll, (int)$poll['poll_type'] === 2 ? 'Please choose at least one answer.'
            : 'Please choose an answer.', 422, $schedule['results']);
        exit;
    }
    $outcome = qv_cast_vote($db, $pollId, $choice, $keys);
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
    qv_render_results($poll, 'You have already voted in this poll.', false, $showResults);
    exit;
}
qv_render_form($poll, '', 200, $schedule['results']);
