<?php
// The import from WP-Polls (action 40) and pollwp.php: WP-Polls' three tables built as fixtures (in the scripts'
// own database, in a second one, and in a SQLite site's file), exact counts, voters, days, status and schedule
// after the import, voters kept from voting again, a second import and a dry run writing nothing, every
// refusal writing nothing.
require __DIR__ . '/sites.php';

const ASK = ';charset=utf-8';
$env = Qvt::env($argv[1] ?? '');
// Voter rows kept for a century: housekeeping would otherwise erase those of the fixture's polls of 2024 at random.
$options = "<?php\n\$vote_protection = \"address\";\n\$time_zone = \"UTC\";\n\$voter_retention_days = 36500;\n";
$tag = bin2hex(random_bytes(3));
$now = time();

// Noon UTC of a day of March 2024 (the fixture's ballots).
function at(int $day, int $second = 0): int
{
    return gmmktime(12, 0, $second, 3, $day, 2024);
}

// WP-Polls' polls: [id, question, start, active, expiry, multiple, voters, answers [text => votes], ballots
// [[address, day, answers ticked]]].
function wp_polls(int $now): array
{
    $ballots = static fn(array $days, string $net) => array_map(static fn(int $i, int $d) => ["$net.$i", $d, 1],
        array_keys($days), $days);
    return [
        [1, 'Do you like &quot;Quorvex&quot; &amp; <b>friends</b>?<br />Tell&#039;s', at(1) - 86400, 1, 0, 0, 6,
            ['Yes &amp; no' => 3, 'It&#039;s <i>fine</i>' => 2, 'Żółw &lt;3' => 1],
            [['127.0.0.1', 1, 1], ['10.0.0.2', 1, 1], ['10.0.0.3', 2, 1], ['10.0.0.4', 2, 1], ['10.0.0.5', 2, 1],
                ['2001:db8::1', 5, 1]]],
        [2, 'Closed &amp; done', at(1), 0, 0, 0, 4, ['A' => 4, 'B' => 0], $ballots([3, 3, 4, 4], '10.2.0')],
        [3, 'Expired, cron asleep', at(1), 1, $now - 86400, 0, 2, ['A' => 1, 'B' => 1], $ballots([6, 7], '10.3.0')],
        [4, 'Not yet', $now + 7 * 86400, -1, $now + 14 * 86400, 0, 0, ['A' => 0, 'B' => 0], []],
        [5, 'Pick two', at(1), 1, 0, 2, 3, ['a' => 2, 'b' => 2, 'c' => 1, 'd' => 1],
            [['10.5.0.1', 8, 2], ['10.5.0.2', 8, 2], ['10.5.0.3', 9, 2]]],
        [6, 'Какой цвет?', at(1), 1, 0, 3, 1, ['Красный' => 1, 'Синий' => 1, 'Зелёный' => 1], [['10.6.0.1', 10, 3]]],
        [7, 'Taken title', at(1), 1, 0, 0, 0, ['x' => 0], []],
    ];
}

