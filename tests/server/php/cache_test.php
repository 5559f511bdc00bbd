<?php
// The poll pages behind a whole-site page cache (nginx's proxy cache, which keeps what the headers allow):
// no visitor is served another's form or results, votes reach the scripts, and counts are never stale.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$nginx = trim((string)shell_exec('command -v nginx'));
if ($nginx === '') {
    $nginx = is_executable('/usr/sbin/nginx') ? '/usr/sbin/nginx' : '';
}
if ($nginx === '') {
    fwrite(STDERR, "nginx is missing (scripts/setup.sh installs it)\n");
    exit(1);
}

// Visitors told apart by their cookie only: behind one proxy every visitor has the proxy's address. The copy also
// serves one page that caches may keep, to show that this cache keeps what is allowed.
$tag = bin2hex(random_bytes(3));
$cacheable = "qvt-cacheable-$tag.php";
file_put_contents($env['WEBROOT'] . "/$cacheable", "<?php header('Cache-Control: public, max-age=600'); echo microtime(true);");
try {
    $upstream = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
        $env['DB_USER'], $env['DB_PASSWORD']), "<?php\n\$vote_protection = \"cookie\";\n");
} finally {
    unlink($env['WEBROOT'] . "/$cacheable");
}
$site = $env;
$site['URL'] = $upstream;

$dir = sys_get_temp_dir() . '/qvt-cache-' . bin2hex(random_bytes(4));
mkdir("$dir/logs", 0777, true);
$s = stream_socket_server('tcp://127.0.0.1:0');
$name = stream_socket_get_name($s, false);
fclose($s);
$port = (int)substr($name, strrpos($name, ':') + 1);
file_put_contents("$dir/nginx.conf", <<<CONF
worker_processes 1;
daemon off;
pid $dir/nginx.pid;
error_log $dir/logs/error.log;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $dir/body;
    proxy_temp_path $dir/proxy;
    fastcgi_temp_path $dir/fastcgi;
    uwsgi_temp_path $dir/uwsgi;
    scgi_temp_path $dir/scgi;
    proxy_cache_path $dir/cache keys_zone=pages:1m;
    server {
        listen 127.0.0.1:$port;
        add_header X-Cache \$upstream_cache_status always;
        location / {
            proxy_pass $upstream;
            proxy_cache pages;
            proxy_cache_valid 200 10m;
            proxy_cache_revalidate on;
            proxy_http_version 1.1;
        }
    }
}
CONF);
$proc = proc_open(['setsid', $nginx, '-p', $dir, '-c', "$dir/nginx.conf"], [0 => ['file', '/dev/null', 'r'],
    1 => ['file', "$dir/logs/out.log", 'a'], 2 => ['file', "$dir/logs/out.log", 'a']], $pipes);
$pgid = proc_get_status($proc)['pid'];
register_shutdown_function(static function () use ($proc, $pgid, $dir): void {
    posix_kill(-$pgid, SIGTERM);
    proc_close($proc);
    exec('rm -rf ' . escapeshellarg($dir));
});
$cached = "http://127.0.0.1:$port";
for ($i = 0; $i < 100 && !@stream_socket_client("tcp://127.0.0.1:$port", $e, $es, 1); ++$i) {
    usleep(50000);
}

Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("Cached $tag", ['pollanswers' => "\xA5Up\xA5Down\xA5"])),
    'create');
$id = Qvt::pollId($site, "Cached $tag");
$answers = Qvt::answerIds($upstream, $id);

$get = static function (string $path, ?string $cookie) use ($cached): array {
    return Qvt::http('GET', $cached . $path, $cookie === null ? [] : ["Cookie: quorvex_voter=$cookie"]);
};
$a = str_repeat('a', 32);
$b = str_repeat('b', 32);

[, $h, $html] = $get("/pollshow.php?poll_id=$id", $a);
Qvt::check(str_contains($html, '<form'), 'visitor A gets the form');
Qvt::check(($h['x-cache'][0] ?? '') !== 'HIT', 'the form is never a cache hit');
[$status, $h] = Qvt::http('POST', "$cached/pollshow.php?poll_id=$id", ['Content-Type: application/x-www-form-urlencoded',
    'Sec-Fetch-Site: same-origin', "Cookie: quorvex_voter=$a"], 'answer=' . $answers[0]);
Qvt::same(303, $status, 'the vote passes the cache');
[, , $html] = $get("/pollresults.php?poll_id=$id&vote=thanks", $a);
Qvt::check(str_contains($html, 'data-votes="1"'), 'A sees the vote counted');
[, $h, $html] = $get("/pollshow.php?poll_id=$id", $b);
Qvt::check(str_contains($html, '<form') && !str_contains($html, 'already voted'), 'B gets a form, not A\'s state');
[, , $html] = $get("/pollshow.php?poll_id=$id", $a);
Qvt::check(str_contains($html, 'You have already voted'), 'A gets A\'s state, not a kept form');
Qvt::http('POST', "$cached/pollshow.php?poll_id=$id", ['Content-Type: application/x-www-form-urlencoded',
    'Sec-Fetch-Site: same-origin', "Cookie: quorvex_voter=$b"], 'answer=' . $answers[0]);
[, $h, $html] = $get("/pollresults.php?poll_id=$id", $b);
Qvt::check(str_contains($html, 'data-votes="2"'), 'results after the second vote are not the kept ones');
[, $h2, $html] = $get("/pollresults.php?poll_id=$id", $b);
Qvt::check(str_contains($html, 'data-votes="2"') && ($h2['x-cache'][0] ?? '') !== 'HIT',
    'results are asked for each time: ' . ($h2['x-cache'][0] ?? 'none'));

// The same cache keeps a page whose headers allow it, so the checks above are not vacuous.
[, , $first] = Qvt::http('GET', "$cached/$cacheable");
[, $h, $second] = Qvt::http('GET', "$cached/$cacheable");
Qvt::check($first === $second && ($h['x-cache'][0] ?? '') === 'HIT', 'a cacheable page is kept');
Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', $id]]), 'clean up');
Qvt::finish();
