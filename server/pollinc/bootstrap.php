<?php
// Shared start of every poll script: quiet errors, settings, database.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// Visitors and the program must never see a PHP message, a path or SQL text.
ini_set('display_errors', '0');
ini_set('display_startup_errors', '0');
ini_set('html_errors', '0');
ini_set('log_errors', '1');
error_reporting(E_ALL);

const QV_BASE_DIR = __DIR__ . '/..';
const QV_LIB_DIR = __DIR__;
// Reported by the status action, so the program can tell scripts older than itself.
const QV_SCRIPTS_VERSION = '2.2';

// The modules every script shares, each after those it builds on; the feature modules an entry script adds build
// on all of them, so no module depends on which others that script chose.
require_once QV_LIB_DIR . '/text.php';
require_once QV_LIB_DIR . '/lang.php';
require_once QV_LIB_DIR . '/lang-site.php';
require_once QV_LIB_DIR . '/dialect.php';
require_once QV_LIB_DIR . '/schema-parts.php';
require_once QV_LIB_DIR . '/db.php';
require_once QV_LIB_DIR . '/request.php';
require_once QV_LIB_DIR . '/insight.php';
require_once QV_LIB_DIR . '/network.php';
require_once QV_LIB_DIR . '/origin.php';
require_once QV_LIB_DIR . '/integrity.php';
require_once QV_LIB_DIR . '/trash.php';

// A problem the site owner must fix (settings, database). The details go to the log only; the
// actions script may name the kind ("SETTINGS MISSING", "DATABASE LOGIN" ...), never a value.
final class QvConfigError extends RuntimeException
{
    public function __construct(string $message, public readonly string $kind = '', ?Throwable $previous = null)
    {
        parent::__construct($message, 0, $previous);
    }
}

// How a failure reaches the client: each entry script sets its own ($fail), the last one set is used. Without
// one, a bare 500.
function qv_on_failure(?callable $fail = null): callable
{
    static $current = null;
    if ($fail !== null) {
        $current = $fail;
    }
    return $current ?? static function (): void {
        http_response_code(500);
    };
}

// Warnings mean something went wrong: stop cleanly. Deprecations of newer PHP versions are only logged.
set_error_handler(static function (int $severity, string $message, string $file, int $line): bool {
    if (!(error_reporting() & $severity) || ($severity & (E_DEPRECATED | E_USER_DEPRECATED))) {
        return false;
    }
    throw new ErrorException($message, 0, $severity, $file, $line);
});

function qv_fail_with(Throwable $e): void
{
    error_log('quorvex: ' . get_class($e) . ': ' . $e->getMessage() . ' at ' . $e->getFile() . ':' . $e->getLine());
    while (ob_get_level() > 0) {
        ob_end_clean();
    }
    if (!headers_sent()) {
        header_remove();
    }
    (qv_on_failure())($e);
}

set_exception_handler('qv_fail_with');

register_shutdown_function(static function (): void {
    $e = error_get_last();
    if ($e !== null && in_array($e['type'], [E_ERROR, E_PARSE, E_CORE_ERROR, E_COMPILE_ERROR], true)) {
        qv_fail_with(new ErrorException($e['message'], 0, $e['type'], $e['file'], $e['line']));
    }
});

header_remove('X-Powered-By');
ob_start();

// The four values of the settings script the program writes ("pollsettings.php").
function qv_load_settings(): array
{
    $file = QV_BASE_DIR . '/pollsettings.php';
    if (!is_file($file)) {
        throw new QvConfigError('pollsettings.php is missing', 'SETTINGS MISSING');
    }
    // Uploaded with its private mode kept, the file may belong to a user PHP does not run as.
    if (!is_readable($file)) {
        throw new QvConfigError('pollsettings.php cannot be read by the web server', 'SETTINGS UNREADABLE');
    }
    $hostname = $database = $username = $password = '';
    ob_start();
    try {
        include $file;
    } catch (ErrorException $e) {
        throw new QvConfigError('pollsettings.php could not be read: ' . $e->getMessage(), 'SETTINGS UNREADABLE', $e);
    } finally {
        ob_end_clean();
    }
    foreach ([$hostname, $database, $username, $password] as $value) {
        if (!is_string($value)) {
            throw new QvConfigError('pollsettings.php holds a value that is not text');
        }
    }
    return ['hostname' => $hostname, 'database' => $database, 'username' => $username, 'password' => $password];
}

