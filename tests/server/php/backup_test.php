<?php
// Backups and restores (actions 34 and 35): the document, a round trip through "Delete All" giving every reply
// and stored text back byte for byte, MariaDB to SQLite and back, a site that already has themes and polls,
// "replace" undone through the trash, hostile texts, documents that are refused whole, and a body too large
// for PHP.
require __DIR__ . '/sites.php';

$env = Qvt::env($argv[1] ?? '');
$options = "<?php\n\$vote_protection = \"cookie\";\n\$time_zone = \"Europe/Berlin\";\n";
$tag = bin2hex(random_bytes(3));

// Every hostile text of the server suites: SQL, the reply delimiters and their escapes, every Windows-1252
// character but the two separators, markup and JSON.
$sql = "x'; DROP TABLE quorvex_polls; -- \" OR \"1\"=\"1 \\' \\\\ %_ `b` /* */ ";
$cp1252 = implode('', array_map('chr', array_diff(range(0x80, 0xFF), [0xA5, 0xAF])));
$hostile = [
    'sql' => $sql,
    'delimiters' => "Yes, \"no\" ^ maybe & more &amp; &#44; &quot; \r\n end",
    'cp1252' => $cp1252,
    'markup' => "<script>alert(1)</script></textarea>]]>{{x}} \\u0000 \\\\ // \"}]},{\"id\":\"1\"",
];

[$maria, $pdo] = Qvs::maria($env, $options);
Qvs::clean($maria);
Qvt::same('OK', Qvt::action($maria, 13, Qvt::themeFields("$sql theme $tag", ['theme_btntext' => "';--<b>"])),
    'a hostile theme');
$themeRecords = Qvt::pollRecords(Qvt::action($maria, 11));
$themeId = end($themeRecords)[0];
$ids = [];
foreach ($hostile as $name => $text) {
    Qvt::same('OK', Qvt::action($maria, 2, Qvt::pollFields("$name $tag $text", [
        'poll_question' => $text, 'poll_desc' => "$text\$\$second line", 'poll_headertitle' => $text,
        'poll_footertitle' => $text, 'poll_headerurl' => "https://example.org/?q=';DROP%20TABLE%20x;--",
        'poll_footerimg' => '/images/f.png', 'pollanswers' => "\xA5$text 1\xA5$text 2\xA5", 'theme_id' => $themeId,
        'poll_status' => $name === 'sql' ? 'N' : 'Y'])), "create the $name poll");
    $ids[$name] = Qvt::pollId($maria, "$name $tag $text");
}
// Texts no wire can carry, stored by other means.
$pdo->prepare('UPDATE quorvex_polls SET question = ? WHERE poll_id = ?')->execute(["\u{1F600} \u{2603} \0 end", $ids['sql']]);
Qvt::same('OK', Qvt::action($maria, 23, [['poll_id', $ids['markup']], ['poll_opens', '2026-01-01 10:00:00'],
    ['poll_closes', '2099-06-01 12:00:00'], ['poll_results', 'always']]), 'a schedule');
Qvt::same('OK', Qvt::action($maria, 27, [['poll_id', $ids['delimiters']], ['poll_integrity', 'off']]), 'an integrity mode');
Qvt::same('OK', Qvt::action($maria, 39, [['poll_id', $ids['cp1252']], ['poll_language', 'pt-BR']]), 'a language');
foreach ([['cp1252', 0], ['cp1252', 1], ['cp1252', 1], ['markup', 0]] as $i => [$name, $answer]) {
    $answers = Qvt::answerIds($maria['URL'], $ids[$name]);
    Qvt::same(303, Qvt::vote($maria['URL'], $ids[$name], [$answers[$answer]], bin2hex(random_bytes(16)))[0], "vote $i");
}
$replies = Qvs::replies($maria, false);
$rows = Qvs::rows($pdo);

