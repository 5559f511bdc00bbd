<?php
// Benchmark client, not part of the scripts: action 34 into a file, or action 35 with a file cut into pieces of
// at most 2 MB as the program sends them (each piece a document with the themes its polls use).
// Usage: php backup-client.php backup|restore URL PASSWORD FILE      prints the seconds taken
require __DIR__ . '/../../tests/server/php/lib.php';

[, $command, $url, $password, $file] = $argv + array_fill(0, 5, '');
$site = ['URL' => rtrim($url, '/'), 'DB_PASSWORD' => $password];
if ($command === 'backup') {
    $start = microtime(true);
    $b = Qvt::boundary();
    $body = Qvt::body([['action', '34'], ['poll_ids', ''], ['counts', 'Y'], ['end', '']], $b);
    [$status, , $doc] = Qvt::post($site['URL'] . '/pollactions.php', $body, $b,
        Qvt::sign($password, Qvt::freshStamp(), $body));
    $seconds = microtime(true) - $start;
    file_put_contents($file, $doc);
    if ($status !== 200 || json_decode($doc) === null) {
        fwrite(STDERR, "backup failed: HTTP $status " . substr($doc, 0, 200) . "\n");
        exit(1);
    }
    printf("%.3f\n", $seconds);
    exit(0);
}
if ($command !== 'restore') {
    fwrite(STDERR, "usage: backup-client.php backup|restore URL PASSWORD FILE\n");
    exit(2);
}
// Cutting the file into pieces is the program's work, outside the time measured.
$doc = json_decode(file_get_contents($file), true);
$themes = array_column($doc['themes'], null, 'id');
$pieces = [];
$polls = [];
$size = 0;
$flush = static function () use (&$pieces, &$polls, &$size, $doc, $themes): void {
    $piece = $doc;
    $piece['polls'] = $polls;
    $piece['themes'] = array_values(array_intersect_key($themes, array_flip(array_column($polls, 'theme_id'))));
    $pieces[] = json_encode($piece, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    [$polls, $size] = [[], 0];
};
foreach ($doc['polls'] as $poll) {
    $n = strlen(json_encode($poll, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES)) + 2;
    if ($polls && $size + $n > 2000000 - 8192) {
        $flush();
    }
    $polls[] = $poll;
    $size += $n;
}
$flush();
$start = microtime(true);
foreach ($pieces as $i => $piece) {
    $reply = Qvt::action($site, 35, [['backup', $piece], ['mode', $i === 0 ? 'replace' : 'add'], ['counts', 'Y']]);
    if (!str_ends_with($reply, '^OK')) {
        fwrite(STDERR, "restore of piece $i failed: " . substr($reply, 0, 200) . "\n");
        exit(1);
    }
}
printf("%.3f %d\n", microtime(true) - $start, count($pieces));
