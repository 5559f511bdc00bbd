<?php
// Benchmark baseline, not part of the scripts: the rows one vote writes, in one transaction, and nothing
// else (no checks, no page): the voter row, the count, the ballot on its block's, wider block's and a poll-wide
// rate row, the votes per answer and hour, the used challenge and (a surge's ballot) its kept row.
// POST voter=HEX32&poll=N&answer=N&slot=N&block=HEX8.
require __DIR__ . '/pollsettings.php';
preg_match('~^localhost:(/.+)$~', $hostname, $m);
$pdo = new PDO('mysql:unix_socket=' . $m[1] . ';dbname=' . $database . ';charset=utf8mb4', $username, $password,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false]);
[$poll, $answer, $slot, $block] = [(int)$_POST['poll'], (int)$_POST['answer'], (int)$_POST['slot'], $_POST['block']];
$now = time();
$win = intdiv($now, 300);
$pdo->beginTransaction();
$pdo->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)')
    ->execute([$poll, 'c', $_POST['voter'], $now]);
$pdo->prepare('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, 1, 1)'
    . ' ON DUPLICATE KEY UPDATE votes = votes + 1, voters = voters + 1')->execute([$poll, $answer, $slot]);
$pdo->prepare('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots, forms) VALUES (?, ?, ?, ?, 1, 0),'
    . ' (?, ?, ?, ?, 1, 0), (?, ?, ?, ?, 1, 0) ON DUPLICATE KEY UPDATE ballots = ballots + VALUES(ballots)')
    ->execute([$poll, $win, $block, 1 + $slot % 7, $poll, $win, 'w' . substr($block, 1), $slot % 8, $poll, $win,
        '*' . dechex($slot), 0]);
$pdo->prepare('INSERT INTO quorvex_answer_hours (poll_id, hour, answer_id, slot, votes) VALUES (?, ?, ?, ?, 1)'
    . ' ON DUPLICATE KEY UPDATE votes = votes + 1')->execute([$poll, intdiv($now, 3600), $answer, $slot % 8]);
$pdo->prepare('INSERT INTO quorvex_work_used (work_id, expires_at) VALUES (?, ?)')
    ->execute([bin2hex(random_bytes(16)), $now + 1800]);
$pdo->prepare('INSERT INTO quorvex_suspects (poll_id, cast_at, block, wide, reason, slot, answers)'
    . ' VALUES (?, ?, ?, ?, ?, ?, ?)')->execute([$poll, intdiv($now, 3600) * 3600, $block, 'w' . substr($block, 1),
    'surge', $slot, (string)$answer]);
$pdo->commit();
echo 'ok';
