<?php
// Actions of the desktop program: one signed multipart POST per operation, a short text reply.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/request.php';
require_once QV_LIB_DIR . '/polls.php';
require_once QV_LIB_DIR . '/themes.php';
require_once QV_LIB_DIR . '/integrity-actions.php';
require_once QV_LIB_DIR . '/lang-actions.php';
require_once QV_LIB_DIR . '/backup.php';
require_once QV_LIB_DIR . '/restore.php';

// "ERROR", with the kind of a problem the site owner must fix so the program can name it.
qv_on_failure(static function (?Throwable $e = null): void {
    header('Content-Type: text/plain; charset=' . qv_wire_charset());
    header('Cache-Control: no-store');
    echo ($e instanceof QvConfigError && $e->kind !== '') ? 'ERROR ' . $e->kind : 'ERROR';
});

function qv_reply(string $bytes): void
{
    header('Content-Type: text/plain; charset=' . qv_wire_charset());
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    echo $bytes;
}

// Runs one action on its fields; the reply's bytes, or null when the action has sent its reply itself. The
// action field may ask for UTF-8 texts; the text edge takes that and the dispatch sees the number.
function qv_action(QvDb $db, array $f, int $now): ?string
{
    $action = qv_wire_action($f['action'] ?? '');
    if (!array_key_exists('end', $f)) {
        throw new QvInvalidField('end');
    }
    return match ($action) {
        '1' => 'OK',
        '2' => qv_poll_create($db, qv_poll_input($db, $f)),
        '3' => qv_action_update_poll($db, $f),
        '4' => qv_action_delete_polls($db, $f, $now),
        '5' => qv_poll_list_reply($db),
        '9' => qv_poll_fetch_reply($db, qv_id_field($f, 'poll_id')),
        '11' => qv_theme_list_reply($db),
        '12' => qv_action_update_theme($db, $f),
        '13' => qv_action_create_theme($db, $f),
        '21' => qv_results_reply($db, qv_id_field($f, 'poll_id'), time()),
        '22' => qv_schedule_reply($db, qv_field($f, 'poll_id') === '' ? null : qv_id_field($f, 'poll_id'), time()),
        '23' => qv_schedule_update($db, qv_id_field($f, 'poll_id'), $f),
        '24' => qv_phases_reply($db, time()),
        '25' => qv_all_results_reply($db),
        '26' => qv_integrity_reply($db, qv_id_field($f, 'poll_id'), time()),
        '27' => qv_integrity_update($db, qv_id_field($f, 'poll_id'), qv_field($f, 'poll_integrity')),
        '28' => qv_discard_suspects($db, qv_id_field($f, 'poll_id'), time()),
        '29' => qv_discard_undo($db, qv_id_field($f, 'poll_id'), qv_id_field($f, 'discard_id'), time()),
        '30' => qv_trash_list_reply($db, $now),
        '31' => qv_trash_restore_reply($db, qv_field($f, 'poll_id')),
        '32' => qv_trash_purge_reply($db, qv_field($f, 'poll_id'), $now),
        '33' => qv_trash_period_reply($db, qv_field($f, 'days')),
        '34' => qv_backup_send($db, qv_field($f, 'poll_ids'), qv_flag_field($f, 'counts'), $now),
        // A backup beyond the host's post size (or, restore.php, its memory): the program sends smaller pieces.
        '35' => qv_post_over_limit() ? qv_too_large(qv_ini_bytes((string)ini_get('post_max_size')))
            : qv_restore_reply($db, $f, $now),
        '36' => qv_lang_reply($db, $f),
        '37' => qv_lang_site_update($db, $f),
        '38' => qv_lang_text_update($db, $f),
        '39' => qv_lang_poll_update($db, $f),
        '40' => (require_once QV_LIB_DIR . '/wpimport.php') ? qv_wp_import_reply($db, $f, $now) : '',
        '41' => qv_discard_preview_reply($db, qv_id_field($f, 'poll_id'), qv_discard_filters($f)),
        '42' => qv_discard_reply($db, qv_id_field($f, 'poll_id'), qv_discard_filters($f), qv_discard_shown($f), time()),
        '43' => qv_spread_reply($db, qv_id_field($f, 'poll_id'), $f),
        '44' => qv_codes_make_reply($db, qv_id_field($f, 'poll_id'), qv_field($f, 'count')),
        '45' => qv_codes_count_reply($db, qv_id_field($f, 'poll_id')),
        '46' => qv_codes_revoke_reply($db, qv_id_field($f, 'poll_id'), qv_field($f, 'code')),
        '47' => qv_framing_reply($db),
        '48' => qv_framing_update($db, qv_field($f, 'framing'), qv_field($f, 'origins')),
        default => throw new QvInvalidField('action'),
    };
}

