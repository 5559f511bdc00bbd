<?php
// The trash (actions 4 and 30 to 33): a deleted poll is invisible everywhere, comes back exactly as it was
// under its own id, its id is never given again, and it is erased on demand or once its period has passed
// (with the clock passed in, as the voter retention tests do). On MariaDB and on SQLite.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

$options = "<?php\n\$vote_protection = \"cookie\";\n\$time_zone = \"Europe/Berlin\";\n";

function trash_cases(array $site, PDO $pdo, QvDb $db, string $label): void
{
    $url = $site['URL'];
    $act = static fn(int $action, array $fields = []): string => Qvt::action($site, $action, $fields);

    foreach ([30, 31, 32, 33, 34, 35] as $action) {
        $b = Qvt::boundary();
        $body = Qvt::body([['action', (string)$action], ['poll_id', '1'], ['days', ''], ['end', '']], $b);
        Qvt::same('DENIED', Qvt::post("$url/pollactions.php", $body, $b, null)[2], "$label: action $action unsigned");
        Qvt::same('DENIED', Qvt::post("$url/pollactions.php", $body, $b, Qvt::sign('wrong', time(), $body))[2],
            "$label: action $action with the wrong key");
    }
    foreach ([
        [31, [], 'INVALID poll_id'], [31, [['poll_id', '']], 'INVALID poll_id'], [31, [['poll_id', '1,']], 'INVALID poll_id'],
        [31, [['poll_id', '0']], 'INVALID poll_id'], [31, [['poll_id', 'all']], 'INVALID poll_id'],
        [32, [['poll_id', '']], 'INVALID poll_id'], [32, [['poll_id', '1;2']], 'INVALID poll_id'],
        [32, [['poll_id', 'ALL']], 'INVALID poll_id'], [33, [], 'INVALID days'], [33, [['days', '0']], 'INVALID days'],
        [33, [['days', '3651']], 'INVALID days'], [33, [['days', ' 7']], 'INVALID days'],
        [33, [['days', '1.5']], 'INVALID days'], [33, [['days', '-1']], 'INVALID days'],
        [4, [['polldeleteids', '1,,2']], 'INVALID polldeleteids'],
    ] as [$action, $fields, $reply]) {
        Qvt::same($reply, $act($action, $fields), "$label: action $action answers " . json_encode($fields));
    }

    Qvs::clean($site);
    Qvt::same('"days","30"^OK', $act(33, [['days', '30']]), "$label: the period of 30 days");
    $tag = bin2hex(random_bytes(3));
    $make = static function (string $title, array $over = []) use ($act, $site, $label): string {
        Qvt::same('OK', $act(2, Qvt::pollFields($title, $over)), "$label: create $title");
        return Qvt::pollId($site, $title);
    };
    $a = $make("Kept, \"quoted\" & ^ $tag", ['pollanswers' => "\xA5Caf\xE9\xA5No\xA5Maybe\xA5", 'poll_desc' => 'One$$Two']);
    $b = $make("Scheduled $tag", ['poll_type' => '2']);
    $c = $make("Last $tag");
    Qvt::same('OK', $act(23, [['poll_id', $b], ['poll_opens', ''], ['poll_closes', '2099-01-01 00:00:00'],
        ['poll_results', 'always']]), "$label: schedule");
    Qvt::same('OK', $act(27, [['poll_id', $b], ['poll_integrity', 'off']]), "$label: integrity mode");
    $cookies = [];
    foreach ([[$a, 0], [$a, 1], [$a, 1], [$b, 0], [$b, 1]] as $i => [$id, $answer]) {
        $cookies[$i] = bin2hex(random_bytes(16));
        $ids = Qvt::answerIds($url, $id);
        Qvt::same(303, Qvt::vote($url, $id, [$ids[$answer]], $cookies[$i], $id === $b)[0], "$label: vote $i");
    }
    $before = Qvs::replies($site);
    $rowsBefore = Qvs::rows($pdo);

    // Deleted: the same exchange, and the poll is gone from every action and page.
    Qvt::same('OK', $act(4, [['polldeleteids', $c]]), "$label: delete the newest poll");
    Qvt::same('OK', $act(4, [['polldeleteids', $a]]), "$label: delete a poll with votes");
    Qvt::same('OK', $act(4, [['polldeleteids', $a]]), "$label: deleting it again changes nothing");
    Qvt::same(null, Qvt::pollId($site, "Kept, \"quoted\" & ^ $tag"), "$label: not listed");
    foreach ([
        [9, [['poll_id', $a]], 'OK'], [21, [['poll_id', $a]], "DON'T EXIST RECORD"],
        [22, [['poll_id', $a]], "DON'T EXIST RECORD"], [26, [['poll_id', $a]], "DON'T EXIST RECORD"],
        [27, [['poll_id', $a], ['poll_integrity', 'off']], "DON'T EXIST RECORD"],
        [28, [['poll_id', $a]], "DON'T EXIST RECORD"],
        [23, [['poll_id', $a], ['poll_opens', ''], ['poll_closes', ''], ['poll_results', 'after']], "DON'T EXIST RECORD"],
        [3, array_merge(Qvt::pollFields('x', ['poll_id' => $a]), [['changeanswer', 'N']]), "DON'T EXIST RECORD"],
        [34, [['poll_ids', $a], ['counts', 'Y']], "DON'T EXIST RECORD"],
    ] as [$action, $fields, $reply]) {
        Qvt::same($reply, $act($action, $fields), "$label: trashed poll to action $action");
    }
    Qvt::check(!in_array($a, array_column(Qvt::pollRecords($act(25)), 0), true), "$label: not in all results");
    foreach (['pollshow.php', 'pollresults.php'] as $page) {
        Qvt::same(404, Qvt::http('GET', "$url/$page?poll_id=$a")[0], "$label: $page of a trashed poll");
    }
    Qvt::same(404, Qvt::vote($url, $a, [1], bin2hex(random_bytes(16)))[0], "$label: no vote for a trashed poll");

    // Listed newest first, with what it holds; a new poll never takes a trashed poll's id.
    $pdo->exec("UPDATE quorvex_trash SET deleted_at = deleted_at - 1 WHERE poll_id = $c");
    $now = time();
    $list = Qvt::pollRecords($act(30));
    Qvt::same(['trash', '30'], array_slice($list[0], 0, 2), "$label: the period");
    Qvt::same('Europe/Berlin', $list[0][3], "$label: the site's zone");
    Qvt::check(abs(strtotime($list[0][2] . ' Europe/Berlin') - $now) < 5, "$label: the site's clock");
    Qvt::same([[$a, "Kept, \"quoted\" & ^ $tag", '3', '3'], [$c, "Last $tag", '2', '0']],
        array_map(static fn($r) => [$r[1], $r[2], $r[5], $r[6]], array_slice($list, 1)), "$label: trashed polls");
    $deleted = strtotime($list[1][3] . ' Europe/Berlin');
    Qvt::same(30 * 86400, strtotime($list[1][4] . ' Europe/Berlin') - $deleted, "$label: purged 30 days later");
    // Even when the database's counter has gone back (as older servers' did on a restart) to a trashed poll's id.
    $pdo->exec($label === 'sqlite' ? "UPDATE sqlite_sequence SET seq = $b WHERE name = 'quorvex_polls'"
        : 'ALTER TABLE quorvex_polls AUTO_INCREMENT = 1');
    $d = $make("New $tag");
    Qvt::check((int)$d > (int)$c, "$label: a new poll gets an id above the trashed ones ($d > $c)");
    Qvt::same('OK', $act(4, [['polldeleteids', $d]]), "$label: delete the new poll");
    Qvt::same('"purged","1"^OK', $act(32, [['poll_id', $d]]), "$label: purge by id");
    Qvt::same(array_fill_keys(array_keys(Qvs::pollRows($pdo, $d)), 0), Qvs::pollRows($pdo, $d),
        "$label: a purged poll leaves no row");

    // Restored exactly, under its own id; all or nothing.
    Qvt::same("DON'T EXIST RECORD", $act(31, [['poll_id', "$a,4000000000"]]), "$label: an unknown id restores nothing");
    Qvt::same("DON'T EXIST RECORD", $act(31, [['poll_id', $b]]), "$label: a live poll is not in the trash");
    Qvt::same(3, count(Qvt::pollRecords($act(30))), "$label: both still in the trash");
    Qvt::same("\"poll\",\"$a\",\"$a\"^\"poll\",\"$c\",\"$c\"^OK", $act(31, [['poll_id', "$a,$c,$a"]]),
        "$label: restored under their ids");
    Qvt::same($before, Qvs::replies($site), "$label: every reply as before the delete");
    Qvt::same($rowsBefore, Qvs::rows($pdo), "$label: every stored text and count as before");
    Qvt::same("pollresults.php?poll_id=$a&vote=already", Qvt::vote($url, $a, [Qvt::answerIds($url, $a)[0]],
        $cookies[0])[1], "$label: its voters are still known");

    // "Delete All" and back.
    Qvt::same('OK', $act(4, [['polldeleteids', 'all']]), "$label: delete all");
    Qvt::same('OK', $act(5), "$label: nothing live");
    Qvt::same('OK', $act(24), "$label: no phases");
    Qvt::same("\"poll\",\"$a\",\"$a\"^\"poll\",\"$b\",\"$b\"^\"poll\",\"$c\",\"$c\"^OK",
        $act(31, [['poll_id', "$a,$b,$c"]]), "$label: restore all");
    Qvt::same($before, Qvs::replies($site), "$label: after delete all, every reply as before");

    // The period, and expiry: on listing, in the housekeeping (clock passed in), and on demand.
    Qvt::same('"days","7"^OK', $act(33, [['days', '7']]), "$label: a week");
    Qvt::same('"days","7"^OK', $act(33, [['days', '']]), "$label: read back");
    Qvt::same('OK', $act(4, [['polldeleteids', "$a,$b"]]), "$label: delete two");
    $deleted = (int)$pdo->query("SELECT deleted_at FROM quorvex_trash WHERE poll_id = $a")->fetchColumn();
    Qvt::same(0, qv_trash_expire($db, $deleted + 7 * 86400 - 1), "$label: kept until the period ends");
    $pdo->exec("UPDATE quorvex_trash SET deleted_at = deleted_at - 1 WHERE poll_id = $b");
    Qvt::same(1, qv_trash_expire($db, $deleted + 7 * 86400 - 1), "$label: the one deleted a second earlier goes");
    Qvt::same(0, Qvs::pollRows($pdo, $b)['quorvex_answers'] + Qvs::pollRows($pdo, $b)['quorvex_voters'],
        "$label: with its rows");
    $pdo->exec("UPDATE quorvex_trash SET deleted_at = deleted_at - 8 * 86400 WHERE poll_id = $a");
    Qvt::same(1, count(Qvt::pollRecords($act(30))), "$label: listing erases what has expired");
    Qvt::same(array_fill_keys(array_keys(Qvs::pollRows($pdo, $a)), 0), Qvs::pollRows($pdo, $a),
        "$label: an expired poll leaves no row");
    Qvt::same('"purged","0"^OK', $act(32, [['poll_id', 'expired']]), "$label: nothing more has expired");
    Qvt::same('"purged","0"^OK', $act(32, [['poll_id', $c]]), "$label: a live poll is not purged");
    Qvt::check(Qvt::pollId($site, "Last $tag") === $c, "$label: and stays live");

    // Voter rows and network figures follow the voter retention in the trash too, a deletion counting as the
    // poll's closing; the counts stay.
    Qvt::same('"days","365"^OK', $act(33, [['days', '365']]), "$label: a year");
    Qvt::same(303, Qvt::vote($url, $c, [Qvt::answerIds($url, $c)[0]], bin2hex(random_bytes(16)))[0], "$label: a vote");
    Qvt::same('OK', $act(4, [['polldeleteids', $c]]), "$label: deleted");
    $pdo->exec("UPDATE quorvex_trash SET deleted_at = deleted_at - 91 * 86400 WHERE poll_id = $c");
    Qvt::same(1, qv_purge_voters($db, 91, time() + 60) + qv_purge_voters($db, 91, time() + 60),
        "$label: its voter row erased once");
    Qvt::check(qv_purge_integrity($db, 91, time() + 60) > 0, "$label: its network figures erased");
    Qvt::same([0, 0], [Qvs::pollRows($pdo, $c)['quorvex_voters'], (int)$pdo->query("SELECT COUNT(*) FROM quorvex_rates"
        . " WHERE poll_id = $c AND block NOT LIKE '*%'")->fetchColumn()], "$label: nothing left of the voter");
    Qvt::same(['2', '1'], array_slice(Qvt::pollRecords($act(30))[1], 5), "$label: still in the trash with its counts");
    Qvt::same('"days","30"^OK', $act(33, [['days', '30']]), "$label: the period back");
}