// WP-Polls' tables with the fixture's rows. $table: quoted name of a table by its WP-Polls name.
function wp_tables(PDO $pdo, callable $table, string $tail, array $polls): void
{
    $pdo->exec('CREATE TABLE ' . $table('pollsq') . ' (pollq_id INT NOT NULL PRIMARY KEY, pollq_question VARCHAR(200)'
        . ' NOT NULL, pollq_timestamp VARCHAR(20) NOT NULL, pollq_totalvotes INT NOT NULL, pollq_active TINYINT NOT NULL,'
        . ' pollq_expiry INT NOT NULL, pollq_multiple TINYINT NOT NULL, pollq_totalvoters INT NOT NULL)' . $tail);
    $pdo->exec('CREATE TABLE ' . $table('pollsa') . ' (polla_aid INT NOT NULL PRIMARY KEY, polla_qid INT NOT NULL,'
        . ' polla_answers VARCHAR(200) NOT NULL, polla_votes INT NOT NULL)' . $tail);
    $pdo->exec('CREATE TABLE ' . $table('pollsip') . ' (pollip_id INT NOT NULL PRIMARY KEY, pollip_qid INT NOT NULL,'
        . ' pollip_aid INT NOT NULL, pollip_ip VARCHAR(100) NOT NULL, pollip_host VARCHAR(200) NOT NULL,'
        . ' pollip_timestamp INT NOT NULL, pollip_user TINYTEXT NOT NULL, pollip_userid INT NOT NULL)' . $tail);
    $q = $pdo->prepare('INSERT INTO ' . $table('pollsq') . ' VALUES (?, ?, ?, ?, ?, ?, ?, ?)');
    $a = $pdo->prepare('INSERT INTO ' . $table('pollsa') . ' VALUES (?, ?, ?, ?)');
    $ip = $pdo->prepare('INSERT INTO ' . $table('pollsip') . ' VALUES (?, ?, ?, ?, ?, ?, ?, ?)');
    $aid = 100;
    $ipId = 1;
    foreach ($polls as [$id, $question, $start, $active, $expiry, $multiple, $voters, $answers, $ballots]) {
        $q->execute([$id, $question, (string)$start, array_sum($answers), $active, $expiry, $multiple, $voters]);
        $first = $aid;
        foreach ($answers as $text => $votes) {
            // Answers go in out of order: polla_aid gives the order.
            $a->execute([$aid++, $id, (string)$text, $votes]);
        }
        foreach ($ballots as $n => [$address, $day, $ticked]) {
            for ($k = 0; $k < $ticked; ++$k) {
                $ip->execute([$ipId++, $id, $first + $k, $address, 'host', at($day, $n), 'guest', 0]);
            }
        }
    }
}

// The reply's records, values unescaped.
function records(string $reply): array
{
    Qvt::check(str_ends_with($reply, 'OK'), 'reply ends with OK: ' . substr($reply, -80));
    return Qvt::pollRecords($reply);
}

// Expected records, poll ids from $ids (WP id => id, '' for none) and states from $state.
function expected(array $ids, string $state, array $titles = []): array
{
    $rows = [
        [1, 'Do you like "Quorvex" & friends? Tell\'s', 3, 6, 6, 3, ''],
        [2, 'Closed & done', 2, 4, 4, 2, ''],
        [3, 'Expired, cron asleep', 2, 2, 2, 2, ''],
        [4, 'Not yet', 2, 0, 0, 0, ''],
        [5, 'Pick two', 4, 6, 3, 2, 'at most 2 answers per voter: Quorvex has no maximum, dropped'],
        [6, 'Какой цвет?', 3, 3, 1, 1, ''],
        [7, 'Taken title (WP-Polls 7)', 1, 0, 0, 0, ''],
    ];
    return array_map(static fn(array $r) => [(string)$r[0], $state, (string)($ids[$r[0]] ?? ''),
        $titles[$r[0]] ?? $r[1], (string)$r[2], (string)$r[3], (string)$r[4], (string)$r[5], $r[6]], $rows);
}

function import(array $site, string $database, string $prefix, string $dry, string $action = '40' . ASK): string
{
    return Qvt::action($site, $action, [['wp_database', $database], ['wp_prefix', $prefix], ['dry_run', $dry]]);
}

// Rows of every table of the scripts, by table: what a refusal or a dry run must leave as it was.
function table_counts(PDO $pdo): array
{
    $n = [];
    foreach (['quorvex_polls', 'quorvex_trash', 'quorvex_answers', 'quorvex_voters', 'quorvex_counts', 'quorvex_daily',
        'quorvex_schedules', 'quorvex_meta'] as $t) {
        $n[$t] = (int)$pdo->query("SELECT COUNT(*) FROM $t")->fetchColumn();
    }
    $n['quorvex_wp_polls'] = (int)$pdo->query("SELECT COUNT(*) FROM quorvex_meta WHERE name = 'wpimport'")->fetchColumn()
        ? (int)$pdo->query('SELECT COUNT(*) FROM quorvex_wp_polls')->fetchColumn() : -1;
    return $n;
}

