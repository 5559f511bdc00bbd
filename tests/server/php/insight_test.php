<?php
// Results, schedules and results visibility (actions 21 to 25), their enforcement on the visitor pages, the
// cache headers of those pages, and the upgrade of a site that had votes before. Runs on the fixture's MariaDB
// through a private copy of the scripts whose site time zone is Europe/Berlin.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

// The pure parts: phase boundaries to the second, local text in the site's zone across clock changes.
Qvt::loadScripts($env['WEBROOT']);
$berlin = new DateTimeZone('Europe/Berlin');
foreach ([
    // [opens, closes, now, phase]
    [1000, null, 999, 'scheduled'], [1000, null, 1000, 'open'], [null, 2000, 1999, 'open'],
    [null, 2000, 2000, 'closed'], [null, 2000, 2001, 'closed'], [1000, 2000, 1500, 'open'], [null, null, 0, 'open'],
] as [$o, $c, $now, $phase]) {
    Qvt::same($phase, qv_poll_phase($o, $c, $now), "phase of [$o, $c] at $now");
}
Qvt::same(1767222000, qv_parse_local('2026-01-01 00:00:00', $berlin), 'Berlin midnight in winter is 23:00 UTC');
Qvt::same(1782856800, qv_parse_local('2026-07-01 00:00:00', $berlin), 'Berlin midnight in summer is 22:00 UTC');
Qvt::same('2026-03-29 03:30:00', qv_local_text(qv_parse_local('2026-03-29 02:30:00', $berlin), $berlin),
    'a time the spring clock change skips moves on by the hour skipped');
Qvt::same('2026-10-25 02:30:00', qv_local_text(qv_parse_local('2026-10-25 02:30:00', $berlin), $berlin),
    'an hour the autumn change repeats reads back the same');
foreach (['2026-02-30 10:00:00', '2026-13-01 00:00:00', '2026-01-01 24:00:00', '2026-01-01', '2026-01-01T10:00:00',
    ' 2026-01-01 10:00:00', "2026-01-01 10:00:00\n"] as $bad) {
    Qvt::same(false, qv_parse_local($bad, $berlin), "not a local time: " . addcslashes($bad, "\n"));
}
Qvt::same(null, qv_parse_local('', $berlin), 'empty text is no limit');
Qvt::same(20260102, qv_day_key(1767308400, $berlin), 'the day of 00:00 Berlin is that day');
Qvt::same(20260101, qv_day_key(1767308399, $berlin), 'one second earlier is the day before');

$site = $env;
$site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD']), "<?php\n\$vote_protection = \"cookie\";\n\$time_zone = \"Europe/Berlin\";\n");
$url = $site['URL'];
$tag = bin2hex(random_bytes(3));
$local = static fn(int $t): string => (new DateTimeImmutable('@' . $t))->setTimezone($berlin)->format('Y-m-d H:i:s');

// Auth, bad input, unknown polls.
foreach ([21, 22, 23, 24, 25] as $action) {
    $b = Qvt::boundary();
    $body = Qvt::body([['action', (string)$action], ['poll_id', '1'], ['end', '']], $b);
    Qvt::same('DENIED', Qvt::post($url . '/pollactions.php', $body, $b, null)[2], "action $action unsigned");
    Qvt::same('DENIED', Qvt::post($url . '/pollactions.php', $body, $b, Qvt::sign('wrong', time(), $body))[2],
        "action $action with the wrong key");
}
$schedule = static fn(string $id, string $opens, string $closes, string $results = 'after'): array =>
    [['poll_id', $id], ['poll_opens', $opens], ['poll_closes', $closes], ['poll_results', $results]];
foreach ([
    [21, [['poll_id', 'x']], 'INVALID poll_id'],
    [21, [], 'INVALID poll_id'],
    [22, [['poll_id', '0']], 'INVALID poll_id'],
    [22, [], 'INVALID poll_id'],
    [23, $schedule('1', '2026-02-30 10:00:00', ''), 'INVALID poll_opens'],
    [23, $schedule('1', '', 'tomorrow'), 'INVALID poll_closes'],
    [23, $schedule('1', '2026-05-01 10:00:00', '2026-05-01 10:00:00'), 'INVALID poll_closes'],
    [23, $schedule('1', '', '', 'sometimes'), 'INVALID poll_results'],
    [23, [['poll_id', '1'], ['poll_opens', '']], 'INVALID poll_closes'],
    [21, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
    [22, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
    [23, $schedule('4000000000', '', ''), "DON'T EXIST RECORD"],
] as [$action, $fields, $reply]) {
    Qvt::same($reply, Qvt::action($site, $action, $fields), "action $action refuses " . json_encode($fields));
}

// Without a poll, the defaults with the site's zone and clock (for a poll not yet created).
Qvt::check((bool)preg_match('/^"","","","after","Europe\/Berlin","\d{4}-\d\d-\d\d \d\d:\d\d:\d\d"\^OK$/D',
    Qvt::action($site, 22, [['poll_id', '']])), 'schedule defaults without a poll');

// A poll with the characters that delimit replies, and three ballots.
$title = "Lunch, \"today\" ^ Caf\xE9 $tag";
Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields($title, ['poll_question' => "Where, \"when\"?",
    'pollanswers' => "\xA5Caf\xE9, \"Bar\"\xA5Pub\xA5Home\xA5"])), 'create');
