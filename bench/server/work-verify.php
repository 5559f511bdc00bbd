<?php
// Cost of checking a vote's work on the server: reading its challenge (one HMAC) and its solution (one
// SHA-256), as the vote path does it, per call over many calls.
// Usage: php bench/server/work-verify.php [CALLS, 200000]    (not part of the test run)
define('QV_ENTRY', true);
define('QV_LIB_DIR', dirname(__DIR__, 2) . '/server/pollinc');
require QV_LIB_DIR . '/text.php';
require QV_LIB_DIR . '/integrity.php';

$calls = (int)($argv[1] ?? 200000);
$secret = bin2hex(random_bytes(32));
$work = qv_work_issue($secret, 42, '203.0.113.7', QV_WORK_START, (int)(microtime(true) * 1000));
for ($n = 0; !qv_work_solved($work, base_convert((string)$n, 10, 36), QV_WORK_START); ++$n) {
}
$nonce = base_convert((string)$n, 10, 36);
$ok = 0;
$t = hrtime(true);
for ($i = 0; $i < $calls; ++$i) {
    $w = qv_work_parse($work, $secret, 42, '203.0.113.7');
    $ok += (is_array($w) && qv_work_solved($work, $nonce, $w['level'])) ? 1 : 0;
}
$ns = (hrtime(true) - $t) / $calls;
printf("work check (HMAC of the challenge + SHA-256 of the solution): %.2f microseconds per vote, %d of %d valid (PHP %s)\n",
    $ns / 1000, $ok, $calls, PHP_VERSION);
