<?php
// Writes rows straight into a poll server's database, for texts no action of the program may carry:
//   php polldb.php WEBROOT < statements.json
// where statements.json is [[SQL, [PARAM, ...]], ...]; they run in one transaction through the scripts' own
// connection (MariaDB or SQLite, as WEBROOT's pollsettings.php says). Prints nothing; fails with a message.
if (PHP_SAPI !== 'cli' || !isset($argv[1]) || !is_file($argv[1] . '/pollinc/bootstrap.php')) {
    fwrite(STDERR, "usage: php polldb.php WEBROOT < statements.json\n");
    exit(2);
}
const QV_ENTRY = true;
require $argv[1] . '/pollinc/bootstrap.php';
// The scripts' own handler would answer as a page; here a failure is the test's to read.
restore_exception_handler();
while (ob_get_level() > 0) {
    ob_end_clean();
}

$statements = json_decode((string)stream_get_contents(STDIN), true, 16, JSON_THROW_ON_ERROR);
$db = qv_connect(qv_load_settings());
$db->transaction(static function (QvDb $db) use ($statements): void {
    foreach ($statements as [$sql, $params]) {
        $db->run($sql, $params);
    }
});
