<?php
// Command-line administration of the news store. Never answers over the web.
//   php newsadmin.php add-publisher PUBLID BM|BP|BG
//   php newsadmin.php add-product PUBLID PRODCODE
//   php newsadmin.php add-news PUBLID TITLE PUBLISHED BODY-FILE [TARGET]   (prints the new ID)
//   php newsadmin.php delete-news NEWSID
//   php newsadmin.php list PUBLID

declare(strict_types=1);

if (PHP_SAPI !== 'cli') {
    http_response_code(404);
    exit;
}
require __DIR__ . '/newslib.php';

function admin_fail(string $message): never
{
    fwrite(STDERR, $message . "\n");
    exit(1);
}

// Names and codes travel as Windows-1252 and are compared exactly.
function admin_code(string $value, string $what): string
{
    if ($value === '' || strlen($value) > NEWS_MAX_FIELD || preg_match('/[\x00-\x20\x7F]/', $value)) {
        admin_fail("The $what must be 1 to " . NEWS_MAX_FIELD . " characters without blanks.");
    }
    if (@iconv('UTF-8', 'Windows-1252', $value) === false) {
        admin_fail("The $what must use Western European characters only.");
    }
    return $value;
}

// Titles and publication texts are shown as plain text; they cannot hold the reply framing.
function admin_text(string $value, string $what, int $max): string
{
    if ($value === '' || strlen($value) > $max) {
        admin_fail("The $what must be 1 to $max bytes long.");
    }
    $bytes = @iconv('UTF-8', 'Windows-1252', $value);
    if ($bytes === false) {
        admin_fail("The $what must use Western European characters only.");
    }
    if (preg_match('/[\x00-\x1F\x7F^\xAF]/', $bytes)) {
        admin_fail("The $what cannot hold line breaks, control characters, \"^\" or \"\u{AF}\".");
    }
    return $value;
}

$args = array_slice($argv, 1);
$command = $args[0] ?? '';
$db = news_connect();
if ($db === null) {
    admin_fail('The news store cannot be opened; check newssettings.php.');
}

switch ($command) {
    case 'add-publisher':
        if (count($args) !== 3 || !in_array($args[2], NEWS_TYPES, true)) {
            admin_fail('Usage: add-publisher PUBLID BM|BP|BG');
        }
        $stmt = $db->prepare('INSERT INTO news_publishers (publ_id, prodtype) VALUES (?, ?)');
        $stmt->execute([admin_code($args[1], 'publisher ID'), $args[2]]);
        break;
    case 'add-product':
        if (count($args) !== 3) {
            admin_fail('Usage: add-product PUBLID PRODCODE');
        }
        $stmt = $db->prepare('INSERT INTO news_products (publ_id, prodcode) VALUES (?, ?)');
        $stmt->execute([admin_code($args[1], 'publisher ID'), admin_code($args[2], 'product code')]);
        break;
    case 'add-news':
        if (count($args) < 5 || count($args) > 6) {
            admin_fail('Usage: add-news PUBLID TITLE PUBLISHED BODY-FILE [TARGET]');
        }
        $body = @file_get_contents($args[4]);
        if ($body === false || preg_match('//u', $body) !== 1) {
            admin_fail('The body file cannot be read or is not UTF-8.');
        }
        $stmt = $db->prepare('INSERT INTO news_items (publ_id, target, title, published, body) VALUES (?, ?, ?, ?, ?)');
        $stmt->execute([admin_code($args[1], 'publisher ID'), admin_code($args[5] ?? 'UA', 'news target'),
            admin_text($args[2], 'title', 255), admin_text($args[3], 'publication text', 64), $body]);
        echo $db->lastInsertId(), "\n";
        break;
    case 'delete-news':
        if (count($args) !== 2 || preg_match('/^[0-9]{1,9}$/', $args[1]) !== 1) {
            admin_fail('Usage: delete-news NEWSID');
        }
        $stmt = $db->prepare('DELETE FROM news_items WHERE news_id = ?');
        $stmt->execute([(int)$args[1]]);
        break;
    case 'list':
        if (count($args) !== 2) {
            admin_fail('Usage: list PUBLID');
        }
        $stmt = $db->prepare('SELECT news_id, target, title, published FROM news_items WHERE publ_id = ?
            ORDER BY news_id DESC');
        $stmt->execute([$args[1]]);
        foreach ($stmt as $row) {
            echo $row['news_id'], "\t", $row['target'], "\t", $row['title'], "\t", $row['published'], "\n";
        }
        break;
    default:
        admin_fail("Commands: add-publisher, add-product, add-news, delete-news, list");
}
