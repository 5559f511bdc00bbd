<?php
// The connection test's action and the failures the program must be able to name: a settings file
// missing or unreadable, a database out of reach or refusing the login, older scripts.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$db = [$env['DB_NAME'], $env['DB_USER']];
$settings = static fn(string $host, string $user, string $password) =>
    Qvt::settingsPhp($host, $env['DB_NAME'], $user, $password);

// A working site: version, database answers, tables ready; the signature counts once.
$stamp = Qvt::freshStamp();
$all = [['action', '20'], ['end', '']];
$b = Qvt::boundary();
$body = Qvt::body($all, $b);
$auth = Qvt::sign($env['DB_PASSWORD'], $stamp, $body);
// Then whether this front end has the site's voter key, and its name (host and folder), escaped as every value.
// Behind a cluster's balancer any of its front ends may answer: its name is then one of theirs.
$front = strtr(gethostname() . ':' . realpath($env['WEBROOT']), [',' => '&#44;']);
$reply = Qvt::post($env['URL'] . '/pollactions.php', $body, $b, $auth)[2];
if (preg_match('~/www[0-9]+$~', realpath($env['WEBROOT']))) {
    $front = preg_replace('~/www[0-9]+$~', '', $front);
    Qvt::check(preg_match('~^"2\.2","Y","Y","utf-8","Y","' . preg_quote($front, '~') . '/www[0-9]+"\^OK$~', $reply) === 1,
        "status of a working site behind the balancer: $reply");
} else {
    Qvt::same("\"2.2\",\"Y\",\"Y\",\"utf-8\",\"Y\",\"$front\"^OK", $reply, 'status of a working site');
}
Qvt::same('DENIED', Qvt::post($env['URL'] . '/pollactions.php', $body, $b, $auth)[2], 'a status request replayed');
Qvt::same('DENIED', Qvt::action(['URL' => $env['URL'], 'DB_PASSWORD' => 'other'], 20), 'status needs the password');

// The database is out of reach (nothing listens on the socket) or refuses the login.
$cases = [
    ['UNREACHABLE', 'localhost:' . sys_get_temp_dir() . '/qvt-no-database.sock', $env['DB_USER']],
    ['LOGIN', 'localhost:' . $env['DB_SOCKET'], 'qvt_nobody'],
];
foreach ($cases as [$kind, $host, $user]) {
    $site = ['DB_PASSWORD' => 'secret-' . $kind];
    $site['URL'] = Qvt::startServer($env['WEBROOT'], $settings($host, $user, $site['DB_PASSWORD']));
    Qvt::same("ERROR DATABASE $kind", Qvt::action($site, 5), "database $kind: a list request");
    Qvt::same("ERROR DATABASE $kind", Qvt::action($site, 1), "database $kind: the old connection test");
    $front = gethostname() . ':' . realpath(Qvt::serverDir($site['URL']));
    Qvt::same("\"2.2\",\"$kind\",\"N\",\"utf-8\",\"\",\"$front\"^OK", Qvt::action($site, 20),
        "database $kind: the status action");
    Qvt::same('DENIED', Qvt::action(['URL' => $site['URL'], 'DB_PASSWORD' => 'x'], 20), "database $kind: unsigned");
}

// No settings file: said to anyone, since nothing can be verified without it; nothing else is.
$bare = ['DB_PASSWORD' => $env['DB_PASSWORD']];
$bare['URL'] = Qvt::startServer($env['WEBROOT'], null);
Qvt::same('ERROR SETTINGS MISSING', Qvt::action($bare, 20), 'no pollsettings.php');
Qvt::same('ERROR SETTINGS MISSING', Qvt::action($bare, 5), 'no pollsettings.php, list request');

// A settings file the web server may not read, as after an upload that kept the private mode.
$php = $settings('localhost:' . $env['DB_SOCKET'], $env['DB_USER'], $env['DB_PASSWORD']);
$root = function_exists('posix_geteuid') && posix_geteuid() === 0;
$locked = ['DB_PASSWORD' => $env['DB_PASSWORD']];
$locked['URL'] = $root
    ? Qvt::startServer($env['WEBROOT'], $php, null, [], 2, 0600, ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'])
    : Qvt::startServer($env['WEBROOT'], $php, null, [], 2, 0000);
Qvt::same('ERROR SETTINGS UNREADABLE', Qvt::action($locked, 20), 'pollsettings.php not readable by the web server');

// The same on the Apache or nginx fixture, whose PHP runs as another user (WEB_USER): the program's own
// private mode (0600, owned by who wrote it) is what an upload that keeps modes leaves on such a host.
if (($env['WEB_USER'] ?? '') !== '' && $root) {
    $file = $env['WEBROOT'] . '/pollsettings.php';
    $mode = fileperms($file) & 0777;
    chmod($file, 0600);
    clearstatcache();
    try {
        Qvt::same('ERROR SETTINGS UNREADABLE', Qvt::action($env, 20), "{$env['WEB']}: a private pollsettings.php");
        Qvt::same('ERROR SETTINGS UNREADABLE', Qvt::action($env, 5), "{$env['WEB']}: a private pollsettings.php, list");
    } finally {
        chmod($file, $mode);
    }
    Qvt::same('OK', Qvt::action($env, 1), "{$env['WEB']}: readable again");
}

// Site-relative addresses are what owners type; other schemes and control characters are not.
$tag = 'status-' . bin2hex(random_bytes(3));
$fields = Qvt::pollFields("relative $tag", ['poll_headerimg' => '/images/logo.gif', 'poll_headerurl' => 'about.html',
    'poll_footerimg' => 'images/foot.gif', 'poll_footerurl' => '//example.org/page']);
Qvt::same('OK', Qvt::action($env, 2, $fields), 'site-relative and protocol-relative addresses accepted');
$id = Qvt::pollId($env, "relative $tag");
[, , $html] = Qvt::http('GET', $env['URL'] . "/pollshow.php?poll_id=$id");
Qvt::check(str_contains($html, 'src="/images/logo.gif"') && str_contains($html, 'href="about.html"'),
    'relative addresses reach the page');
foreach (['poll_headerurl' => 'JavaScript:alert(1)', 'poll_headerimg' => "images/a\tb.gif",
          'poll_footerurl' => 'vbscript:x', 'poll_footerimg' => "/x\x01.gif"] as $field => $value) {
    Qvt::same("INVALID $field", Qvt::action($env, 2, Qvt::pollFields("bad $tag", [$field => $value])), "refused $field");
}
Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', (string)$id]]), 'clean up');

Qvt::finish();
