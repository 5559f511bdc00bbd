<?php
// The actions script's replies byte for byte, its refusals of malformed requests, gap-free theme ids,
// and what updates and deletes do to votes. Runs on the fixture's MariaDB and again on SQLite.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

function protocol_cases(array $env, PDO $pdo, string $label): void
{
    $tag = $label . '-' . bin2hex(random_bytes(3));

    // List and fetch: the six escapes, Windows-1252 bytes, "$$" as line breaks (blanks in the list).
    $title = "Yes, \"no\" ^ maybe & more Caf\xE9 \x80 $tag";
    $wireTitle = "Yes&#44; &quot;no&quot; &#94; maybe &amp; more Caf\xE9 \x80 $tag";
    $fields = Qvt::pollFields($title, ['poll_desc' => 'line1$$line2$$$$x', 'poll_width' => '80', 'poll_unit' => '1',
        'poll_type' => '2', 'theme_id' => '3', 'poll_status' => 'N', 'poll_headerurl' => 'https://example.org/a?b=1&c=2',
        'poll_footerimg' => 'http://example.org/f.png', 'poll_question' => "Line\r\nbreak?",
        'pollanswers' => "\xA5a,b\xA5c^d\xA5\xA5\"q\"\xA5"]);
    Qvt::same('OK', Qvt::action($env, 2, $fields), "$label: create");
    Qvt::same('EXIST RECORD', Qvt::action($env, 2, $fields), "$label: create with a title that exists");
    $list = Qvt::action($env, 5);
    Qvt::check(str_ends_with($list, '^OK'), "$label: list ends with ^OK");
    $id = Qvt::pollId($env, $title);
    Qvt::check($id !== null && ctype_digit($id), "$label: new poll listed");
    Qvt::check(str_contains($list, "\"$id\",\"$wireTitle\",\"line1 line2  x\",\"N\"^"), "$label: list record bytes");
    $expected = "\"$id\",\"$wireTitle\",\"80\",\"1\",\"line1&#13;&#10;line2&#13;&#10;&#13;&#10;x\",\"N\",\"Head\",\"Y\","
        . "\"https://example.org/a?b=1&amp;c=2\",\"\",\"Foot\",\"Y\",\"\",\"http://example.org/f.png\",\"2\","
        . "\"Line&#13;&#10;break?\",\"3\",\"\xA5a&#44;b\xA5c&#94;d\xA5&quot;q&quot;\xA5\"^OK";
    Qvt::same($expected, Qvt::action($env, 9, [['poll_id', $id]]), "$label: fetch reply bytes");
    Qvt::same('OK', Qvt::action($env, 9, [['poll_id', '4000000000']]), "$label: fetch of an unknown id holds no poll");

    // Updates: unknown id, then a real one.
    $update = Qvt::pollFields($title, ['poll_id' => '4000000000']);
    $update[] = ['changeanswer', 'N'];
    Qvt::same("DON'T EXIST RECORD", Qvt::action($env, 3, $update), "$label: update of an unknown id");

    // Malformed requests: a reply other than "OK", and nothing changes.
    $themes = Qvt::action($env, 11);
    $list = Qvt::action($env, 5);
    $upd = static function (array $over, string $change = 'N') use ($title, $id): array {
        $f = Qvt::pollFields($title, $over + ['poll_id' => $id]);
        if ($change !== '-') {
            $f[] = ['changeanswer', $change];
        }
        return $f;
    };
    $bad = [
        // [action, fields, field named in the reply]
        ['99', [], 'action'],
        ['', [], 'action'],
        ['1 ', [], 'action'],
        ['2', Qvt::pollFields("new $tag", ['poll_title' => null]), 'poll_title'],
        ['2', Qvt::pollFields(''), 'poll_title'],
        ['2', Qvt::pollFields("new $tag", ['poll_width' => '0']), 'poll_width'],
        ['2', Qvt::pollFields("new $tag", ['poll_width' => '1281']), 'poll_width'],
        ['2', Qvt::pollFields("new $tag", ['poll_width' => '-5']), 'poll_width'],
        ['2', Qvt::pollFields("new $tag", ['poll_width' => '15.5']), 'poll_width'],
        ['2', Qvt::pollFields("new $tag", ['poll_width' => 'wide']), 'poll_width'],
        ['2', Qvt::pollFields("new $tag", ['poll_unit' => '2']), 'poll_unit'],
        ['2', Qvt::pollFields("new $tag", ['poll_status' => 'y']), 'poll_status'],
        ['2', Qvt::pollFields("new $tag", ['poll_type' => '3']), 'poll_type'],
        ['2', Qvt::pollFields("new $tag", ['theme_id' => '999999']), 'theme_id'],
        ['2', Qvt::pollFields("new $tag", ['theme_id' => 'abc']), 'theme_id'],
        ['2', Qvt::pollFields("new $tag", ['theme_id' => '0']), 'theme_id'],
        ['2', Qvt::pollFields("new $tag", ['theme_id' => null]), 'theme_id'],
        ['2', Qvt::pollFields("new $tag", ['poll_headerurl' => 'javascript:alert(1)']), 'poll_headerurl'],
        ['2', Qvt::pollFields("new $tag", ['poll_headerimg' => 'data:image/png;base64,AAAA']), 'poll_headerimg'],
        ['2', Qvt::pollFields("new $tag", ['poll_footerurl' => 'ftp://example.org/']), 'poll_footerurl'],
        ['2', Qvt::pollFields("new $tag", ['poll_footerimg' => 'https:x.png']), 'poll_footerimg'],
        ['2', Qvt::pollFields("new $tag", ['pollanswers' => str_repeat("\xA5x", 101) . "\xA5"]), 'pollanswers'],
        ['3', $upd(['poll_id' => 'abc']), 'poll_id'],
        ['3', $upd(['poll_id' => '']), 'poll_id'],
        ['3', $upd(['poll_id' => '-1']), 'poll_id'],
        ['3', $upd(['poll_id' => $id . ' OR 1=1']), 'poll_id'],
        ['3', $upd(['poll_width' => '2000']), 'poll_width'],
        ['3', $upd([], '-'), 'changeanswer'],
        ['3', $upd([], 'yes'), 'changeanswer'],
        ['4', [['polldeleteids', '']], 'polldeleteids'],
        ['4', [['polldeleteids', '1;DROP TABLE quorvex_polls']], 'polldeleteids'],
        ['4', [['polldeleteids', "$id,,1"]], 'polldeleteids'],
        ['4', [['polldeleteids', " $id"]], 'polldeleteids'],
        ['4', [['polldeleteids', 'ALL']], 'polldeleteids'],
        ['4', [], 'polldeleteids'],
        ['9', [['poll_id', 'x']], 'poll_id'],
        ['9', [['poll_id', '0']], 'poll_id'],
        ['12', Qvt::themeFields("t $tag", ['theme_id' => 'x']), 'theme_id'],
        ['13', Qvt::themeFields(''), 'theme_desc'],
        ['13', Qvt::themeFields("t $tag", ['theme_pollborderwidth' => '0']), 'theme_pollborderwidth'],
        ['13', Qvt::themeFields("t $tag", ['theme_pollborderwidth' => '11']), 'theme_pollborderwidth'],
        ['13', Qvt::themeFields("t $tag", ['theme_pollbgcolor' => 'red']), 'theme_pollbgcolor'],
        ['13', Qvt::themeFields("t $tag", ['theme_resultscolor' => '#12345']), 'theme_resultscolor'],
        ['13', Qvt::themeFields("t $tag", ['theme_headerbgcolor' => '#GGGGGG']), 'theme_headerbgcolor'],
        ['13', Qvt::themeFields("t $tag", ['theme_questfont' => 'Arial"}body{color:red']), 'theme_questfont'],
        ['13', Qvt::themeFields("t $tag", ['theme_answfontsize' => '8']), 'theme_answfontsize'],
        ['13', Qvt::themeFields("t $tag", ['theme_footerfontsize' => '31']), 'theme_footerfontsize'],
        ['13', Qvt::themeFields("t $tag", ['theme_btntext' => str_repeat('b', 51)]), 'theme_btntext'],
    ];
    foreach ($bad as [$action, $f, $field]) {
        Qvt::same('INVALID ' . $field, Qvt::action($env, $action, $f), "$label: action $action, bad $field");
    }
    // No "end": the request is cut short.
    $b = Qvt::boundary();
    $body = Qvt::body([['action', '4'], ['polldeleteids', 'all']], $b);
    Qvt::same('INVALID end', Qvt::post($env['URL'] . '/pollactions.php', $body, $b,
        Qvt::sign($env['DB_PASSWORD'], time(), $body))[2], "$label: request without end");
    Qvt::same($list, Qvt::action($env, 5), "$label: malformed requests changed no poll");
    Qvt::same($themes, Qvt::action($env, 11), "$label: malformed requests changed no theme");

    // Theme ids run on without gaps after refused and failed creates.
    $count = substr_count($themes, '^');
    Qvt::check($count >= 5, "$label: at least five themes ready");
    $firstTitle = Qvt::unescape(explode('","', $themes)[1]);
    Qvt::same('EXIST RECORD', Qvt::action($env, 13, Qvt::themeFields($firstTitle)), "$label: theme title exists");
    Qvt::same('INVALID theme_pollbordercolor', Qvt::action($env, 13, Qvt::themeFields("T $tag",
        ['theme_pollbordercolor' => 'x'])), "$label: refused theme");
    Qvt::same('OK', Qvt::action($env, 13, Qvt::themeFields("T, \"1\" ^ & $tag", ['theme_id' => '2'])),
        "$label: theme create");
    Qvt::same('OK', Qvt::action($env, 13, Qvt::themeFields("U $tag")), "$label: second theme create");
    $themes = Qvt::action($env, 11);
    Qvt::check(str_ends_with($themes, '^OK'), "$label: theme list ends with ^OK");
    $records = explode('^', substr($themes, 0, -3));
    $ids = array_map(static fn(string $r) => (int)substr($r, 1, strpos($r, '"', 1) - 1), $records);
    Qvt::same(range(1, $count + 2), $ids, "$label: theme ids 1, 2, 3 ... without gaps, ascending");
    Qvt::same("\"" . ($count + 1) . "\",\"T&#44; &quot;1&quot; &#94; &amp; $tag\",\"1\",\"#000000\",\"#FFFFFF\","
        . "\"#FF0000\",\"Vote\",\"#000080\",\"#FFFFFF\",\"Arial\",\"12\",\"#EEEEEE\",\"#000000\",\"Arial\",\"9\","
        . "\"#000000\",\"Times New Roman\",\"11\",\"#333333\",\"Verdana\",\"10\"", $records[$count],
        "$label: theme record bytes, 21 values in order");
    $changed = Qvt::themeFields("U2 $tag", ['theme_id' => (string)($count + 2), 'theme_answfontsize' => '14']);
    Qvt::same('OK', Qvt::action($env, 12, $changed), "$label: theme update");
    Qvt::check(str_ends_with(Qvt::action($env, 11), "\"U2 $tag\",\"1\",\"#000000\",\"#FFFFFF\",\"#FF0000\",\"Vote\","
        . "\"#000080\",\"#FFFFFF\",\"Arial\",\"12\",\"#EEEEEE\",\"#000000\",\"Arial\",\"9\",\"#000000\","
        . "\"Times New Roman\",\"11\",\"#333333\",\"Verdana\",\"14\"^OK"), "$label: theme update stored");
    Qvt::same("DON'T EXIST RECORD", Qvt::action($env, 12, Qvt::themeFields("V $tag", ['theme_id' => '999999'])),
        "$label: update of an unknown theme");

    // Votes: changeanswer "N" keeps answers and votes, "Y" replaces answers and drops their votes and voters.
    $vt = "votes $tag";
    Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields($vt)), "$label: poll for votes");
    $vid = Qvt::pollId($env, $vt);
    $answers = Qvt::answerIds($env['URL'], $vid);
    Qvt::same(2, count($answers), "$label: two answers shown");
    Qvt::same([303, "pollresults.php?poll_id=$vid&vote=thanks"], Qvt::vote($env['URL'], $vid, [$answers[1]],
        bin2hex(random_bytes(16))), "$label: vote accepted");
    Qvt::same(['Yes' => 0, 'No' => 1], Qvt::results($env['URL'], $vid), "$label: vote counted");
    Qvt::same('OK', Qvt::action($env, 3, array_merge(Qvt::pollFields("$vt kept", ['poll_id' => $vid,
        'pollanswers' => "\xA5Other\xA5"]), [['changeanswer', 'N']])), "$label: update, answers kept");
    Qvt::same(['Yes' => 0, 'No' => 1], Qvt::results($env['URL'], $vid), "$label: answers and votes kept");
    Qvt::same([303, "pollresults.php?poll_id=$vid&vote=already"], Qvt::vote($env['URL'], $vid, [$answers[0]],
        bin2hex(random_bytes(16))), "$label: second vote from the same address refused");
    Qvt::same('OK', Qvt::action($env, 3, array_merge(Qvt::pollFields("$vt new", ['poll_id' => $vid,
        'pollanswers' => "\xA5Red\xA5Green\xA5Blue\xA5"]), [['changeanswer', 'Y']])), "$label: update, answers replaced");
    Qvt::same(['Red' => 0, 'Green' => 0, 'Blue' => 0], Qvt::results($env['URL'], $vid), "$label: new answers, no votes");
    Qvt::same(0, (int)$pdo->query("SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = $vid")->fetchColumn(),
        "$label: voters of the old answers dropped");
    $new = Qvt::answerIds($env['URL'], $vid);
    Qvt::same([422, ''], Qvt::vote($env['URL'], $vid, [$answers[0]], null), "$label: a removed answer is refused");
    Qvt::same([303, "pollresults.php?poll_id=$vid&vote=thanks"], Qvt::vote($env['URL'], $vid, [$new[2]], null),
        "$label: the visitor may vote on the new answers");
    Qvt::same(['Red' => 0, 'Green' => 0, 'Blue' => 1], Qvt::results($env['URL'], $vid), "$label: counts after revote");

    // Delete with votes, then purge from the trash: the poll, its answers and its voters go; other polls stay.
    Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', "$vid,$id,4000000000"]]), "$label: delete two polls");
    Qvt::same(null, Qvt::pollId($env, "$vt new"), "$label: voted poll deleted");
    Qvt::same(null, Qvt::pollId($env, $title), "$label: second poll deleted");
    Qvt::same('"purged","2"^OK', Qvt::action($env, 32, [['poll_id', "$vid,$id"]]), "$label: purged from the trash");
    foreach (['quorvex_voters', 'quorvex_counts', 'quorvex_answers'] as $table) {
        Qvt::same(0, (int)$pdo->query("SELECT COUNT(*) FROM $table WHERE poll_id IN ($vid, $id)")->fetchColumn(),
            "$label: $table of deleted polls gone");
    }
    [$status] = Qvt::http('GET', $env['URL'] . "/pollresults.php?poll_id=$vid");
    Qvt::same(404, $status, "$label: results of a deleted poll");
}

