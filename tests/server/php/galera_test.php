<?php
// A database without Galera's variables: a MariaDB built without Galera answers "Unknown system variable" to
// wsrep_sync_wait. The test server knows the variable, so a seam renames it to one no server knows; the real
// server then fails the statements exactly as such a server does. Every page and action must still work, and
// a connection asks about the variable at most once.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$missing = 'qv_no_such_sync_wait';

// Over HTTP: a private copy of the scripts with the seam set before they load.
$seam = sys_get_temp_dir() . '/qvt-galera-seam-' . bin2hex(random_bytes(4)) . '.php';
file_put_contents($seam, "<?php\ndefine('QV_TEST_SYNC_WAIT_VARIABLE', '$missing');\n");
$site = $env;
$site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD']), null, ['auto_prepend_file=' . $seam]);

$title = 'No Galera ' . bin2hex(random_bytes(4));
Qvt::same('OK', Qvt::action($site, 1), 'the old connection test');
Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields($title)), 'a create');
$pollId = Qvt::pollId($site, $title);
Qvt::check($pollId !== null, 'the new poll is listed');
[$status, , $page] = Qvt::http('GET', $site['URL'] . '/pollshow.php?poll_id=' . $pollId);
Qvt::same(200, $status, 'the show page');
$answers = Qvt::answerIds($site['URL'], (string)$pollId);
[$status] = Qvt::vote($site['URL'], (string)$pollId, [$answers[0]], null);
Qvt::check($status < 400, "a vote (status $status)");
[$status, , $page] = Qvt::http('GET', $site['URL'] . '/pollresults.php?poll_id=' . $pollId);
Qvt::same(200, $status, 'the results page');
Qvt::same(['Yes' => 1, 'No' => 0], Qvt::results($site['URL'], (string)$pollId), 'the counts on the results page');
Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', (string)$pollId]]), 'the delete');
unlink($seam);

// In this process: the library itself, to count what a connection sends.
const QV_ENTRY = true;
define('QV_TEST_SYNC_WAIT_VARIABLE', $missing);
require dirname(__DIR__, 3) . '/server/pollinc/bootstrap.php';
restore_exception_handler(); // a failure here is the test's, with its message
ini_set('display_errors', '1');

$settings = ['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']];
// Statements this connection sent for $work, the SHOW that counts them left out.
$sent = static function (QvDb $db, callable $work): int {
    $questions = static fn(): int => (int)$db->row("SHOW SESSION STATUS LIKE 'Questions'")['Value'];
    $before = $questions();
    $work();
    return $questions() - $before - 1;
};
$read = 'SELECT COUNT(*) FROM quorvex_themes';

$db = QvDb::connect($settings, true);
$first = null;
Qvt::same(1, $sent($db, static function () use ($db, $read, &$first): void {
    $first = $db->value($db->causal($read));
}), 'a causal read where the variable is unknown: one statement that fails, the read itself');
Qvt::check((int)$first > 0, 'the first causal read answers');
Qvt::same($read, $db->causal($read), 'the answer is kept: later reads are plain');
Qvt::same(0, $sent($db, static fn() => $db->value($db->causal($read))) - 1, 'a later causal read costs no extra try');

// The actions' connections ask once, at the start, and their causal reads are plain from there on.
$db = QvDb::connect($settings);
$db->readOwnWrites();
Qvt::same($read, $db->causal($read), 'after readOwnWrites on a server without the variable');
Qvt::same(0, $sent($db, static function () use ($db): void {
    $db->readOwnWrites();
}), 'no second try on the same connection');

// A transaction that has to run again still works (after a conflict it asks for causal reads).
$runs = 0;
Qvt::same('done', $db->transaction(static function () use (&$runs): string {
    if (++$runs === 1) {
        throw new QvTransactionLost('a conflict, as on a cluster');
    }
    return 'done';
}), 'a transaction run again');
Qvt::same(2, $runs, 'two attempts');

// A transaction's first read asks whether the server is a cluster's node: here it fails once, the read answers,
// and the writes after it go without the condition only a cluster needs.
$db = QvDb::connect($settings, true);
$asked = '';
$row = null;
Qvt::same(1, $sent($db, static function () use ($db, &$asked, &$row): void {
    $db->transaction(static function (QvDb $db) use (&$asked, &$row): void {
        $asked = $db->clusterColumn();
        $row = $db->row('SELECT COUNT(*) AS n' . $asked . ' FROM quorvex_themes');
        $db->noteCluster($row);
        Qvt::same('', $db->stillInTransaction(), 'no condition once the server is known to be no node');
    });
}) - 2, 'the read with the cluster\'s column: one statement reaches the server');
Qvt::check($asked !== '' && (int)$row['n'] > 0, 'the read answers without the column');
Qvt::same('', $db->clusterColumn(), 'the answer is kept for the connection');

// The answer belongs to the connection: a new one asks again (a front end may reach another server).
$db = QvDb::connect($settings, true);
Qvt::check(str_starts_with($db->causal($read), 'SET STATEMENT '), 'a new connection asks again');

// Every action request checks the schema: on an up-to-date site that is one read of all the versions kept.
$db = QvDb::connect($settings);
$db->ensureSchema();
Qvt::same(1, $sent($db, static fn() => $db->ensureSchema()), 'an up-to-date schema costs one statement a request');

Qvt::finish();
