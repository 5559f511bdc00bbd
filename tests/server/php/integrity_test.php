<?php
// Vote integrity: the work a vote needs (pure parts, then on the poll page), the integrity actions 26 to 29,
// and that a discard takes the suspicious votes out of every public count and its undo puts back the exact
// counts. Runs on the fixture's MariaDB through a private copy of the scripts that tells visitors apart by
// cookie only, so that one test address can stand for many visitors of one network, and whose clock each
// request sets, so that a form can be answered a chosen number of milliseconds after it was issued.
require __DIR__ . '/lib.php';
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

// Levels by the block's forms: none at a human pace, the start beyond the limit, one more per doubling, capped;
// the poll-wide surge and "always" ask the start of everyone; "off" never asks.
$start = QV_WORK_START;
$limit = QV_BLOCK_LIMIT;
foreach ([
    ['adaptive', 1, 1, 0], ['adaptive', $limit, $limit, 0], ['adaptive', $limit + 1, $limit + 1, $start],
    ['adaptive', 2 * $limit, 2 * $limit, $start], ['adaptive', 2 * $limit + 1, 2 * $limit + 1, $start + 1],
    ['adaptive', 4 * $limit + 1, 4 * $limit + 1, $start + 2], ['adaptive', 1000000, 1000000, $start + QV_WORK_STEPS],
    ['adaptive', 1, QV_SURGE_LIMIT, 0], ['adaptive', 1, QV_SURGE_LIMIT + 1, $start],
    ['always', 1, 1, $start], ['always', 4 * $limit + 1, 1, $start + 2],
    ['off', 1000000, 1000000, 0],
] as [$mode, $block, $poll, $level]) {
    Qvt::same($level, qv_work_level($mode, $block, $poll), "level of $mode with $block forms of the block, $poll ballots of the poll");
}

// Wider blocks: an IPv4 /16 or IPv6 /32 shares one label, never a block's; IPv4-mapped counts as IPv4.
$key = str_repeat('w', 64);
foreach ([
    ['198.51.7.1', '198.51.200.9', true], ['198.51.7.1', '198.52.7.1', false],
    ['2001:db8:1:2::1', '2001:db8:ffff::9', true], ['2001:db8::1', '2001:db9::1', false],
    ['::ffff:198.51.7.1', '198.51.9.9', true],
] as [$a, $b, $same]) {
    Qvt::check((qv_wide_label($key, $a) === qv_wide_label($key, $b)) === $same, "wide blocks of $a and $b "
        . ($same ? 'one' : 'two'));
    Qvt::check((bool)preg_match('/^w[0-9a-f]{7}$/D', qv_wide_label($key, $a)), "wide label of $a: w and 7 hex digits");
}

// A challenge is bound to its poll and network; a solution to its challenge and level.
function solve(string $work, int $level): string
{
    for ($n = 0; ; ++$n) {
        if (qv_work_solved($work, base_convert((string)$n, 10, 36), $level)) {
            return base_convert((string)$n, 10, 36);
        }
    }
}
$secret = str_repeat('k', 64);
$work = qv_work_issue($secret, 7, '192.0.2.1', 8, 1000123);
$parsed = qv_work_parse($work, $secret, 7, '192.0.2.1');
Qvt::same([1000123, 1000 + QV_WORK_TTL, 8], [$parsed['issued'], $parsed['expires'], $parsed['level']],
    'challenge read back, issued in milliseconds');
$nonce = solve($work, 8);
Qvt::check(qv_work_solved($work, $nonce, 8), 'a found nonce solves its challenge');
Qvt::check(!qv_work_solved($work . 'x', $nonce, 8) || !qv_work_solved($work, $nonce, 16), 'bound to challenge and level');
foreach ([
    'another poll' => [$work, $secret, 8, '192.0.2.1'],
    'another network' => [$work, $secret, 7, '192.0.2.2'],
    'another key' => [$work, str_repeat('j', 64), 7, '192.0.2.1'],
    'a level raised' => [preg_replace('/\.8\./', '.2.', $work, 1), $secret, 7, '192.0.2.1'],
    'an expiry pushed' => [str_replace('.' . (1000 + QV_WORK_TTL) . '.', '.9999999.', $work), $secret, 7, '192.0.2.1'],
    'garbage' => ["7.1.2.3.x.y", $secret, 7, '192.0.2.1'],
    'an array' => [[$work], $secret, 7, '192.0.2.1'],
] as $what => [$w, $key, $poll, $net]) {
    Qvt::same(false, qv_work_parse($w, $key, $poll, $net), "challenge refused: $what");
}
Qvt::same(null, qv_work_parse(null, $secret, 7, '192.0.2.1'), 'no challenge sent');
foreach (['', 'A', str_repeat('1', 17), 'a b', ['1']] as $bad) {
    Qvt::check(!qv_work_solved($work, $bad, 0), 'nonce refused: ' . json_encode($bad));
}