// The document.
[$status, $headers, $doc] = Qvs::backup($maria);
Qvt::same(200, $status, 'backup sent');
Qvt::same(['application/json; charset=utf-8'], $headers['content-type'] ?? null, 'as UTF-8 JSON');
$j = json_decode($doc, true);
Qvt::check(is_array($j) && preg_match('//u', $doc) === 1, 'valid JSON in valid UTF-8');
Qvt::same(['quorvex-backup', 1, true, 'Europe/Berlin'], [$j['format'], $j['version'], $j['counts'], $j['time_zone']],
    'format, version, counts, zone');
Qvt::same($maria['URL'] . '/', $j['site'], 'the site as the request reached it');
Qvt::same(count(Qvt::pollRecords($replies['themes'])), count($j['themes']), 'every theme, used or not');
Qvt::same(array_values($ids), array_column($j['polls'], 'id'), 'every poll, by id');
$cp = $j['polls'][array_search($ids['cp1252'], array_column($j['polls'], 'id'), true)];
$stored = array_column($rows['polls'], 'title', 'poll_id')[$ids['cp1252']];
Qvt::check(str_contains($stored, "\u{20AC}") && str_contains($stored, "\u{178}"), 'Windows-1252 stored as UTF-8');
Qvt::same([$stored, [1, 2], 3], [$cp['title'], array_column($cp['answers'], 'votes'), $cp['voters']],
    'texts as stored, counts as counts');
Qvt::same([['day' => (new DateTime('now', new DateTimeZone('Europe/Berlin')))->format('Y-m-d'), 'ballots' => 3]],
    $cp['days'], 'ballots per day');
Qvt::same(['opens' => '2026-01-01 10:00:00', 'closes' => '2099-06-01 12:00:00', 'results' => 'always'],
    $j['polls'][3]['schedule'], 'the schedule in the site\'s time');
Qvt::same("\u{1F600} \u{2603} \0 end", $j['polls'][0]['question'], 'a text no wire carries');
Qvt::same(['', '', 'pt-BR', ''], array_column($j['polls'], 'language'), 'a poll\'s language, "" for the site\'s');
$plain = json_decode(Qvs::backup($maria, '', 'N')[2], true);
Qvt::same([false, false, false], [$plain['counts'], isset($plain['polls'][2]['voters']),
    isset($plain['polls'][2]['answers'][0]['votes'])], 'without counts none are written');
// The fields of a poll in the document's order, the features' among the poll's own.
$fields = ['id', 'title', 'question', 'description', 'width', 'unit', 'status', 'header', 'footer', 'type', 'theme_id',
    'schedule', 'integrity', 'language', 'answers'];
Qvt::same([[...$fields, 'voters', 'days'], $fields], [array_keys($j['polls'][0]), array_keys($plain['polls'][0])],
    'a poll\'s fields in order, with counts and without');
$one = json_decode(Qvs::backup($maria, $ids['sql'])[2], true);
Qvt::same([[$ids['sql']], [$themeId]], [array_column($one['polls'], 'id'), array_column($one['themes'], 'id')],
    'a subset holds only the themes its polls use');
Qvt::same("DON'T EXIST RECORD", Qvs::backup($maria, $ids['sql'] . ',4000000000')[2], 'an unknown id');
foreach ([[[['poll_ids', ''], ['counts', 'y']], 'INVALID counts'], [[['poll_ids', 'x'], ['counts', 'Y']], 'INVALID poll_ids'],
    [[['counts', 'Y']], 'INVALID poll_ids']] as [$fields, $reply]) {
    Qvt::same($reply, Qvt::action($maria, 34, $fields), 'backup answers ' . json_encode($fields));
}

