<?php
// Shared code of the news scripts. Does nothing when requested on its own.

declare(strict_types=1);

const NEWS_SEPARATOR = "\xAF";   // record separator of every reply (Windows-1252 macron)
const NEWS_OK = 'OK';
const NEWS_TYPES = ['BM', 'BP', 'BG'];
const NEWS_MAX_FIELD = 64;

// Sends a reply as the program reads it: Windows-1252 bytes, nothing around them.
function news_reply(string $text): void
{
    if (!headers_sent()) {
        header('Content-Type: text/plain; charset=windows-1252');
        header('Cache-Control: no-store');
    }
    echo $text;
}

// Loads newssettings.php from this folder; null when it is missing or incomplete.
function news_settings(): ?array
{
    $file = __DIR__ . '/newssettings.php';
    if (!is_file($file)) {
        return null;
    }
    $news_dsn = $news_username = $news_password = null;
    require $file;
    if (!is_string($news_dsn) || $news_dsn === '') {
        return null;
    }
    return [
        'dsn' => $news_dsn,
        'username' => is_string($news_username) ? $news_username : null,
        'password' => is_string($news_password) ? $news_password : null,
    ];
}

// The news store, created on first use; null when it cannot be opened.
function news_connect(): ?PDO
{
    $settings = news_settings();
    if ($settings === null) {
        return null;
    }
    try {
        $db = new PDO($settings['dsn'], $settings['username'], $settings['password'], [
            PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
            PDO::ATTR_EMULATE_PREPARES => false,
            PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
        ]);
        if ($db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql') {
            $db->exec("SET NAMES utf8mb4");
        }
        news_create_schema($db);
        return $db;
    } catch (Throwable $e) {
        return null;
    }
}

function news_create_schema(PDO $db): void
{
    $mysql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql';
    $idColumn = $mysql ? 'news_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY' : 'news_id INTEGER PRIMARY KEY';
    $tail = $mysql ? ' ENGINE=InnoDB DEFAULT CHARSET=utf8mb4' : '';
    $db->exec("CREATE TABLE IF NOT EXISTS news_publishers (
        publ_id VARCHAR(64) NOT NULL PRIMARY KEY,
        prodtype CHAR(2) NOT NULL)$tail");
    $db->exec("CREATE TABLE IF NOT EXISTS news_products (
        publ_id VARCHAR(64) NOT NULL,
        prodcode VARCHAR(64) NOT NULL,
        PRIMARY KEY (publ_id, prodcode))$tail");
    $db->exec("CREATE TABLE IF NOT EXISTS news_items (
        $idColumn,
        publ_id VARCHAR(64) NOT NULL,
        target VARCHAR(16) NOT NULL,
        title VARCHAR(255) NOT NULL,
        published VARCHAR(64) NOT NULL,
        body TEXT NOT NULL)$tail");
}

// A posted field as UTF-8; null when absent, too long or not text.
function news_field(string $name): ?string
{
    $value = $_POST[$name] ?? null;
    if (!is_string($value) || strlen($value) > NEWS_MAX_FIELD) {
        return null;
    }
    $utf8 = @iconv('Windows-1252', 'UTF-8', $value);
    return $utf8 === false ? null : $utf8;
}

// Checks the publisher and the product of a request. Returns the publisher ID, or null after
// sending the error reply.
function news_check_request(PDO $db): ?string
{
    $publisher = news_field('memusername');
    $code = news_field('prodcode');
    $type = news_field('prodtype');
    if ($publisher === null || $publisher === '') {
        news_reply('INVALIDUSER');
        return null;
    }
    $stmt = $db->prepare('SELECT prodtype FROM news_publishers WHERE publ_id = ?');
    $stmt->execute([$publisher]);
    $row = $stmt->fetch();
    if ($row === false) {
        news_reply('INVALIDUSER');
        return null;
    }
    if ($type === null || $code === null || $type !== $row['prodtype']) {
        news_reply('INVALIDPRODUCT');
        return null;
    }
    $stmt = $db->prepare('SELECT 1 FROM news_products WHERE publ_id = ? AND prodcode = ?');
    $stmt->execute([$publisher, $code]);
    if ($stmt->fetch() === false) {
        news_reply('INVALIDPRODUCT');
        return null;
    }
    return $publisher;
}

// The news target of a request ("UA" from the program).
function news_target(): string
{
    return news_field('newstarget') ?? '';
}

// Plain text for a reply field: Windows-1252, without the characters that frame the replies.
function news_plain(string $utf8): string
{
    $text = @iconv('UTF-8', 'Windows-1252//TRANSLIT', $utf8);
    if ($text === false) {
        $text = '';
    }
    return str_replace(['^', NEWS_SEPARATOR, "\r", "\n"], ['', '', ' ', ' '], $text);
}

// An HTML body as the program decodes it: Windows-1252 where it can hold the character, an HTML
// character reference where it cannot, then every byte outside printable ASCII, and "$", "^"
// and the blank, written as "$" and two hexadecimal digits.
function news_escape_body(string $utf8): string
{
    $bytes = '';
    $chars = preg_split('//u', $utf8, -1, PREG_SPLIT_NO_EMPTY);
    if ($chars === false) {
        return '';
    }
    foreach ($chars as $char) {
        $converted = @iconv('UTF-8', 'Windows-1252', $char);
        if ($converted === false || $converted === '') {
            $code = news_code_point($char);
            $bytes .= '&#' . $code . ';';
        } else {
            $bytes .= $converted;
        }
    }
    $out = '';
    $length = strlen($bytes);
    for ($i = 0; $i < $length; $i++) {
        $byte = ord($bytes[$i]);
        if ($byte <= 0x20 || $byte >= 0x7F || $byte === 0x24 || $byte === 0x5E) {
            $out .= sprintf('$%02X', $byte);
        } else {
            $out .= $bytes[$i];
        }
    }
    return $out;
}

function news_code_point(string $char): int
{
    $utf32 = iconv('UTF-8', 'UTF-32BE', $char);
    return $utf32 === false ? 0xFFFD : unpack('N', $utf32)[1];
}

// Runs one request; any failure of the store answers CONNECTIONFAIL.
function news_run(callable $handler): void
{
    if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
        news_reply('INVALIDREQUEST');
        return;
    }
    $db = news_connect();
    if ($db === null) {
        news_reply('CONNECTIONFAIL');
        return;
    }
    try {
        $publisher = news_check_request($db);
        if ($publisher !== null) {
            news_reply($handler($db, $publisher));
        }
    } catch (Throwable $e) {
        news_reply('CONNECTIONFAIL');
    }
}
