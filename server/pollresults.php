<?php
// Results of a poll: pollresults.php?poll_id=N.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';

// Unreachable or busy database: 503, nothing was written, so the visitor (or a load balancer) may send it again.
$page = new QvPage(true);
qv_on_failure(static function (?Throwable $e = null) use ($page): void {
    $busy = QvDb::nothingWritten($e, true);
    if ($busy) {
        header('Retry-After: 1');
    }
    qv_send_notice($page, $busy ? 503 : 500, qv_t($page->lang, 'results_unavailable'));
});

// What the poll page reports after a vote; the query only picks one of these catalogue texts.
const QV_VOTE_NOTES = [
    'thanks' => 'thanks',
    'already' => 'already_voted',
    'closed' => 'poll_closed',
    'ended' => 'voting_ended',
    'changed' => 'poll_changed',
];

// Caches may keep the page but must ask each time; the tag answers unchanged results with a 304.
header('Cache-Control: no-cache');
// Until the site's settings are read (and when they cannot be), the visitor's browser picks the language.
$page->lang = qv_lang_choose(null, QV_LANG_SOURCE, true);
$pollId = qv_parse_id($_GET['poll_id'] ?? null);
if ($pollId === null) {
    qv_send_notice($page, 404, qv_t($page->lang, 'no_such_poll'));
    exit;
}
$options = qv_load_options();
$page->frameOrigins = $options['frame_ancestors'];
$db = QvDb::connect(qv_load_settings(), true, $options['persistent_connections']);
$page->db = $db;
$poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $page, $pollId));
if ($poll === null) {
    qv_send_notice($page, 404, qv_t($page->lang, 'no_such_poll'));
    exit;
}
qv_housekeeping_after_reply($db, $poll['housekeeping']);
$schedule = $poll['schedule'];
$phase = qv_poll_phase($schedule['opens_at'], $schedule['closes_at'], time());
$vote = $_GET['vote'] ?? '';
$note = is_string($vote) && isset(QV_VOTE_NOTES[$vote]) ? qv_t($page->lang, QV_VOTE_NOTES[$vote]) : '';
if ($note === '') {
    if ($poll['active'] !== 'Y') {
        $note = qv_t($page->lang, 'poll_closed');
    } elseif ($phase === 'closed') {
        $note = qv_t($page->lang, 'voting_ended');
    } elseif ($phase === 'scheduled') {
        $note = qv_opening_note($page->lang, $schedule);
    }
}
qv_render_results($page, $poll, $note, $poll['active'] === 'Y' && $phase === 'open' && $note === '',
    $schedule['results'] !== 'never');
