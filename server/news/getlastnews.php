<?php
// News of one publisher: the list of all items (conttype "all") or the latest one ("lastcode").

declare(strict_types=1);
require __DIR__ . '/newslib.php';

news_run(function (PDO $db, string $publisher): string {
    $kind = news_field('conttype');
    if ($kind === 'all') {
        $stmt = $db->prepare('SELECT news_id, title, published FROM news_items
            WHERE publ_id = ? AND target = ? ORDER BY news_id DESC');
        $stmt->execute([$publisher, news_target()]);
        $reply = '';
        foreach ($stmt as $row) {
            $reply .= $row['news_id'] . '^' . news_plain($row['title']) . '^' . news_plain($row['published'])
                . NEWS_SEPARATOR;
        }
        return $reply . NEWS_OK;
    }
    if ($kind === 'lastcode') {
        $stmt = $db->prepare('SELECT news_id, title FROM news_items
            WHERE publ_id = ? AND target = ? ORDER BY news_id DESC LIMIT 1');
        $stmt->execute([$publisher, news_target()]);
        $row = $stmt->fetch();
        if ($row === false) {
            return NEWS_OK;
        }
        return $row['news_id'] . '^' . news_plain($row['title']) . NEWS_SEPARATOR . NEWS_OK;
    }
    return 'INVALIDREQUEST';
});
