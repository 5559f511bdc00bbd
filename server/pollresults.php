<?php
// Results of a poll: pollresults.php?poll_id=N.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';

// Unreachable or busy database: 503, nothing was written, so the visitor (or a load balancer) may send it again.
$GLOBALS['qv_fail'] = static function (?Throwable $e = null): void {
    $busy = QvDb::nothingWritten($e, true);
    if ($busy) {
        header('Retry-After: 1');
    }
    qv_send_notice($busy ? 503 : 500, 'The results cannot be shown right now. Please try again later.');
};

// What the poll page reports after a vote; the query only picks one of these fixed texts.
const QV_VOTE_NOTES = [
    'thanks' => 'Thank you for voting.',
    'already' => 'You have already voted in this poll.',
    'closed' => 'This poll is closed.',
    'changed' => 'The poll has changed; your vote was not counted.',
];

header('Cache-Control: no-cache');
$pollId = qv_parse_id($_GET['poll_id'] ?? null);
if ($pollId === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$poll = QvDb::connect(qv_load_settings(), true, qv_load_options()['persistent_connections'])
    ->withSchema(static fn(QvDb $db) => qv_load_poll($db, $pollId));
if ($poll === null) {
    qv_send_notice(404, 'This poll does not exist.');
    exit;
}
$vote = $_GET['vote'] ?? '';
$note = is_string($vote) ? (QV_VOTE_NOTES[$vote] ?? '') : '';
if ($poll['active'] !== 'Y' && $note === '') {
    $note = QV_VOTE_NOTES['closed'];
}
qv_render_results($poll, $note, $poll['active'] === 'Y' && $note === '');
