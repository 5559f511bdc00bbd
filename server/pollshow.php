<?php
// The poll page visitors vote on: pollshow.php?poll_id=N. A vote is a POST to the same address.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/render.php';
require_once QV_LIB_DIR . '/votes.php';
require_once QV_LIB_DIR . '/codes.php';

// Unreachable or busy database: 503, nothing was written, so the visitor (or a load balancer) may send it again.
$page = new QvPage();
qv_on_failure(static function (?Throwable $e = null) use ($page): void {
    // A front end whose voter key is not the site's takes no vote rather than let everyone vote again.
    $busy = QvDb::nothingWritten($e, ($_SERVER['REQUEST_METHOD'] ?? 'GET') !== 'POST')
        || $e instanceof QvVoterKeyMismatch;
    if ($busy) {
        header('Retry-After: 1');
    }
    qv_send_notice($page, $busy ? 503 : 500, qv_t($page->lang, 'poll_unavailable'));
});

// The page depends on the visitor (form, or results after a vote): no cache may keep it.
header('Cache-Control: private, no-store');
header('Vary: Cookie');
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
$secret = static fn(): string => $db->withSchema(static fn(QvDb $db) => qv_voter_secret($db));

// The form once more, with a sentence saying why the vote was not counted: its catalogue key, null when no
// answer was chosen. The poll's loading puts the page in its language, so the sentence is read after it.
$formAgain = static function (?string $noteKey, int $status) use ($page, $db, $pollId, $options): void {
    $poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $page, $pollId, false));
    if ($poll === null) {
        qv_send_notice($page, 404, qv_t($page->lang, 'no_such_poll'));
        return;
    }
    if ($poll['active'] !== 'Y') {
        header('Location: pollresults.php?poll_id=' . $pollId . '&vote=closed', true, 303);
        return;
    }
    $note = qv_t($page->lang, $noteKey ?? ((int)$poll['poll_type'] === 2 ? 'pick_some' : 'pick_one'));
    $poll['code'] = qv_code_prefill(qv_code_posted());
    $results = $poll['schedule']['results'];
    if ($results === 'always') {
        $poll = $db->withSchema(static fn(QvDb $db) => qv_poll_add_counts($db, $poll));
    }
    $key = $db->withSchema(static fn(QvDb $db) => qv_voter_secret_here($db));
    $poll['work'] = $key === null ? null
        : $db->withSchema(static fn(QvDb $db) => qv_work_for_form($db, $pollId, $options));
    qv_render_form($page, $poll, $note, $status, $results, $key === null ? '' : qv_form_token($key, $pollId, time()));
};

// A front end without the site's voter key shows the poll but takes no vote (it could not tell who has voted):
// the form again with a plain sentence, as 503 so that a balancer may send the vote to another front end.
$keyless = static function () use ($formAgain): void {
    header('Retry-After: 1');
    $formAgain('vote_not_counted', 503);
};

$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
if ($method === 'POST') {
    try {
        // Only the poll's own page may vote; nothing of a refused vote is written.
        $refusal = qv_vote_origin_refusal($options, $pollId, $_POST[QV_FORM_FIELD] ?? null, $secret, time());
        if ($refusal !== null) {
            qv_vote_refused($db, $pollId, $refusal);
        }
        // The vote's own transaction checks the poll, its codes and the choice (and the key): nothing else is read
        // on the way.
        $outcome = $refusal !== null ? 'refused'
            : $db->withSchema(static fn(QvDb $db) => qv_cast_vote($db, $pollId, $_POST['answer'] ?? null, $options));
    } catch (QvVoterKeyMismatch $e) {
        qv_note_keyless($db, $e);
        $keyless();
        exit;
    }
    if ($refusal !== null) {
        $formAgain(QV_REFUSAL_NOTES[$refusal], 403);
        exit;
    }
    if ($outcome === 'missing') {
        qv_send_notice($page, 404, qv_t($page->lang, 'no_such_poll'));
        exit;
    }
    if ($outcome === 'early') {
        header('Location: pollshow.php?poll_id=' . $pollId, true, 303);
        exit;
    }
    if ($outcome === 'invalid') {
        $formAgain(null, 422);
        exit;
    }
    if (str_starts_with($outcome, 'code:')) {
        $formAgain(qv_code_note(substr($outcome, strlen('code:'))), 403);
        exit;
    }
    if ($outcome === 'work') {
        // Not counted: the form again, with work the page's script can do, and why in plain words.
        $formAgain('work_needed', 403);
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
$rates = qv_rate_columns($options);
$poll = $db->withSchema(static fn(QvDb $db) => qv_load_poll($db, $page, $pollId, false, $rates));
if ($poll === null) {
    qv_send_notice($page, 404, qv_t($page->lang, 'no_such_poll'));
    exit;
}
qv_housekeeping_after_reply($db, $poll['housekeeping']);
$schedule = $poll['schedule'];
$showResults = $schedule['results'] !== 'never';
$withCounts = static fn(array $poll): array => $db->withSchema(static fn(QvDb $db) => qv_poll_add_counts($db, $poll));
if ($poll['active'] !== 'Y') {
    qv_render_results($page, $withCounts($poll), qv_t($page->lang, 'poll_closed'), false, $showResults);
    exit;
}
$phase = qv_poll_phase($schedule['opens_at'], $schedule['closes_at'], time());
if ($phase === 'scheduled') {
    qv_render_notice($page, $poll, qv_opening_note($page->lang, $schedule));
    exit;
}
if ($phase === 'closed') {
    qv_render_results($page, $withCounts($poll), qv_t($page->lang, 'voting_ended'), false, $showResults);
    exit;
}
$returning = qv_has_voter_cookie();
// A closed poll: the code field, filled in from a personal link; its codes, not the network, say who voted.
if ($poll['codes']) {
    $options['vote_protection'] = 'none';
    $poll['code'] = qv_code_prefill($_GET['code'] ?? '');
}
$key = $db->withSchema(static fn(QvDb $db) => qv_voter_secret_here($db, $poll['voter_meta']));
$keys = $key === null ? [] : qv_voter_keys($db, $options, $key);
if (!$returning) {
    unset($keys['c']); // a token made just now is in no row yet
}
if ($keys && qv_has_voted($db, $pollId, $keys)) {
    qv_render_results($page, $withCounts($poll), qv_t($page->lang, 'already_voted'), false, $showResults);
    exit;
}
// Without the site's key: the form without a challenge or token of this front end's own making, which no other
// front end could check; a vote sent here is refused, one a balancer sends elsewhere counts there.
$poll['work'] = $key === null ? null : $db->withSchema(
    static fn(QvDb $db) => qv_work_for_form($db, $pollId, $options,
        ($poll['rates'] ?? []) + ['qv_codes' => $poll['codes']]));
qv_render_form($page, $schedule['results'] === 'always' ? $withCounts($poll) : $poll, '', 200, $schedule['results'],
    $key === null ? '' : qv_form_token($key, $pollId, time()));
