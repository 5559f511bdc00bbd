<?php
// Hostile input: SQL metacharacters in every field and in poll_id, oversized fields, wrong types.
// Everything is stored as plain text or refused; nothing breaks and no error text reaches the reply.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$url = $env['URL'];
$errorLog = dirname($env['WEBROOT']) . '/logs/php-errors.log';
$logStart = is_file($errorLog) ? filesize($errorLog) : 0;
$leak = '~SQLSTATE|PDO|Warning:|Fatal error|Stack trace|Uncaught|on line \d|/tmp/|/work/|/home/|quorvex_polls~i';

function no_leak(string $reply, string $what): void
{
    global $leak;
    // The random style nonce may spell "pdo" by chance.
    $reply = preg_replace('/nonce="[^"]*"/', 'nonce=""', $reply);
    Qvt::check(!preg_match($leak, $reply), "$what: reply shows no error text: " . substr($reply, 0, 200));
}

$tag = bin2hex(random_bytes(3));
$sql = "x'; DROP TABLE quorvex_polls; -- \" OR \"1\"=\"1 \\' \\\\ %_ `b` /* */ ";
$textFields = ['poll_title', 'poll_question', 'poll_desc', 'poll_headertitle', 'poll_footertitle'];
$over = ['poll_headerurl' => "https://example.org/?q=';DROP%20TABLE%20x;--", 'pollanswers' => "\xA5$sql 1\xA5$sql 2\xA5"];
foreach ($textFields as $name) {
    $over[$name] = "$sql $name $tag";
}
Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields('', $over)), 'SQL metacharacters in every field: create');
$id = Qvt::pollId($env, "$sql poll_title $tag");
Qvt::check($id !== null, 'poll with SQL text listed under its exact title');
$fetch = Qvt::action($env, 9, [['poll_id', (string)$id]]);
foreach ($textFields as $name) {
    Qvt::check(str_contains($fetch, '"' . qv_wire("$sql $name $tag") . '"'), "$name came back unchanged");
}
Qvt::check(str_contains($fetch, "\xA5" . qv_wire("$sql 1") . "\xA5" . qv_wire("$sql 2") . "\xA5"), 'answers unchanged');
Qvt::same('OK', Qvt::action($env, 13, Qvt::themeFields("$sql theme $tag", ['theme_btntext' => "';--"])),
    'SQL metacharacters in a theme');
Qvt::check(str_contains(Qvt::action($env, 11), qv_wire("$sql theme $tag")), 'theme title unchanged');

function qv_wire(string $v): string
{
    return strtr($v, ['&' => '&amp;', '"' => '&quot;', ',' => '&#44;', '^' => '&#94;', "\r" => '&#13;', "\n" => '&#10;']);
}

// poll_id in the pages' query and in actions.
$ids = ["1' OR '1'='1", '1;DROP TABLE quorvex_polls', '-1', '0', '99999999999999999999', '1e3', '0x10', '',
    '%00', '1%20', "$id'"];
foreach (['pollshow.php', 'pollresults.php'] as $page) {
    foreach ($ids as $bad) {
        [$status, , $html] = Qvt::http('GET', "$url/$page?poll_id=" . str_replace(' ', '%20', $bad));
        Qvt::same(404, $status, "$page?poll_id=$bad");
        Qvt::check(str_contains($html, 'This poll does not exist.'), "$page?poll_id=$bad: a clear page");
        no_leak($html, "$page?poll_id=$bad");
    }
    [$status, , $html] = Qvt::http('GET', "$url/$page?poll_id[]=1");
    Qvt::same(404, $status, "$page with poll_id as an array");
    no_leak($html, "$page with poll_id as an array");
    [$status] = Qvt::http('GET', "$url/$page");
    Qvt::same(404, $status, "$page without poll_id");
}
foreach ($ids as $bad) {
    Qvt::same('INVALID poll_id', Qvt::action($env, 9, [['poll_id', $bad]]), "fetch poll_id=$bad");
}

// Oversized fields: refused whole, the limit itself accepted.
$big = [
    ['poll_title', 255, 256], ['poll_question', 1000, 1001], ['poll_desc', 4000, 4001], ['poll_headertitle', 255, 256],
    ['poll_footertitle', 255, 256],
];
foreach ($big as [$name, $ok, $tooLong]) {
    $title = $name === 'poll_title' ? null : "big $name $tag";
    $fits = Qvt::pollFields($title ?? str_repeat('t', $ok - 6) . substr($tag, 0, 6), [$name => $name === 'poll_title'
        ? str_repeat('t', $ok - 6) . substr($tag, 0, 6) : str_repeat("\xE9", $ok)]);
    Qvt::same('OK', Qvt::action($env, 2, $fits), "$name of $ok characters");
    Qvt::same('INVALID ' . $name, Qvt::action($env, 2, Qvt::pollFields("big2 $name $tag",
        [$name => str_repeat('x', $tooLong)])), "$name of $tooLong characters");
}
Qvt::same('INVALID pollanswers', Qvt::action($env, 2, Qvt::pollFields("bigans $tag",
    ['pollanswers' => "\xA5" . str_repeat('a', 256) . "\xA5"])), 'answer of 256 characters');
Qvt::same('INVALID poll_headerurl', Qvt::action($env, 2, Qvt::pollFields("bigurl $tag",
    ['poll_headerurl' => 'https://example.org/' . str_repeat('a', 2030)])), 'address of 2050 characters');

