<?php
// Benchmark baseline, not part of the scripts: the rows one vote writes, in one transaction, and nothing
// else (no checks, no page). POST voter=HEX32&poll=N&answer=N&slot=N.
require __DIR__ . '/pollsettings.php';
preg_match('~^localhost:(/.+)$~', $hostname, $m);
$pdo = new PDO('mysql:unix_socket=' . $m[1] . ';dbname=' . $database . ';charset=utf8mb4', $username, $password,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false]);
$pdo->beginTransaction();
$pdo->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)')
    ->execute([(int)$_POST['poll'], 'c', $_POST['voter'], time()]);
$pdo->prepare('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, ?, 1, 1)'
    . ' ON DUPLICATE KEY UPDATE votes = votes + 1, voters = voters + 1')
    ->execute([(int)$_POST['poll'], (int)$_POST['answer'], (int)$_POST['slot']]);
$pdo->commit();
echo 'ok';
