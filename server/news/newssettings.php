<?php
// Where the news scripts keep their items. Edit before uploading.
// SQLite: a file the web server may write, best outside the web folder.
$news_dsn = 'sqlite:' . __DIR__ . '/../news-data/news.sqlite';
$news_username = null;
$news_password = null;
// MySQL or MariaDB instead:
// $news_dsn = 'mysql:host=localhost;dbname=news;charset=utf8mb4';
// $news_username = 'news';
// $news_password = 'secret';