// The import's effect on one site, through the program's replies, the stored rows and the real poll page.
function import_cases(array $site, PDO $pdo, string $prefix, string $label): array
{
    $polls = wp_polls($GLOBALS['now']);
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields('Taken title')), "$label: a poll with a WP-Polls title");
    $before = table_counts($pdo);
    $dry = records(import($site, '', $prefix, 'Y'));
    Qvt::same(expected([], 'new'), $dry, "$label: the dry run says what would be");
    Qvt::same($before, table_counts($pdo), "$label: the dry run wrote nothing");
    // A client that asks for nothing gets Windows-1252: what it cannot hold as "?".
    $plain = import($site, '', $prefix, 'Y', '40');
    Qvt::check(str_contains($plain, '"6","new","","????? ?????","3"'), "$label: plain reply in Windows-1252");

    $first = records(import($site, '', $prefix, 'N'));
    $ids = [];
    foreach ($first as $r) {
        Qvt::check(preg_match('/^[1-9][0-9]*$/D', $r[2]) === 1, "$label: WP-Polls poll $r[0] got a poll id");
        $ids[(int)$r[0]] = $r[2];
    }
    Qvt::same(expected($ids, 'new'), $first, "$label: the import's reply");

    // Results, days, status and schedule as the program reads them.
    $results = Qvt::pollRecords(Qvt::action($site, '21' . ASK, [['poll_id', $ids[1]]]));
    Qvt::same(['poll', $ids[1], 'Do you like "Quorvex" & friends? Tell\'s', 'Do you like "Quorvex" & friends? Tell\'s',
        '0', '6', 'Y'], array_slice($results[0], 0, 7), "$label: poll 1 as a poll");
    Qvt::same([['answer', '0', 'Yes & no', '3'], ['answer', '1', "It's fine", '2'], ['answer', '2', 'Żółw <3', '1'],
        ['day', '2024-03-01', '2'], ['day', '2024-03-02', '3'], ['day', '2024-03-05', '1']],
        array_slice($results, 1), "$label: poll 1's answers and days");
    $five = Qvt::pollRecords(Qvt::action($site, '21' . ASK, [['poll_id', $ids[5]]]));
    Qvt::same(['2', '3'], [$five[0][4], $five[0][5]], "$label: two answers per ballot: check boxes, 3 voters");
    Qvt::same([['day', '2024-03-08', '2'], ['day', '2024-03-09', '1']], array_slice($five, 5),
        "$label: a ballot of two answers is one ballot of its day");
    Qvt::same('N', Qvt::pollRecords(Qvt::action($site, 21, [['poll_id', $ids[2]]]))[0][6], "$label: closed is off");
    $phases = [];
    foreach (Qvt::pollRecords(Qvt::action($site, 24)) as [$id, $phase]) {
        $phases[$id] = $phase;
    }
    Qvt::same(['closed', 'scheduled'], [$phases[$ids[3]] ?? '', $phases[$ids[4]] ?? ''],
        "$label: past its expiry closed, not yet started scheduled");
    $schedule = Qvt::pollRecords(Qvt::action($site, 22, [['poll_id', $ids[4]]]))[0];
    Qvt::same([gmdate('Y-m-d H:i:s', $GLOBALS['now'] + 7 * 86400), gmdate('Y-m-d H:i:s', $GLOBALS['now'] + 14 * 86400)],
        [$schedule[1], $schedule[2]], "$label: its start and end as its schedule");
    Qvt::check(!isset($phases[$ids[1]]), "$label: an open poll without an end has no schedule");

    // Voter rows: one per address and poll. The fixture's 127.0.0.1 is this test's own address: the page knows it.
    $voters = $pdo->prepare('SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = ? AND kind = ?');
    foreach ([1 => 6, 2 => 4, 5 => 3, 4 => 0] as $wp => $n) {
        $voters->execute([$ids[$wp], 'a']);
        Qvt::same($n, (int)$voters->fetchColumn(), "$label: voter rows of WP-Polls poll $wp");
        // A statement left open holds SQLite's read lock.
        $voters->closeCursor();
    }
    Qvt::same([], Qvt::answerIds($site['URL'], $ids[1]), "$label: the page shows results, no form, to that address");
    $st = $pdo->prepare('SELECT answer_id FROM quorvex_answers WHERE poll_id = ? ORDER BY position');
    $st->execute([$ids[1]]);
    $answers = $st->fetchAll(PDO::FETCH_COLUMN);
    [$status, $location] = Qvt::vote($site['URL'], $ids[1], [$answers[0]], null);
    Qvt::same([303, 'pollresults.php?poll_id=' . $ids[1] . '&vote=already'], [$status, $location],
        "$label: an address that voted in WP-Polls cannot vote again");
    $answers = Qvt::answerIds($site['URL'], $ids[6]);
    [$status, $location] = Qvt::vote($site['URL'], $ids[6], [$answers[0], $answers[2]], null, true);
    Qvt::same([303, 'pollresults.php?poll_id=' . $ids[6] . '&vote=thanks'], [$status, $location],
        "$label: a new address votes on the imported check boxes");
    Qvt::same(['Красный' => 2, 'Синий' => 1, 'Зелёный' => 2], Qvt::results($site['URL'], $ids[6]),
        "$label: the vote adds to the imported counts");

    // Again: nothing new, nothing changed.
    $rows = Qvs::rows($pdo);
    $counts = table_counts($pdo);
    Qvt::same(expected($ids, 'kept'), records(import($site, '', $prefix, 'N')), "$label: a second import keeps all");
    Qvt::same([$rows, $counts], [Qvs::rows($pdo), table_counts($pdo)], "$label: a second import changed nothing");

    // A poll in the trash stays what the WP-Polls poll became; pollwp.php no longer shows it.
    Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', $ids[2]]]), "$label: poll 2 to the trash");
    $again = records(import($site, '', $prefix, 'N'));
    Qvt::same(['kept', $ids[2], 'in the trash'], [$again[1][1], $again[1][2], $again[1][8]], "$label: trashed, kept");
    Qvt::same([$counts['quorvex_polls'] - 1, $counts['quorvex_trash'] + 1],
        [table_counts($pdo)['quorvex_polls'], table_counts($pdo)['quorvex_trash']], "$label: no poll added");
    wp_map_cases($site, $ids, $label);
    Qvt::same('"poll","' . $ids[2] . '","' . $ids[2] . '"^OK', Qvt::action($site, 31, [['poll_id', $ids[2]]]),
        "$label: poll 2 back");
    return $ids;
}