$site = $env;
$site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD']), "<?php\n\$vote_protection = \"cookie\";\ndefine('QV_TEST_CLOCK', true);\n");
$url = $site['URL'];
$tag = bin2hex(random_bytes(3));
$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$rows = static function (string $table, string $id) use ($pdo): int {
    $st = $pdo->prepare("SELECT COUNT(*) FROM $table WHERE poll_id = ?");
    $st->execute([$id]);
    return (int)$st->fetchColumn();
};
$sql = static function (string $query, array $values = []) use ($pdo): array {
    $st = $pdo->prepare($query);
    $st->execute($values);
    return array_map(static fn(array $r): array => array_map('strval', $r), $st->fetchAll(PDO::FETCH_NUM));
};

// The scripts' clock, in milliseconds: each request tells it; a section starts a window of its own.
$window = QV_RATE_WINDOW * 1000;
$clock = (intdiv((int)(microtime(true) * 1000), $window) + 1) * $window + 1000;
$at = static function () use (&$clock): string {
    return 'X-Quorvex-Test-Clock: ' . $clock;
};
// The form as a visitor gets it: [challenge, level, html, headers].
$form = static function (string $id, string $cookie) use ($url, $at): array {
    [$status, $h, $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id", ['Cookie: quorvex_voter=' . $cookie, $at()]);
    preg_match('~data-qv-level="(\d+)"~', $html, $level);
    preg_match('~name="qv_work" value="([^"]+)"~', $html, $work);
    return [$work[1] ?? '', isset($level[1]) ? (int)$level[1] : -1, $html, $h, $status];
};
// A vote with the form's fields: [status, location or the page].
$vote = static function (string $id, array $answers, string $cookie, ?string $work, string $nonce = '') use ($url, $at): array {
    $pairs = array_map(static fn($a) => 'answer%5B%5D=' . $a, $answers);
    if ($work !== null) {
        array_push($pairs, 'qv_work=' . rawurlencode($work), 'qv_nonce=' . rawurlencode($nonce));
    }
    [$status, $h, $html] = Qvt::http('POST', "$url/pollshow.php?poll_id=$id", ['Content-Type: application/x-www-form-urlencoded',
        'Sec-Fetch-Site: same-origin', 'Cookie: quorvex_voter=' . $cookie, $at()], implode('&', $pairs));
    return [$status, $h['location'][0] ?? $html];
};
$cookie = static fn(): string => bin2hex(random_bytes(16));
$thanks = static fn(string $id): string => "pollresults.php?poll_id=$id&vote=thanks";

// Auth and bad input.
foreach ([26, 27, 28, 29] as $action) {
    $b = Qvt::boundary();
    $body = Qvt::body([['action', (string)$action], ['poll_id', '1'], ['end', '']], $b);
    Qvt::same('DENIED', Qvt::post($url . '/pollactions.php', $body, $b, null)[2], "action $action unsigned");
}
Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("Integrity $tag", ['poll_type' => '2',
    'pollanswers' => "\xA5Red\xA5Green\xA5Blue\xA5"])), 'create a check-box poll');
