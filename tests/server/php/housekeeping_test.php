<?php
// Housekeeping from visitors' page views alone: voter rows and network figures of a poll closed longer than the
// retention go, a poll past its trash period is erased, one run per period however many pages are viewed, a
// bounded batch at a time, and a failing run still serves the page. On MariaDB and on SQLite.
// PHP's own server closes the connection only when the script ends, so a page's reply here comes after its run.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');
$options = "<?php\n\$vote_protection = \"cookie\";\n";
// As the scripts have them (pollinc/housekeeping.php): the period, the sooner run after a full batch, and the
// batch while the visitor waits (PHP's own server has no way to send the page first).
const PERIOD = 600;
const BACKLOG = 60;
const INLINE_ROWS = 200;

function housekeeping_cases(array $site, PDO $pdo, string $label): void
{
    $url = $site['URL'];
    $act = static fn(int $action, array $fields = []): string => Qvt::action($site, $action, $fields);
    $tag = bin2hex(random_bytes(3));
    $make = static function (string $title) use ($act, $site, $label, $tag): string {
        Qvt::same('OK', $act(2, Qvt::pollFields("$title $tag")), "$label: create $title");
        return Qvt::pollId($site, "$title $tag");
    };
    $closed = $make('Closed');
    $running = $make('Running');
    $backlog = $make('Backlog');
    $expired = $make('Trashed long ago');
    $trashed = $make('Trashed lately');
    $large = $make('Trashed, large');
    Qvt::same('"days","30"^OK', $act(33, [['days', '30']]), "$label: a trash period of 30 days");
    Qvt::same('OK', $act(4, [['polldeleteids', "$expired,$trashed,$large"]]), "$label: three polls to the trash");
    $answer = Qvt::answerIds($url, $closed)[0];

    // From here on no signed request (which may run the purges itself): the rows to erase are made by hand now.
    $now = time();
    $day = 86400;
    $exec = static function (string $sql, array $params = []) use ($pdo): void {
        $pdo->prepare($sql)->execute($params);
    };
    $voters = static function (string $poll, int $n, int $ago) use ($pdo, $now, $day): void {
        $st = $pdo->prepare('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)');
        for ($i = 0; $i < $n; ++$i) {
            $st->execute([$poll, 'c', bin2hex(random_bytes(16)), $now - $ago * $day - $i]);
        }
    };
    $count = static function (string $sql, array $params = []) use ($pdo): int {
        $st = $pdo->prepare($sql);
        $st->execute($params);
        return (int)$st->fetchColumn();
    };
    $votersOf = static fn(string $poll): int => $count('SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = ?', [$poll]);
    $meta = static fn(): ?string => ($v = $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'housekeeping'")
        ->fetchColumn()) === false ? null : $v;
    $setMeta = static function (string $value) use ($exec): void {
        $exec("DELETE FROM quorvex_meta WHERE name = 'housekeeping'");
        $exec("INSERT INTO quorvex_meta (name, value) VALUES ('housekeeping', ?)", [$value]);
    };
    $view = static function (string $page, string $poll) use ($url, $label): string {
        [$status, , $html] = Qvt::http('GET', "$url/$page.php?poll_id=$poll");
        Qvt::same(200, $status, "$label: $page of poll $poll is served");
        return $html;
    };
    foreach ([$closed, $backlog] as $poll) {
        $exec('INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results) VALUES (?, NULL, ?, ?)',
            [$poll, $now - 91 * $day, 'after']);
    }
    $voters($closed, 3, 95);
    $voters($running, 2, 100);
    $voters($expired, 2, 40);
    $voters($trashed, 2, 10);
    $exec('INSERT INTO quorvex_counts (poll_id, answer_id, slot, votes, voters) VALUES (?, ?, 0, 3, 3)', [$closed, $answer]);
    $win = intdiv($now - 92 * $day, 300);
    $exec('INSERT INTO quorvex_rates (poll_id, win, block, slot, ballots) VALUES (?, ?, ?, 0, 3), (?, ?, ?, 0, 3)',
        [$closed, $win, 'ab12cd34', $closed, $win, '*3']);
    $exec('INSERT INTO quorvex_suspects (poll_id, cast_at, block, reason, slot, answers) VALUES (?, ?, ?, ?, 0, ?)',
        [$closed, $now - 92 * $day, 'ab12cd34', 'fast', (string)$answer]);
    $exec('UPDATE quorvex_trash SET deleted_at = ? WHERE poll_id = ?', [$now - 31 * $day, $expired]);
    $exec("DELETE FROM quorvex_meta WHERE name = 'housekeeping'");

    // A site that never ran: the first page view runs it; the pages that follow within the period do not.
    $view('pollshow', $running);
    $view('pollshow', $running);
    $view('pollresults', $running);
    [$due, $runs] = array_map('intval', explode(' ', (string)$meta()) + [1 => -1]);
    Qvt::same(1, $runs, "$label: three page views, one run");
    Qvt::check($due >= $now + PERIOD && $due <= time() + PERIOD, "$label: the next run is a period away ($due)");
    Qvt::same([0, 0, 0], [$votersOf($closed), $count('SELECT COUNT(*) FROM quorvex_suspects WHERE poll_id = ?',
        [$closed]), $count("SELECT COUNT(*) FROM quorvex_rates WHERE poll_id = ? AND block NOT LIKE '*%'", [$closed])],
        "$label: closed past the retention: voters, kept votes and network rows erased");
    Qvt::same([3, 3], [$count('SELECT SUM(votes) FROM quorvex_counts WHERE poll_id = ?', [$closed]),
        $count("SELECT SUM(ballots) FROM quorvex_rates WHERE poll_id = ? AND block = '*3'", [$closed])],
        "$label: closed: its counts and poll-wide ballots stay");
    Qvt::same(2, $votersOf($running), "$label: a running poll keeps its voters, however old");
    Qvt::same(0, array_sum(Qvs::pollRows($pdo, $expired)), "$label: past the trash period: nothing left of it");
    Qvt::same([1, 2], [Qvs::pollRows($pdo, $trashed)['quorvex_trash'], $votersOf($trashed)],
        "$label: within the trash period: kept as it was");

    // A due run (the row as another run left it) is claimed once more; more rows than a batch leave the rest to
    // a run that comes sooner.
    // The same for a large poll past its trash period: a batch of its rows a run, and the poll once they are gone.
    $voters($backlog, INLINE_ROWS + 50, 95);
    $voters($large, INLINE_ROWS + 50, 40);
    $exec('UPDATE quorvex_trash SET deleted_at = ? WHERE poll_id = ?', [$now - 31 * $day, $large]);
    $setMeta('1 7');
    $view('pollresults', $closed);
    $view('pollshow', $running);
    [$due, $runs] = array_map('intval', explode(' ', (string)$meta()));
    Qvt::same([8, 50, 1, 50], [$runs, $votersOf($backlog), Qvs::pollRows($pdo, $large)['quorvex_trash'],
        $votersOf($large)], "$label: one run, one batch erased of each");
    Qvt::check($due >= $now + BACKLOG && $due <= time() + BACKLOG, "$label: work left: the next run comes sooner");
    $setMeta('not a due time');
    $view('pollshow', $running);
    Qvt::same([1, 0, 0], [(int)explode(' ', (string)$meta())[1], $votersOf($backlog),
        array_sum(Qvs::pollRows($pdo, $large))], "$label: a row it cannot read counts as due, and the rest goes");

    // A run that fails (here the database refuses the erasing) leaves the page served and the failure logged.
    $pdo->exec($pdo->getAttribute(PDO::ATTR_DRIVER_NAME) === 'sqlite'
        ? "CREATE TRIGGER qvt_refuse BEFORE DELETE ON quorvex_voters BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"
        : "CREATE TRIGGER qvt_refuse BEFORE DELETE ON quorvex_voters FOR EACH ROW SIGNAL SQLSTATE '45000'"
            . " SET MESSAGE_TEXT = 'refused by the test'");
    try {
        $voters($backlog, 2, 95);
        $setMeta('1 1');
        $log = Qvt::serverDir($url) . '/php-errors.log';
        $before = strlen((string)@file_get_contents($log));
        $html = $view('pollshow', $running);
        Qvt::check(str_contains($html, '<form') && str_contains($html, 'value="' . Qvt::answerIds($url, $running)[0]
            . '"'), "$label: a failing run: the form is served");
        Qvt::check(str_contains(substr((string)@file_get_contents($log), $before), 'quorvex: housekeeping failed'),
            "$label: a failing run: logged");
        Qvt::same([2, 2], [(int)explode(' ', (string)$meta())[1], $votersOf($backlog)],
            "$label: a failing run: claimed, nothing erased, the rest waits for the next");
    } finally {
        $pdo->exec('DROP TRIGGER qvt_refuse');
    }

    // Sixteen page views at once: those that read the same due time claim one run between them
    // (the rows erased count the runs).
    $exec('DELETE FROM quorvex_voters WHERE poll_id = ?', [$backlog]);
    $voters($backlog, 3 * INLINE_ROWS, 95);
    $setMeta('1 0');
    $u = parse_url($url);
    $sockets = [];
    for ($i = 0; $i < 16; ++$i) {
        $sockets[] = $socket = stream_socket_client("tcp://{$u['host']}:{$u['port']}", $errno, $error, 10);
        fwrite($socket, 'GET /' . ($i % 2 ? 'pollresults' : 'pollshow') . ".php?poll_id=$running HTTP/1.0\r\n\r\n");
    }
    $statuses = array_map(static function ($socket): string {
        stream_set_timeout($socket, 60);
        $reply = (string)stream_get_contents($socket);
        fclose($socket);
        return substr($reply, 9, 3);
    }, $sockets);
    Qvt::same(array_fill(0, 16, '200'), $statuses, "$label: sixteen pages at once, all served");
    Qvt::same([1, 2 * INLINE_ROWS], [(int)explode(' ', (string)$meta())[1], $votersOf($backlog)],
        "$label: sixteen pages at once, one run");
    Qvt::same('OK', $act(4, [['polldeleteids', "$closed,$running,$backlog"]]), "$label: clean up");
    Qvt::check(str_starts_with($act(32, [['poll_id', 'all']]), '"purged","'), "$label: trash emptied");
}

// Four workers, so that page views at once really run at once.
$maria = $env;
$maria['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD']), $options, [], 4);
housekeeping_cases($maria, new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]), 'mariadb');
$dir = sys_get_temp_dir() . '/qvt-housekeeping-' . bin2hex(random_bytes(4));
mkdir($dir);
$lite = ['DB_PASSWORD' => 'lite-' . bin2hex(random_bytes(4))];
$lite['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '', $lite['DB_PASSWORD']),
    $options, [], 4);
Qvt::same('OK', Qvt::action($lite, 1), 'a new SQLite site answers');
housekeeping_cases($lite, new PDO("sqlite:$dir/polls.db", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]),
    'sqlite');
exec('rm -rf ' . escapeshellarg($dir));

Qvt::finish();
