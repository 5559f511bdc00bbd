<?php
// What the pace read of a poll page and of a vote costs once a poll has taken votes for a while: the read for a poll
// whose poll-wide rows hold only the current windows, and for one that holds a week of five-minute windows (16
// slots each), alternately. On the fixture's MariaDB (through its socket) and on an SQLite file.
// Usage: php bench/server/pace-bench.php STATE_DIR/server.env [READS, 2000]    (not part of the test run)
// Start the database with: scripts/poll-server.sh start --state-dir STATE_DIR --fresh
$env = parse_ini_file($argv[1] ?? '', false, INI_SCANNER_RAW);
// The fixture's copy of the scripts, loaded as its entry scripts load them; a failure is the bench's own.
const QV_ENTRY = true;
require $env['WEBROOT'] . '/pollinc/bootstrap.php';
restore_exception_handler();
ini_set('display_errors', '1');
ob_end_flush();

// Poll ids far above any real one: a new poll and one with a week behind it.
const PACE_NEW = 4000000000;
const PACE_OLD = 4000000001;
const PACE_WINDOWS = 7 * 288;

function pace_seed(QvDb $db, int $win): void
{
    $db->runSqlFile($db->schemaFile('integrity'));
    $db->run('DELETE FROM quorvex_rates WHERE poll_id IN (?, ?)', [PACE_NEW, PACE_OLD]);
    $rows = [];
    for ($w = 0; $w < PACE_WINDOWS; ++$w) {
        for ($slot = 0; $slot < QV_POLL_RATE_SLOTS; ++$slot) {
            array_push($rows, PACE_OLD, $win - $w, '*' . dechex($slot), 0, 1);
            if ($w < 2) {
                array_push($rows, PACE_NEW, $win - $w, '*' . dechex($slot), 0, 1);
            }
        }
    }
    foreach (array_chunk($rows, 5 * 400) as $chunk) {
        $db->insert('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots)', intdiv(count($chunk), 5), 5,
            $chunk);
    }
}

function pace_bench(QvDb $db, string $label, int $n): void
{
    $now = time();
    pace_seed($db, intdiv($now, QV_RATE_WINDOW));
    $times = [PACE_NEW => 0, PACE_OLD => 0];
    $seen = [];
    for ($i = 0; $i < $n; ++$i) {
        foreach ($times as $poll => $sum) {
            $t = hrtime(true);
            $seen[$poll] = qv_rate_read($db, $poll, 'abcdef01', $now)[2];
            $times[$poll] += hrtime(true) - $t;
        }
    }
    $db->run('DELETE FROM quorvex_rates WHERE poll_id IN (?, ?)', [PACE_NEW, PACE_OLD]);
    printf("%-8s the pace read takes %.0f microseconds for a new poll and %.0f for one with a week of windows"
        . " (both see %d and %d ballots of the rate's reach)\n", $label, $times[PACE_NEW] / $n / 1000,
        $times[PACE_OLD] / $n / 1000, $seen[PACE_NEW], $seen[PACE_OLD]);
}

$n = (int)($argv[2] ?? 2000);
pace_bench(QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]), 'MariaDB', $n);
$file = tempnam(sys_get_temp_dir(), 'qv-pace-bench-');
pace_bench(QvDb::connect(['hostname' => 'sqlite:' . $file, 'database' => '', 'username' => '', 'password' => '']),
    'SQLite', $n);
unlink($file);
printf("PHP %s; one process, no HTTP\n", PHP_VERSION);