$id = Qvt::pollId($site, "Integrity $tag");
$answers = array_map('strval', Qvt::answerIds($url, $id));
foreach ([
    [26, [['poll_id', 'x']], 'INVALID poll_id'],
    [26, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
    [27, [['poll_id', $id], ['poll_integrity', 'sometimes']], 'INVALID poll_integrity'],
    [27, [['poll_id', $id]], 'INVALID poll_integrity'],
    [27, [['poll_id', '4000000000'], ['poll_integrity', 'off']], "DON'T EXIST RECORD"],
    [28, [['poll_id', '0']], 'INVALID poll_id'],
    [28, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
    [28, [['poll_id', $id]], '"","0"^OK'],
    [29, [['poll_id', $id], ['discard_id', '']], 'INVALID discard_id'],
    [29, [['poll_id', $id], ['discard_id', '4000000000']], "DON'T EXIST RECORD"],
    [29, [['poll_id', '4000000000'], ['discard_id', '1']], "DON'T EXIST RECORD"],
] as [$action, $fields, $reply]) {
    Qvt::same($reply, Qvt::action($site, $action, $fields), "action $action answers " . json_encode($fields));
}
Qvt::check((bool)preg_match('/^"integrity","' . $id . '","adaptive","0","0","0","0","(file|database)","\d+",'
    . '"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d","[^"]+","Y","[^"]+"\^OK$/D', Qvt::action($site, 26, [['poll_id', $id]])),
    'a new poll: adaptive, nothing counted yet');

// At a human pace no work: forms read for a moment are counted and not suspicious. Votes sent without the
// form, or at once after it, are counted but marked.
$readers = [];
for ($i = 0; $i < 3; ++$i) {
    $c = $cookie();
    $f = $form($id, $c);
    Qvt::same(0, $f[1], "reader $i: no work");
    Qvt::check(!str_contains($f[2], 'pollwork.js') && !str_contains($f[2], '<noscript'), "reader $i: no work script");
    $readers[] = [$c, $f[0]];
}
$clock += QV_HUMAN_MS;
foreach ($readers as $i => [$c, $w]) {
    Qvt::same([303, $thanks($id)], $vote($id, [$answers[$i]], $c, $w), "reader $i counted");
}
Qvt::same([303, $thanks($id)], $vote($id, [$answers[0], $answers[1]], $cookie(), null), 'a vote without the form');
Qvt::same([303, $thanks($id)], $vote($id, [$answers[1], $answers[2]], $cookie(), 'forged'), 'a forged challenge');
$c = $cookie();
Qvt::same([303, $thanks($id)], $vote($id, [$answers[2]], $c, $form($id, $c)[0]), 'a form answered at once');
$counted = ['Red' => 2, 'Green' => 3, 'Blue' => 3];
Qvt::same($counted, Qvt::results($url, $id), 'all six counted');
$integrity = static fn(): array => Qvt::pollRecords(Qvt::action($site, 26, [['poll_id', $id]]));
$r = $integrity();
Qvt::same(['integrity', $id, 'adaptive', '6', '3', '0', '0'], array_slice($r[0], 0, 7), 'six ballots, three suspicious');
Qvt::same(['hour', '6', '3', '0'], [$r[1][0], $r[1][2], $r[1][3], $r[1][4]], 'one hour with them');
Qvt::same(['network', '6', '3'], [$r[2][0], $r[2][2], $r[2][3]], 'one network with them');
Qvt::same(3, count($r), 'the wider block is no network of the report');
Qvt::check((bool)preg_match('/^[0-9a-f]{8}$/D', $r[2][1]), 'the network as a hashed label');
// What the owner's views read: the wider block counted as its block, the votes per answer and hour, and kept
// votes with nothing finer than their hour.
Qvt::same([['1', '6', '3'], ['1', '6', '3']], $sql("SELECT COUNT(DISTINCT block), SUM(ballots), SUM(suspicious)"
    . " FROM quorvex_rates WHERE poll_id = ? AND block NOT LIKE '*%' GROUP BY block LIKE 'w%'", [$id]),
    'one block and one wider block, each with six ballots and three suspicious');
$hours = static fn(): array => $sql('SELECT hour, answer_id, SUM(votes) FROM quorvex_answer_hours WHERE poll_id = ?'
    . ' GROUP BY hour, answer_id ORDER BY answer_id', [$id]);
$hour = (string)intdiv(intdiv($clock, 1000), 3600);
Qvt::same([[$hour, $answers[0], '2'], [$hour, $answers[1], '3'], [$hour, $answers[2], '3']], $hours(),
    'votes per answer in the hour they came');
Qvt::same([['noform', $r[2][1]], ['forged', $r[2][1]], ['fast', $r[2][1]]],
    $sql('SELECT reason, block FROM quorvex_suspects WHERE poll_id = ? ORDER BY suspect_id', [$id]), 'the reasons');
Qvt::same([['3', '3', '1']], $sql("SELECT SUM(cast_at % 3600 = 0), SUM(wide LIKE 'w%'), COUNT(DISTINCT wide)"
    . ' FROM quorvex_suspects WHERE poll_id = ?', [$id]), 'kept votes: the hour only, with their wider block');

// Discard: out of the results page, action 21 and action 25; undo: the exact counts again.
$reply = Qvt::action($site, 28, [['poll_id', $id]]);
Qvt::check((bool)preg_match('/^"(\d+)","3"\^OK$/D', $reply, $m), "discard takes out three: $reply");
$discard = $m[1] ?? '0';
Qvt::same(['Red' => 1, 'Green' => 1, 'Blue' => 1], Qvt::results($url, $id), 'results page without them');
Qvt::same([[$hour, $answers[0], '2'], [$hour, $answers[1], '3'], [$hour, $answers[2], '3']], $hours(),
    'the votes per answer and hour stay as they arrived');
$results = Qvt::pollRecords(Qvt::action($site, 21, [['poll_id', $id]]));
Qvt::same(['3', '1', '1', '1'], [$results[0][5], $results[1][3], $results[2][3], $results[3][3]],
    'action 21: voters and answers without them');
Qvt::check(str_contains(Qvt::action($site, 25), "\"$id\",\"Integrity $tag\",\"Question?\",\"2\",\"3\",\"1\",\"Green\",\"1\"^"),
    'action 25 without them');
Qvt::same('"","0"^OK', Qvt::action($site, 28, [['poll_id', $id]]), 'nothing left to discard');
$r = $integrity();
Qvt::same(['6', '0', '3', '0'], array_slice($r[0], 3, 4), 'three discarded, none suspicious still counted');
Qvt::same(['discard', $discard, '3', 'active'], [$r[3][0], $r[3][1], $r[3][3], $r[3][4]], 'the discard recorded');
Qvt::same('OK', Qvt::action($site, 29, [['poll_id', $id], ['discard_id', $discard]]), 'undo');
Qvt::same($counted, Qvt::results($url, $id), 'undo gives back the exact counts');
Qvt::same('6', Qvt::pollRecords(Qvt::action($site, 21, [['poll_id', $id]]))[0][5], 'and the voters');
Qvt::same("DON'T EXIST RECORD", Qvt::action($site, 29, [['poll_id', $id], ['discard_id', $discard]]), 'undone once');
$r = $integrity();
Qvt::same(['3', '0'], array_slice($r[0], 4, 2), 'suspicious and counted again');
Qvt::same('undone', $r[3][4], 'the discard shows as undone');
Qvt::check((bool)preg_match('/^"\d+","3"\^OK$/D', $second = Qvt::action($site, 28, [['poll_id', $id]])), 'discard again');

// A closed poll's discard stays.
Qvt::same('OK', Qvt::action($site, 3, Qvt::pollFields("Integrity $tag", ['poll_id' => $id, 'poll_type' => '2',
    'poll_status' => 'N', 'pollanswers' => "\xA5Red\xA5Green\xA5Blue\xA5", 'changeanswer' => 'N'])), 'close the poll');
Qvt::same('POLL CLOSED', Qvt::action($site, 29, [['poll_id', $id], ['discard_id', trim(explode(',', $second)[0], '"')]]),
    'no undo once the poll is closed');
Qvt::same('OK', Qvt::action($site, 3, Qvt::pollFields("Integrity $tag", ['poll_id' => $id, 'poll_type' => '2',
    'pollanswers' => "\xA5Red\xA5Green\xA5Blue\xA5", 'changeanswer' => 'N'])), 'open it again');

// Forms count toward the network's pace: beyond the limit its next form asks for work, whoever fetched the forms
// before. A form's challenge stands for the level it was issued with: one fetched within the limit still counts
// once the network is past it, and one solved at its level counts when the level has risen since. Past the limit
// a vote without a form is refused, as are too little work and a solution sent twice.
$clock += 2 * $window;
$early = [];
for ($i = 0; $i < QV_BLOCK_LIMIT; ++$i) {
    $c = $cookie();
    $f = $form($id, $c);
    Qvt::same(0, $f[1], "form $i within the limit: no work");
    $early[] = [$c, $f[0]];
}
$c = $cookie();
[$work, $level, $html, $h] = $form($id, $c);
Qvt::same(QV_WORK_START, $level, 'beyond the limit: the start level');
Qvt::check(str_contains($html, '<noscript><p class="qv-note">' . QV_WORK_NEEDED_TEXT . '</p></noscript>'),
    'the sentence for visitors without JavaScript');
Qvt::check((bool)preg_match('~<script nonce="([^"]+)" src="pollwork.js" defer></script>~', $html, $n)
    && str_contains($h['content-security-policy'][0] ?? '', "script-src 'nonce-" . $n[1] . "'")
    && !str_contains($h['content-security-policy'][0] ?? '', 'unsafe'), 'the solver allowed by the page nonce alone');
for ($i = 1; $i < QV_BLOCK_LIMIT; ++$i) {
    $form($id, $cookie());
}
Qvt::same(QV_WORK_START + 1, $form($id, $cookie())[1], 'forms fetched ahead raise the level: one more past twice the limit');
$clock += QV_HUMAN_MS;
$before = Qvt::results($url, $id);
[$status, $page] = $vote($id, [$answers[0]], $c, $work);
Qvt::check($status === 403 && str_contains($page, QV_WORK_NEEDED_TEXT) && str_contains($page, 'data-qv-level="'),
    'no work done: refused, the form again with why');
Qvt::same($before, Qvt::results($url, $id), 'the refused vote is not counted');
$nonce = solve($work, $level);
Qvt::same([403, true], [($x = $vote($id, [$answers[0]], $c, $work, solve($work, 1)))[0], str_contains($x[1], 'data-qv-level')],
    'too little work: refused');
Qvt::same([303, $thanks($id)], $vote($id, [$answers[0]], $c, $work, $nonce),
    'work done at its form\'s level: counted, though the level rose since');
Qvt::same(403, $vote($id, [$answers[0]], $cookie(), $work, $nonce)[0], 'the same solution again: refused');
Qvt::same(403, $vote($id, [$answers[0]], $cookie(), null)[0], 'a vote without the form past the limit: refused');
[$c, $w] = array_shift($early);
Qvt::same([303, $thanks($id)], $vote($id, [$answers[1]], $c, $w), 'a form from within the limit, sent past it: counted');
$r = $integrity();
Qvt::same(['8', '0', '3', '4'], array_slice($r[0], 3, 4),
    'eight ballots, none of these two suspicious, three discarded before, four refused');

// Forms without work hoarded across windows and sent together: the network's ballots without work beyond the
// limit are bursts (suspicious, counted), and the discard leaves the limit of them.
$clock += 2 * $window;
for ($i = 0; $i < QV_BLOCK_LIMIT; ++$i) {
    $c = $cookie();
    $early[] = [$c, $form($id, $c)[0]];
}
$clock += QV_HUMAN_MS;
$before = Qvt::results($url, $id);
Qvt::same(array_fill(0, 2 * QV_BLOCK_LIMIT - 1, 303), array_map(static fn(array $e): int => $vote($id, [$answers[2]],
    $e[0], $e[1])[0], $early), 'fifteen hoarded forms, all counted');
Qvt::same(['23', '7', '3', '4'], array_slice($integrity()[0], 3, 4), 'the seven beyond the limit suspicious');
Qvt::same([['burst', '7']], $sql("SELECT reason, COUNT(*) FROM quorvex_suspects WHERE poll_id = ? AND discard_id IS NULL"
    . ' GROUP BY reason', [$id]), 'as bursts');
Qvt::check((bool)preg_match('/^"\d+","7"\^OK$/D', Qvt::action($site, 28, [['poll_id', $id]])), 'discard them');
Qvt::same($before['Blue'] + QV_BLOCK_LIMIT, Qvt::results($url, $id)['Blue'], 'the limit of them stays counted');

// The modes: "always" asks the start level of a new network's first form, "off" nothing.
Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("Modes $tag", ['poll_type' => '2'])), 'create a second poll');
$id2 = Qvt::pollId($site, "Modes $tag");
Qvt::same('OK', Qvt::action($site, 27, [['poll_id', $id2], ['poll_integrity', 'always']]), 'always');
Qvt::same('always', Qvt::pollRecords(Qvt::action($site, 26, [['poll_id', $id2]]))[0][2],
    'reported as always');