// Action 20, the program's connection test: script version, whether the database answers ("Y",
// "UNREACHABLE" or "LOGIN"), whether the tables are ready, the text encoding the scripts take
// besides Windows-1252, whether this front end has the site's voter key ("Y", "N", "" unknown) and
// the front end's name. It answers even when the database does not, so the signature is recorded
// against replay only when the tables exist; it changes nothing and reveals no value.
function qv_action_status(array $settings, array $signature, int $now): string
{
    $database = 'Y';
    $tables = 'N';
    $key = '';
    try {
        $db = qv_open_database($settings);
        try {
            $db->ensureSchema();
            $tables = 'Y';
        } catch (PDOException $e) {
            error_log('quorvex: tables not ready: ' . $e->getMessage());
        }
        if ($tables === 'Y' && !qv_record_signature($db, $signature, $now)) {
            return 'DENIED';
        }
        if ($tables === 'Y') {
            $key = qv_voter_key_state($db);
        }
    } catch (QvConfigError $e) {
        error_log('quorvex: ' . $e->getMessage());
        $database = substr($e->kind, strlen('DATABASE '));
    }
    return qv_record([QV_SCRIPTS_VERSION, $database, $tables, QV_WIRE_UTF8, $key, qv_front_end_name()]) . 'OK';
}

function qv_id_field(array $f, string $name): int
{
    $id = qv_parse_id(qv_field($f, $name));
    if ($id === null) {
        throw new QvInvalidField($name);
    }
    return $id;
}

function qv_action_update_poll(QvDb $db, array $f): string
{
    $pollId = qv_id_field($f, 'poll_id');
    $poll = qv_poll_input($db, $f, qv_poll_stored($db, $pollId));
    $change = qv_field($f, 'changeanswer');
    if ($change !== 'Y' && $change !== 'N') {
        throw new QvInvalidField('changeanswer');
    }
    return qv_poll_update($db, $pollId, $poll, $change === 'Y');
}

function qv_action_update_theme(QvDb $db, array $f): string
{
    $themeId = qv_id_field($f, 'theme_id');
    return qv_theme_update($db, $themeId, qv_theme_input($f, qv_theme_stored($db, $themeId)));
}

function qv_action_create_theme(QvDb $db, array $f): string
{
    // The program sends the id of the theme it started from; the server picks the new one.
    qv_field($f, 'theme_id');
    return qv_theme_create($db, qv_theme_input($f));
}

function qv_action_delete_polls(QvDb $db, array $f, int $now): string
{
    qv_polls_delete($db, qv_field($f, 'polldeleteids'), $now);
    return 'OK';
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

// A body larger than post_max_size: PHP drops every field and the signature cannot be checked. Saying so
// reveals nothing and lets the program send smaller pieces.
if (qv_post_dropped()) {
    qv_reply(qv_too_large(qv_ini_bytes((string)ini_get('post_max_size'))));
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
$fields = qv_field_map($request[1]);
if (($fields['action'] ?? null) === '20' && array_key_exists('end', $fields)) {
    qv_reply(qv_action_status($settings, $signature, $now));
    exit;
}
$db = qv_connect($settings);
if (!qv_record_signature($db, $signature, $now)) {
    qv_reply('DENIED');
    exit;
}
try {
    $reply = qv_action($db, $fields, $now);
    if ($reply !== null) {
        qv_reply($reply);
    }
} catch (QvInvalidField $e) {
    qv_reply('INVALID ' . $e->field);
}
// Now and then: voter rows of polls closed longer than the owner keeps them go (the counts stay), and so does
// what has been in the trash longer than its period.
if (random_int(1, 50) === 1) {
    try {
        qv_purge_voters($db, qv_load_options()['voter_retention_days'], $now);
        qv_purge_integrity($db, qv_load_options()['voter_retention_days'], $now);
        qv_trash_expire($db, $now);
    } catch (PDOException | QvUnavailable $e) {
        // The reply has gone out; what is left waits for the next time.
        error_log('quorvex: housekeeping skipped: ' . $e->getMessage());
    }
}
