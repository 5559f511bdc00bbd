<?php
// Closed polls (actions 44 to 46 and the vote form's code): a poll with codes takes a vote only with one of its
// unused codes, each once even when sent twice at the same instant; every refusal writes nothing; the database
// holds no code and nothing that links a code to its ballot. On MariaDB and on SQLite.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

// How a code may be typed: a table of the pure reading.
foreach ([
    ['ABCD-EFGH-JKMN', 'ABCDEFGHJKMN'], ['abcd efgh jkmn', 'ABCDEFGHJKMN'], ['ABCDEFGHJKMN', 'ABCDEFGHJKMN'],
    [' abcd-EFGH - jkmn ', 'ABCDEFGHJKMN'], ['OIL0-1234-5678', '011012345678'], ["AB\tCDEFGHJKMN", 'ABCDEFGHJKMN'],
    ["ABCD\u{2013}EFGH\u{2011}JKMN", 'ABCDEFGHJKMN'], ["ABCD\u{A0}EFGH\u{202F}JKMN", 'ABCDEFGHJKMN'],
    ['ABCD-EFGH-JKM', null], ['ABCD-EFGH-JKMNP', null], ['ABCD-EFGH-JKMU', null], ['', null], ['ABCD_EFGH_JKMN', null],
    ["ABCD-EFGH-JKM\xC3\x9C", null], [str_repeat('-', 70) . 'ABCDEFGHJKMN', null],
] as [$typed, $normal]) {
    Qvt::same($normal, qv_code_normal($typed), 'code typed as ' . json_encode($typed));
}

// A private copy with several workers, so that votes really run side by side: [site, PDO, label, dump].
function codes_site(array $env, bool $sqlite): array
{
    $options = "<?php\n\$vote_protection = \"both\";\n";
    if (!$sqlite) {
        $site = $env;
        $site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'],
            $env['DB_NAME'], $env['DB_USER'], $env['DB_PASSWORD']), $options, [], 8);
        $pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'] . ';charset=utf8mb4',
            $env['DB_USER'], $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
        $dump = static fn(): string => (string)shell_exec('mariadb-dump --skip-comments --socket='
            . escapeshellarg($env['DB_SOCKET']) . ' -u ' . escapeshellarg($env['DB_USER']) . ' --password='
            . escapeshellarg($env['DB_PASSWORD']) . ' ' . escapeshellarg($env['DB_NAME']) . ' 2>/dev/null');
        return [$site, $pdo, 'mariadb', $dump];
    }
    $dir = sys_get_temp_dir() . '/qvt-codes-' . bin2hex(random_bytes(4));
    mkdir($dir);
    $site = ['DB_PASSWORD' => 'pw-' . bin2hex(random_bytes(4)), 'SQLITE' => "$dir/polls.db"];
    $site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '',
        $site['DB_PASSWORD']), $options, [], 8);
    Qvt::same('OK', Qvt::action($site, 1), 'a new SQLite site answers');
    $pdo = new PDO("sqlite:$dir/polls.db", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $dump = static fn(): string => (string)shell_exec('sqlite3 ' . escapeshellarg("$dir/polls.db") . ' .dump')
        . file_get_contents("$dir/polls.db");
    return [$site, $pdo, 'sqlite', $dump];
}

// The vote's reply: [status, location, the note on the form again].
function codes_vote(array $site, string $id, int $answer, ?string $code, ?string $cookie = null): array
{
    [$status, $h, $body] = Qvt::voteReply($site['URL'], $id, [$answer], $cookie, false, null,
        $code === null ? '' : 'code=' . rawurlencode($code));
    preg_match('~<p class="qv-note" role="alert">([^<]*)</p>~', $body, $m);
    return [$status, $h['location'][0] ?? '', html_entity_decode($m[1] ?? '', ENT_QUOTES | ENT_HTML5, 'UTF-8')];
}

function codes_counts(array $site, string $id): array
{
    $r = Qvt::pollRecords(Qvt::action($site, 45, [['poll_id', $id]]));
    return array_map('intval', array_slice($r[0] ?? [], 2));
}

function codes_made(array $site, string $id, int $n): array
{
    $reply = Qvt::action($site, 44, [['poll_id', $id], ['count', (string)$n]]);
    Qvt::check(str_ends_with($reply, '^OK'), "codes made: " . substr($reply, 0, 80));
    return array_map(static fn(array $r) => $r[1], Qvt::pollRecords($reply));
}

