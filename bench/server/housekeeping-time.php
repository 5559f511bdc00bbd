<?php
// What one housekeeping run costs on the site of a web folder (the bench's 10,000 polls and 1,000,000 voters, with
// nothing due): the median of RUNS (20) runs in milliseconds, and the statements each sends. The due time is reset
// before each run, so each one claims.
// Usage: php bench/server/housekeeping-time.php WEBROOT [RUNS]      (not part of the test run)
// The folder's scripts, loaded as its entry scripts load them; a failure is the bench's own.
const QV_ENTRY = true;
require $argv[1] . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/housekeeping.php';
restore_exception_handler();
ini_set('display_errors', '1');
ob_end_flush();
$db = QvDb::connect(qv_load_settings());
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