$id = Qvt::pollId($site, $title);
// One test address reads and votes here far beyond a person's pace: no work asked.
Qvt::same('OK', Qvt::action($site, 27, [['poll_id', $id], ['poll_integrity', 'off']]), 'no work for this poll');
$answers = Qvt::answerIds($url, $id);
foreach ([0, 0, 1] as $i => $choice) {
    Qvt::same(303, Qvt::vote($url, $id, [$answers[$choice]], str_repeat((string)$i, 32))[0], "ballot $i");
}
$now = time();
$today = (new DateTimeImmutable('@' . $now))->setTimezone($berlin)->format('Y-m-d');
$reply = Qvt::action($site, 21, [['poll_id', $id]]);
$records = explode('^', $reply);
Qvt::same('OK', array_pop($records), 'results end with OK');
$head = array_map([Qvt::class, 'unescape'], explode('","', trim($records[0], '"')));
Qvt::same(['poll', $id, "Lunch, \"today\" ^ Caf\xE9 $tag", "Where, \"when\"?", '0', '3', 'Y', '', '', 'after', 'open'],
    array_slice($head, 0, 11), 'results: the poll record');
Qvt::check(abs(strtotime($head[11] . ' Europe/Berlin') - $now) < 5, 'results: the site clock in local time');
Qvt::same('Europe/Berlin', $head[12], 'results: the site time zone');
Qvt::same(['"answer","0","Caf' . "\xE9" . '&#44; &quot;Bar&quot;","2"', '"answer","1","Pub","1"',
    '"answer","2","Home","0"', "\"day\",\"$today\",\"3\""], array_slice($records, 1), 'results: answers and days');

// Export of all results: the poll's three answers among the records.
$all = Qvt::action($site, 25);
Qvt::check(str_ends_with($all, '^OK'), 'all results end with ^OK');
Qvt::check(str_contains($all, "\"$id\",\"Lunch&#44; &quot;today&quot; &#94; Caf\xE9 $tag\",\"Where&#44; &quot;when&quot;?\","
    . "\"0\",\"3\",\"1\",\"Pub\",\"1\"^"), 'all results: one record per answer');

// Schedule in the site's time zone: half an hour ahead is ahead only when read as Berlin time.
Qvt::same('OK', Qvt::action($site, 23, $schedule($id, $local($now + 1800), '', 'after')), 'opening in 30 minutes');
Qvt::check(str_starts_with(Qvt::action($site, 22, [['poll_id', $id]]), "\"$id\",\"" . $local($now + 1800)
    . '","","after","Europe/Berlin","'), 'schedule reads back in local time');