// Backup, "Delete All" (the trash keeps what it deleted), restore in two pieces as the program sends a large one:
// the same ids, every reply and text as before, and the deleted copies still in the trash under new ids.
$piece = static function (array $j, int $from, int $to): string {
    $j['polls'] = array_slice($j['polls'], $from, $to - $from);
    return json_encode($j, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
};
$results = static fn(array $site, string $id): array => array_values(array_filter(Qvt::pollRecords(
    Qvt::action($site, 21, [['poll_id', $id]])), static fn(array $r) => $r[0] === 'answer'));
$answersBefore = array_map(static fn(string $id) => $results($maria, $id), $ids);
$titles = array_column(Qvt::pollRecords($replies['list']), 1, 0);
// The deleted copies, moved aside to new ids, come back from the trash alongside, each as it was; then erased.
// $voters: the voter rows the cp1252 poll had when it was deleted (a restored one has none).
$aside = static function (array $site, PDO $pdo, string $label, int $voters = 3) use ($ids, $answersBefore, $results, $titles): void {
    $trash = array_slice(Qvt::pollRecords(Qvt::action($site, 30)), 1);
    $moved = array_column($trash, 1);
    Qvt::same(4, count($moved), "$label: the deleted copies are still in the trash");
    Qvt::check(min($moved) > max($ids), "$label: under new ids (" . implode(',', $moved) . ')');
    $own = Qvs::pollRows($pdo, (string)$ids['cp1252']);
    Qvt::same([1, 0, 2, 0], [$own['quorvex_polls'], $own['quorvex_trash'], $own['quorvex_answers'],
        $own['quorvex_voters']], "$label: a restored poll holds its own rows only");
    $reply = Qvt::action($site, 31, [['poll_id', implode(',', $moved)]]);
    Qvt::same(implode('', array_map(static fn($id) => "\"poll\",\"$id\",\"$id\"^", $moved)) . 'OK', $reply,
        "$label: they come back under their new ids");
    $original = array_flip($titles);
    foreach ($trash as [, $id, $title]) {
        $name = array_search((string)($original[$title] ?? ''), $ids, true);
        Qvt::check($name !== false, "$label: $id is a copy of a backed-up poll");
        Qvt::same($answersBefore[$name], $results($site, $id), "$label: $id with its answers and counts");
    }
    $copy = Qvs::pollRows($pdo, $moved[array_search($titles[$ids['cp1252']], array_column($trash, 2), true)]);
    Qvt::same([$voters, 1], [$copy['quorvex_voters'], $copy['quorvex_poll_lang']],
        "$label: and the voters it knew, and its language");
    Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', implode(',', $moved)]]), "$label: copies deleted");
    Qvt::same('"purged","4"^OK', Qvt::action($site, 32, [['poll_id', implode(',', $moved)]]), "$label: and purged");
};
Qvt::same('OK', Qvt::action($maria, 4, [['polldeleteids', 'all']]), 'delete all, the trash keeping the polls');
$first = Qvs::restore($maria, $piece($j, 0, 2), 'replace');
$second = Qvs::restore($maria, $piece($j, 2, 4));
Qvt::same(array_combine(array_values($ids), array_values($ids)),
    Qvs::idMap($first)['poll'] + Qvs::idMap($second)['poll'], 'poll ids kept');
Qvt::same(array_combine(array_column($j['themes'], 'id'), array_column($j['themes'], 'id')), Qvs::idMap($first)['theme'],
    'themes map to themselves');
Qvt::same($replies, Qvs::replies($maria, false), 'every reply as before');
Qvt::same($rows, Qvs::rows($pdo), 'every stored text and count as before');
Qvt::same([], Qvs::idMap(Qvs::restore($maria, $piece($j, 0, 0)))['poll'], 'a document without polls');
$aside($maria, $pdo, 'after Delete All');
Qvt::same($replies, Qvs::replies($maria, false), 'every reply as before the copies');

// "replace" of the same site keeps the ids too; the replaced polls stay in the trash, so it can be undone.
Qvt::same(array_combine(array_values($ids), array_values($ids)),
    Qvs::idMap(Qvs::restore($maria, $doc, 'replace'))['poll'], 'replace: ids kept');
Qvt::same($replies, Qvs::replies($maria, false), 'replace: every reply as before');
$aside($maria, $pdo, 'replace', 0);

// MariaDB to SQLite and back.
[$lite, $litePdo] = Qvs::sqlite($env, $options);
$map = Qvs::idMap(Qvs::restore($lite, $doc));
Qvt::same(array_values($ids), array_values($map['poll']), 'on SQLite the ids are free');
Qvt::same($replies['list'], Qvt::action($lite, 5), 'on SQLite: the same list');
$liteReplies = Qvs::replies($lite, false);
foreach ($ids as $id) {
    Qvt::same($replies["results $id"], $liteReplies["results $id"], "on SQLite: the same results of $id");
}
$liteRows = Qvs::rows($litePdo);
$liteDoc = Qvs::backup($lite)[2];
Qvt::same('OK', Qvt::action($lite, 4, [['polldeleteids', 'all']]), 'on SQLite: delete all');
Qvt::same(array_combine(array_values($ids), array_values($ids)), Qvs::idMap(Qvs::restore($lite, $liteDoc))['poll'],
    'on SQLite: its own backup restored after Delete All, ids kept');
Qvt::same($liteRows, Qvs::rows($litePdo), 'on SQLite: every stored text and count as before');
$aside($lite, $litePdo, 'on SQLite', 0);
Qvt::same($rows['answers'], $liteRows['answers'], 'on SQLite: the same answers and counts');
Qvt::same(array_column($rows['polls'], 'question'), array_column($liteRows['polls'], 'question'),
    'on SQLite: the same questions');
$back = Qvs::backup($lite)[2];
Qvs::clean($maria);
Qvt::same(array_combine(array_values($ids), array_values($ids)), Qvs::idMap(Qvs::restore($maria, $back))['poll'],
    'back on MariaDB: ids kept');
Qvt::same($replies, Qvs::replies($maria, false), 'back on MariaDB: every reply as before');
Qvt::same($rows, Qvs::rows($pdo), 'back on MariaDB: every stored text and count as before');

// Into a site that already has themes and polls: a theme of the same content is shared, held ids move on.
[$other, $otherPdo] = Qvs::sqlite($env, $options);
Qvt::same('OK', Qvt::action($other, 13, Qvt::themeFields("Mine $tag")), 'a theme of its own');
Qvt::same('OK', Qvt::action($other, 13, Qvt::themeFields("$sql theme $tag", ['theme_btntext' => "';--<b>"])),
    'the hostile theme again');
Qvt::same('OK', Qvt::action($other, 2, Qvt::pollFields("Existing $tag")), 'a poll of its own');
$map = Qvs::idMap(Qvs::restore($other, $doc));
Qvt::same('8', $map['theme'][$themeId], 'the hostile theme maps to the one of the same content');
$themes = Qvt::action($other, 11);
$again = Qvs::idMap(Qvs::restore($other, $doc, 'add', 'N'));
Qvt::same($themes, Qvt::action($other, 11), 'restored again: no theme added');
Qvt::same($map['theme'], $again['theme'], 'restored again: the same themes');
Qvt::same(4, count(array_diff($again['poll'], $ids, $map['poll'])), 'a second copy gets new ids');
$copy = $again['poll'][$ids['cp1252']];
$answers = array_filter(Qvt::pollRecords(Qvt::action($other, 21, [['poll_id', $copy]])), static fn($r) => $r[0] === 'answer');
Qvt::same([2, ['0', '0']], [count($answers), array_column($answers, 3)], 'the copy is there, without its counts');
Qvt::same('8', Qvt::pollRecords(Qvt::action($other, 9, [['poll_id', $copy]]))[0][16], 'the copy uses the shared theme');
Qvt::same(9, count(Qvt::pollRecords(Qvt::action($other, 5))), 'its own poll and two copies');

// A copy from another site never takes the id of one of this site's polls, live or in its trash, so the pages
// that embed them keep showing them; the site's own backup takes its ids back even from a new address, and one
// by scripts from before the site's identity does so at the address it names.
[$siteA] = Qvs::sqlite($env, $options);
[$siteB, $pdoB] = Qvs::sqlite($env, $options);
foreach (["A one $tag", "A two $tag"] as $title) {
    Qvt::same('OK', Qvt::action($siteA, 2, Qvt::pollFields($title)), "site A: $title");
}
foreach (["B one $tag", "B two $tag", "B three $tag"] as $title) {
    Qvt::same('OK', Qvt::action($siteB, 2, Qvt::pollFields($title)), "site B: $title");
}
$bIds = array_column(Qvt::pollRecords(Qvt::action($siteB, 5)), 0);
Qvt::same(['1', '2', '3'], $bIds, 'site B: ids 1 to 3');
Qvt::same('OK', Qvt::action($siteB, 4, [['polldeleteids', '1']]), 'site B: poll 1 to the trash');
$docA = Qvs::backup($siteA)[2];
$identity = json_decode($docA, true)['site_id'] ?? null;
Qvt::check(is_string($identity) && preg_match('/^[0-9a-f]{32}$/D', $identity) === 1, "a backup names its site ($identity)");
Qvt::same($identity, json_decode(Qvs::backup($siteA)[2], true)['site_id'] ?? null, 'the same site each time');
$copy = Qvs::idMap(Qvs::restore($siteB, $docA))['poll'];
Qvt::same([], array_intersect($copy, ['1', '2', '3']), 'the copies take none of site B\'s ids: ' . json_encode($copy));
$trashB = array_slice(Qvt::pollRecords(Qvt::action($siteB, 30)), 1);
Qvt::same([['1', "B one $tag"]], array_map(static fn($r) => [$r[1], $r[2]], $trashB), 'site B\'s trash as it was');
[, , $page] = Qvt::http('GET', $siteB['URL'] . '/pollresults.php?poll_id=2');
Qvt::check(str_contains($page, 'Question?') && !str_contains($page, "A two $tag"), 'site B\'s poll 2 is its own');
Qvt::same('"poll","1","1"^OK', Qvt::action($siteB, 31, [['poll_id', '1']]), 'site B restores its poll 1');
$older = json_decode($docA, true);
unset($older['site_id']);
$copy = Qvs::idMap(Qvs::restore($siteB, json_encode($older)))['poll'];
Qvt::same([], array_intersect($copy, $bIds), 'a copy by older scripts from elsewhere: new ids too');
// Site B's own backup, restored after Delete All through another address: its ids back, the copies aside.
$docB = Qvs::backup($siteB, '1,2,3')[2];
Qvt::same('OK', Qvt::action($siteB, 4, [['polldeleteids', 'all']]), 'site B: delete all');
$moved = $siteB;
$moved['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('sqlite:' . $siteB['SQLITE'], '', '',
    $siteB['DB_PASSWORD']), $options);