// Optional owner's file beside the scripts; the program never writes it. Read once per request.
function qv_load_options(): array
{
    static $loaded = null;
    if ($loaded !== null) {
        return $loaded;
    }
    $options = ['vote_protection' => 'both', 'trusted_proxies' => [], 'persistent_connections' => false,
        'time_zone' => '', 'frame_ancestors' => [], 'voter_key' => null, 'voter_retention_days' => 90];
    $file = QV_BASE_DIR . '/polloptions.php';
    if (is_file($file)) {
        $vote_protection = 'both';
        $trusted_proxies = [];
        $persistent_connections = false;
        $time_zone = '';
        $frame_ancestors = null;
        $voter_key = null;
        $voter_retention_days = 90;
        ob_start();
        try {
            include $file;
        } finally {
            ob_end_clean();
        }
        if (is_string($vote_protection) && in_array($vote_protection, ['cookie', 'address', 'both', 'none'], true)) {
            $options['vote_protection'] = $vote_protection;
        } else {
            error_log('quorvex: polloptions.php: unknown $vote_protection, using "both"');
        }
        $options['persistent_connections'] = $persistent_connections === true;
        $options['trusted_proxies'] = qv_parse_trusted_proxies($trusted_proxies);
        if (is_string($time_zone)) {
            $options['time_zone'] = $time_zone;
        }
        $options['frame_ancestors'] = qv_parse_frame_ancestors($frame_ancestors);
        if ($voter_key !== null) {
            // A key shared by several front ends; too short a key could be guessed from the hashes.
            if (is_string($voter_key) && strlen($voter_key) >= 32) {
                $options['voter_key'] = $voter_key;
            } else {
                error_log('quorvex: polloptions.php: $voter_key must be text of at least 32 characters; not used');
            }
        }
        if (is_int($voter_retention_days) && $voter_retention_days >= 1 && $voter_retention_days <= 36500) {
            $options['voter_retention_days'] = $voter_retention_days;
        } else {
            error_log('quorvex: polloptions.php: $voter_retention_days must be a whole number of days; using 90');
        }
    }
    return $loaded = $options;
}

// The site's time zone: $time_zone in polloptions.php, else PHP's own setting.
function qv_site_zone(): DateTimeZone
{
    static $zone = null;
    if ($zone === null) {
        $name = qv_load_options()['time_zone'] ?? '';
        try {
            $zone = new DateTimeZone($name !== '' ? $name : date_default_timezone_get());
        } catch (Exception $e) {
            error_log('quorvex: polloptions.php: unknown $time_zone, using ' . date_default_timezone_get());
            $zone = new DateTimeZone(date_default_timezone_get());
        }
    }
    return $zone;
}

function qv_connect(array $settings): QvDb
{
    $db = qv_open_database($settings);
    // The program reads its own writes (the list after an edit) though each request may reach another node.
    $db->readOwnWrites();
    $db->ensureSchema();
    return $db;
}

// Connects; a refused login and a database server out of reach are told apart.
function qv_open_database(array $settings): QvDb
{
    try {
        return QvDb::connect($settings);
    } catch (PDOException | QvUnavailable $e) {
        // MySQL client codes: access denied (1044, 1045, 1698), unknown database (1049); a server out of
        // reach comes as QvUnavailable.
        $login = in_array((int)$e->getCode(), [1044, 1045, 1049, 1698], true);
        throw new QvConfigError('database connection failed: ' . $e->getMessage(),
            $login ? 'DATABASE LOGIN' : 'DATABASE UNREACHABLE', $e);
    }
}

// The highest id a poll or theme can have: the columns' range, and every page and action takes no more.
const QV_ID_MAX = 4294967295;

// A poll or theme id as the wire or a query carries it: digits only, no sign, in range.
function qv_parse_id(mixed $value): ?int
{
    if (!is_string($value) || !preg_match('/^[0-9]{1,10}$/D', $value)) {
        return null;
    }
    $id = (int)$value;
    return ($id >= 1 && $id <= QV_ID_MAX) ? $id : null;
}
