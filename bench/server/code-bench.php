<?php
// What a voting code adds to a vote on the server: the check that the poll has codes and the taking of the code
// (its keyed hash and the conditional update), inside a committed transaction as the vote path runs them, minus
// the same transaction without them. On the fixture's MariaDB (through its socket) and on an SQLite file.
// Usage: php bench/server/code-bench.php STATE_DIR/server.env [VOTES, 2000]    (not part of the test run)
// Start the database with: scripts/poll-server.sh start --state-dir STATE_DIR --fresh
$env = bench_env($argv[1] ?? '');
// The fixture's copy of the scripts, loaded as its entry scripts load them; a failure is the bench's own.
const QV_ENTRY = true;
require $env['WEBROOT'] . '/pollinc/bootstrap.php';
restore_exception_handler();
ini_set('display_errors', '1');
ob_end_flush();

// A closed poll's id far above any real one; its rows go at the end.
const BENCH_POLL = 4000000000;

function bench_env(string $file): array
{
    $env = [];
    foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
        [$k, $v] = explode('=', $line, 2) + [1 => ''];
        $env[$k] = $v;
    }
    return $env;
}

// Microseconds per committed transaction of $plain and of $with, each run alternately $n times so that a
// machine that slows down or speeds up meanwhile weighs on both alike.
function bench_pair(QvDb $db, int $n, callable $plain, callable $with): array
{
    $times = [0, 0];
    for ($i = 0; $i < $n; ++$i) {
        foreach ([$plain, $with] as $k => $work) {
            $t = hrtime(true);
            $db->transaction(static fn(QvDb $db) => $work($db, $i));
            $times[$k] += hrtime(true) - $t;
        }
    }
    return [$times[0] / $n / 1000, $times[1] / $n / 1000];
}

function bench_codes(QvDb $db, string $label, int $n): void
{
    $db->ensureSchema();
    $db->run('DELETE FROM quorvex_codes WHERE poll_id = ?', [BENCH_POLL]);
    $secret = bin2hex(random_bytes(32));
    $codes = [];
    while (count($codes) < $n) {
        $codes[] = qv_code_new();
    }
    foreach (array_chunk($codes, 500) as $chunk) {
        $values = [];
        foreach ($chunk as $code) {
            array_push($values, BENCH_POLL, qv_code_hash($secret, $code));
        }
        $db->insert('INSERT INTO quorvex_codes (poll_id, code_hash)', count($chunk), 2, $values);
    }
    // The vote path's key is known by the time the code is taken.
    $memo = &qv_voter_key_memo();
    $memo = ['key' => $secret, 'place' => 'file'];
    // A vote's transaction writes anyway (its counts): the baseline writes one row too, so that the commit's own
    // cost (a journal sync on SQLite) is not laid at the code's door.
    $db->run("DELETE FROM quorvex_meta WHERE name = 'code_bench'");
    $db->run("INSERT INTO quorvex_meta (name, value) VALUES ('code_bench', '0')");
    $count = static fn(QvDb $db, int $i) => $db->run("UPDATE quorvex_meta SET value = ? WHERE name = 'code_bench'",
        [(string)$i]);
    $taken = 0;
    [$plain, $coded] = bench_pair($db, $n, $count, static function (QvDb $db, int $i) use ($codes, $count, &$taken): void {
        $count($db, -1 - $i); // a value of its own, so that each commit writes
        // qv_code_required() asks once per request and remembers: asked here for each vote as a request does.
        $db->value('SELECT 1 FROM quorvex_codes WHERE poll_id = ? LIMIT 1', [BENCH_POLL]);
        $taken += qv_code_required($db, BENCH_POLL) && qv_code_take($db, BENCH_POLL, $codes[$i]) === null ? 1 : 0;
    });
    // What every vote of an open poll pays: the one question whether it has codes.
    [$openPlain, $open] = bench_pair($db, $n, $count, static function (QvDb $db, int $i) use ($count): void {
        $count($db, -1 - $i);
        $db->value('SELECT 1 FROM quorvex_codes WHERE poll_id = ? LIMIT 1', [BENCH_POLL + 1]);
    });
    $db->run('DELETE FROM quorvex_codes WHERE poll_id = ?', [BENCH_POLL]);
    $db->run("DELETE FROM quorvex_meta WHERE name = 'code_bench'");
    printf("%-8s an open poll's vote pays %.0f microseconds for the question whether it has codes\n", $label,
        $open - $openPlain);
    printf("%-8s a code check adds %.0f microseconds per vote (%.0f with it, %.0f without; %d of %d codes taken)\n",
        $label, $coded - $plain, $coded, $plain, $taken, $n);
}

$n = (int)($argv[2] ?? 2000);
bench_codes(QvDb::connect(['hostname' => 'localhost:' . $env['DB_SOCKET'], 'database' => $env['DB_NAME'],
    'username' => $env['DB_USER'], 'password' => $env['DB_PASSWORD']]), 'MariaDB', $n);
$file = tempnam(sys_get_temp_dir(), 'qv-code-bench-');
bench_codes(QvDb::connect(['hostname' => 'sqlite:' . $file, 'database' => '', 'username' => '', 'password' => '']),
    'SQLite', $n);
unlink($file);
printf("PHP %s; one process, no HTTP: the figure is the code's own share of a vote\n", PHP_VERSION);
