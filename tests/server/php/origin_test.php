<?php
// Votes only from the poll's own page: the headers a browser sends say where a vote comes from, the form's
// token stands in for them; a refused vote gets the form back with a sentence and changes no count. The
// owner's list of origins that may frame the poll. And a vote without a choice gets the form back in every
// results mode instead of failing.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

foreach ([
    ['http://127.0.0.1:8080', 'http://127.0.0.1:8080'], ['HTTPS://Example.COM:443/', 'https://example.com'],
    ['http://example.com:80', 'http://example.com'], ['https://example.com:80', 'https://example.com:80'],
    ['http://[2001:DB8::1]:8080', 'http://[2001:db8::1]:8080'], ['null', null], ['https://example.com/page', null],
    ['https://user@example.com', null], ['ftp://example.com', null], ['https://', null], ['https://exa mple.com', null],
] as [$origin, $normal]) {
    Qvt::same($normal, qv_normal_origin($origin), "origin '$origin'");
}

$balanced = ['trusted_proxies' => qv_parse_trusted_proxies(['10.0.0.1'])];
foreach ([
    // [case, server variables, own origin]
    ['plain', ['REMOTE_ADDR' => '192.0.2.1', 'HTTP_HOST' => '127.0.0.1:8080'], 'http://127.0.0.1:8080'],
    ['https on its port', ['REMOTE_ADDR' => '192.0.2.1', 'HTTP_HOST' => 'Polls.Example.com:443', 'HTTPS' => 'on'],
        'https://polls.example.com'],
    ['balancer ending TLS', ['REMOTE_ADDR' => '10.0.0.1', 'HTTP_HOST' => 'backend:8080',
        'HTTP_X_FORWARDED_HOST' => 'polls.example.com', 'HTTP_X_FORWARDED_PROTO' => 'https'], 'https://polls.example.com'],
    ['untrusted sender', ['REMOTE_ADDR' => '192.0.2.1', 'HTTP_HOST' => 'polls.example.com',
        'HTTP_X_FORWARDED_HOST' => 'evil.example', 'HTTP_X_FORWARDED_PROTO' => 'https'], 'http://polls.example.com'],
    ['no Host', ['REMOTE_ADDR' => '192.0.2.1'], null],
] as [$case, $server, $own]) {
    $_SERVER = $server;
    Qvt::same($own, qv_own_origin($balanced), "own origin: $case");
}

$secret = str_repeat('k', 64);
$now = 1800000000;
$token = qv_form_token($secret, 7, $now);
foreach ([
    // [case, token, poll, now, valid]
    ['fresh', $token, 7, $now, true], ['eleven hours later', $token, 7, $now + 11 * 3600, true],
    ['thirteen hours later', $token, 7, $now + 13 * 3600, false], ['from the future', $token, 7, $now - 3600, false],
    ['another poll', $token, 8, $now, false], ['forged', $now . '.' . str_repeat('0', 32), 7, $now, false],
    ['another key', qv_form_token(str_repeat('j', 64), 7, $now), 7, $now, false], ['empty', '', 7, $now, false],
    ['a list', [$token], 7, $now, false], ['moved in time', ($now + 60) . substr($token, 10), 7, $now, false],
] as [$case, $t, $poll, $at, $valid]) {
    Qvt::same($valid, qv_form_token_valid($secret, $poll, $t, $at), "token: $case");
}

ini_set('error_log', '/dev/null'); // the bad entries are logged
Qvt::same(['https://example.com', 'http://127.0.0.2:8080', 'https://*.example.org'],
    qv_parse_frame_ancestors(['https://example.com/', 'http://127.0.0.2:8080', 'https://*.example.org',
        "https://example.net; script-src *", 'javascript:alert(1)', '*', "'self'", 'https://example.com']),
    'frame ancestors: plain origins kept, the rest skipped');
Qvt::same([], qv_parse_frame_ancestors('https://example.com'), 'frame ancestors: not a list');