Qvt::check(str_contains(Qvt::action($site, 24), "\"$id\",\"scheduled\"^"), 'list of phases: scheduled');
[$status, , $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id");
Qvt::check($status === 200 && str_contains($html, 'Voting opens on ' . substr($local($now + 1800), 0, 16)
    . ' (Berlin).') && !str_contains($html, '<form'), 'before the opening: when voting opens, no form');
Qvt::same([303, "pollshow.php?poll_id=$id"], Qvt::vote($url, $id, [$answers[2]], str_repeat('a', 32)),
    'a vote sent before the opening is refused');

// One second before and after each boundary, on the server's own clock.
$t = time() + 2;
Qvt::same('OK', Qvt::action($site, 23, $schedule($id, $local($t), $local($t + 2))), 'opens in 2 s, closes 2 s later');
Qvt::same("pollshow.php?poll_id=$id", Qvt::vote($url, $id, [$answers[2]], str_repeat('b', 32))[1],
    'before the opening second: refused');
time_sleep_until($t + 0.2);
Qvt::same("pollresults.php?poll_id=$id&vote=thanks", Qvt::vote($url, $id, [$answers[2]], str_repeat('c', 32))[1],
    'from the opening second: counted');
time_sleep_until($t + 1.2);
Qvt::same("pollresults.php?poll_id=$id&vote=thanks", Qvt::vote($url, $id, [$answers[2]], str_repeat('d', 32))[1],
    'one second before the closing: counted');
time_sleep_until($t + 2.2);
Qvt::same("pollresults.php?poll_id=$id&vote=ended", Qvt::vote($url, $id, [$answers[2]], str_repeat('e', 32))[1],
    'from the closing second: refused');
Qvt::same(['Café, "Bar"' => 2, 'Pub' => 1, 'Home' => 2], Qvt::results($url, $id), 'counts: only the votes inside');
[, , $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id");
Qvt::check(str_contains($html, 'Voting has ended.') && str_contains($html, 'data-votes="2"')
    && !str_contains($html, '<form'), 'after the closing: results and that voting has ended');
Qvt::check(str_contains(Qvt::action($site, 24), "\"$id\",\"closed\"^"), 'list of phases: closed');

// Results visibility.
Qvt::same('OK', Qvt::action($site, 23, $schedule($id, '', '', 'always')), 'results always');
[, $h, $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id");
Qvt::check(str_contains($html, '<form') && str_contains($html, 'Current results') && str_contains($html,
    'data-votes="2"'), 'always: the form with the results below');
Qvt::same(['private, no-store'], $h['cache-control'] ?? [], 'the form is kept by no cache');
Qvt::check(!str_contains(Qvt::action($site, 24), "\"$id\","), 'no schedule: not in the list of phases');
Qvt::same('OK', Qvt::action($site, 23, $schedule($id, '', '', 'never')), 'results never');
[, , $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id");
Qvt::check(str_contains($html, '<form') && !str_contains($html, 'View results') && !str_contains($html, 'data-votes'),
    'never: the form without results or a link to them');
[$status, , $html] = Qvt::http('GET', "$url/pollresults.php?poll_id=$id&vote=thanks");
Qvt::check($status === 200 && str_contains($html, 'Thank you for voting.') && str_contains($html,
    'The results of this poll are not public.') && !str_contains($html, 'data-votes'), 'never: no counts after a vote');
Qvt::check(str_contains(Qvt::action($site, 21, [['poll_id', $id]]), '"answer","1","Pub","1"^'),
    'never: the owner still gets the counts');
Qvt::same('OK', Qvt::action($site, 23, $schedule($id, '', '', 'after')), 'results after voting');
[, , $html] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id");
Qvt::check(str_contains($html, 'View results') && !str_contains($html, 'data-votes'), 'after: a link, no counts');

// Results revalidate: the same results give the same tag and a 304; a vote changes the tag.
[$status, $h] = Qvt::http('GET', "$url/pollresults.php?poll_id=$id");
$etag = $h['etag'][0] ?? '';
Qvt::check($status === 200 && $etag !== '' && ($h['cache-control'] ?? []) === ['no-cache'], 'results: no-cache, tag');
[$status, , $body] = Qvt::http('GET', "$url/pollresults.php?poll_id=$id", ["If-None-Match: $etag"]);
Qvt::check($status === 304 && $body === '', 'unchanged results: 304 without a body');
Qvt::vote($url, $id, [$answers[1]], str_repeat('f', 32));
[$status, $h] = Qvt::http('GET', "$url/pollresults.php?poll_id=$id", ["If-None-Match: $etag"]);
Qvt::check($status === 200 && ($h['etag'][0] ?? '') !== $etag, 'a vote changes the results tag');

// Upgrade of a site whose votes came before the daily counts: rebuilt from the voters, once.
$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD']);
$pdo->exec("UPDATE quorvex_meta SET value = '0' WHERE name = 'insight'");
$pdo->exec('DELETE FROM quorvex_daily WHERE poll_id = ' . (int)$id);
// Such a site had no ballots per network either, which count the days of the votes since.
$pdo->exec('DELETE FROM quorvex_rates WHERE poll_id = ' . (int)$id);
Qvt::same('OK', Qvt::action($site, 1), 'upgrade on the next request');
Qvt::same('1', $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'insight'")->fetchColumn(), 'upgraded once');
Qvt::check(str_ends_with(Qvt::action($site, 21, [['poll_id', $id]]), "\"day\",\"$today\",\"6\"^OK"),
    'the day rebuilt from the six voters');
Qvt::same('OK', Qvt::action($site, 1), 'a second request does not upgrade again');
Qvt::check(str_ends_with(Qvt::action($site, 21, [['poll_id', $id]]), "\"day\",\"$today\",\"6\"^OK"),
    'the day counted once');

// New answers drop the days with the votes; deleting the poll and purging the trash drops its schedule.
$update = Qvt::pollFields($title, ['poll_id' => $id, 'pollanswers' => "\xA5One\xA5"]);
$update[] = ['changeanswer', 'Y'];
Qvt::same('OK', Qvt::action($site, 3, $update), 'answers replaced');
Qvt::check(str_ends_with(Qvt::action($site, 21, [['poll_id', $id]]), '"answer","0","One","0"^OK'), 'no days left');
Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', $id]]), 'delete');
Qvt::same('"purged","1"^OK', Qvt::action($site, 32, [['poll_id', $id]]), 'purge');
Qvt::same(0, (int)$pdo->query('SELECT COUNT(*) FROM quorvex_schedules WHERE poll_id = ' . (int)$id)->fetchColumn(),
    'schedule gone with the poll');
Qvt::finish();