Qvt::same(['1' => '1', '2' => '2', '3' => '3'], Qvs::idMap(Qvs::restore($moved, $docB))['poll'],
    'site B\'s own backup at a new address: its ids');
$olderB = json_decode($docB, true);
unset($olderB['site_id']);
Qvt::same('OK', Qvt::action($siteB, 4, [['polldeleteids', '1,2,3']]), 'site B: deleted again');
Qvt::same(['1' => '1', '2' => '2', '3' => '3'], Qvs::idMap(Qvs::restore($siteB, json_encode($olderB)))['poll'],
    'site B\'s backup by older scripts at its address: its ids');
Qvt::same('INVALID backup', Qvs::restore($siteB, json_encode(['site_id' => 7] + $olderB)), 'an identity that is no text');

// A schedule keeps its moments when the site's zone differs from the document's.
$utc = $j;
$utc['time_zone'] = 'UTC';
$utc['polls'] = [$j['polls'][3]];
$utc['polls'][0]['schedule'] = ['opens' => '2030-01-01 00:00:00', 'closes' => '2030-07-01 00:00:00', 'results' => 'never'];
$placed = Qvs::idMap(Qvs::restore($other, json_encode($utc)))['poll'][$ids['markup']];
Qvt::same('"2030-01-01 01:00:00","2030-07-01 02:00:00","never","Europe/Berlin"', implode(',', array_slice(explode(',',
    Qvt::action($other, 22, [['poll_id', $placed]])), 1, 4)), 'the same moments in the site\'s zone');

