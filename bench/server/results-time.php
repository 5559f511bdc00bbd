<?php
// Time of action 21's work inside the script (database reads and the reply), without HTTP or PHP start-up.
// Usage: php results-time.php WEBROOT POLL_ID [RUNS]
const QV_ENTRY = true;
$root = $argv[1] ?? '';
require $root . '/pollinc/bootstrap.php';
restore_error_handler();
$pollId = (int)($argv[2] ?? 0);
$runs = (int)($argv[3] ?? 50);
$db = qv_connect(qv_load_settings());
$reply = qv_results_reply($db, $pollId, time());
$times = [];
for ($i = 0; $i < $runs; ++$i) {
    $t = hrtime(true);
    $reply = qv_results_reply($db, $pollId, time());
    $times[] = (hrtime(true) - $t) / 1e6;
}
sort($times);
$days = substr_count($reply, '"day"');
preg_match_all('/"answer","\d+","[^"]*","(\d+)"/', $reply, $m);
printf("Action 21 in the script, %d answers summing %d votes, %d days: median %.2f ms, p95 %.2f ms, max %.2f ms"
    . " (%d runs)\n", count($m[1]), array_sum($m[1]), $days, $times[intdiv($runs, 2)],
    $times[min($runs - 1, (int)floor($runs * 0.95))], $times[$runs - 1], $runs);
