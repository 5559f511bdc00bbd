<?php
// The owner's view of kept votes: a discard's preview (action 41), a discard limited to what the preview showed
// (42), the spread over wider blocks and per hour per answer (43), and an undo that refuses once its votes are
// gone. The kept votes, their counts and the rates are written straight into the tables, as the vote path
// leaves them, so that every case knows exactly what each filter must find. On MariaDB and on SQLite.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT'], 'integrity-actions.php');

$options = "<?php\n\$time_zone = \"Europe/Berlin\";\n";

// The site's local hour text of Unix seconds.
function local_hour(int $t): string
{
    return (new DateTimeImmutable('@' . $t))->setTimezone(new DateTimeZone('Europe/Berlin'))->format('Y-m-d H:00:00');
}

// Answer text => votes, and the voters, as action 21 reports them.
function counts(array $site, string $id): array
{
    $out = [];
    $records = Qvt::pollRecords(Qvt::action($site, 21, [['poll_id', $id]]));
    foreach (array_slice($records, 1) as $r) {
        if ($r[0] === 'answer') {
            $out[$r[2]] = (int)$r[3];
        }
    }
    return [$out, (int)$records[0][5]];
}

// The preview's records by kind: total, reason => votes, answer text => votes, block labels, wide labels.
function preview(string $reply): array
{
    $records = Qvt::pollRecords($reply);
    $out = ['votes' => (int)($records[0][2] ?? -1), 'reasons' => [], 'answers' => [], 'blocks' => [], 'wide' => []];
    foreach (array_slice($records, 1) as $r) {
        match ($r[0]) {
            'reason' => $out['reasons'][$r[1]] = (int)$r[2],
            'answer' => $out['answers'][$r[2]] = (int)$r[3],
            'block' => $out['blocks'][$r[1]] = (int)$r[3],
            'wide' => $out['wide'][$r[1]] = (int)$r[2],
        };
    }
    return $out;
}