Qvt::same(QV_WORK_START, $form($id2, $cookie())[1], 'always: work from the first vote');
Qvt::same(403, Qvt::vote($url, $id2, [Qvt::answerIds($url, $id2)[0]], $cookie())[0], 'always: no work, refused');
Qvt::same('OK', Qvt::action($site, 27, [['poll_id', $id2], ['poll_integrity', 'off']]), 'off');
Qvt::same(0, $form($id2, $cookie())[1], 'off: no work');
// With no work asked, a network past the limit has done nothing beyond what its forms allowed: no burst.
$offForms = [];
for ($i = 0; $i <= QV_BLOCK_LIMIT; ++$i) {
    $offForms[] = [$c = $cookie(), $form($id2, $c)[0]];
}
$clock += QV_HUMAN_MS;
$answers2 = Qvt::answerIds($url, $id2);
foreach ($offForms as $i => [$c, $w]) {
    Qvt::same(303, $vote($id2, [$answers2[0]], $c, $w)[0], "off: ballot $i counted");
}
Qvt::same('0', Qvt::pollRecords(Qvt::action($site, 26, [['poll_id', $id2]]))[0][4], 'off: none of them suspicious');

// The line between a person and a script, in milliseconds: a form answered within it is "fast"; one a person could
// have answered counts plainly (1.2 s was "fast" while whole seconds were compared).
foreach ([[0, 'fast'], [QV_HUMAN_MS - 1, 'fast'], [QV_HUMAN_MS, null], [1200, null]] as [$ms, $reason]) {
    $c = $cookie();
    $w = $form($id2, $c)[0];
    $clock += $ms;
    $kept = $sql('SELECT reason FROM quorvex_suspects WHERE poll_id = ? ORDER BY suspect_id', [$id2]);
    Qvt::same(303, $vote($id2, [$answers2[1]], $c, $w)[0], "answered after $ms ms: counted");
    Qvt::same($reason === null ? [] : [[$reason]], array_slice($sql('SELECT reason FROM quorvex_suspects WHERE poll_id = ?'
        . ' ORDER BY suspect_id', [$id2]), count($kept)), "answered after $ms ms: " . ($reason ?? 'not suspicious'));
}

