<?php
// Benchmark baseline, not part of the scripts: what the poll page shows, read bare: the poll with its theme and
// answers in one query, printed as a form. GET ?poll_id=N.
require __DIR__ . '/pollsettings.php';
preg_match('~^localhost:(/.+)$~', $hostname, $m);
$pdo = new PDO('mysql:unix_socket=' . $m[1] . ';dbname=' . $database . ';charset=utf8mb4', $username, $password,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false]);
$st = $pdo->prepare('SELECT p.*, t.*, a.answer_id, a.text FROM quorvex_polls p LEFT JOIN quorvex_themes t'
    . ' ON t.theme_id = p.theme_id LEFT JOIN quorvex_answers a ON a.poll_id = p.poll_id WHERE p.poll_id = ?'
    . ' ORDER BY a.position');
$st->execute([(int)($_GET['poll_id'] ?? 0)]);
$rows = $st->fetchAll(PDO::FETCH_ASSOC);
$h = static fn($v): string => htmlspecialchars((string)$v);
echo '<!DOCTYPE html><title>', $h($rows[0]['title'] ?? ''), '</title><form method="post"><p>',
    $h($rows[0]['question'] ?? ''), "</p>\n";
foreach ($rows as $r) {
    echo '<label><input type="radio" name="answer" value="', $h($r['answer_id']), '">', $h($r['text']), "</label>\n";
}
echo '<button>', $h($rows[0]['button_text'] ?? ''), '</button></form>';