function discard_cases(array $site, PDO $pdo, QvDb $db, string $label): void
{
    $act = static fn(int $action, array $fields = []): string => Qvt::action($site, $action, $fields);
    $tag = bin2hex(random_bytes(3));
    Qvt::same('OK', $act(2, Qvt::pollFields("Spread $tag", ['poll_type' => '2',
        'pollanswers' => "\xA5Red\xA5Green\xA5Blue\xA5"])), "$label: create a check-box poll");
    $id = Qvt::pollId($site, "Spread $tag");
    $ids = array_combine(['Red', 'Green', 'Blue'], Qvt::answerIds($site['URL'], $id));

    // Three hours ago, two and one: each kept vote in its hour, as the vote path records it.
    $h0 = intdiv(time(), 3600) * 3600 - 3 * 3600;
    [$h1, $h2] = [$h0 + 3600, $h0 + 7200];
    [$b1, $b2, $b3, $b4, $b5, $b6] = ['0000aa01', '0000aa02', '0000aa03', '0000aa04', '0000aa05', '0000aa06'];
    [$w1, $w2, $w3] = ['w000bb01', 'w000bb02', 'w000bb03'];
    $kept = [
        // [reason, block, wide, hour, answers, votes]
        ['noform', $b1, $w1, $h0, ['Red'], 3],
        ['fast', $b2, $w1, $h1, ['Green'], 2],
        ['burst', $b3, $w2, $h1, ['Red', 'Blue'], 4],
        ['forged', $b4, $w2, $h2, ['Blue'], 1],
        ['surge', $b5, $w3, $h2, ['Red'], 5],
        ['surge', $b6, $w3, $h2, ['Green'], 1],
    ];
    $count = $pdo->prepare($db->sqlite
        ? 'INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, ?, ?)'
            . ' ON CONFLICT (poll_id, answer_id, slot) DO UPDATE SET votes = votes + excluded.votes, voters = voters + excluded.voters'
        : 'INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, ?, ?)'
            . ' ON DUPLICATE KEY UPDATE votes = votes + VALUES(votes), voters = voters + VALUES(voters)');
    $suspect = $pdo->prepare('INSERT INTO quorvex_suspects (poll_id, cast_at, block, wide, reason, slot, answers)'
        . ' VALUES (?, ?, ?, ?, ?, ?, ?)');
    $rate = $pdo->prepare('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots, suspicious) VALUES (?, ?, ?, ?, ?, ?)');
    $hour = $pdo->prepare('INSERT INTO quorvex_answer_hours (poll_id, hour, answer_id, slot, votes) VALUES (?, ?, ?, ?, ?)');
    // People: ten for each answer in the first hour, none of them kept apart.
    foreach ($ids as $answerId) {
        $count->execute([$id, $answerId, 0, 10, 10]);
        $hour->execute([$id, $h0 / 3600, $answerId, 0, 10]);
    }
    $rate->execute([$id, $h0 / QV_RATE_WINDOW, '0000cc01', 0, 30, 0]);
    $rate->execute([$id, $h0 / QV_RATE_WINDOW, 'w000cc01', 0, 30, 0]);
    foreach ($kept as $n => [$reason, $block, $wide, $at, $answers, $votes]) {
        $slot = 1 + $n % 7;
        $answerIds = array_map(static fn(string $a) => $ids[$a], $answers);
        sort($answerIds);
        for ($i = 0; $i < $votes; ++$i) {
            $suspect->execute([$id, $at, $block, $wide, $reason, $slot, implode(',', $answerIds)]);
        }
        foreach ($answers as $i => $a) {
            $count->execute([$id, $ids[$a], $slot, $votes, $i === 0 ? $votes : 0]);
            $hour->execute([$id, $at / 3600, $ids[$a], $slot, $votes]);
        }
        $flagged = $reason === 'surge' ? 0 : $votes;
        $rate->execute([$id, $at / QV_RATE_WINDOW, $block, $slot, $votes, $flagged]);
        $rate->execute([$id, $at / QV_RATE_WINDOW, $wide, $slot, $votes, $flagged]);
    }
    $all = counts($site, $id);
    Qvt::same([['Red' => 22, 'Green' => 13, 'Blue' => 15], 46], $all, "$label: the fixture's counts");
    $report = Qvt::pollRecords($act(26, [['poll_id', $id]]));
    Qvt::same(['46', '10', '0'], array_slice($report[0], 3, 3),
        "$label: action 26 counts each ballot once, not again by its wider block; a surge's ballots are not suspicious");

    // Each filter finds exactly the kept votes it names; nothing is written.
    $none = ['Red' => 0, 'Green' => 0, 'Blue' => 0];
    foreach ([
        'the four suspicious reasons by default' => [[], 10, ['noform' => 3, 'forged' => 1, 'fast' => 2, 'burst' => 4],
            ['Red' => 7, 'Green' => 2, 'Blue' => 5]],
        'a surge only when named' => [[['reasons', 'surge']], 6, ['surge' => 6], ['Red' => 5, 'Green' => 1]],
        'a surge for one answer' => [[['reasons', 'surge'], ['answers', $ids['Red']]], 5, ['surge' => 5], ['Red' => 5]],
        'one wider block' => [[['networks', $w2]], 5, ['noform' => 0, 'forged' => 1, 'fast' => 0, 'burst' => 4],
            ['Red' => 4, 'Blue' => 5]],
        'a block and a wider block' => [[['networks', "$w2,$b1"]], 8, ['noform' => 3, 'forged' => 1, 'fast' => 0,
            'burst' => 4], ['Red' => 7, 'Blue' => 5]],
        'one hour, both ends included' => [[['from', local_hour($h1)], ['to', local_hour($h1)]], 6,
            ['noform' => 0, 'forged' => 0, 'fast' => 2, 'burst' => 4], ['Red' => 4, 'Green' => 2, 'Blue' => 4]],
        'from an hour on' => [[['from', local_hour($h2)], ['reasons', 'forged,surge,forged']], 7,
            ['forged' => 1, 'surge' => 6], ['Red' => 5, 'Green' => 1, 'Blue' => 1]],
        'up to an hour' => [[['to', local_hour($h0)]], 3, ['noform' => 3, 'forged' => 0, 'fast' => 0, 'burst' => 0],
            ['Red' => 3]],
        'ballots that chose an answer' => [[['answers', $ids['Blue']]], 5, ['noform' => 0, 'forged' => 1, 'fast' => 0,
            'burst' => 4], ['Red' => 4, 'Blue' => 5]],
        'a network with nothing kept' => [[['networks', '0000cc01']], 0, ['noform' => 0, 'forged' => 0, 'fast' => 0,
            'burst' => 0], []],
    ] as $case => [$fields, $votes, $reasons, $answers]) {
        $p = preview($act(41, array_merge([['poll_id', $id]], $fields)));
        Qvt::same([$votes, $reasons, array_merge($none, $answers)], [$p['votes'], $p['reasons'], $p['answers']],
            "$label: preview of $case");
    }
    $p = preview($act(41, [['poll_id', $id], ['reasons', 'noform,forged,fast,burst,surge']]));
    Qvt::same([[$b5, $b3, $b1, $b2, $b4, $b6], [5, 4, 3, 2, 1, 1], [$w3, $w1, $w2], [6, 5, 5]],
        [array_keys($p['blocks']), array_values($p['blocks']), array_keys($p['wide']), array_values($p['wide'])],
        "$label: networks and wider blocks, most votes first");
    $head = Qvt::pollRecords($act(41, [['poll_id', $id]]))[0];
    Qvt::same(['preview', $id, '10', local_hour($h0), local_hour($h2), '4', '2'], array_slice($head, 0, 7),
        "$label: the preview's hours by the site's clock, its blocks and wider blocks");
    Qvt::check((bool)preg_match('/^[1-9][0-9]*$/D', $head[7] ?? ''), "$label: and the last kept vote it saw");
    Qvt::same($all, counts($site, $id), "$label: previews change nothing");

    // The spread: wider blocks busiest first, votes per hour per answer beside a surge's.
    $spread = Qvt::pollRecords($act(43, [['poll_id', $id]]));
    Qvt::same(['spread', $id, '7', '4', '6'], $spread[0], "$label: blocks, wider blocks and a surge's votes");
    Qvt::same([['wide', 'w000cc01', '30', '0', '0'], ['wide', $w3, '6', '0', '0'], ['wide', $w1, '5', '5', '0'],
        ['wide', $w2, '5', '5', '0']], array_slice($spread, 1, 4), "$label: the wider blocks, busiest first");
    Qvt::same([['answer', (string)$ids['Red'], 'Red'], ['answer', (string)$ids['Green'], 'Green'],
        ['answer', (string)$ids['Blue'], 'Blue']], array_slice($spread, 5, 3), "$label: the answers");
    $rows = array_map(static fn(array $r) => implode(' ', array_slice($r, 1)), array_slice($spread, 8));
    $line = static fn(int $h, string $a, int $votes, int $surge): string => local_hour($h) . " {$ids[$a]} $votes $surge";
    $expected = [$line($h0, 'Red', 13, 0), $line($h0, 'Green', 10, 0), $line($h0, 'Blue', 10, 0),
        $line($h1, 'Red', 4, 0), $line($h1, 'Green', 2, 0), $line($h1, 'Blue', 4, 0),
        $line($h2, 'Red', 5, 5), $line($h2, 'Green', 1, 1), $line($h2, 'Blue', 1, 0)];
    Qvt::same($expected, $rows, "$label: votes per hour per answer, a surge's beside them, in order");
    $lastHour = array_map(static fn(array $r) => implode(' ', array_slice($r, 1)),
        array_slice(Qvt::pollRecords($act(43, [['poll_id', $id], ['hours', '1']])), 8));
    Qvt::same(array_slice($expected, 6), $lastHour, "$label: asked for one hour, the last one with votes");

    // A limited discard takes what its preview showed, or nothing when that changed; the counts lose exactly that.
    $surgeRed = [['poll_id', $id], ['reasons', 'surge'], ['answers', $ids['Red']], ['from', local_hour($h2)],
        ['to', local_hour($h2)]];
    $upto = Qvt::pollRecords($act(41, $surgeRed))[0][7];
    Qvt::same('CHANGED', $act(42, array_merge($surgeRed, [['votes', '4'], ['upto', $upto]])),
        "$label: more votes than the preview showed");
    Qvt::same($all, counts($site, $id), "$label: nothing taken then");
    // A vote of the surge arriving after the preview stays for the next one.
    $suspect->execute([$id, $h2, $b5, $w3, 'surge', 3, (string)$ids['Red']]);
    $late = $pdo->lastInsertId();
    $count->execute([$id, $ids['Red'], 3, 1, 1]);
    $reply = $act(42, array_merge($surgeRed, [['votes', '5'], ['upto', $upto]]));
    Qvt::check((bool)preg_match('/^"(\d+)","5"\^OK$/D', $reply, $m), "$label: the surge of one answer discarded: $reply");
    $surgeDiscard = $m[1] ?? '0';
    Qvt::same([['Red' => 18, 'Green' => 13, 'Blue' => 15], 42], counts($site, $id), "$label: five out of Red");
    Qvt::same(1, preview($act(41, $surgeRed))['votes'], "$label: the late vote left for the next preview");
    $pdo->prepare('DELETE FROM quorvex_suspects WHERE suspect_id = ?')->execute([$late]);
    $pdo->prepare('UPDATE quorvex_counts SET votes = votes - 1, voters = voters - 1 WHERE poll_id = ? AND answer_id = ?'
        . ' AND slot = 3')->execute([$id, $ids['Red']]);
    Qvt::same(0, preview($act(41, $surgeRed))['votes'], "$label: none of them left to preview");
    Qvt::same([1, '1'], [preview($act(41, [['poll_id', $id], ['reasons', 'surge']]))['votes'],
        Qvt::pollRecords($act(43, [['poll_id', $id]]))[0][4]], "$label: the other answer's surge stays");
    $reply = $act(28, [['poll_id', $id]]);
    Qvt::check((bool)preg_match('/^"(\d+)","10"\^OK$/D', $reply, $m), "$label: action 28 takes the suspicious, no surge: $reply");
    $plainDiscard = $m[1] ?? '0';
    Qvt::same([['Red' => 10, 'Green' => 11, 'Blue' => 10], 31], counts($site, $id), "$label: people and one surge vote left");
    $report = Qvt::pollRecords($act(26, [['poll_id', $id]]));
    Qvt::same(['0', '15'], array_slice($report[0], 4, 2), "$label: none suspicious, fifteen discarded");
    $discards = array_values(array_filter($report, static fn(array $r) => $r[0] === 'discard'));
    Qvt::same([[$surgeDiscard, '5', 'active', 'surge', '', (string)$ids['Red'], local_hour($h2), local_hour($h2), 'Y'],
        [$plainDiscard, '10', 'active', 'noform,forged,fast,burst', '', '', '', '', 'Y']],
        array_map(static fn(array $r) => array_merge([$r[1]], array_slice($r, 3)), $discards),
        "$label: each discard with what it was limited to");

    // Undo puts back exactly its votes while they are kept; once the housekeeping erased them it refuses.
    Qvt::same('OK', $act(29, [['poll_id', $id], ['discard_id', $surgeDiscard]]), "$label: undo the surge's discard");
    Qvt::same([['Red' => 15, 'Green' => 11, 'Blue' => 10], 36], counts($site, $id), "$label: the surge's five back");
    $pdo->prepare('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results) VALUES (?, NULL, ?, ?)')
        ->execute([$id, time() - 100 * 86400, 'after']);
    while (qv_purge_integrity($db, 90, time()) > 0) {
    }
    $pdo->prepare('DELETE FROM quorvex_schedules WHERE poll_id = ?')->execute([$id]);
    $before = counts($site, $id);
    Qvt::same('VOTES GONE', $act(29, [['poll_id', $id], ['discard_id', $plainDiscard]]),
        "$label: undo after the retention erased its votes refuses");
    Qvt::same($before, counts($site, $id), "$label: and puts nothing back");
    $last = array_values(array_filter(Qvt::pollRecords($act(26, [['poll_id', $id]])),
        static fn(array $r) => $r[0] === 'discard'));
    Qvt::same(['active', 'N'], [$last[1][4], $last[1][10]], "$label: the report says it can no longer be undone");
    Qvt::same('OK', $act(3, Qvt::pollFields("Spread $tag", ['poll_id' => $id, 'poll_type' => '2',
        'pollanswers' => "\xA5One\xA5Two\xA5", 'changeanswer' => 'Y'])), "$label: replace the answers");
    Qvt::same("DON'T EXIST RECORD", $act(29, [['poll_id', $id], ['discard_id', $plainDiscard]]),
        "$label: no undo of a discard whose answers were replaced");

    // Bad filters and unknown polls.
    $labels = implode(',', array_map(static fn(int $i) => sprintf('%08x', $i), range(1, QV_DISCARD_MAX_NETWORKS + 1)));
    foreach ([
        [41, [['poll_id', 'x']], 'INVALID poll_id'],
        [41, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
        [42, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
        [43, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
        [43, [], 'INVALID poll_id'],
        [43, [['poll_id', $id], ['hours', '0']], 'INVALID hours'],
        [43, [['poll_id', $id], ['hours', (string)(93 * 24 + 1)]], 'INVALID hours'],
        [41, [['poll_id', $id], ['reasons', 'noform,sometimes']], 'INVALID reasons'],
        [41, [['poll_id', $id], ['reasons', 'noform,']], 'INVALID reasons'],
        [41, [['poll_id', $id], ['networks', '0000AA01']], 'INVALID networks'],
        [41, [['poll_id', $id], ['networks', 'w000bb0101']], 'INVALID networks'],
        [41, [['poll_id', $id], ['networks', "192.0.2.1"]], 'INVALID networks'],
        [41, [['poll_id', $id], ['networks', $labels]], 'INVALID networks'],
        [41, [['poll_id', $id], ['answers', '0']], 'INVALID answers'],
        [42, [['poll_id', $id], ['answers', '1 OR 1=1']], 'INVALID answers'],
        [41, [['poll_id', $id], ['from', '2026-12-14 10:30:00']], 'INVALID from'],
        [41, [['poll_id', $id], ['from', '2026-02-30 10:00:00']], 'INVALID from'],
        [41, [['poll_id', $id], ['to', 'yesterday']], 'INVALID to'],
        [41, [['poll_id', $id], ['from', '2026-12-14 11:00:00'], ['to', '2026-12-14 10:00:00']], 'INVALID to'],
        [42, [['poll_id', $id], ['votes', '-1']], 'INVALID votes'],
        [42, [['poll_id', $id], ['upto', 'x']], 'INVALID upto'],
        [42, [['poll_id', $id], ['votes', '0']], '"","0"^OK'],
    ] as [$action, $fields, $reply]) {
        Qvt::same($reply, $act($action, $fields), "$label: action $action answers " . json_encode($fields));
    }
    foreach ([41, 42, 43] as $action) {
        $b = Qvt::boundary();
        $body = Qvt::body([['action', (string)$action], ['poll_id', $id], ['end', '']], $b);
        Qvt::same('DENIED', Qvt::post($site['URL'] . '/pollactions.php', $body, $b, null)[2], "$label: action $action unsigned");
    }
    Qvt::same('OK', $act(4, [['polldeleteids', $id]]), "$label: clean up");
}

[$maria, $pdo] = Qvs::maria($env, $options);
discard_cases($maria, $pdo, QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]), 'mariadb');
[$lite, $litePdo] = Qvs::sqlite($env, $options);
discard_cases($lite, $litePdo, QvDb::connect(['hostname' => 'sqlite:' . $lite['SQLITE'], 'database' => '',
    'username' => '', 'password' => '']), 'sqlite');

// A site whose discards predate their limits: the first request adds the columns, the old discard reads as the
// four suspicious reasons, not limited.
$litePdo->exec("INSERT INTO quorvex_discards (poll_id, made_at, votes, state) VALUES (4000000001, 0, 0, 'undone')");
foreach (['reasons', 'networks', 'answers', 'from_at', 'to_at'] as $column) {
    $litePdo->exec("ALTER TABLE quorvex_discards DROP COLUMN $column");
}
$litePdo->exec("UPDATE quorvex_meta SET value = '2' WHERE name = 'integrity'");
Qvt::same('OK', Qvt::action($lite, 1), 'sqlite: an action upgrades the discards');
Qvt::same(['', '', '', null, null], $litePdo->query('SELECT reasons, networks, answers, from_at, to_at FROM quorvex_discards'
    . ' WHERE poll_id = 4000000001')->fetch(PDO::FETCH_NUM), 'sqlite: the old discard kept, not limited');
Qvt::finish();