// Replacing the answers drops the suspicious votes and discards with the counts; deleting and purging the trash
// drops everything.
Qvt::same('OK', Qvt::action($site, 3, Qvt::pollFields("Integrity $tag", ['poll_id' => $id, 'poll_type' => '2',
    'pollanswers' => "\xA5One\xA5Two\xA5", 'changeanswer' => 'Y'])), 'replace the answers');
Qvt::same([0, 0, 0], [$rows('quorvex_suspects', $id), $rows('quorvex_discards', $id), $rows('quorvex_answer_hours', $id)],
    'no suspects, discards or votes per answer and hour left');
Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', "$id,$id2"]]), 'delete both polls');
Qvt::same('"purged","2"^OK', Qvt::action($site, 32, [['poll_id', "$id,$id2"]]), 'purge both');
foreach (['quorvex_integrity', 'quorvex_rates', 'quorvex_suspects', 'quorvex_discards', 'quorvex_answer_hours'] as $table) {
    Qvt::same(0, $rows($table, $id) + $rows($table, $id2), "$table: nothing left of deleted polls");
}
// Ballots per network and suspicious votes of polls closed longer than the voter rows are kept go with them.
$db = QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]);
$now = time();
$day = 86400;
$polls = [];
foreach ([
    // [case, active, closes (days ago, null: none), ballots (days ago), rows kept]
    ['closed 91 days ago', 'Y', 91, [95, 92], false],
    ['closed 89 days ago', 'Y', 89, [95, 92], true],
    ['inactive, last ballot 91 days ago', 'N', null, [120, 91], false],
    ['inactive, last ballot 10 days ago', 'N', null, [120, 10], true],
    ['running, old ballots', 'Y', null, [200, 150], true],
] as $n => [$case, $active, $closes, $ballots, $kept]) {
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("Kept $n $tag")), "create: $case");
    $polls[] = [$case, Qvt::pollId($site, "Kept $n $tag"), $kept, $active, $closes, $ballots];
}
// The old rows come after every action request: an action's own occasional purge must not take them first.
foreach ($polls as [$case, $pid, $kept, $active, $closes, $ballots]) {
    foreach ($ballots as $ago) {
        $pdo->prepare('INSERT INTO quorvex_rates (poll_id, win, block, ballots) VALUES (?, ?, ?, 1)')
            ->execute([$pid, intdiv($now - $ago * $day, QV_RATE_WINDOW), 'abcdef01']);
        $pdo->prepare('INSERT INTO quorvex_suspects (poll_id, cast_at, block, reason, slot, answers) VALUES (?, ?, ?, ?, 0, ?)')
            ->execute([$pid, $now - $ago * $day, 'abcdef01', 'fast', '1']);
    }
    $pdo->prepare('UPDATE quorvex_polls SET active = ? WHERE poll_id = ?')->execute([$active, $pid]);
    if ($closes !== null) {
        $pdo->prepare('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results) VALUES (?, NULL, ?, ?)')
            ->execute([$pid, $now - $closes * $day, 'after']);
    }
}
Qvt::same(1, qv_purge_integrity($db, 90, $now, 1), 'a batch is bounded');
while (qv_purge_integrity($db, 90, $now) > 0) {
}
foreach ($polls as [$case, $pid, $kept]) {
    Qvt::same($kept ? [2, 2] : [0, 0], [$rows('quorvex_rates', $pid), $rows('quorvex_suspects', $pid)],
        "$case: rows " . ($kept ? 'kept' : 'erased'));
}
Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', implode(',', array_column($polls, 1))]]), 'clean up');

