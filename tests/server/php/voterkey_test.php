<?php
// Nothing about voters that could leak: the key of the voter hashes stays out of the database, survives a new
// database password, is written by the scripts themselves (from an older site's salt, so its voters stay
// known), and a front end with another key refuses votes. Voter rows of polls closed long enough are erased.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$url = $env['URL'];
$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$settings = static fn(string $password): string => Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $password);
$tag = bin2hex(random_bytes(3));
$check = static fn(string $key): string => substr(hash_hmac('sha256', 'quorvex voter key check', $key), 0, 16);
$hash = static fn(string $kind, string $value, string $key): string => substr(hash_hmac('sha256', "$kind:$value", $key),
    0, 32);

// A poll on a site: [id, first answer id].
$newPoll = static function (array $site, string $name) use ($tag): array {
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("$name $tag")), "create $name");
    $id = Qvt::pollId($site, "$name $tag");
    return [$id, Qvt::answerIds($site['URL'], $id)[0]];
};
$outcome = static function (string $siteUrl, string $id, int $answer, ?string $cookie): string {
    [$status, $location] = Qvt::vote($siteUrl, $id, [$answer], $cookie);
    return $status . ' ' . preg_replace('/^.*vote=/', '', $location);
};

// A dump of the database holds the hashes and the key's fingerprint, never the key.
$key = null;
$voter_key = null;
if (is_readable($env['WEBROOT'] . '/pollkey.php')) {
    include $env['WEBROOT'] . '/pollkey.php';
    $key = $voter_key;
}
Qvt::check(is_string($key) && strlen($key) >= 32, 'the fixture keeps its key in pollkey.php');
[$id, $answer] = $newPoll($env, 'dump');
$cookie = bin2hex(random_bytes(16));
Qvt::same('303 thanks', $outcome($url, $id, $answer, $cookie), 'a vote');
$dump = json_encode([$pdo->query('SELECT * FROM quorvex_voters')->fetchAll(PDO::FETCH_ASSOC),
    $pdo->query('SELECT * FROM quorvex_meta')->fetchAll(PDO::FETCH_ASSOC)]);
