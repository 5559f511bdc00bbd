<?php
// Who may frame the poll pages (actions 47 and 48): a database the scripts set up lets only its own pages and
// the owner's list frame them; one that already held polls keeps letting any page do so until the owner
// chooses; the origins of polloptions.php add to the list. On MariaDB and on SQLite.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

foreach ([
    // [entry, normalised or null when refused]
    ['https://Example.com/', 'https://example.com'], ['http://127.0.0.2:8080', 'http://127.0.0.2:8080'],
    ['https://*.Example.org', 'https://*.example.org'], ['http://[::1]:8080', 'http://[::1]:8080'],
    ['https://example.com:443', 'https://example.com'], ['https://*.[::1]', null], ['https://*.', null],
    ['https://example.net; script-src *', null], ['javascript:alert(1)', null], ['*', null], ["'self'", null],
    ['https://example.com/page', null], ['https://user@example.com', null], ['example.com', null],
    ['https://' . str_repeat('a', 250) . '.com', null],
] as [$entry, $normal]) {
    Qvt::same($normal, qv_framing_origin($entry), "origin '" . substr($entry, 0, 40) . "'");
}

// The frame-ancestors directive of a page's policy, or '' when no header limits the framing.
function framing_directive(string $url, string $page, string $pollId): string
{
    [$status, $h] = Qvt::http('GET', "$url/$page?poll_id=$pollId");
    Qvt::same(200, $status, "$page answers");
    $csp = $h['content-security-policy'][0] ?? '';
    return preg_match("/; (frame-ancestors [^;]*)$/D", $csp, $m) ? $m[1] : '';
}

function framing_set(array $site, string $policy, string $origins): string
{
    return Qvt::action($site, 48, [['framing', $policy], ['origins', $origins]]);
}

// A site set up by these scripts, then the owner's choices, the refusals, and polloptions.php beside the list.
function framing_cases(array $site, string $label, string $fileSite): void
{
    $url = $site['URL'];
    $title = "framing $label " . bin2hex(random_bytes(3));
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields($title)), "$label: poll created");
    $id = Qvt::pollId($site, $title);

    Qvt::same('"framing","self","new"^OK', Qvt::action($site, 47), "$label: a new site frames only itself");
    foreach (['pollshow.php', 'pollresults.php'] as $page) {
        Qvt::same("frame-ancestors 'self'", framing_directive($url, $page, $id), "$label: $page of a new site");
    }

    Qvt::same('OK', framing_set($site, 'self', "https://www.Example.com/\r\nhttp://127.0.0.2:8080 https://*.example.org"
        . "\nhttps://www.example.com"), "$label: the owner lists sites");
    Qvt::same('"framing","self","owner"^"origin","http://127.0.0.2:8080"^"origin","https://*.example.org"^'
        . '"origin","https://www.example.com"^OK', Qvt::action($site, 47), "$label: the list as stored");
    Qvt::same("frame-ancestors 'self' http://127.0.0.2:8080 https://*.example.org https://www.example.com",
        framing_directive($url, 'pollshow.php', $id), "$label: the listed sites may frame the poll");

    $stored = Qvt::action($site, 47);
    foreach ([
        // [case, framing, origins, refused field]
        ['a script address', 'self', 'https://ok.example javascript:alert(1)', 'origins'],
        ['a path', 'self', 'https://ok.example/polls', 'origins'],
        ['a directive smuggled in', 'self', "https://ok.example;script-src", 'origins'],
        ['a keyword', 'self', "'unsafe-inline'", 'origins'],
        ['a wildcard alone', 'any', '*', 'origins'],
        ['longer than a header carries', 'self', implode("\n", array_map(
            static fn(int $i): string => "https://site$i.example-of-a-long-name.com", range(1, 60))), 'origins'],
        ['no such policy', 'none', '', 'framing'],
        ['policy in capitals', 'SELF', '', 'framing'],
    ] as [$case, $policy, $origins, $field]) {
        Qvt::same("INVALID $field", framing_set($site, $policy, $origins), "$label: $case refused");
    }
    Qvt::same("INVALID origins", Qvt::action($site, 48, [['framing', 'self']]), "$label: no origins field");
    Qvt::same($stored, Qvt::action($site, 47), "$label: nothing written by a refused list");

    // The results page's tag changes with the policy, or a browser's cached copy would keep the old one.
    [, $h] = Qvt::http('GET', "$url/pollresults.php?poll_id=$id");
    $tag = $h['etag'][0] ?? '';
    Qvt::same(304, Qvt::http('GET', "$url/pollresults.php?poll_id=$id", ["If-None-Match: $tag"])[0],
        "$label: unchanged page, unchanged tag");
    Qvt::same('OK', framing_set($site, 'any', 'https://www.example.com'), "$label: any page may frame");
    Qvt::same(200, Qvt::http('GET', "$url/pollresults.php?poll_id=$id", ["If-None-Match: $tag"])[0],
        "$label: the page again after the policy changed");
    Qvt::same('"framing","any","owner"^"origin","https://www.example.com"^OK', Qvt::action($site, 47),
        "$label: the owner's choice of any page");
    Qvt::same('', framing_directive($url, 'pollshow.php', $id), "$label: no limit once the owner chose any page");

    // polloptions.php's list adds to the owner's, under either policy, and is reported apart.
    $file = $site;
    $file['URL'] = $fileSite;
    Qvt::same('"framing","any","owner"^"origin","https://www.example.com"^"file","https://polls.example.net"^'
        . '"file","https://www.example.com"^OK', Qvt::action($file, 47), "$label: the file's origins reported");
    Qvt::same("frame-ancestors 'self' https://www.example.com https://polls.example.net",
        framing_directive($fileSite, 'pollshow.php', $id), "$label: the file limits as it always did, with the list");
    Qvt::same('OK', framing_set($site, 'self', ''), "$label: back to the site alone");
    Qvt::same("frame-ancestors 'self' https://polls.example.net https://www.example.com",
        framing_directive($fileSite, 'pollresults.php', $id), "$label: the file's origins beside an empty list");
}