// The same rules on SQLite, on tables of version 2 upgraded in place: a form counted, its vote within a person's
// time and one at once, each on its block's and wider block's rows and in the votes per answer and hour.
[$lite, $litePdo] = Qvs::sqlite($env, "<?php\n\$vote_protection = \"cookie\";\ndefine('QV_TEST_CLOCK', true);\n");
Qvt::same('OK', Qvt::action($lite, 2, Qvt::pollFields("Lite $tag")), 'SQLite: create');
$liteId = Qvt::pollId($lite, "Lite $tag");
$litePdo->exec('ALTER TABLE quorvex_rates DROP COLUMN forms');
$litePdo->exec("UPDATE quorvex_meta SET value = '2' WHERE name = 'integrity'");
Qvt::same('OK', Qvt::action($lite, 1), 'SQLite: an action upgrades the integrity tables');
Qvt::same('3', $litePdo->query("SELECT value FROM quorvex_meta WHERE name = 'integrity'")->fetchColumn(), 'SQLite: at 3');
foreach ([QV_HUMAN_MS, 0] as $ms) {
    $c = $cookie();
    [, , $html] = Qvt::http('GET', "{$lite['URL']}/pollshow.php?poll_id=$liteId", ["Cookie: quorvex_voter=$c", $at()]);
    preg_match('~name="qv_work" value="([^"]+)"~', $html, $w);
    preg_match('~name="answer" id="qv-a\d+" value="(\d+)"~', $html, $a);
    $clock += $ms;
    [$status] = Qvt::http('POST', "{$lite['URL']}/pollshow.php?poll_id=$liteId", ['Content-Type: application/x-www-form-urlencoded',
        'Sec-Fetch-Site: same-origin', "Cookie: quorvex_voter=$c", $at()], 'answer=' . ($a[1] ?? '') . '&qv_work='
        . rawurlencode($w[1] ?? '') . '&qv_nonce=');
    Qvt::same(303, $status, "SQLite: a vote $ms ms after its form, counted");
}
$liteRows = static fn(string $query): array => array_map(static fn(array $r): array => array_map('strval', $r),
    $litePdo->query($query)->fetchAll(PDO::FETCH_NUM));
Qvt::same([['0', '2', '2', '1'], ['1', '0', '2', '1']], $liteRows("SELECT block LIKE 'w%', SUM(forms), SUM(ballots),"
    . " SUM(suspicious) FROM quorvex_rates WHERE poll_id = $liteId AND block NOT LIKE '*%' GROUP BY block LIKE 'w%'"),
    'SQLite: two forms and two ballots on the block, the ballots on the wider block, one suspicious on each');
Qvt::same([['fast', '0']], $liteRows("SELECT reason, cast_at % 3600 FROM quorvex_suspects WHERE poll_id = $liteId"),
    'SQLite: the vote at once kept as fast, by its hour');
Qvt::same([['2']], $liteRows("SELECT SUM(votes) FROM quorvex_answer_hours WHERE poll_id = $liteId"),
    'SQLite: both in the votes per answer and hour');
Qvt::finish();
