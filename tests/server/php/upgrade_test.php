<?php
// A site whose tables predate the vote slots (schema 1): its visitor pages and actions bring the schema up
// to date by themselves, once, and the counts stored before stay and add to the new ones.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$tag = bin2hex(random_bytes(3));
// On a cluster, reads wait until this node has applied what the others committed.
if (($pdo->query("SHOW VARIABLES LIKE 'wsrep_on'")->fetch(PDO::FETCH_NUM)[1] ?? '') === 'ON') {
    $pdo->exec('SET SESSION wsrep_sync_wait = 1');
}

$title = "upgrade $tag";
Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields($title, ['poll_type' => '2',
    'pollanswers' => "\xA5Tea\xA5Coffee\xA5"])), 'poll created');
$id = Qvt::pollId($env, $title);

// Back to schema 1: no slot table, counts in the answers' and the poll's own columns.
$pdo->exec('DROP TABLE quorvex_counts');
$pdo->exec("UPDATE quorvex_meta SET value = '1' WHERE name = 'schema'");
$pdo->exec("UPDATE quorvex_answers SET votes = IF(position = 0, 40, 2) WHERE poll_id = $id");
$pdo->exec("UPDATE quorvex_polls SET voters = 41 WHERE poll_id = $id");

// The first request is a visitor's: the results page finds the table missing and installs it.
Qvt::same(['Tea' => 40, 'Coffee' => 2], Qvt::results($env['URL'], $id), 'counts of schema 1 shown');
Qvt::same('2', $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'schema'")->fetchColumn(), 'schema brought to 2');
Qvt::same(1, (int)$pdo->query("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()"
    . " AND table_name = 'quorvex_counts'")->fetchColumn(), 'slot table created');

// Votes add to the old counts; a visitor's vote on both answers counts one voter.
$answers = Qvt::answerIds($env['URL'], $id);
Qvt::same(303, Qvt::vote($env['URL'], $id, $answers, bin2hex(random_bytes(16)), true)[0], 'vote on both answers');
Qvt::same(['Tea' => 41, 'Coffee' => 3], Qvt::results($env['URL'], $id), 'old and new counts summed');
[, , $html] = Qvt::http('GET', $env['URL'] . "/pollresults.php?poll_id=$id");
Qvt::check(str_contains($html, 'data-total="42"'), 'voters: 41 before, one since');

// Once up to date, a second round of the schema changes nothing.
$before = $pdo->query('SELECT COUNT(*) FROM quorvex_themes')->fetchColumn();
$pdo->exec("UPDATE quorvex_meta SET value = '1' WHERE name = 'schema'");
Qvt::same('OK', Qvt::action($env, 1), 'an action runs the schema again');
Qvt::same($before, $pdo->query('SELECT COUNT(*) FROM quorvex_themes')->fetchColumn(), 'no theme added twice');
Qvt::same(['Tea' => 41, 'Coffee' => 3], Qvt::results($env['URL'], $id), 'counts unchanged');

// Answers replaced: their slots go with them.
Qvt::same('OK', Qvt::action($env, 3, array_merge([['poll_id', $id]], array_slice(Qvt::pollFields($title,
    ['poll_type' => '2', 'pollanswers' => "\xA5Milk\xA5"]), 1), [['changeanswer', 'Y']])), 'answers replaced');
Qvt::same(0, (int)$pdo->query("SELECT COUNT(*) FROM quorvex_counts WHERE poll_id = $id")->fetchColumn(), 'slots dropped');
Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', $id]]), 'clean up');

// Integrity tables of version 1: the kept votes lack the wider block, the rates their forms; the first request adds
// them, keeping the rows.
$pdo->exec("INSERT INTO quorvex_suspects (poll_id, cast_at, block, reason, slot, answers) VALUES (4000000001, 0,"
    . " 'abcdef01', 'noform', 0, '1')");
$pdo->exec("INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots) VALUES (4000000001, 1, 'abcdef01', 0, 5)");
$pdo->exec('ALTER TABLE quorvex_suspects DROP COLUMN wide');
$pdo->exec('ALTER TABLE quorvex_rates DROP COLUMN forms');
$pdo->exec('DROP TABLE quorvex_answer_hours');
$pdo->exec('ALTER TABLE quorvex_discards DROP COLUMN reasons, DROP COLUMN networks, DROP COLUMN answers,'
    . ' DROP COLUMN from_at, DROP COLUMN to_at');
$pdo->exec("UPDATE quorvex_meta SET value = '1' WHERE name = 'integrity'");
Qvt::same('OK', Qvt::action($env, 1), 'an action upgrades the integrity tables');
Qvt::same('3', $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'integrity'")->fetchColumn(), 'integrity at 3');
Qvt::same(['5', '0'], array_map('strval', $pdo->query('SELECT ballots, forms FROM quorvex_rates WHERE poll_id = 4000000001')
    ->fetch(PDO::FETCH_NUM)), 'rates stay, with no forms counted');
Qvt::same(['abcdef01', ''], $pdo->query('SELECT block, wide FROM quorvex_suspects WHERE poll_id = 4000000001')
    ->fetch(PDO::FETCH_NUM), 'kept vote stays, with an empty wider block');
Qvt::same(0, (int)$pdo->query('SELECT COUNT(*) FROM quorvex_answer_hours')->fetchColumn(), 'votes per answer and hour table made');
Qvt::same(['reasons', 'networks', 'answers', 'from_at', 'to_at'], array_slice(array_column($pdo->query(
    'SHOW COLUMNS FROM quorvex_discards')->fetchAll(PDO::FETCH_ASSOC), 'Field'), -5), 'discards keep their limits');
$pdo->exec('DELETE FROM quorvex_suspects WHERE poll_id = 4000000001');
$pdo->exec('DELETE FROM quorvex_rates WHERE poll_id = 4000000001');
Qvt::finish();
