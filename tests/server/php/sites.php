<?php
// Whole sites for the trash and backup suites: private copies of the scripts on the fixture's MariaDB or on a
// fresh SQLite file, and what a site shows (every reply the program reads, and the stored rows) to compare.
require_once __DIR__ . '/lib.php';

final class Qvs
{
    // [site, PDO] of a private copy on the fixture's MariaDB; $options: polloptions.php.
    public static function maria(array $env, string $options): array
    {
        $site = $env;
        $site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'],
            $env['DB_NAME'], $env['DB_USER'], $env['DB_PASSWORD']), $options);
        $pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'] . ';charset=utf8mb4',
            $env['DB_USER'], $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
        return [$site, $pdo];
    }

    // [site, PDO] of a private copy on a new SQLite file; $ini: extra -d settings of its PHP.
    public static function sqlite(array $env, string $options, array $ini = []): array
    {
        $dir = sys_get_temp_dir() . '/qvt-sqlite-' . bin2hex(random_bytes(4));
        mkdir($dir);
        $site = ['DB_PASSWORD' => 'p"w$\\' . bin2hex(random_bytes(4)), 'SQLITE' => "$dir/polls.db"];
        $site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '',
            $site['DB_PASSWORD']), $options, $ini);
        Qvt::same('OK', Qvt::action($site, 1), 'a new SQLite site answers');
        return [$site, new PDO("sqlite:$dir/polls.db", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION])];
    }

    // No live polls and an empty trash.
    public static function clean(array $site): void
    {
        Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', 'all']]), 'delete all');
        Qvt::check(str_starts_with(Qvt::action($site, 32, [['poll_id', 'all']]), '"purged","'), 'trash emptied');
    }

    // Every reply the program reads about the site's polls and themes, with the site's clock left out.
    // $integrity: the integrity report in full, else only the mode (a backup holds no networks or hours).
    public static function replies(array $site, bool $integrity = true): array
    {
        $list = Qvt::action($site, 5);
        $out = ['list' => $list, 'themes' => Qvt::action($site, 11), 'all results' => Qvt::action($site, 25),
            'phases' => Qvt::action($site, 24)];
        foreach (Qvt::pollRecords($list) as $r) {
            $id = $r[0];
            $out["fetch $id"] = Qvt::action($site, 9, [['poll_id', $id]]);
            $out["results $id"] = self::withoutClock(Qvt::action($site, 21, [['poll_id', $id]]), 11);
            $out["schedule $id"] = self::withoutClock(Qvt::action($site, 22, [['poll_id', $id]]), 5);
            $report = self::withoutClock(Qvt::action($site, 26, [['poll_id', $id]]), 9);
            $out["integrity $id"] = $integrity ? $report : (Qvt::pollRecords($report)[0][2] ?? $report);
        }
        return $out;
    }

    // The reply with the value at $index of its first record emptied.
    private static function withoutClock(string $reply, int $index): string
    {
        $records = explode('^', $reply);
        $values = explode('","', $records[0]);
        if (isset($values[$index])) {
            $values[$index] = '';
        }
        $records[0] = implode('","', $values);
        return implode('^', $records);
    }

    // The stored rows of live polls, their answers with counts, their languages, and the themes: text as the database
    // holds it.
    public static function rows(PDO $pdo): array
    {
        $q = static fn(string $sql) => $pdo->query($sql)->fetchAll(PDO::FETCH_ASSOC);
        // The voters column is the part of the total from before the count slots; only the total is the count.
        $norm = static fn(array $rows) => array_map(static fn(array $r) => array_map('strval',
            array_diff_key($r, ['voters' => 0])), $rows);
        return [
            'polls' => $norm($q('SELECT p.*, p.voters + COALESCE((SELECT SUM(c.voters) FROM quorvex_counts c'
                . ' WHERE c.poll_id = p.poll_id), 0) AS total FROM quorvex_polls p ORDER BY poll_id')),
            'answers' => $norm($q('SELECT a.poll_id, a.position, a.text, a.votes + COALESCE((SELECT SUM(c.votes)'
                . ' FROM quorvex_counts c WHERE c.answer_id = a.answer_id), 0) AS votes FROM quorvex_answers a'
                . ' JOIN quorvex_polls p ON p.poll_id = a.poll_id ORDER BY a.poll_id, a.position')),
            'themes' => $norm($q('SELECT * FROM quorvex_themes ORDER BY theme_id')),
            'languages' => $norm($q('SELECT l.poll_id, l.language FROM quorvex_poll_lang l'
                . ' JOIN quorvex_polls p ON p.poll_id = l.poll_id ORDER BY l.poll_id')),
        ];
    }

    // Every row any table holds for a poll, by table (all zero once a poll is erased).
    public static function pollRows(PDO $pdo, string $id): array
    {
        $n = [];
        foreach (['quorvex_polls', 'quorvex_trash', 'quorvex_voters', 'quorvex_counts', 'quorvex_answers',
            'quorvex_daily', 'quorvex_schedules', 'quorvex_integrity', 'quorvex_rates', 'quorvex_suspects',
            'quorvex_discards', 'quorvex_poll_lang', 'quorvex_answer_hours', 'quorvex_codes'] as $table) {
            $st = $pdo->prepare("SELECT COUNT(*) FROM $table WHERE poll_id = ?");
            $st->execute([$id]);
            $n[$table] = (int)$st->fetchColumn();
        }
        return $n;
    }

    // A backup document (action 34): [status, headers, body].
    public static function backup(array $site, string $ids = '', string $counts = 'Y'): array
    {
        $b = Qvt::boundary();
        $body = Qvt::body([['action', '34'], ['poll_ids', $ids], ['counts', $counts], ['end', '']], $b);
        return Qvt::post($site['URL'] . '/pollactions.php', $body, $b,
            Qvt::sign($site['DB_PASSWORD'], Qvt::freshStamp(), $body));
    }

    public static function restore(array $site, string $doc, string $mode = 'add', string $counts = 'Y'): string
    {
        return Qvt::action($site, 35, [['backup', $doc], ['mode', $mode], ['counts', $counts]]);
    }

    // "theme" and "poll" records of a restore's reply: ['theme' => [old => new], 'poll' => [old => new]].
    public static function idMap(string $reply): array
    {
        $map = ['theme' => [], 'poll' => []];
        foreach (Qvt::pollRecords($reply) as [$kind, $old, $new]) {
            $map[$kind][$old] = $new;
        }
        return $map;
    }
}