// The database of a site that ran before these scripts: polls, no framing row, the base schema run again.
function framing_upgrade(array $site, PDO $pdo, string $label): void
{
    $title = "framing upgrade $label " . bin2hex(random_bytes(3));
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields($title)), "$label: poll created");
    $id = Qvt::pollId($site, $title);
    $pdo->exec("DELETE FROM quorvex_meta WHERE name = 'framing' OR name LIKE 'framing:%'");
    $pdo->exec("UPDATE quorvex_meta SET value = '1' WHERE name = 'schema'");
    Qvt::same('OK', Qvt::action($site, 1), "$label: the upgrade runs");
    Qvt::same('2', $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'schema'")->fetchColumn(),
        "$label: the base schema ran again");
    Qvt::same('"framing","any","kept"^OK', Qvt::action($site, 47), "$label: an upgraded site keeps any page");
    foreach (['pollshow.php', 'pollresults.php'] as $page) {
        Qvt::same('', framing_directive($site['URL'], $page, $id), "$label: $page framed by any page, as before");
    }
    Qvt::same('OK', framing_set($site, 'self', 'https://www.example.com'), "$label: the owner chooses");
    Qvt::same("frame-ancestors 'self' https://www.example.com", framing_directive($site['URL'], 'pollshow.php', $id),
        "$label: the owner's choice holds");
}

$options = "<?php\n\$frame_ancestors = ['https://polls.example.net', 'https://www.example.com', 'javascript:x'];\n";
ini_set('error_log', '/dev/null'); // the file's bad entry is logged

[$sqlite, $sqlitePdo] = Qvs::sqlite($env, '');
$sqliteFile = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('sqlite:' . $sqlite['SQLITE'], '', '',
    $sqlite['DB_PASSWORD']), $options);
framing_cases($sqlite, 'SQLite', $sqliteFile);
framing_upgrade($sqlite, $sqlitePdo, 'SQLite');

// The base schema on MariaDB, run on this session's stand-ins for the two tables its framing row depends on:
// an empty poll table (a new database) and one with polls (a site that ran before).
[$maria, $mariaPdo] = Qvs::maria($env, '');
$schema = static function (PDO $pdo, bool $withPolls): ?string {
    $pdo->exec('CREATE TEMPORARY TABLE qvt_polls AS SELECT * FROM quorvex_polls LIMIT 1');
    $pdo->exec('CREATE TEMPORARY TABLE quorvex_polls AS SELECT * FROM qvt_polls' . ($withPolls ? '' : ' WHERE 0'));
    $pdo->exec('CREATE TEMPORARY TABLE quorvex_meta (name VARCHAR(32) NOT NULL PRIMARY KEY,'
        . ' value VARCHAR(255) NOT NULL)');
    $sql = file_get_contents(QV_LIB_DIR . '/schema-mysql.sql');
    foreach (preg_split('/;\s*$/m', $sql) as $statement) {
        $statement = trim(preg_replace('/^--.*$/m', '', $statement));
        if ($statement !== '') {
            $pdo->exec($statement);
        }
    }
    $row = $pdo->query("SELECT value FROM quorvex_meta WHERE name = 'framing'")->fetchColumn();
    $pdo->exec('DROP TEMPORARY TABLE quorvex_meta, quorvex_polls, qvt_polls');
    return $row === false ? null : $row;
};
Qvt::same('OK', Qvt::action($maria, 2, Qvt::pollFields('framing schema ' . bin2hex(random_bytes(3)))), 'a poll');
Qvt::same('self', $schema($mariaPdo, false), 'MariaDB: a new database frames only itself');
Qvt::same(null, $schema($mariaPdo, true), 'MariaDB: a database with polls keeps any page');

// The live cases on the fixture's database, its framing rows set as a new database has them and put back after.
$framingRows = "name = 'framing' OR name LIKE 'framing:%'";
$kept = $mariaPdo->query("SELECT name, value FROM quorvex_meta WHERE $framingRows")->fetchAll(PDO::FETCH_NUM);
try {
    $mariaPdo->exec("DELETE FROM quorvex_meta WHERE $framingRows");
    $mariaPdo->exec("INSERT INTO quorvex_meta (name, value) VALUES ('framing', 'self')");
    $mariaFile = Qvs::maria($env, $options)[0]['URL'];
    framing_cases($maria, 'MariaDB', $mariaFile);
    framing_upgrade($maria, $mariaPdo, 'MariaDB');
} finally {
    $mariaPdo->exec("DELETE FROM quorvex_meta WHERE $framingRows");
    $put = $mariaPdo->prepare('INSERT INTO quorvex_meta (name, value) VALUES (?, ?)');
    foreach ($kept as $row) {
        $put->execute($row);
    }
}
Qvt::finish();
