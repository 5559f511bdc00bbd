<?php
// Benchmark baseline, not part of the scripts: one poll row read by id and printed. GET ?poll_id=N.
require __DIR__ . '/pollsettings.php';
preg_match('~^localhost:(/.+)$~', $hostname, $m);
$pdo = new PDO('mysql:unix_socket=' . $m[1] . ';dbname=' . $database . ';charset=utf8mb4', $username, $password,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false]);
$st = $pdo->prepare('SELECT * FROM quorvex_polls WHERE poll_id = ?');
$st->execute([(int)($_GET['poll_id'] ?? 0)]);
echo htmlspecialchars((string)($st->fetch(PDO::FETCH_ASSOC)['title'] ?? ''));