// pollwp.php: 302 to the page, 404 for none, and the JSON form.
function wp_map_cases(array $site, array $ids, string $label): void
{
    $get = static fn(string $query) => Qvt::http('GET', $site['URL'] . '/pollwp.php?' . $query);
    [$status, $h] = $get('wp_poll_id=1');
    Qvt::same([302, 'pollshow.php?poll_id=' . $ids[1]], [$status, $h['location'][0] ?? ''], "$label: pollwp 302");
    [$status, $h, $body] = $get('wp_poll_id=5&format=json');
    Qvt::same([200, '{"poll_id": ' . $ids[5] . '}', 'application/json; charset=utf-8'],
        [$status, $body, $h['content-type'][0] ?? ''], "$label: pollwp JSON");
    foreach (['wp_poll_id=999', 'wp_poll_id=2', 'wp_poll_id=-1', 'wp_poll_id=1%27', 'x=1'] as $query) {
        [$status, $h] = $get($query);
        Qvt::same([404, null], [$status, $h['location'][0] ?? null], "$label: pollwp 404 for $query");
        [$status, , $body] = $get($query . '&format=json');
        Qvt::same([404, '{}'], [$status, $body], "$label: pollwp JSON 404 for $query");
    }
}

// Requests refused whole: the reply and nothing written.
function refusal_cases(array $site, PDO $pdo, array $cases, string $label): void
{
    $counts = table_counts($pdo);
    foreach ($cases as [$database, $prefix, $dry, $reply]) {
        Qvt::same($reply, import($site, $database, $prefix, $dry), "$label: [$database] [$prefix] $dry");
    }
    Qvt::same($counts, table_counts($pdo), "$label: the refusals wrote nothing");
}