Qvt::check(!str_contains($dump, (string)$key), 'the dump does not hold the key');
Qvt::same(false, $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'salt'")->fetchColumn(), 'no salt stored');
Qvt::same($check((string)$key), $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'voter_key_check'")
    ->fetchColumn(), 'the key\'s fingerprint is stored');
Qvt::same(1, (int)$pdo->query("SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = $id AND kind = 'c' AND voter = '"
    . $hash('cookie', $cookie, (string)$key) . "'")->fetchColumn(), 'the cookie is stored as its keyed hash');
[$status, , $body] = Qvt::http('GET', "$url/pollkey.php");
Qvt::check(!str_contains($body, (string)$key) && $status !== 500, "pollkey.php shows nothing when fetched ($status)");

// A new database password: the same visitor is still known.
$newPassword = 'changed-' . bin2hex(random_bytes(6));
$pdo->exec('SET PASSWORD = PASSWORD(' . $pdo->quote($newPassword) . ')');
try {
    $moved = Qvt::startServer($env['WEBROOT'], $settings($newPassword));
    Qvt::same('303 already', $outcome($moved, $id, $answer, $cookie), 'new password: the voter is known');
    Qvt::same('303 already', $outcome($moved, $id, $answer, null), 'new password: the network is known');
} finally {
    $pdo->exec('SET PASSWORD = PASSWORD(' . $pdo->quote($env['DB_PASSWORD']) . ')');
}

// A front end without the site's key (a second one before its owner copies pollkey.php) writes its own, sees
// that it is not the one the voters were recorded with, and shows the poll but refuses the vote, with a plain
// sentence and as 503 (a balancer may send it to another front end); its log says which file to copy. The
// connection test names it, and so does the integrity report of whichever front end answers the owner.
$stray = Qvt::startServer($env['WEBROOT'], $settings($env['DB_PASSWORD']));
$strayDir = Qvt::serverDir($stray);
unlink("$strayDir/pollkey.php");
[$status, , $html] = Qvt::http('GET', "$stray/pollshow.php?poll_id=$id");
Qvt::same(200, $status, 'another key: the poll page is shown');
Qvt::check(str_contains($html, 'value="' . $answer . '"') && !str_contains($html, 'name="qv_form"'),
    'another key: the form, without a token of this front end\'s key');
[$status, $h, $html] = Qvt::voteReply($stray, $id, [$answer], bin2hex(random_bytes(16)));
Qvt::same([503, '1'], [$status, $h['retry-after'][0] ?? ''], 'another key: the vote is refused for now');
Qvt::check(str_contains($html, 'Your vote could not be counted just now.') && str_contains($html, '<form'),
    'another key: the poll again, with a plain sentence');
Qvt::check(str_contains((string)@file_get_contents("$strayDir/php-errors.log"), 'copy pollkey.php from a front end'),
    'another key: the log says which file to copy');
Qvt::same(0100600, fileperms("$strayDir/pollkey.php"), 'the key file it wrote is private (0600)');
Qvt::same(['Yes' => 1, 'No' => 0], Qvt::results($url, $id), 'counts unchanged');
$strayName = gethostname() . ':' . realpath($strayDir);
$goodName = gethostname() . ':' . realpath($env['WEBROOT']);
$strayStatus = ['URL' => $stray, 'DB_PASSWORD' => $env['DB_PASSWORD']];
Qvt::same("\"N\",\"$strayName\"^OK", substr(Qvt::action($strayStatus, 20), -strlen($strayName) - 9),
    'another key: the connection test says so, and names the front end');
Qvt::same("\"Y\",\"$goodName\"^OK", substr(Qvt::action($env, 20), -strlen($goodName) - 9),
    'the site\'s key: the connection test says so');
$report = static fn(array $site): array => Qvt::pollRecords(Qvt::action($site, 26, [['poll_id', $id]]));
$keyless = static fn(array $records): array => array_values(array_map(static fn(array $r) => $r[1],
    array_filter($records, static fn(array $r) => $r[0] === 'keyless')));
$fromStray = $report($strayStatus);
Qvt::same(['integrity', 'N', $strayName], [$fromStray[0][0], $fromStray[0][11] ?? null, $fromStray[0][12] ?? null],
    'another key: its integrity report says so');
$fromGood = $report($env);
Qvt::same(['Y', $goodName], [$fromGood[0][11] ?? null, $fromGood[0][12] ?? null], 'the site\'s key: its report');
Qvt::same([$strayName], $keyless($fromGood), 'the other front ends\' reports name the one without the key');
// Given the site's key, it takes votes and knows who voted (this network did), and its note goes with its next
// report.
copy($env['WEBROOT'] . '/pollkey.php', "$strayDir/pollkey.php");
Qvt::same('303 already', $outcome($stray, $id, $answer, bin2hex(random_bytes(16))), 'the key copied: the voter known');
Qvt::same('Y', $report($strayStatus)[0][11] ?? null, 'the key copied: its report');
Qvt::same([], $keyless($report($env)), 'the key copied: no front end named any more');

// An older site: salt in the database and voters recorded with it. Its scripts move the salt into
// pollkey.php, the salt leaves the database, and the voters are still known.
$dir = sys_get_temp_dir() . '/qvt-key-' . bin2hex(random_bytes(4));
mkdir($dir);
$old = ['DB_PASSWORD' => 'old-' . bin2hex(random_bytes(4))];
$old['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '', $old['DB_PASSWORD']));
$oldDir = Qvt::serverDir($old['URL']);
unlink("$oldDir/pollkey.php");
Qvt::same('OK', Qvt::action($old, 1), 'older site: tables made');
$lite = new PDO("sqlite:$dir/polls.db", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$salt = bin2hex(random_bytes(32));
$lite->prepare("INSERT INTO quorvex_meta (name, value) VALUES ('salt', ?)")->execute([$salt]);
Qvt::same('OK', Qvt::action($old, 2, Qvt::pollFields("upgrade $tag")), 'older site: a poll');
$oldId = Qvt::pollId($old, "upgrade $tag");
$oldAnswer = Qvt::answerIds($old['URL'], $oldId)[0];
$earlier = bin2hex(random_bytes(16));
$insert = $lite->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)');
$insert->execute([$oldId, 'c', $hash('cookie', $earlier, $salt), time() - 60]);
[, , $html] = Qvt::http('GET', "{$old['URL']}/pollshow.php?poll_id=$oldId", ["Cookie: quorvex_voter=$earlier"]);
Qvt::check(str_contains($html, 'You have already voted in this poll.'), 'older site: the earlier voter is known');
Qvt::same('303 already', $outcome($old['URL'], $oldId, $oldAnswer, $earlier), 'older site: and cannot vote again');
$voter_key = null;
include "$oldDir/pollkey.php";
Qvt::same($salt, $voter_key, 'older site: the salt became the key of pollkey.php');
Qvt::same(false, $lite->query("SELECT value FROM quorvex_meta WHERE name = 'salt'")->fetchColumn(),
    'older site: the salt left the database');
Qvt::same('303 thanks', $outcome($old['URL'], $oldId, $oldAnswer, bin2hex(random_bytes(16))),
    'older site: a new voter is counted');
// On the next hop (a network not seen before): the key was read from the file, no salt came back.
Qvt::same(false, $lite->query("SELECT value FROM quorvex_meta WHERE name = 'salt'")->fetchColumn(), 'no salt again');

// A salt in the database is data, never code: one that closes the quote of pollkey.php and adds a statement
// becomes the key as it is, and runs nothing.
foreach ([
    'PHP' => "x'; file_put_contents(__DIR__ . '/pwned', 'y'); \$x = '" . str_repeat('a', 32),
    'backslashes' => str_repeat('\\', 31) . "'\\",
    'a line end' => str_repeat('b', 32) . "\n?><?php echo 'shown';",
] as $case => $hostileSalt) {
    $saltDir = sys_get_temp_dir() . '/qvt-key-' . bin2hex(random_bytes(4));
    mkdir($saltDir);
    $salted = ['DB_PASSWORD' => 'salt-' . bin2hex(random_bytes(4))];
    $salted['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$saltDir/polls.db", '', '',
        $salted['DB_PASSWORD']));
    $saltedDir = Qvt::serverDir($salted['URL']);
    unlink("$saltedDir/pollkey.php");
    Qvt::same('OK', Qvt::action($salted, 1), "salt with $case: tables made");
    $lite = new PDO("sqlite:$saltDir/polls.db", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $lite->prepare("INSERT INTO quorvex_meta (name, value) VALUES ('salt', ?)")->execute([$hostileSalt]);
    $lite = null;
    Qvt::same('OK', Qvt::action($salted, 2, Qvt::pollFields("salt $case $tag")), "salt with $case: a poll");
    $sid = Qvt::pollId($salted, "salt $case $tag");
    $sanswer = Qvt::answerIds($salted['URL'], $sid)[0] ?? 0;
    Qvt::same('303 thanks', $outcome($salted['URL'], $sid, $sanswer, bin2hex(random_bytes(16))),
        "salt with $case: a vote");
    [$status, , $page] = Qvt::http('GET', "{$salted['URL']}/pollshow.php?poll_id=$sid");
    Qvt::check($status === 200 && !str_contains($page, 'shown'), "salt with $case: the page as ever ($status)");
    $voter_key = null;
    ob_start();
    try {
        include "$saltedDir/pollkey.php";
    } catch (Throwable $e) {
        echo get_class($e) . ': ' . $e->getMessage();
    }
    $printed = ob_get_clean();
    Qvt::same([$hostileSalt, '', false], [$voter_key, $printed, is_file("$saltedDir/pwned")],
        "salt with $case: the key as it was, and nothing ran");
    exec('rm -rf ' . escapeshellarg($saltDir));
}

// A folder the web server may not write: the salt in the database goes on keying the hashes, and the log
// says so (run as root only, where the server can be started as another user).
if (function_exists('posix_geteuid') && posix_geteuid() === 0 && is_executable('/usr/bin/setpriv')) {
    $lockedDb = sys_get_temp_dir() . '/qvt-key-' . bin2hex(random_bytes(4));
    mkdir($lockedDb);
    chmod($lockedDb, 0777);
    $locked = ['DB_PASSWORD' => 'locked-' . bin2hex(random_bytes(4))];
    $locked['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$lockedDb/polls.db", '', '',
        $locked['DB_PASSWORD']), null, [], 2, 0644, ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups']);
    $lockedDir = Qvt::serverDir($locked['URL']);
    unlink("$lockedDir/pollkey.php");
    [$lid, $lanswer] = $newPoll($locked, 'locked');
    $visitor = bin2hex(random_bytes(16));
    Qvt::same('303 thanks', $outcome($locked['URL'], $lid, $lanswer, $visitor), 'key in the database: a vote');
    Qvt::same('303 already', $outcome($locked['URL'], $lid, $lanswer, $visitor), 'key in the database: known again');
    Qvt::check(!is_file("$lockedDir/pollkey.php"), 'key in the database: no file written');
    $lite = new PDO("sqlite:$lockedDb/polls.db");
    $salt = (string)$lite->query("SELECT value FROM quorvex_meta WHERE name = 'salt'")->fetchColumn();
    Qvt::same($check($salt), $lite->query("SELECT value FROM quorvex_meta WHERE name = 'voter_key_check'")
        ->fetchColumn(), 'key in the database: the salt keys the hashes');
    $log = @file_get_contents("$lockedDir/php-errors.log") . @file_get_contents("$lockedDir/server.log");
    Qvt::same(1, substr_count($log, 'pollkey.php cannot be written'), 'key in the database: said once in the log');
    exec('rm -rf ' . escapeshellarg($lockedDb));
}

// Erasing voter rows: polls closed (or set inactive) longer than the retention lose them, counts stay.
Qvt::loadScripts($env['WEBROOT']);
$db = QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]);
$now = time();
$day = 86400;
$polls = [];
foreach ([
    // [case, active, closes (days ago, null: none), votes (days ago), rows kept]
    ['closed 91 days ago', 'Y', 91, [95, 92], false],
    ['closed 89 days ago', 'Y', 89, [95, 92], true],
    ['inactive, last vote 91 days ago', 'N', null, [120, 91], false],
    ['inactive, last vote 10 days ago', 'N', null, [120, 10], true],
    ['running, old votes', 'Y', null, [200, 150], true],
    ['closing in the future', 'Y', -5, [100, 100], true],
] as [$case, $active, $closes, $votes, $kept]) {
    $polls[] = [$case, $newPoll($env, $case), $active, $closes, $votes, $kept];
}
// Rows made only now: the actions script may erase old rows at any request, the test's own included.
foreach ($polls as $i => [$case, [$pid, $aid], $active, $closes, $votes, $kept]) {
    foreach ($votes as $n => $ago) {
        $pdo->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)')
            ->execute([$pid, 'c', str_pad((string)$n, 32, 'f'), $now - $ago * $day]);
    }
    $pdo->prepare('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, 0, 2, 2)')
        ->execute([$pid, $aid]);
    $pdo->prepare('UPDATE quorvex_polls SET active = ? WHERE poll_id = ?')->execute([$active, $pid]);
    if ($closes !== null) {
        $pdo->prepare('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results) VALUES (?, NULL, ?, ?)')
            ->execute([$pid, $now - $closes * $day, 'after']);
    }
    $polls[$i] = [$case, $pid, $kept];
}
$rows = static fn(string $pid): int => (int)$pdo->query("SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = $pid")
    ->fetchColumn();
Qvt::same(1, qv_purge_voters($db, 90, $now, 1), 'a batch is bounded');
do {
    $erased = qv_purge_voters($db, 90, $now);
} while ($erased > 0);
foreach ($polls as [$case, $pid, $kept]) {
    Qvt::same($kept ? 2 : 0, $rows($pid), "$case: rows " . ($kept ? 'kept' : 'erased'));
    Qvt::same(2, (int)$pdo->query("SELECT SUM(votes) FROM quorvex_counts WHERE poll_id = $pid")->fetchColumn(),
        "$case: counts untouched");
}
Qvt::same(0, qv_purge_voters($db, 200, $now + 100 * $day), 'a longer retention erases nothing more yet');

foreach (Qvt::pollRecords(Qvt::action($env, 5)) as $r) {
    if (str_contains($r[1], $tag)) {
        Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', $r[0]]]), "delete $r[0]");
    }
}
exec('rm -rf ' . escapeshellarg($dir));
Qvt::finish();
