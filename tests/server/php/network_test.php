<?php
// Who a voter is: addresses behind trusted balancers, the network a voter is keyed by, the scheme of the
// connection. First the pure functions on tables of cases, then votes through a private copy of the scripts
// that trusts 127.0.0.1 as its balancer, so that the test can speak for visitors of any address.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

foreach ([
    // [address, network key, block]
    ['192.0.2.7', '192.0.2.7', '192.0.2.0/24'],
    ['2001:db8:1:2::a', '2001:db8:1:2::/64', '2001:db8:1::/48'],
    ['2001:DB8:1:2:ffff:ffff:ffff:ffff', '2001:db8:1:2::/64', '2001:db8:1::/48'],
    ['2001:db8:1:3::a', '2001:db8:1:3::/64', '2001:db8:1::/48'],
    ['::ffff:192.0.2.7', '192.0.2.7', '192.0.2.0/24'],
    ['::1', '::/64', '::/48'],
    ['', '', ''],
] as [$address, $key, $block]) {
    Qvt::same($key, qv_network_key($address), "network key of '$address'");
    Qvt::same($block, qv_network_block($address), "block of '$address'");
}

foreach ([
    // [hop, address or null]
    ['1.2.3.4', '1.2.3.4'], [' 1.2.3.4 ', '1.2.3.4'], ['1.2.3.4:5555', '1.2.3.4'], ['[2001:db8::1]:443', '2001:db8::1'],
    ['[2001:db8::1]', '2001:db8::1'], ['"[2001:db8::1]:443"', '2001:db8::1'], ['::ffff:1.2.3.4', '1.2.3.4'],
    ['2001:db8::1', '2001:db8::1'], ['unknown', null], ['_hidden', null], ['"_x:80"', null], ['', null],
    ['1.2.3.4:5:6', null], ['1.2.3', null], ['[1.2.3.4]:80', '1.2.3.4'], ['2001:db8::1:443', '2001:db8::1:443'],
] as [$hop, $address]) {
    Qvt::same($address, qv_hop_address($hop), "hop '$hop'");
}

ini_set('error_log', '/dev/null'); // the bad entries are logged
$trusted = qv_parse_trusted_proxies(['10.0.0.1', '172.16.0.0/12', '2001:db8:f::/48', '::ffff:192.168.0.0/112',
    'nonsense', '10.0.0.0/33', '1.2.3.4/x', 7]);
Qvt::same(4, count($trusted), 'four good entries of eight taken');
foreach ([
    // [address, trusted]
    ['10.0.0.1', true], ['::ffff:10.0.0.1', true], ['10.0.0.2', false], ['172.31.255.255', true], ['172.32.0.0', false],
    ['2001:db8:f:1::9', true], ['2001:db8:e::1', false], ['192.168.44.1', true], ['192.169.0.1', false], ['', false],
] as [$address, $isTrusted]) {
    Qvt::same($isTrusted, qv_address_in_ranges($address, $trusted), "$address trusted");
}
Qvt::same(true, qv_address_in_ranges('10.0.0.1', qv_parse_trusted_proxies(['::ffff:10.0.0.1'])),
    'a balancer listed as ::ffff:10.0.0.1 is 10.0.0.1');

$options = ['trusted_proxies' => qv_parse_trusted_proxies(['10.0.0.0/8', '2001:db8:f::/48'])];
foreach ([
    // [case, REMOTE_ADDR, headers, visitor address, https]
    ['no balancer', '198.51.100.1', ['HTTP_X_FORWARDED_FOR' => '1.1.1.1', 'HTTP_X_FORWARDED_PROTO' => 'https'],
        '198.51.100.1', false],
    ['HTTPS on the connection', '198.51.100.1', ['HTTPS' => 'on'], '198.51.100.1', true],
    ['HTTPS off', '198.51.100.1', ['HTTPS' => 'off'], '198.51.100.1', false],
    ['mapped connection address', '::ffff:198.51.100.1', [], '198.51.100.1', false],
    ['balancer, one hop', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '203.0.113.9'], '203.0.113.9', false],
    ['spoofed hop left of the real one', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '6.6.6.6, 203.0.113.9'],
        '203.0.113.9', false],
    ['two balancers', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '203.0.113.9, 10.1.1.1'], '203.0.113.9', false],
    ['port and unknown', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '203.0.113.9:5555, unknown'], '203.0.113.9', false],
    ['bracketed v6 with port', '::ffff:10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '[2001:db8:1:2::a]:443'],
        '2001:db8:1:2::a', false],
    ['v6 balancer', '2001:db8:f::1', ['HTTP_X_FORWARDED_FOR' => '203.0.113.9'], '203.0.113.9', false],
    ['nothing usable', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => 'unknown, _h'], '10.0.0.1', false],
    ['Forwarded', '10.0.0.1', ['HTTP_FORWARDED' => 'for=192.0.2.60;proto=https;by=203.0.113.43'], '192.0.2.60', true],
    ['Forwarded list', '10.0.0.1', ['HTTP_FORWARDED' => 'for=6.6.6.6, for="[2001:db8:cafe::17]:4711";proto=http'],
        '2001:db8:cafe::17', false],
    ['Forwarded obfuscated', '10.0.0.1', ['HTTP_FORWARDED' => 'for=192.0.2.61, for=_hidden, FOR=unknown'],
        '192.0.2.61', false],
    ['X-Forwarded-Proto', '10.0.0.1', ['HTTP_X_FORWARDED_FOR' => '203.0.113.9', 'HTTP_X_FORWARDED_PROTO' => 'HTTPS'],
        '203.0.113.9', true],
    ['X-Forwarded-Proto list', '10.0.0.1', ['HTTP_X_FORWARDED_PROTO' => 'https, http'], '10.0.0.1', false],
    ['untrusted Forwarded', '198.51.100.1', ['HTTP_FORWARDED' => 'for=1.1.1.1;proto=https'], '198.51.100.1', false],
] as [$case, $remote, $headers, $address, $https]) {
    $_SERVER = ['REMOTE_ADDR' => $remote] + $headers;
    Qvt::same($address, qv_visitor_address($options), "$case: visitor address");
    Qvt::same($https, qv_request_is_https($options), "$case: https");
}
$_SERVER = ['REMOTE_ADDR' => '10.0.0.1', 'HTTP_X_FORWARDED_FOR' => '203.0.113.9'];
Qvt::same('10.0.0.1', qv_visitor_address(['trusted_proxies' => []]), 'nothing trusted: the connection\'s address');