$badNames = [
    ['', '', 'N', 'INVALID wp_prefix'], ['', 'wp-', 'N', 'INVALID wp_prefix'], ['', 'wp_`; DROP TABLE x; --', 'N',
        'INVALID wp_prefix'], ['', 'wp_"', 'Y', 'INVALID wp_prefix'], ['', str_repeat('p', 65), 'N', 'INVALID wp_prefix'],
    ['', 'wp_ ', 'N', 'INVALID wp_prefix'], ['', "wp_\n", 'N', 'INVALID wp_prefix'], ['', 'wp_', 'maybe', 'INVALID dry_run'],
    ['', str_repeat('p', 60), 'N', 'NOT FOUND'], ['', 'nope_', 'N', 'NOT FOUND'], ['', 'half_', 'N', 'NOT FOUND'],
    ['', 'fake_', 'N', 'NOT WP-POLLS'], ['', 'fake_', 'Y', 'NOT WP-POLLS'],
];

// MariaDB: the scripts' own database, then another one.
[$maria, $pdo] = Qvs::maria($env, $options);
// The polls there before: what this suite leaves on the shared server when it is done.
$before = array_column(Qvt::pollRecords(Qvt::action($maria, 5)), 0);
Qvs::clean($maria);
$root = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';charset=utf8mb4', 'root', '',
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$own = static fn(string $prefix) => static fn(string $name) => '`' . $env['DB_NAME'] . "`.`$prefix$name`";
$pdo->exec('DROP TABLE IF EXISTS quorvex_wp_polls');
$pdo->exec("DELETE FROM quorvex_meta WHERE name = 'wpimport'");
foreach (['wp_', 'half_', 'fake_'] as $p) {
    foreach (['pollsq', 'pollsa', 'pollsip'] as $t) {
        $pdo->exec('DROP TABLE IF EXISTS ' . $own($p)($t));
    }
}
$utf8 = ' DEFAULT CHARSET=utf8mb4';
wp_tables($pdo, $own('wp_'), $utf8, wp_polls($now));
$pdo->exec('CREATE TABLE ' . $own('half_')('pollsq') . ' (pollq_id INT)');
foreach (['pollsq', 'pollsa', 'pollsip'] as $t) {
    $pdo->exec('CREATE TABLE ' . $own('fake_')($t) . ' (id INT, title VARCHAR(10))');
}
refusal_cases($maria, $pdo, array_merge($badNames, [['a b', 'wp_', 'N', 'INVALID wp_database'],
    ['x`y', 'wp_', 'N', 'INVALID wp_database'], [str_repeat('d', 65), 'wp_', 'N', 'INVALID wp_database']]),
    'mariadb before the first import');
$ids = import_cases($maria, $pdo, 'wp_', 'mariadb');