// Live, through a copy that keys voters by cookie only, so that every case votes as a new visitor.
$settings = Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'], $env['DB_USER'], $env['DB_PASSWORD']);
$url = Qvt::startServer($env['WEBROOT'], $settings, "<?php\n\$vote_protection = \"cookie\";\n");
$own = 'http://' . parse_url($url, PHP_URL_HOST) . ':' . parse_url($url, PHP_URL_PORT);
$tag = bin2hex(random_bytes(3));
Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields("origin $tag")), 'poll created');
$id = Qvt::pollId($env, "origin $tag");
[$yes, $no] = Qvt::answerIds($url, $id);
// The cases below fetch forms and vote from one address far beyond a person's pace: no work asked here.
Qvt::same('OK', Qvt::action($env, 27, [['poll_id', $id], ['poll_integrity', 'off']]), 'no work for this poll');
Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields("other $tag")), 'another poll');
$other = Qvt::pollId($env, "other $tag");
$formToken = static function (string $pollId) use ($url): string {
    [, , $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$pollId");
    return preg_match('/name="qv_form" value="([^"]+)"/', $html, $m) ? $m[1] : '';
};
$fresh = $formToken($id);
Qvt::check(preg_match('/^\d+\.[0-9a-f]{32}$/D', $fresh) === 1, 'the form carries its token');

$origin = 'Your vote was not counted because it was sent from another page. Please vote here.';
$expired = 'This form had expired, so your vote was not counted. Please vote again.';
$counted = 0;
foreach ([
    // [case, headers, form token, refusal sentence or null when counted]
    ['cross-site', ['Sec-Fetch-Site: cross-site', 'Origin: https://evil.example'], null, $origin],
    ['same-site', ['Sec-Fetch-Site: same-site'], null, $origin],
    ['none', ['Sec-Fetch-Site: none'], null, $origin],
    ['same-origin', ['Sec-Fetch-Site: same-origin'], null, null],
    ['same-origin says the browser', ['Sec-Fetch-Site: same-origin', "Origin: $own"], null, null],
    ['cross-site with a good token', ['Sec-Fetch-Site: cross-site'], $fresh, $origin],
    ['Origin of another site', ['Origin: https://evil.example'], null, $origin],
    ['Origin on another port', ['Origin: http://127.0.0.1:1'], null, $origin],
    ['Origin of this site', ["Origin: $own"], null, null],
    ['Origin "null"', ['Origin: null'], null, $origin],
    ['no headers, no token', [], null, $expired],
    ['no headers, the form\'s token', [], $fresh, null],
    ['no headers, a stale token', [], (time() - 13 * 3600) . '.' . str_repeat('a', 32), $expired],
    ['no headers, a forged token', [], time() . '.' . str_repeat('a', 32), $expired],
    ['no headers, another poll\'s token', [], $formToken($other), $expired],
] as [$case, $headers, $token, $refusal]) {
    [$status, $h, $html] = Qvt::voteReply($url, $id, [$yes], bin2hex(random_bytes(16)), false, $headers,
        $token === null ? '' : 'qv_form=' . rawurlencode($token));
    if ($refusal === null) {
        ++$counted;
        Qvt::same([303, "pollresults.php?poll_id=$id&vote=thanks"], [$status, $h['location'][0] ?? ''], "$case: counted");
        continue;
    }
    Qvt::same(403, $status, "$case: refused");
    Qvt::check(str_contains($html, '<p class="qv-note" role="alert">' . htmlspecialchars($refusal) . '</p>'),
        "$case: the sentence says why");
    Qvt::check(str_contains($html, 'value="' . $yes . '"') && preg_match('/name="qv_form" value="\d+\./', $html) === 1,
        "$case: the form again, with a fresh token");
}
Qvt::same(['Yes' => $counted, 'No' => 0], Qvt::results($url, $id), 'only the votes from the poll\'s page counted');

// Refused votes for a poll that does not exist write nothing: a script cannot fill the tables with them.
$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD']);
$nowhere = '3999999999';
for ($i = 0; $i < 5; ++$i) {
    [$status] = Qvt::voteReply($url, $nowhere, [$yes], bin2hex(random_bytes(16)), false,
        ['Sec-Fetch-Site: cross-site', 'Origin: https://evil.example']);
    Qvt::same(404, $status, 'a vote for a poll that does not exist');
}
Qvt::same(0, (int)$pdo->query("SELECT COUNT(*) FROM quorvex_rates WHERE poll_id = $nowhere")->fetchColumn(),
    'no rate rows for a poll that does not exist');

// Frame ancestors: none listed, the site's policy (the fixture's new database: the site itself); listed, they too.
$framed = Qvt::startServer($env['WEBROOT'], $settings,
    "<?php\n\$frame_ancestors = ['https://example.com', 'javascript:x', 'http://127.0.0.2:8080/'];\n");
foreach (['pollshow.php', 'pollresults.php'] as $page) {
    [, $h] = Qvt::http('GET', "$url/$page?poll_id=$id");
    Qvt::check(str_ends_with($h['content-security-policy'][0] ?? '', "; frame-ancestors 'self'"),
        "$page: only the site itself");
    [, $h] = Qvt::http('GET', "$framed/$page?poll_id=$id");
    Qvt::check(str_ends_with($h['content-security-policy'][0] ?? '',
        "; frame-ancestors 'self' https://example.com http://127.0.0.2:8080"), "$page: the listed origins may frame it");
}

// No answer chosen: the form again with its sentence, whatever the results mode and the kind of poll.
foreach ([['0', 'Please choose an answer.'], ['1', 'Please choose an answer.'],
    ['2', 'Please choose at least one answer.']] as [$type, $sentence]) {
    Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields("empty $type $tag", ['poll_type' => $type])), "type $type");
    $pid = Qvt::pollId($env, "empty $type $tag");
    foreach (['after', 'always', 'never'] as $results) {
        Qvt::same('OK', Qvt::action($env, 23, [['poll_id', $pid], ['poll_opens', ''], ['poll_closes', ''],
            ['poll_results', $results]]), "results $results");
        [$status, , $html] = Qvt::voteReply($url, $pid, [], bin2hex(random_bytes(16)), $type === '2');
        Qvt::same(422, $status, "type $type, results $results: nothing chosen");
        Qvt::check(str_contains($html, $sentence), "type $type, results $results: the sentence");
        Qvt::same($results === 'always', str_contains($html, 'Current results'), "type $type, results $results: "
            . 'the counts below the form only when always shown');
    }
}

foreach (Qvt::pollRecords(Qvt::action($env, 5)) as $r) {
    if (str_contains($r[1], $tag)) {
        Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', $r[0]]]), "delete $r[0]");
    }
}
Qvt::finish();
