<?php
// The poll a WP-Polls poll became: pollwp.php?wp_poll_id=N answers 302 to its page, or 404; with &format=json
// {"poll_id": M} (or 404 with {}), for the WordPress plugin. Poll ids are public, so no signature.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/wpimport.php';

$json = ($_GET['format'] ?? '') === 'json';

function qv_wp_answer(int $status, ?int $pollId, bool $json): void
{
    http_response_code($status);
    // An import later may give a poll where there was none.
    header('Cache-Control: no-cache');
    header('X-Content-Type-Options: nosniff');
    if ($json) {
        header('Content-Type: application/json; charset=utf-8');
        echo $pollId === null ? '{}' : '{"poll_id": ' . $pollId . '}';
        return;
    }
    if ($pollId !== null) {
        header('Location: pollshow.php?poll_id=' . $pollId);
    }
    header('Content-Type: text/plain; charset=utf-8');
    echo $pollId === null ? "No such poll.\n" : '';
}

qv_on_failure(static function (?Throwable $e = null) use ($json): void {
    if (QvDb::nothingWritten($e, true)) {
        header('Retry-After: 1');
        qv_wp_answer(503, null, $json);
        return;
    }
    qv_wp_answer(500, null, $json);
});

$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
if ($method !== 'GET' && $method !== 'HEAD') {
    header('Allow: GET, HEAD');
    qv_wp_answer(405, null, $json);
    exit;
}
$wpId = qv_parse_id($_GET['wp_poll_id'] ?? null);
if ($wpId === null) {
    qv_wp_answer(404, null, $json);
    exit;
}
$options = qv_load_options();
$db = QvDb::connect(qv_load_settings(), true, $options['persistent_connections']);
$pollId = $db->withSchema(static fn(QvDb $db) => qv_wp_poll_for($db, $wpId));
qv_wp_answer($pollId === null ? 404 : ($json ? 200 : 302), $pollId, $json);