// Another database the scripts' user may read: its own source, so the same WP-Polls ids import again.
$other = "qvt_wp_$tag";
$root->exec("CREATE DATABASE `$other` CHARACTER SET utf8mb4");
$root->exec("GRANT SELECT ON `$other`.* TO '{$env['DB_USER']}'@'localhost'");
$inOther = static fn(string $name) => "`$other`.`wp_$name`";
wp_tables($root, $inOther, $utf8, array_slice(wp_polls($now), 0, 2));
$count = table_counts($pdo);
$second = records(import($maria, $other, 'wp_', 'N'));
Qvt::same([['1', 'new', 'Do you like "Quorvex" & friends? Tell\'s (WP-Polls 1)'], ['2', 'new', 'Closed & done (WP-Polls 2)']],
    array_map(static fn(array $r) => [$r[0], $r[1], $r[3]], $second), 'mariadb: another database, titles taken');
Qvt::same($count['quorvex_polls'] + 2, table_counts($pdo)['quorvex_polls'], 'mariadb: two polls more');
Qvt::same(['kept', 'kept'], array_column(records(import($maria, $other, 'wp_', 'N')), 1), 'mariadb: kept there too');
refusal_cases($maria, $pdo, [[$other, 'nope_', 'N', 'NOT FOUND'], ['qvt_wp_none_' . $tag, 'wp_', 'N',
    "NO ACCESS \"GRANT SELECT ON `qvt_wp_none_$tag`.* TO '{$env['DB_USER']}'@'localhost';\""]],
    'mariadb: other databases');

// A scripts' user without SELECT on the other database: the GRANT it needs, which then works.
$user = "qvt_wp_$tag";
$password = bin2hex(random_bytes(8));
$root->exec("CREATE USER '$user'@'localhost' IDENTIFIED BY '$password'");
$root->exec("GRANT ALL PRIVILEGES ON `{$env['DB_NAME']}`.* TO '$user'@'localhost'");
$limited = ['DB_PASSWORD' => $password];
$limited['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'],
    $env['DB_NAME'], $user, $password), $options);
$grant = "GRANT SELECT ON `$other`.* TO '$user'@'localhost';";
refusal_cases($limited, $pdo, [[$other, 'wp_', 'N', 'NO ACCESS "' . $grant . '"'],
    [$other, 'wp_', 'Y', 'NO ACCESS "' . $grant . '"']], 'mariadb: no permission');
$root->exec($grant);
Qvt::same(['kept', 'kept'], array_column(records(import($limited, $other, 'wp_', 'Y')), 1),
    'mariadb: after the GRANT the same source reads');
$root->exec("DROP USER '$user'@'localhost'");
$root->exec("DROP DATABASE `$other`");
// Its polls go for good: a later suite lists the server's polls (some of these titles need UTF-8).
$made = implode(',', array_diff(array_column(Qvt::pollRecords(Qvt::action($maria, 5)), 0), $before));
if ($made !== '') {
    Qvt::same('OK', Qvt::action($maria, 4, [['polldeleteids', $made]]), 'mariadb: its polls deleted');
    Qvt::check(str_starts_with(Qvt::action($maria, 32, [['poll_id', $made]]), '"purged"'), 'mariadb: and purged');
}

// SQLite: the tables in the site's own file; there is no other database.
[$lite, $litePdo] = Qvs::sqlite($env, $options);
Qvt::same('OK', Qvt::action($lite, 5), 'sqlite: schema ready');
$file = static fn(string $prefix) => static fn(string $name) => "\"$prefix$name\"";
wp_tables($litePdo, $file('wp_'), '', wp_polls($now));
$litePdo->exec('CREATE TABLE ' . $file('half_')('pollsq') . ' (pollq_id INT)');
foreach (['pollsq', 'pollsa', 'pollsip'] as $t) {
    $litePdo->exec('CREATE TABLE ' . $file('fake_')($t) . ' (id INT, title VARCHAR(10))');
}
refusal_cases($lite, $litePdo, array_merge($badNames, [['main', 'wp_', 'N', 'INVALID wp_database'],
    [$env['DB_NAME'], 'wp_', 'Y', 'INVALID wp_database']]), 'sqlite');
import_cases($lite, $litePdo, 'wp_', 'sqlite');

Qvt::finish();
