<?php
// The text of one news item, hex-escaped, followed by the separator and "OK".

declare(strict_types=1);
require __DIR__ . '/newslib.php';

news_run(function (PDO $db, string $publisher): string {
    $id = news_field('newsid');
    if ($id === null || preg_match('/^[0-9]{1,9}$/', $id) !== 1) {
        return 'INVALIDNEWS';
    }
    $stmt = $db->prepare('SELECT body FROM news_items WHERE news_id = ? AND publ_id = ? AND target = ?');
    $stmt->execute([(int)$id, $publisher, news_target()]);
    $row = $stmt->fetch();
    if ($row === false) {
        return 'INVALIDNEWS';
    }
    return news_escape_body($row['body']) . NEWS_SEPARATOR . NEWS_OK;
});