$before = Qvt::action($env, 5);
$b = Qvt::boundary();
$huge = Qvt::body([['action', '2'], ...Qvt::pollFields("huge $tag", ['poll_desc' => str_repeat('d', 9 << 20)]),
    ['end', '']], $b);
[$status, , $reply] = Qvt::post("$url/pollactions.php", $huge, $b, Qvt::sign($env['DB_PASSWORD'], time(), $huge));
// PHP leaves such a body unparsed; it is read raw, verified and then refused for its size.
Qvt::same([200, 'INVALID poll_desc'], [$status, $reply], 'body beyond the host\'s post size');
$many = [['action', '1']];
for ($i = 0; $i < 1500; ++$i) {
    $many[] = ["f$i", 'x'];
}
$many[] = ['end', ''];
$body = Qvt::body($many, $b);
Qvt::same('DENIED', Qvt::post("$url/pollactions.php", $body, $b, Qvt::sign($env['DB_PASSWORD'], time(), $body))[2],
    'more fields than the host parses');
$nested = str_replace('name="poll_title"', 'name="poll_title[x]"', Qvt::body([['action', '2'],
    ...Qvt::pollFields("nested $tag"), ['end', '']], $b));
Qvt::same('DENIED', Qvt::post("$url/pollactions.php", $nested, $b, Qvt::sign($env['DB_PASSWORD'], time(), $nested))[2],
    'a field sent as an array');
Qvt::same($before, Qvt::action($env, 5), 'refused requests changed nothing');

// Wrong types in votes.
Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields("types $tag")), 'poll for votes');
$vid = Qvt::pollId($env, "types $tag");
$answers = Qvt::answerIds($url, $vid);
$forms = [
    'answer%5B%5D=' . $answers[0] => 'a list for a single answer',
    'answer=abc' => 'letters',
    "answer=$answers[0]%27%20OR%201%3D1" => 'SQL in the answer',
    'answer%5Ba%5D%5Bb%5D=1' => 'a nested array',
    'answer=' => 'empty',
    '' => 'nothing',
    'answer=1' => 'an answer of another poll',
    'answer=' . str_repeat('9', 5000) => 'a huge number',
];
foreach ($forms as $form => $what) {
    [$status, $h, $html] = Qvt::http('POST', "$url/pollshow.php?poll_id=$vid",
        ['Content-Type: application/x-www-form-urlencoded', 'Sec-Fetch-Site: same-origin',
            "Cookie: quorvex_voter=' OR 1=1; x"], $form);
    Qvt::same(422, $status, "vote with $what");
    Qvt::check(str_contains($html, 'Please choose an answer.'), "vote with $what: asked again");
    no_leak($html, "vote with $what");
}
Qvt::same(['Yes' => 0, 'No' => 0], Qvt::results($url, $vid), 'no wrong vote counted');
[$status, , $html] = Qvt::http('POST', "$url/pollshow.php?poll_id=$vid", ['Content-Type: multipart/form-data; boundary=Z',
    'Sec-Fetch-Site: same-origin'],
    "--Z\r\nContent-Disposition: form-data; name=\"answer\"; filename=\"a.txt\"\r\n\r\n$answers[0]\r\n--Z--\r\n");
Qvt::same(422, $status, 'an answer sent as a file upload');

// Clean up, and the database is whole.
foreach (Qvt::pollRecords(Qvt::action($env, 5)) as $r) {
    if (str_contains($r[1], $tag)) {
        Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', $r[0]]]), "delete $r[0]");
    }
}
Qvt::same('OK', Qvt::action($env, 1), 'connection test still passes');

// A database that cannot be reached: a clear page, the kind of failure to the program, no details.
$down = ['DB_PASSWORD' => 'not-the-password'];
$down['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $down['DB_PASSWORD']));
Qvt::same('ERROR DATABASE LOGIN', Qvt::action($down, 5), 'database refuses the login: the program is told so');
foreach (['pollshow.php', 'pollresults.php'] as $page) {
    [$status, , $html] = Qvt::http('GET', $down['URL'] . "/$page?poll_id=1");
    Qvt::same(500, $status, "$page without a database");
    Qvt::check(str_contains($html, 'right now. Please try again later.'), "$page without a database: a clear page");
    no_leak($html, "$page without a database");
}
// PHP's own server shows the scripts' guard; Apache (pollinc/.htaccess) and the nginx site refuse before PHP.
foreach (['db.php', 'schema-mysql.sql'] as $file) {
    [$status, , $body] = Qvt::http('GET', $env['URL'] . '/pollinc/' . $file);
    if (($env['WEB'] ?? 'php') === 'php') {
        if ($file === 'db.php') {
            Qvt::same([404, ''], [$status, $body], 'library files do nothing when asked for directly');
        }
    } else {
        Qvt::check(in_array($status, [403, 404], true) && !str_contains($body, 'CREATE TABLE'),
            "pollinc/$file refused by the web server ($status)");
        no_leak($body, "pollinc/$file");
    }
}

// The error log gained no message of the scripts (PHP's own notes on refused request sizes aside).
$log = is_file($errorLog) ? (string)file_get_contents($errorLog, false, null, $logStart) : '';
Qvt::same('', trim(preg_replace('/^.*(POST Content-Length of|Input variables exceeded|Multipart body parts limit).*$\n?/m', '', $log)),
    'no script error logged');

Qvt::finish();