function codes_cases(array $site, PDO $pdo, string $label, callable $dump): void
{
    $url = $site['URL'];
    $act = static fn(int $action, array $fields = []): string => Qvt::action($site, $action, $fields);
    Qvs::clean($site);
    Qvt::same('OK', $act(2, Qvt::pollFields("Board $label")), "$label: create");
    $id = Qvt::pollId($site, "Board $label");
    Qvt::same('OK', $act(2, Qvt::pollFields("Open $label")), "$label: create an open poll");
    $open = Qvt::pollId($site, "Open $label");
    [$yes, $no] = Qvt::answerIds($url, $id);

    foreach ([44, 45, 46] as $action) {
        $b = Qvt::boundary();
        $body = Qvt::body([['action', (string)$action], ['poll_id', $id], ['count', '1'], ['code', 'x'], ['end', '']], $b);
        Qvt::same('DENIED', Qvt::post("$url/pollactions.php", $body, $b, null)[2], "$label: action $action unsigned");
    }
    foreach ([
        [44, [['poll_id', $id]], 'INVALID count'], [44, [['poll_id', $id], ['count', '']], 'INVALID count'],
        [44, [['poll_id', $id], ['count', '0']], 'INVALID count'], [44, [['poll_id', $id], ['count', '10001']], 'INVALID count'],
        [44, [['poll_id', $id], ['count', ' 5']], 'INVALID count'], [44, [['poll_id', $id], ['count', '05']], 'INVALID count'],
        [44, [['poll_id', 'x'], ['count', '5']], 'INVALID poll_id'], [45, [], 'INVALID poll_id'],
        [46, [['poll_id', $id], ['code', 'ABCD-EFGH-JKMU']], 'INVALID code'], [46, [['poll_id', $id]], 'INVALID code'],
        [44, [['poll_id', '999999'], ['count', '5']], "DON'T EXIST RECORD"],
        [45, [['poll_id', '999999']], "DON'T EXIST RECORD"],
        [46, [['poll_id', '999999'], ['code', 'ABCD-EFGH-JKMN']], "DON'T EXIST RECORD"],
    ] as [$action, $fields, $reply]) {
        Qvt::same($reply, $act($action, $fields), "$label: action $action answers " . json_encode($fields));
    }
    Qvt::same([0, 0, 0], codes_counts($site, $id), "$label: no codes yet");
    Qvt::same([0, 0, 0], codes_counts($site, $id), "$label: asking made none");

    $codes = codes_made($site, $id, 12);
    Qvt::same(12, count(array_unique($codes)), "$label: twelve distinct codes");
    Qvt::same(12, count(preg_grep('/^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$/D', $codes)),
        "$label: each in three groups of four, without look-alikes");
    Qvt::same([12, 0, 0], codes_counts($site, $id), "$label: made 12");
    [$status, , $page] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id&code=" . rawurlencode(strtolower($codes[0])));
    Qvt::check($status === 200 && str_contains($page, 'name="code" value="' . $codes[0] . '"'),
        "$label: a personal link fills the code in");
    [, , $page] = Qvt::http('GET', "$url/pollshow.php?poll_id=$id&code=%22%3E%3Cb%3E");
    Qvt::check(str_contains($page, 'name="code" value=""'), "$label: a link with no code in it fills in nothing");
    [, , $page] = Qvt::http('GET', "$url/pollshow.php?poll_id=$open");
    Qvt::check(!str_contains($page, 'name="code"'), "$label: an open poll has no code field");
    Qvt::same(303, codes_vote($site, $open, Qvt::answerIds($url, $open)[0], null)[0], "$label: an open poll votes as before");

    // Every refusal: the form again with its sentence, 403, and nothing counted or used.
    Qvt::same('"codes","' . $id . '","12","0","1"^OK', $act(46, [['poll_id', $id], ['code', $codes[11]]]),
        "$label: revoke an unused code");
    $used = codes_vote($site, $id, $yes, $codes[10]);
    Qvt::same(303, $used[0], "$label: a code votes");
    foreach ([
        'no code' => [null, 'This poll takes votes only with a voting code. Please enter yours.'],
        'an empty code' => ['  ', 'This poll takes votes only with a voting code. Please enter yours.'],
        'a malformed code' => ['HELLO', 'This voting code is not valid for this poll, so your vote was not counted.'
            . ' Please check the code and vote again.'],
        'an unknown code' => ['ZZZZ-ZZZZ-ZZZZ', 'This voting code is not valid for this poll, so your vote was not'
            . ' counted. Please check the code and vote again.'],
        'a revoked code' => [$codes[11], 'This voting code is not valid for this poll, so your vote was not counted.'
            . ' Please check the code and vote again.'],
        'a used code' => [$codes[10], 'This voting code has already been used, so your vote was not counted.'],
        "another poll's code" => [null, 'This voting code is not valid for this poll, so your vote was not counted.'
            . ' Please check the code and vote again.'],
    ] as $case => [$code, $sentence]) {
        if ($case === "another poll's code") {
            Qvt::same('OK', $act(2, Qvt::pollFields("Other $label")), "$label: another closed poll");
            $other = Qvt::pollId($site, "Other $label");
            $code = codes_made($site, $other, 1)[0];
        }
        [$status, , $note] = codes_vote($site, $id, $no, $code);
        Qvt::same([403, $sentence], [$status, $note], "$label: $case is refused");
    }
    Qvt::same(['Yes' => 1, 'No' => 0], Qvt::results($url, $id), "$label: only the code's vote counts");
    Qvt::same([12, 1, 1], codes_counts($site, $id), "$label: one used, one revoked");

    // Typed as people type it; and two people behind one network with one browser vote with their own codes.
    $cookie = bin2hex(random_bytes(16));
    Qvt::same(303, codes_vote($site, $id, $no, strtolower(str_replace('-', ' ', $codes[0])), $cookie)[0],
        "$label: lower case with blanks");
    Qvt::same(303, codes_vote($site, $id, $no, str_replace('-', '', $codes[1]), $cookie)[0],
        "$label: the same browser and network, another code, without dashes");
    Qvt::same(['Yes' => 1, 'No' => 2], Qvt::results($url, $id), "$label: both count");

    // One code sent eight times at once: one vote counts.
    $multi = curl_multi_init();
    $handles = [];
    for ($i = 0; $i < 8; ++$i) {
        $h = curl_init("$url/pollshow.php?poll_id=$id");
        curl_setopt_array($h, [CURLOPT_POST => true, CURLOPT_RETURNTRANSFER => true, CURLOPT_HTTPHEADER =>
            ['Sec-Fetch-Site: same-origin'], CURLOPT_POSTFIELDS => "answer=$yes&code=" . $codes[2]]);
        curl_multi_add_handle($multi, $h);
        $handles[] = $h;
    }
    do {
        curl_multi_exec($multi, $running);
        curl_multi_select($multi);
    } while ($running > 0);
    $statuses = array_map(static fn($h) => curl_getinfo($h, CURLINFO_RESPONSE_CODE), $handles);
    sort($statuses);
    Qvt::same([303, 403, 403, 403, 403, 403, 403, 403], $statuses, "$label: one code sent eight times at once");
    Qvt::same(['Yes' => 2, 'No' => 2], Qvt::results($url, $id), "$label: counted once");

    // Revoking a used code keeps its vote; the reply tells no more of a used code than of an unused one.
    Qvt::same('"codes","' . $id . '","12","4","2"^OK', $act(46, [['poll_id', $id], ['code', $codes[10]]]),
        "$label: revoke a used code");
    Qvt::same('"codes","' . $id . '","12","4","3"^OK', $act(46, [['poll_id', $id], ['code', $codes[9]]]),
        "$label: revoke an unused code: the same change");
    Qvt::same(['Yes' => 2, 'No' => 2], Qvt::results($url, $id), "$label: its vote stays");
    Qvt::same("DON'T EXIST RECORD", $act(46, [['poll_id', $id], ['code', 'ZZZZ-ZZZZ-ZZZZ']]), "$label: revoke unknown");

    // New answers drop the votes with their voters: the codes vote again, a revoked one does not.
    Qvt::same('OK', $act(3, array_merge(Qvt::pollFields("Board $label", ['poll_id' => $id,
        'pollanswers' => "\xA5Ada\xA5Grace\xA5"]), [['changeanswer', 'Y']])), "$label: new answers");
    Qvt::same([12, 0, 3], codes_counts($site, $id), "$label: no code used any more");
    [$ada] = Qvt::answerIds($url, $id);
    Qvt::same(303, codes_vote($site, $id, $ada, $codes[0])[0], "$label: a code that voted before votes again");
    Qvt::same(403, codes_vote($site, $id, $ada, $codes[10])[0], "$label: a revoked one still does not");
    Qvt::same(['Ada' => 1, 'Grace' => 0], Qvt::results($url, $id), "$label: the new vote counts");

    // Secrecy: no code in a dump of the whole database, and the codes' table holds nothing of when or what.
    $all = $dump();
    Qvt::check(strlen($all) > 1000, "$label: the dump was made");
    $leaks = array_filter($codes, static fn(string $c) => stripos($all, $c) !== false
        || stripos($all, str_replace('-', '', $c)) !== false);
    Qvt::same([], array_values($leaks), "$label: no code in the dump");
    $columns = array_keys($pdo->query('SELECT * FROM quorvex_codes LIMIT 1')->fetch(PDO::FETCH_ASSOC));
    Qvt::same(['poll_id', 'code_hash', 'used', 'revoked'], $columns, "$label: no time or answer beside a code");
    $voters = $pdo->query("SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = $id")->fetchColumn();
    Qvt::same(0, (int)$voters, "$label: no voter rows (and times) for a closed poll's votes");

    // A class behind one network, without JavaScript: twenty open the page (forms beyond a network's pace), then
    // each votes through their own form with their own code. Every vote counts and none is held suspicious.
    Qvt::same('OK', $act(2, Qvt::pollFields("Class $label")), "$label: a class's poll");
    $class = Qvt::pollId($site, "Class $label");
    $classCodes = codes_made($site, $class, 20);
    $forms = [];
    foreach ($classCodes as $code) {
        [, , $page] = Qvt::http('GET', "$url/pollshow.php?poll_id=$class&code=" . rawurlencode($code));
        preg_match('~name="qv_work" value="([^"]*)"~', $page, $w);
        $forms[] = [$code, html_entity_decode($w[1] ?? '', ENT_QUOTES | ENT_HTML5)];
    }
    Qvt::check(!str_contains($page, '<noscript>'), "$label: the twentieth form asks no work of a closed poll");
    [$first] = Qvt::answerIds($url, $class);
    usleep(600000); // people read the question: no form answered faster than a person can
    $statuses = [];
    foreach ($forms as [$code, $work]) {
        $statuses[] = Qvt::voteReply($url, $class, [$first], null, false, null, 'code=' . rawurlencode($code)
            . '&qv_work=' . rawurlencode($work))[0];
    }
    Qvt::same(array_fill(0, 20, 303), $statuses, "$label: twenty votes from one network, each with its code");
    Qvt::same([20, 20, 0], codes_counts($site, $class), "$label: twenty codes used");
    $integrity = Qvt::pollRecords(Qvt::action($site, 26, [['poll_id', $class]]))[0];
    Qvt::same(['20', '0'], [$integrity[3], $integrity[4]], "$label: twenty ballots, none suspicious");

    // The codes go with the poll when it is purged from the trash.
    Qvt::same('OK', $act(4, [['polldeleteids', $id]]), "$label: delete");
    Qvt::same("DON'T EXIST RECORD", $act(45, [['poll_id', $id]]), "$label: a trashed poll's codes are not counted");
    Qvt::check(str_starts_with($act(32, [['poll_id', 'all']]), '"purged","'), "$label: purge");
    Qvt::same(0, (int)$pdo->query("SELECT COUNT(*) FROM quorvex_codes WHERE poll_id = $id")->fetchColumn(),
        "$label: its codes erased");
}

[$maria, $pdo, $label, $dump] = codes_site($env, false);
codes_cases($maria, $pdo, $label, $dump);
Qvs::clean($maria);
[$lite, $litePdo, $label, $dump] = codes_site($env, true);
codes_cases($lite, $litePdo, $label, $dump);

// An older site gains the codes' table on its first request that needs it, a vote or an action.
foreach (['vote', 'action'] as $first) {
    [$old, $oldPdo] = codes_site($env, true);
    Qvt::same('OK', Qvt::action($old, 2, Qvt::pollFields('Older site')), 'older site: create');
    $id = Qvt::pollId($old, 'Older site');
    $oldPdo->exec("DROP TABLE quorvex_codes; DELETE FROM quorvex_meta WHERE name = 'codes'");
    if ($first === 'vote') {
        Qvt::same(303, codes_vote($old, $id, Qvt::answerIds($old['URL'], $id)[0], null)[0], 'older site: a vote');
    }
    Qvt::same([0, 0, 0], codes_counts($old, $id), "older site, $first first: no codes");
    Qvt::same(3, count(codes_made($old, $id, 3)), "older site, $first first: codes made");
}

Qvt::finish();