// Live: votes through the private copy, which takes 127.0.0.1 as its balancer.
$settings = Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'], $env['DB_USER'], $env['DB_PASSWORD']);
$behind = Qvt::startServer($env['WEBROOT'], $settings, "<?php\n\$trusted_proxies = [\"127.0.0.1\"];\n");
$direct = Qvt::startServer($env['WEBROOT'], $settings);
$tag = bin2hex(random_bytes(3));

// A fresh poll; [id, first answer id].
$newPoll = static function (string $name) use ($env, $tag): array {
    Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields("$name $tag")), "create $name");
    $id = Qvt::pollId($env, "$name $tag");
    return [$id, Qvt::answerIds($env['URL'], $id)[0]];
};
// A cookie-less vote that the balancer says came from $hop: the result page it is sent to.
$voteFrom = static function (string $url, string $id, int $answer, array $headers): string {
    [$status, $h] = Qvt::voteReply($url, $id, [$answer], null, false,
        array_merge(['Sec-Fetch-Site: same-origin'], $headers));
    return $status . ' ' . preg_replace('/^.*vote=/', '', $h['location'][0] ?? '');
};

foreach ([
    // [case, X-Forwarded-For of the first vote, of the second, whether the second is counted]
    ['one /64', '2001:db8:1:2::a', '2001:db8:1:2::b', false],
    ['two /64s', '2001:db8:1:2::a', '2001:db8:1:3::a', true],
    ['port on the hop', '198.51.100.7:5555', '198.51.100.7:6666', false],
    ['brackets and port', '[2001:db8:5:6::1]:443', '2001:db8:5:6::2', false],
    ['unknown nearest', '198.51.100.8, unknown', '198.51.100.8', false],
    ['two v4 addresses', '198.51.100.9', '198.51.100.10', true],
    ['mapped and plain', '::ffff:198.51.100.11', '198.51.100.11', false],
] as [$case, $first, $second, $counted]) {
    [$id, $answer] = $newPoll($case);
    Qvt::same('303 thanks', $voteFrom($behind, $id, $answer, ["X-Forwarded-For: $first"]), "$case: first vote");
    Qvt::same($counted ? '303 thanks' : '303 already', $voteFrom($behind, $id, $answer, ["X-Forwarded-For: $second"]),
        "$case: second vote");
    Qvt::same(['Yes' => $counted ? 2 : 1, 'No' => 0], Qvt::results($env['URL'], $id), "$case: counts");
}

// The Forwarded header of RFC 7239, when the balancer sends no X-Forwarded-For.
[$id, $answer] = $newPoll('forwarded');
Qvt::same('303 thanks', $voteFrom($behind, $id, $answer, ['Forwarded: for="[2001:db8:7:8::1]:1"']), 'Forwarded: first');
Qvt::same('303 already', $voteFrom($behind, $id, $answer, ['Forwarded: for="[2001:db8:7:8::2]"']),
    'Forwarded: the same /64 again');

// A sender that is not a balancer cannot choose its address: every vote is 127.0.0.1's.
[$id, $answer] = $newPoll('untrusted');
Qvt::same('303 thanks', $voteFrom($direct, $id, $answer, ['X-Forwarded-For: 198.51.100.20']), 'untrusted: first');
Qvt::same('303 already', $voteFrom($direct, $id, $answer, ['X-Forwarded-For: 198.51.100.21']),
    'untrusted: another forwarded address is still the same sender');

// The cookie travels in frames only as SameSite=None, which needs Secure: behind a balancer that ends TLS too.
[$id] = $newPoll('cookie');
foreach ([
    [$behind, ['X-Forwarded-Proto: https'], true, 'balancer reports https'],
    [$behind, ['Forwarded: for=198.51.100.30;proto=https'], true, 'balancer reports https by Forwarded'],
    [$behind, ['X-Forwarded-Proto: http'], false, 'balancer reports http'],
    [$direct, ['X-Forwarded-Proto: https'], false, 'untrusted sender claims https'],
] as [$url, $headers, $secure, $case]) {
    [, $h] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id", $headers);
    $cookie = implode("\n", $h['set-cookie'] ?? []);
    Qvt::check(str_contains($cookie, 'quorvex_voter='), "$case: a voter cookie is set");
    Qvt::same($secure, str_contains($cookie, '; secure') && str_contains($cookie, 'SameSite=None'),
        "$case: Secure; SameSite=None");
}

foreach (Qvt::pollRecords(Qvt::action($env, 5)) as $r) {
    if (str_contains($r[1], $tag)) {
        Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', $r[0]]]), "delete $r[0]");
    }
}
Qvt::finish();
