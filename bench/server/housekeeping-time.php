<?php
// What one housekeeping run costs on the site of a web folder (the bench's 10,000 polls and 1,000,000 voters, with
// nothing due): the median of RUNS (20) runs in milliseconds, and the statements each sends. The due time is reset
// before each run, so each one claims.
// Usage: php bench/server/housekeeping-time.php WEBROOT [RUNS]      (not part of the test run)
const QV_ENTRY = true;
define('QV_LIB_DIR', dirname(__DIR__, 2) . '/server/pollinc');
define('QV_BASE_DIR', $argv[1]);
require QV_LIB_DIR . '/db.php';
require QV_LIB_DIR . '/text.php';
require QV_LIB_DIR . '/insight.php';
require QV_LIB_DIR . '/network.php';
require QV_LIB_DIR . '/housekeeping.php';

function qv_load_options(): array
{
    return ['voter_retention_days' => 90];
}

$hostname = $database = $username = $password = '';
include QV_BASE_DIR . '/pollsettings.php';
$db = QvDb::connect(['hostname' => $hostname, 'database' => $database, 'username' => $username,
    'password' => $password]);
$statements = static fn(): int => (int)$db->pdo->query("SHOW SESSION STATUS LIKE 'Questions'")->fetch(PDO::FETCH_NUM)[1];
$ms = [];
$sent = 0;
for ($i = 0; $i < (int)($argv[2] ?? 20); ++$i) {
    $db->run("DELETE FROM quorvex_meta WHERE name = 'housekeeping'");
    $before = $statements();
    $t = hrtime(true);
    qv_housekeeping_run($db, null, time(), QV_HOUSEKEEPING_ROWS_DETACHED);
    $ms[] = (hrtime(true) - $t) / 1e6;
    // Less the SHOW itself.
    $sent = $statements() - $before - 1;
}
sort($ms);
printf("housekeeping run with nothing due: median %.1f ms of %d runs, %d statements (each also prepared)\n",
    $ms[intdiv(count($ms), 2)], count($ms), $sent);