[$maria, $pdo] = Qvs::maria($env, $options);
$db = QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]);
trash_cases($maria, $pdo, $db, 'mariadb');
Qvs::clean($maria);

[$lite, $litePdo] = Qvs::sqlite($env, $options);
trash_cases($lite, $litePdo, QvDb::connect(['hostname' => 'sqlite:' . $lite['SQLITE'], 'database' => '',
    'username' => '', 'password' => '']), 'sqlite');

// An older site's tables gain the trash on its first request; a poll deleted there goes to it.
[$old, $oldPdo] = Qvs::sqlite($env, $options);
$oldPdo->exec("DROP TABLE quorvex_trash; DELETE FROM quorvex_meta WHERE name = 'trash'");
Qvt::same('OK', Qvt::action($old, 2, Qvt::pollFields('Older site')), 'older site: create');
$id = Qvt::pollId($old, 'Older site');
Qvt::same('OK', Qvt::action($old, 4, [['polldeleteids', $id]]), 'older site: delete');
Qvt::same(1, count(Qvt::pollRecords(Qvt::action($old, 30))) - 1, 'older site: the poll is in the trash');
Qvt::same('"days","30"^OK', Qvt::action($old, 33, [['days', '']]), 'older site: kept 30 days');

Qvt::finish();
