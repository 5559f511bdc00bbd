<?php
// For a load balancer's health check: 200 "OK" while this front end reaches its database and, on a
// Galera cluster, that node is synced; 503 "UNAVAILABLE" otherwise. Says nothing else.
const QV_ENTRY = true;
require __DIR__ . '/pollinc/bootstrap.php';

qv_on_failure(static function (): void {
    http_response_code(503);
    header('Content-Type: text/plain; charset=utf-8');
    header('Cache-Control: no-store');
    echo 'UNAVAILABLE';
});

$db = QvDb::connect(qv_load_settings());
$ready = $db->clusterNodeReady();
http_response_code($ready ? 200 : 503);
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');
echo $ready ? 'OK' : 'UNAVAILABLE';
