<?php
// Benchmark client, not part of the scripts: action 40's own code run in this process on the scripts in WEBROOT,
// so that its peak memory can be read. Prints "STATE_COUNTS SECONDS PEAK_BYTES".
// Usage: php wpimport-client.php WEBROOT PREFIX Y|N
[, $webroot, $prefix, $dry] = $argv + array_fill(0, 4, '');
const QV_ENTRY = true;
require $webroot . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/polls.php';
require_once QV_LIB_DIR . '/wpimport.php';
$db = qv_connect(qv_load_settings());
memory_reset_peak_usage();
$start = microtime(true);
$reply = qv_wp_import_reply($db, ['action' => '40;charset=utf-8', 'wp_database' => '', 'wp_prefix' => $prefix,
    'dry_run' => $dry, 'end' => ''], time());
$seconds = microtime(true) - $start;
$peak = memory_get_peak_usage();
if (!str_ends_with($reply, 'OK')) {
    fwrite(STDERR, 'import failed: ' . substr($reply, 0, 200) . "\n");
    exit(1);
}
$states = [];
foreach (explode('^', substr($reply, 0, -2)) as $record) {
    if ($record !== '') {
        $state = explode('","', $record)[1];
        $states[$state] = ($states[$state] ?? 0) + 1;
    }
}
ksort($states);
$summary = implode(',', array_map(static fn($k, $v) => "$k=$v", array_keys($states), $states));
// Through the output buffer bootstrap.php opened.
echo $summary, ' ', sprintf('%.2f', $seconds), ' ', $peak, "\n";