$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD']);
// On a cluster, reads wait until this node has applied what the others committed.
if (($pdo->query("SHOW VARIABLES LIKE 'wsrep_on'")->fetch(PDO::FETCH_NUM)[1] ?? '') === 'ON') {
    $pdo->exec('SET SESSION wsrep_sync_wait = 1');
}
protocol_cases($env, $pdo, 'mariadb');

// SQLite: a zero-setup store in a file the scripts create.
$dir = sys_get_temp_dir() . '/qvt-sqlite-' . bin2hex(random_bytes(4));
mkdir($dir);
$lite = ['DB_PASSWORD' => 'p"w$\\' . bin2hex(random_bytes(4))];
$lite['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '', $lite['DB_PASSWORD']));
Qvt::same('OK', Qvt::action($lite, 1), 'sqlite: connection test creates the tables');
Qvt::same('OK', Qvt::action($lite, 5), 'sqlite: no polls yet');
protocol_cases($lite, new PDO("sqlite:$dir/polls.db"), 'sqlite');
Qvt::same('OK', Qvt::action($lite, 4, [['polldeleteids', 'all']]), 'sqlite: delete all');
Qvt::same('OK', Qvt::action($lite, 5), 'sqlite: nothing left');
exec('rm -rf ' . escapeshellarg($dir));

Qvt::finish();