// A language these scripts do not ship, or none (a document from before polls had one): the site's.
$foreign = $j;
$foreign['polls'] = [$j['polls'][2], $j['polls'][3]];
$foreign['polls'][0]['language'] = 'tlh';
unset($foreign['polls'][1]['language']);
$placed = Qvs::idMap(Qvs::restore($other, json_encode($foreign)))['poll'];
$lang = $otherPdo->prepare('SELECT COUNT(*) FROM quorvex_poll_lang WHERE poll_id IN (?, ?)');
$lang->execute(array_values($placed));
$languages = (int)$lang->fetchColumn();
// An open read would keep the scripts from writing to the file.
$lang->closeCursor();
Qvt::same([2, 0], [count($placed), $languages], 'an unknown or missing language is the site\'s');

// Refused whole: nothing written.
$state = static fn(): array => [Qvs::rows($otherPdo), array_slice(Qvt::pollRecords(Qvt::action($other, 30)), 1),
    Qvt::action($other, 11)];
$before = $state();
$bad = static function (callable $change) use ($j): string {
    $d = $j;
    $change($d);
    return json_encode($d, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
};
foreach ([
    'not JSON' => '{"format":"quorvex-backup",',
    'another format' => $bad(static function (&$d) { $d['format'] = 'other'; }),
    'a newer version' => $bad(static function (&$d) { $d['version'] = 2; }),
    'the version as text' => $bad(static function (&$d) { $d['version'] = '1'; }),
    'no polls' => $bad(static function (&$d) { unset($d['polls']); }),
    'an empty title' => $bad(static function (&$d) { $d['polls'][3]['title'] = ''; }),
    'a title too long' => $bad(static function (&$d) { $d['polls'][3]['title'] = str_repeat("\u{E9}", 256); }),
    'a width of 0' => $bad(static function (&$d) { $d['polls'][3]['width'] = 0; }),
    'a width as text' => $bad(static function (&$d) { $d['polls'][3]['width'] = '150'; }),
    'a script address' => $bad(static function (&$d) { $d['polls'][3]['header']['url'] = 'javascript:alert(1)'; }),
    'a bad colour' => $bad(static function (&$d) { $d['themes'][0]['border_color'] = 'red'; }),
    'a font with markup' => $bad(static function (&$d) { $d['themes'][0]['header_font'] = '<b>'; }),
    'a theme twice' => $bad(static function (&$d) { $d['themes'][] = $d['themes'][0]; }),
    '101 answers' => $bad(static function (&$d) { $d['polls'][3]['answers'] = array_fill(0, 101, ['text' => 'a']); }),
    'closing before opening' => $bad(static function (&$d) { $d['polls'][3]['schedule']['closes'] = '2025-01-01 00:00:00'; }),
    'a day that is none' => $bad(static function (&$d) { $d['polls'][3]['days'] = [['day' => '2026-02-30', 'ballots' => 1]]; }),
    'negative votes' => $bad(static function (&$d) { $d['polls'][3]['answers'][0]['votes'] = -1; }),
    'an id that is none' => $bad(static function (&$d) { $d['polls'][3]['id'] = '0'; }),
    'a language that is no text' => $bad(static function (&$d) { $d['polls'][3]['language'] = ['de']; }),
    'an unknown integrity mode' => $bad(static function (&$d) { $d['polls'][3]['integrity'] = 'strict'; }),
    // Found only while writing: the new theme and the first polls are written by then, and undone.
    'a theme that is nowhere' => $bad(static function (&$d) {
        $d['themes'][0]['title'] = 'Fresh';
        $d['polls'][3]['theme_id'] = '4000000000';
    }),
    'invalid UTF-8' => str_replace('"title":"sql', "\"title\":\"\xC3\x28sql", $doc),
] as $case => $document) {
    Qvt::same('INVALID backup', Qvs::restore($other, $document), "refused: $case");
}
foreach ([['merge', 'Y', 'INVALID mode'], ['add', 'y', 'INVALID counts']] as [$mode, $counts, $reply]) {
    Qvt::same($reply, Qvs::restore($other, $doc, $mode, $counts), "restore answers $reply");
}
Qvt::same($before, $state(), 'nothing written by any refused document');

// A document beyond post_max_size: PHP parses none of it; the scripts say so rather than take it raw, and take
// what fits.
[$small] = Qvs::sqlite($env, $options, ['post_max_size=64K']);
[, $h, $reply] = Qvt::actionReply($small, 35, [['backup', str_repeat(' ', 70000) . $doc], ['mode', 'add'],
    ['counts', 'Y']]);
Qvt::same(['TOO LARGE', ['65536']], [$reply, $h['x-quorvex-limit'] ?? null], 'too large for PHP, and its limit');
$b = Qvt::boundary();
Qvt::same('DENIED', Qvt::post($small['URL'] . '/pollactions.php', Qvt::body([['action', '35'],
    ['backup', str_repeat('x', 70000)], ['end', '']], $b), $b, null)[2], 'too large, unsigned');
Qvt::check(str_ends_with(Qvs::restore($small, $doc), '^OK'), 'a document that fits');

// Within post_max_size but more than PHP's memory could decode (tiny objects cost it some 400 bytes each): refused
// before it is read, with the limit; a piece of the size the program sends still restores on the same site.
[$tight, $tightPdo] = Qvs::sqlite($env, $options, ['memory_limit=128M', 'post_max_size=8M']);
$head = '{"format":"quorvex-backup","version":1,"counts":false,"themes":[],"polls":[';
$crafted = [
    'tiny objects' => $head . rtrim(str_repeat('{"a":0},', 7 << 17), ',') . ']}',
    'nested lists' => $head . rtrim(str_repeat('{"answers":[[],[],[]]},', 7 << 15), ',') . ']}',
];
foreach ($crafted as $case => $document) {
    [, $h, $reply] = Qvt::actionReply($tight, 35, [['backup', $document], ['mode', 'replace'], ['counts', 'N']]);
    Qvt::same('TOO LARGE', $reply, sprintf('%s, %.1f MB: too large to read', $case, strlen($document) / 1048576));
    $limit = $h['x-quorvex-limit'][0] ?? '';
    Qvt::check(preg_match('/^[0-9]{1,12}$/D', $limit) === 1 && (int)$limit >= (2 << 20)
        && (int)$limit < strlen($document), "$case: the limit in bytes, above a program's piece ($limit)");
}
$usual = $j;
$usual['polls'] = [];
while (strlen(json_encode($usual)) < (2 << 20)) {
    for ($k = 0; $k < 200; ++$k) {
        $usual['polls'][] = ['id' => (string)(100000 + count($usual['polls']))] + $j['polls'][2];
    }
}
$usualReply = Qvs::restore($tight, json_encode($usual, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES));
Qvt::check(str_ends_with($usualReply, '^OK'), sprintf('a usual piece of %.1f MB restores (%s)',
    strlen(json_encode($usual)) / 1048576, substr($usualReply, 0, 40)));
Qvt::same(count($usual['polls']), (int)$tightPdo->query('SELECT COUNT(*) FROM quorvex_polls')->fetchColumn(),
    'with every poll');

// Written as it is read: a site far larger than the memory PHP may take.
[$big, $bigPdo] = Qvs::sqlite($env, $options, ['memory_limit=16M']);
$bigPdo->beginTransaction();
$insert = $bigPdo->prepare('INSERT INTO quorvex_polls (title, width, unit, description, active, header_text,'
    . " header_visible, header_url, header_img, footer_text, footer_visible, footer_url, footer_img, poll_type, question,"
    . " theme_id, voters) VALUES (?, 150, 0, ?, 'Y', '', 'N', '', '', '', 'N', '', '', 0, 'Q?', 1, 0)");
for ($i = 0; $i < 3000; ++$i) {
    $insert->execute(["Large $i", str_repeat("\u{E9}", 4000)]);
}
$bigPdo->commit();
[$status, , $large] = Qvs::backup($big);
Qvt::check($status === 200 && strlen($large) > 24000000, 'a document of ' . strlen($large) . ' bytes');
Qvt::same(3000, count(json_decode($large, true)['polls'] ?? []), 'every poll in it');

// An id at the top of the range, or too near it for the counter to go on past it, is restored under a new id;
// a site whose counter an older restore put there refuses new polls by name, and makes them again once that
// poll is gone (MariaDB's counter stays at the top, SQLite's goes beyond it).
$topCases = static function (array $site, PDO $pdo, string $label) use ($j, $tag): void {
    $top = $j;
    $top['polls'] = [['id' => '4294967295'] + $j['polls'][2], ['id' => '4294967000'] + $j['polls'][3]];
    $map = Qvs::idMap(Qvs::restore($site, json_encode($top)))['poll'];
    Qvt::check(count($map) === 2 && max(array_map('intval', $map)) < 4000000000,
        "$label: ids at the top get new ones (" . json_encode($map) . ')');
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("After the top $tag")), "$label: a poll made after them");
    $after = Qvt::pollId($site, "After the top $tag");
    Qvt::check($after !== null && (int)$after < 4000000000, "$label: under an id below the top ($after)");
    $pdo->exec('INSERT INTO quorvex_polls (poll_id, title, width, unit, description, active, header_text,'
        . ' header_visible, header_url, header_img, footer_text, footer_visible, footer_url, footer_img, poll_type,'
        . " question, theme_id) SELECT 4294967295, 'Top', width, unit, description, active, header_text,"
        . ' header_visible, header_url, header_img, footer_text, footer_visible, footer_url, footer_img, poll_type,'
        . " question, theme_id FROM quorvex_polls WHERE poll_id = $after");
    $list = Qvt::action($site, 5);
    Qvt::same('ERROR POLL IDS USED UP', Qvt::action($site, 2, Qvt::pollFields("Past the top $tag")),
        "$label: no id left after the top");
    Qvt::same($list, Qvt::action($site, 5), "$label: and nothing written");
    Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', '4294967295']]), "$label: the top poll deleted");
    Qvt::same('"purged","1"^OK', Qvt::action($site, 32, [['poll_id', '4294967295']]), "$label: and purged");
    Qvt::same('OK', Qvt::action($site, 2, Qvt::pollFields("Past the top $tag")), "$label: polls are made again");
    $past = Qvt::pollId($site, "Past the top $tag");
    Qvt::check($past !== null && (int)$past > (int)$after && (int)$past < 4000000000, "$label: under a new id ($past)");
    // A restore of the site's own poll whose copy in the trash needs a new id from that counter.
    $own = Qvs::backup($site, $past)[2];
    Qvt::same('OK', Qvt::action($site, 4, [['polldeleteids', $past]]), "$label: deleted");
    Qvt::same([$past => $past], Qvs::idMap(Qvs::restore($site, $own))['poll'], "$label: restored under its id");
    $aside = array_column(array_slice(Qvt::pollRecords(Qvt::action($site, 30)), 1), 1);
    Qvt::check(count($aside) === 1 && (int)$aside[0] > (int)$past && (int)$aside[0] < 4000000000,
        "$label: the trashed copy moved to an id in range (" . implode(',', $aside) . ')');
};
Qvs::clean($maria);
$topCases($maria, $pdo, 'MariaDB');
Qvs::clean($maria);
// The counter back where the polls are, for the suites after this one.
$pdo->exec('ALTER TABLE quorvex_polls AUTO_INCREMENT = 1');
[$topLite, $topLitePdo] = Qvs::sqlite($env, $options);
$topCases($topLite, $topLitePdo, 'SQLite');

Qvs::clean($maria);
Qvt::finish();
