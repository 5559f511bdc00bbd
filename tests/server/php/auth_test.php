<?php
// Only a sender that knows the database password changes anything: each refused request gets "DENIED"
// and leaves the polls as they were. Runs against the fixture's server and against a host where PHP
// leaves the raw body readable (enable_post_data_reading=0).
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

function auth_cases(array $env, string $label): void
{
    $url = $env['URL'] . '/pollactions.php';
    $key = $env['DB_PASSWORD'];
    $title = 'auth-' . $label . '-' . bin2hex(random_bytes(3));
    $create = array_merge([['action', '2']], Qvt::pollFields($title), [['end', '']]);
    $before = Qvt::action($env, 5);

    // [case, body, boundary in header, auth header]
    $b = Qvt::boundary();
    $body = Qvt::body($create, $b);
    $now = time();
    $altered = str_replace('name="poll_title"' . "\r\n\r\n" . $title, 'name="poll_title"' . "\r\n\r\n" . $title . 'X', $body);
    $reordered = Qvt::body([$create[0], $create[2], $create[1], ...array_slice($create, 3)], $b);
    $extra = Qvt::body([...array_slice($create, 0, -1), ['poll_status', 'N'], ['end', '']], $b);
    $cases = [
        ['missing header', $body, $b, null],
        ['empty header', $body, $b, ''],
        ['wrong key', $body, $b, Qvt::sign($key . 'x', $now, $body)],
        ['key of another case', $body, $b, Qvt::sign(strtoupper($key), $now, $body)],
        ['stale timestamp', $body, $b, Qvt::sign($key, $now - 305, $body)],
        ['future timestamp', $body, $b, Qvt::sign($key, $now + 305, $body)],
        ['upper-case hex', $body, $b, strtoupper(Qvt::sign($key, $now, $body))],
        ['no timestamp', $body, $b, substr(Qvt::sign($key, $now, $body), strlen((string)$now))],
        ['signed without line feed', $body, $b, $now . ':' . hash_hmac('sha256', $now . $body, $key)],
        ['timestamp changed', $body, $b, ($now - 1) . substr(Qvt::sign($key, $now, $body), strlen((string)$now))],
        ['value altered after signing', $altered, $b, Qvt::sign($key, $now, $body)],
        ['fields reordered after signing', $reordered, $b, Qvt::sign($key, $now, $body)],
        ['field added after signing', $extra, $b, Qvt::sign($key, $now, $body)],
        ['boundary changed after signing', str_replace($b, $b . '7', $body), $b . '7', Qvt::sign($key, $now, $body)],
    ];
    foreach ($cases as [$name, $sent, $boundary, $auth]) {
        [$status, , $reply] = Qvt::post($url, $sent, $boundary, $auth);
        Qvt::same('DENIED', $reply, "$label: $name");
        Qvt::same(200, $status, "$label: $name: status");
    }
    Qvt::same($before, Qvt::action($env, 5), "$label: refused requests changed nothing");

    // The genuine request works once; the same bytes again are a replay.
    $auth = Qvt::sign($key, $now, $body);
    $frac = $now . '.000042';
    Qvt::same('DENIED', Qvt::post($url, $body, $b, $frac . ':' . explode(':', $auth)[1])[2],
        "$label: fraction added to the time stamp after signing");
    Qvt::same('DENIED', Qvt::post($url, $body, $b, $now . '.1234567:' . hash_hmac('sha256', "$now.1234567\n$body",
        $key))[2], "$label: fraction of seven digits");
    Qvt::same('OK', Qvt::post($url, $body, $b, $auth)[2], "$label: signed create");
    Qvt::check(Qvt::pollId($env, $title) !== null, "$label: the signed create stored the poll");
    $afterCreate = Qvt::action($env, 5);
    Qvt::same('DENIED', Qvt::post($url, $body, $b, $auth)[2], "$label: replayed MAC");
    $id = Qvt::pollId($env, $title);
    $delete = Qvt::body([['action', '4'], ['polldeleteids', (string)$id], ['end', '']], $b);
    $deleteAuth = Qvt::sign($key, $now, $delete);
    Qvt::same('OK', Qvt::post($url, $delete, $b, $deleteAuth)[2], "$label: signed delete");
    Qvt::same(null, Qvt::pollId($env, $title), "$label: deleted");
    $micro = $now . '.000042:' . hash_hmac('sha256', "$now.000042\n$body", $key);
    Qvt::same('OK', Qvt::post($url, $body, $b, $micro)[2], "$label: same body, time stamp with microseconds");
    Qvt::same('DENIED', Qvt::post($url, $body, $b, $micro)[2], "$label: replayed, with microseconds");
    Qvt::same('DENIED', Qvt::post($url, $delete, $b, $deleteAuth)[2], "$label: replayed delete");
    Qvt::check(Qvt::pollId($env, $title) !== null, "$label: replayed delete changed nothing");
    Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', Qvt::pollId($env, $title)]]), "$label: clean up");
    unset($afterCreate);

    // Content types the program never sends.
    [, , $reply] = Qvt::http('POST', $url, ['Content-Type: application/x-www-form-urlencoded', 'X-Quorvex-Auth: '
        . Qvt::sign($key, time(), 'action=4&polldeleteids=all&end=')], 'action=4&polldeleteids=all&end=');
    Qvt::same('DENIED', $reply, "$label: url-encoded form");
    Qvt::same($before, Qvt::action($env, 5), "$label: nothing deleted");

    // The plain GET before a create: 200, empty, no header needed.
    [$status, , $reply] = Qvt::http('GET', $url);
    Qvt::same([200, ''], [$status, $reply], "$label: plain GET");
}

auth_cases($env, 'default');

$settings = Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'], $env['DB_USER'], $env['DB_PASSWORD']);
$raw = $env;
$raw['URL'] = Qvt::startServer($env['WEBROOT'], $settings, null, ['enable_post_data_reading=0']);
auth_cases($raw, 'raw-body');

// An empty database password proves nothing, so it opens nothing.
$open = $env;
$open['DB_PASSWORD'] = '';
$open['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], ''));
Qvt::same('DENIED', Qvt::action($open, 1), 'empty password: every action refused');

Qvt::finish();
