<?php
// What the owner's views of kept votes cost on a poll that a spread cheat hit: the discard preview (41) with and
// without limits, the spread report (43), a limited discard (42) and its undo (29), through the real actions
// script on the fixture's MariaDB. The poll holds KEPT kept votes over 5,000 networks in 500 wider networks,
// 72 hours and four answers, two in five of them a surge's; each action is timed five times, the median kept.
// Usage: scripts/poll-server.sh start --state-dir DIR --fresh
//        php bench/server/discard-bench.php DIR/server.env [KEPT, 50000]      (not part of the test run)
require __DIR__ . '/../../tests/server/php/sites.php';

$env = Qvt::env($argv[1] ?? '');
$kept = (int)($argv[2] ?? 50000);
[$site, $pdo] = Qvs::maria($env, "<?php\n\$time_zone = \"UTC\";\n");
$act = static fn(int $action, array $fields): string => Qvt::action($site, $action, $fields);
$title = 'Discard bench ' . bin2hex(random_bytes(3));
Qvt::same('OK', $act(2, Qvt::pollFields($title, ['poll_type' => '2',
    'pollanswers' => "\xA5North\xA5South\xA5East\xA5West\xA5"])), 'create the poll');
$id = Qvt::pollId($site, $title);
$answers = Qvt::answerIds($site['URL'], $id);

$first = intdiv(time(), 3600) - 72;
$reasons = ['noform', 'forged', 'fast', 'burst', 'surge', 'surge'];
$pdo->beginTransaction();
for ($done = 0; $done < $kept; $done += 1000) {
    $rows = [];
    $values = [];
    for ($i = $done; $i < min($kept, $done + 1000); ++$i) {
        $block = sprintf('%08x', $i % 5000);
        $reason = $i % 5 < 2 ? 'surge' : $reasons[$i % 4];
        array_push($values, $id, ($first + $i % 72) * 3600, $block, sprintf('w%07x', $i % 500), $reason, $i % 8,
            (string)$answers[$reason === 'surge' ? 0 : $i % 4]);
        $rows[] = '(?, ?, ?, ?, ?, ?, ?)';
    }
    $pdo->prepare('INSERT INTO quorvex_suspects (poll_id, cast_at, block, wide, reason, slot, answers) VALUES '
        . implode(', ', $rows))->execute($values);
}
$hour = $pdo->prepare('INSERT INTO quorvex_answer_hours (poll_id, hour, answer_id, slot, votes) VALUES (?, ?, ?, 0, ?)');
$count = $pdo->prepare('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, ?, ?)');
foreach ($answers as $answerId) {
    for ($h = 0; $h < 72; ++$h) {
        $hour->execute([$id, $first + $h, $answerId, intdiv($kept, 72 * 4) + 10]);
    }
    for ($slot = 0; $slot < 8; ++$slot) {
        $count->execute([$id, $answerId, $slot, $kept, $kept]);
    }
}
$rate = $pdo->prepare('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots) VALUES (?, ?, ?, 0, ?)');
for ($i = 0; $i < 5000; ++$i) {
    $rate->execute([$id, intdiv(($first + $i % 72) * 3600, 300), sprintf('%08x', $i), intdiv($kept, 5000) + 1]);
}
for ($i = 0; $i < 500; ++$i) {
    $rate->execute([$id, intdiv(($first + $i % 72) * 3600, 300), sprintf('w%07x', $i), intdiv($kept, 500) + 1]);
}
$pdo->commit();
$pdo->exec('ANALYZE TABLE quorvex_suspects, quorvex_answer_hours, quorvex_rates');

$median = static function (callable $run): float {
    $times = [];
    for ($i = 0; $i < 5; ++$i) {
        $t = hrtime(true);
        $run();
        $times[] = (hrtime(true) - $t) / 1e6;
    }
    sort($times);
    return $times[2];
};
$hourText = gmdate('Y-m-d H:00:00', ($first + 40) * 3600);
$surge = [['poll_id', $id], ['reasons', 'surge'], ['answers', (string)$answers[0]], ['from', $hourText], ['to', $hourText]];
$networks = implode(',', array_map(static fn(int $i) => sprintf('%08x', $i), range(0, 9)));
printf("poll with %d kept votes, 5,000 networks, 500 wider networks, 72 hours (PHP %s)\n", $kept, PHP_VERSION);
foreach ([
    '41 preview, the four suspicious reasons' => static fn() => $act(41, [['poll_id', $id]]),
    '41 preview, one answer\'s surge in one hour' => static fn() => $act(41, $surge),
    '41 preview, ten networks' => static fn() => $act(41, [['poll_id', $id], ['networks', $networks]]),
    '43 spread' => static fn() => $act(43, [['poll_id', $id]]),
    '26 integrity (for comparison)' => static fn() => $act(26, [['poll_id', $id]]),
] as $what => $run) {
    printf("%-46s %8.1f ms\n", $what, $median($run));
}
$votes = (int)Qvt::pollRecords($act(41, $surge))[0][2];
$times = [];
for ($i = 0; $i < 5; ++$i) {
    $t = hrtime(true);
    $reply = $act(42, array_merge($surge, [['votes', (string)$votes]]));
    $times['42'][] = (hrtime(true) - $t) / 1e6;
    $discard = trim(explode(',', $reply)[0], '"');
    $t = hrtime(true);
    Qvt::same('OK', $act(29, [['poll_id', $id], ['discard_id', $discard]]), 'undo');
    $times['29'][] = (hrtime(true) - $t) / 1e6;
}
foreach (['42' => "42 limited discard of those $votes votes", '29' => '29 its undo'] as $k => $what) {
    sort($times[$k]);
    printf("%-46s %8.1f ms\n", $what, $times[$k][2]);
}
Qvt::same('OK', $act(4, [['polldeleteids', $id]]), 'clean up');
Qvt::same('"purged","1"^OK', $act(32, [['poll_id', $id]]), 'purge');
