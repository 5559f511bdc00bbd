<?php
// Actions of the desktop program: one signed multipart POST per operation, a short text reply.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/request.php';
require_once QV_LIB_DIR . '/polls.php';
require_once QV_LIB_DIR . '/themes.php';

$GLOBALS['qv_fail'] = static function (): void {
    header('Content-Type: text/plain; charset=windows-1252');
    header('Cache-Control: no-store');
    echo 'ERROR';
};

function qv_reply(string $bytes): void
{
    header('Content-Type: text/plain; charset=windows-1252');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    echo $bytes;
}

// Runs one action on its fields; the reply's bytes.
function qv_action(QvDb $db, array $f): string
{
    $action = $f['action'] ?? null;
    if (!array_key_exists('end', $f)) {
        throw new QvInvalidField('end');
    }
    switch ($action) {
        case '1':
            return 'OK';
        case '2':
            return qv_poll_create($db, qv_poll_input($db, $f));
        case '3':
            $pollId = qv_parse_id(qv_field($f, 'poll_id'));
            if ($pollId === null) {
                throw new QvInvalidField('poll_id');
            }
            $poll = qv_poll_input($db, $f);
            $change = qv_field($f, 'changeanswer');
            if ($change !== 'Y' && $change !== 'N') {
                throw new QvInvalidField('changeanswer');
            }
            return qv_poll_update($db, $pollId, $poll, $change === 'Y');
        case '4':
            qv_polls_delete($db, qv_field($f, 'polldeleteids'));
            return 'OK';
        case '5':
            return qv_poll_list_reply($db);
        case '9':
            $pollId = qv_parse_id(qv_field($f, 'poll_id'));
            if ($pollId === null) {
                throw new QvInvalidField('poll_id');
            }
            return qv_poll_fetch_reply($db, $pollId);
        case '11':
            return qv_theme_list_reply($db);
        case '12':
            $themeId = qv_parse_id(qv_field($f, 'theme_id'));
            if ($themeId === null) {
                throw new QvInvalidField('theme_id');
            }
            return qv_theme_update($db, $themeId, qv_theme_input($f));
        case '13':
            qv_field($f, 'theme_id'); // sent, but the server picks the id
            return qv_theme_create($db, qv_theme_input($f));
        default:
            throw new QvInvalidField('action');
    }
}

$method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
if ($method === 'GET' || $method === 'HEAD') {
    // The program's plain GET before a create: nothing to do.
    qv_reply('');
    exit;
}
if ($method !== 'POST') {
    http_response_code(405);
    header('Allow: GET, HEAD, POST');
    qv_reply('');
    exit;
}

$settings = qv_load_settings();
$request = qv_read_request();
$header = $_SERVER['HTTP_X_QUORVEX_AUTH'] ?? '';
$now = time();
$signature = ($request !== null && is_string($header))
    ? qv_verify_signature($settings['password'], $header, $request[0], $now) : null;
if ($signature === null) {
    qv_reply('DENIED');
    exit;
}
$db = qv_connect($settings);
if (!qv_record_signature($db, $signature, $now)) {
    qv_reply('DENIED');
    exit;
}
try {
    qv_reply(qv_action($db, qv_field_map($request[1])));
} catch (QvInvalidField $e) {
    qv_reply('INVALID ' . $e->field);
}
