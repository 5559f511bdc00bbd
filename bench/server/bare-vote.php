<?php
// Benchmark baseline, not part of the scripts: the rows one vote with the work on writes, in one transaction, and
// nothing else (no checks, no page): the voter, the count, the ballot of its network and of the poll's slot, the
// challenge taken. POST voter=HEX32&poll=N&answer=N&slot=N&block=HEX8&work=HEX32.
require __DIR__ . '/pollsettings.php';
preg_match('~^localhost:(/.+)$~', $hostname, $m);
$pdo = new PDO('mysql:unix_socket=' . $m[1] . ';dbname=' . $database . ';charset=utf8mb4', $username, $password,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false]);
$poll = (int)$_POST['poll'];
$now = time();
$win = intdiv($now, 300);
$pdo->beginTransaction();
$pdo->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)')
    ->execute([$poll, 'c', $_POST['voter'], $now]);
$pdo->prepare('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, 1, 1)'
    . ' ON DUPLICATE KEY UPDATE votes = votes + 1, voters = voters + 1')
    ->execute([$poll, (int)$_POST['answer'], (int)$_POST['slot']]);
$pdo->prepare('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots) VALUES (?, ?, ?, ?, 1), (?, ?, ?, 0, 1)'
    . ' ON DUPLICATE KEY UPDATE ballots = ballots + 1')
    ->execute([$poll, $win, $_POST['block'], random_int(0, 7), $poll, $win, '*' . dechex(random_int(0, 15))]);
$pdo->prepare('INSERT INTO quorvex_work_used (work_id, expires_at) VALUES (?, ?)')->execute([$_POST['work'], $now + 1800]);
$pdo->commit();
echo 'ok';
