<?php
// The owner's texts in any script: UTF-8 both ways when the action asks for it, limits in characters, and a
// Windows-1252 client (an older program) that fetches and saves back loses nothing. Runs on the fixture's
// MariaDB and again on SQLite.
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

const ASK = ';charset=utf-8';
const SEP = "\u{A5}";

// [text, answers, font name]; every text in NFC, as the program sends it.
const SCRIPTS = [
    'cyrillic' => ['Опрос, какой цвет лучше?', ['Красный', 'Синий'], 'Шрифт Гротеск'],
    'cjk' => ['你最喜欢哪个季节？日本語のテキスト', ['春', '夏と秋'], '微软雅黑'],
    'arabic' => ['ما هو لونك المفضل؟', ['أحمر', 'أزرق'], 'خط النسخ'],
    'hebrew' => ['מה הצבע האהוב עליך?', ['אדום', 'כחול'], 'דוד'],
    'greek' => ['Ποιο είναι το αγαπημένο σας χρώμα;', ['Κόκκινο', 'Μπλε'], 'Γραμματοσειρά'],
    'polish' => ['Ankieta zażółć gęślą jaźń', ['Tak', 'Nie wiem, być może'], 'Czcionka Łódź'],
    'turkish' => ['Ağaç, şeker, ılık, İstanbul', ['Evet', 'Hayır'], 'Yazı Tipi'],
    'vietnamese' => ["Ti\u{1EBF}ng Vi\u{1EC7}t: b\u{1EA1}n th\u{00ED}ch m\u{00E0}u n\u{00E0}o nh\u{1EA5}t?",
        ["\u{0110}\u{1ECF}", "Xanh l\u{00E1} c\u{00E2}y \u{01B0}\u{1EDB}t"], "Ph\u{00F4}ng ch\u{1EEF}"],
    'emoji' => ['Pick one 🍕🍣🌮 👍🏽', ['🍕', '👨‍👩‍👧 family'], 'Noto Color Emoji'],
    // Windows-1252 holds all of it; "å" is C3 A5 in UTF-8, whose A5 is no answer separator.
    'nordic' => ['Blåbærsyltetøy på brødskiva', ['Blå', 'Å nei'], 'Blåbær Sans'],
];

// What a Windows-1252 client is sent: its bytes, "?" for a character it lacks.
function cp1252(string $utf8): string
{
    return preg_replace_callback('/./su', static function (array $m): string {
        $byte = @iconv('UTF-8', 'CP1252', $m[0]);
        return $byte === false ? '?' : $byte;
    }, $utf8) ?? '(not UTF-8)';
}

// Whether Windows-1252 lacks a character of the text.
function lossy(string $utf8): bool
{
    return iconv('CP1252', 'UTF-8', cp1252($utf8)) !== $utf8;
}

function escaped(string $v): string
{
    return strtr($v, ['&' => '&amp;', '"' => '&quot;', ',' => '&#44;', '^' => '&#94;', "\r" => '&#13;',
        "\n" => '&#10;']);
}

// Values of a one-record reply ("v","v",...^OK), the six escapes turned back.
function values(string $reply): array
{
    return array_map([Qvt::class, 'unescape'], explode('","', substr($reply, 1, -4)));
}

// The record of an id in a list reply, as sent.
function record(string $list, string $id): ?string
{
    foreach (explode('^', $list) as $r) {
        if (str_starts_with($r, "\"$id\",")) {
            return $r;
        }
    }
    return null;
}

// The poll of a script as the program sends it and as the fetch reply gives it back.
function poll_of(string $name, string $tag): array
{
    [$text, $answers] = SCRIPTS[$name];
    return ['title' => "$text $tag", 'question' => "$text?", 'desc' => "$text\n2: $text", 'head' => "H $text",
        'foot' => "F $text", 'url' => $name === 'cyrillic' ? 'https://пример.рф/опрос?да=1' : '', 'answers' => $answers];
}

// Poll fields with UTF-8 answers, whose separator is two bytes.
function utf8_poll(string $title, array $over = []): array
{
    return Qvt::pollFields($title, $over + ['pollanswers' => SEP . 'Yes' . SEP . 'No' . SEP]);
}

function poll_fields(array $p, array $over = []): array
{
    return Qvt::pollFields($p['title'], $over + ['poll_question' => $p['question'], 'poll_desc' => str_replace("\n", '$$',
        $p['desc']), 'poll_headertitle' => $p['head'], 'poll_footertitle' => $p['foot'], 'poll_headerurl' => $p['url'],
        'pollanswers' => SEP . implode(SEP, $p['answers']) . SEP]);
}

function fetch_reply(string $id, array $p): string
{
    $v = [$id, $p['title'], '150', '0', str_replace("\n", "\r\n", $p['desc']), 'Y', $p['head'], 'Y', $p['url'], '',
        $p['foot'], 'Y', '', '', '0', $p['question'], '1'];
    $answers = SEP . implode(SEP, array_map('escaped', $p['answers'])) . SEP;
    return '"' . implode('","', array_map('escaped', $v)) . '","' . $answers . '"^OK';
}

// The save an older program sends after a fetch: the fetched values as they came, "$$" for line breaks.
function old_save(string $fetched, array $over, string $change): array
{
    $v = values($fetched);
    $f = Qvt::pollFields($v[1], $over + ['poll_id' => $v[0], 'poll_width' => $v[2], 'poll_unit' => $v[3],
        'poll_desc' => str_replace("\r\n", '$$', $v[4]), 'poll_status' => $v[5], 'poll_headertitle' => $v[6],
        'poll_headervisible' => $v[7], 'poll_headerurl' => $v[8], 'poll_headerimg' => $v[9], 'poll_footertitle' => $v[10],
        'poll_footervisible' => $v[11], 'poll_footerurl' => $v[12], 'poll_footerimg' => $v[13], 'poll_type' => $v[14],
        'poll_question' => $v[15], 'theme_id' => $v[16], 'pollanswers' => $v[17]]);
    $f[] = ['changeanswer', $change];
    return $f;
}

function poll_id(array $env, string $title): ?string
{
    foreach (Qvt::pollRecords(Qvt::action($env, '5' . ASK)) as $r) {
        if ($r[1] === $title) {
            return $r[0];
        }
    }
    return null;
}

function poll_cases(array $env, string $label, string $name, string $tag): void
{
    $what = "$label $name";
    $p = poll_of($name, $tag);
    [, $h, $reply] = Qvt::actionReply($env, '2' . ASK, poll_fields($p));
    Qvt::same(['OK', 'text/plain; charset=utf-8'], [$reply, $h['content-type'][0] ?? ''], "$what: create in UTF-8");
    $id = poll_id($env, $p['title']);
    Qvt::check($id !== null, "$what: listed under its exact title");
    $fetched = fetch_reply((string)$id, $p);
    Qvt::same($fetched, Qvt::action($env, '9' . ASK, [['poll_id', $id]]), "$what: fetch in UTF-8, exact bytes");
    $listed = '"' . $id . '","' . escaped($p['title']) . '","' . escaped(str_replace("\n", ' ', $p['desc'])) . '","Y"';
    Qvt::same($listed, record(Qvt::action($env, '5' . ASK), $id), "$what: list record in UTF-8");

    // An older program: "?" where Windows-1252 lacks a character, and the list says so.
    $lossy = lossy($p['title'] . $p['desc']);
    [, $h, $plain] = Qvt::actionReply($env, 9, [['poll_id', $id]]);
    Qvt::same([cp1252($fetched), 'text/plain; charset=windows-1252'], [$plain, $h['content-type'][0] ?? ''],
        "$what: fetch in Windows-1252");
    $marked = '"' . $id . '","' . cp1252(escaped($p['title'])) . '","' . ($lossy ? '[Some text needs a newer Quorvex] ' : '')
        . cp1252(escaped(str_replace("\n", ' ', $p['desc']))) . '","Y"';
    Qvt::same($marked, record(Qvt::action($env, 5), $id), "$what: list record in Windows-1252");

    // Its unchanged saves keep every text, with the answers kept or sent anew.
    foreach (['N', 'Y'] as $change) {
        Qvt::same('OK', Qvt::action($env, 3, old_save($plain, [], $change)), "$what: old save, changeanswer $change");
        Qvt::same($fetched, Qvt::action($env, '9' . ASK, [['poll_id', $id]]), "$what: kept by changeanswer $change");
    }
    // Only the title changed, and the second answer: only they change.
    $answers = explode("\xA5", values($plain)[17]);
    $answers[2] = 'Other';
    Qvt::same('OK', Qvt::action($env, 3, old_save($plain, ['poll_title' => "Old $tag $name",
        'pollanswers' => implode("\xA5", $answers)], 'Y')), "$what: old save of a new title");
    $changed = $p;
    $changed['title'] = "Old $tag $name";
    $changed['answers'][1] = 'Other';
    Qvt::same(fetch_reply((string)$id, $changed), Qvt::action($env, '9' . ASK, [['poll_id', $id]]),
        "$what: only the title and the changed answer changed");

    // A newer program's save in UTF-8 puts the title back.
    $f = poll_fields($p, ['poll_id' => $id]);
    $f[] = ['changeanswer', 'Y'];
    Qvt::same('OK', Qvt::action($env, '3' . ASK, $f), "$what: save in UTF-8");
    Qvt::same($fetched, Qvt::action($env, '9' . ASK, [['poll_id', $id]]), "$what: saved in UTF-8");

    // The later actions' replies follow the ask too: results, all results, the trash list.
    $head = '"' . $id . '","' . escaped($p['title']) . '","' . escaped($p['question']) . '"';
    $answer = '"answer","1","' . escaped($p['answers'][1]) . '","0"^';
    foreach (['' => 'UTF-8', 'plain' => 'Windows-1252'] as $plain => $how) {
        $as = static fn(string $utf8) => $plain === '' ? $utf8 : cp1252($utf8);
        $results = Qvt::action($env, $plain === '' ? '21' . ASK : 21, [['poll_id', $id]]);
        Qvt::check(str_starts_with($results, $as('"poll",' . $head)) && str_contains($results, $as($answer)),
            "$what: results in $how");
        Qvt::check(str_contains(Qvt::action($env, $plain === '' ? '25' . ASK : 25), $as($head . ',"0","0","1","'
            . escaped($p['answers'][1]) . '","0"^')), "$what: all results in $how");
    }
    Qvt::same('OK', Qvt::action($env, '4' . ASK, [['polldeleteids', $id]]), "$what: to the trash");
    $trashed = '"poll","' . $id . '","' . escaped($p['title']) . '"';
    Qvt::check(str_contains(Qvt::action($env, '30' . ASK), $trashed), "$what: trash list in UTF-8");
    Qvt::check(str_contains(Qvt::action($env, 30), cp1252($trashed)), "$what: trash list in Windows-1252");
    Qvt::same('"poll","' . $id . '","' . $id . '"^OK', Qvt::action($env, '31' . ASK, [['poll_id', $id]]),
        "$what: back from the trash");
    Qvt::same($fetched, Qvt::action($env, '9' . ASK, [['poll_id', $id]]), "$what: restored as it was");
}

// Themes cannot be deleted: one per run, created with the first script's texts and saved with the others'.
function theme_cases(array $env, string $label, string $name, string $tag, ?string &$id): void
{
    $what = "$label $name theme";
    [$text, $answers, $font] = SCRIPTS[$name];
    $title = mb_substr_free($text, 60) . " $tag";
    $over = ['theme_btntext' => $answers[0], 'theme_headerfont' => $font, 'theme_answfont' => $font];
    if ($id === null) {
        Qvt::same('OK', Qvt::action($env, '13' . ASK, Qvt::themeFields($title, $over)), "$what: create in UTF-8");
        foreach (explode('^', Qvt::action($env, '11' . ASK)) as $r) {
            if (str_starts_with($r, '"') && Qvt::unescape(explode('","', $r)[1] ?? '') === $title) {
                $id = substr($r, 1, strpos($r, '"', 1) - 1);
            }
        }
        Qvt::check($id !== null, "$what: listed under its exact title");
    } else {
        Qvt::same('OK', Qvt::action($env, '12' . ASK, Qvt::themeFields($title, $over + ['theme_id' => $id])),
            "$what: save in UTF-8");
    }
    $values = array_column(Qvt::themeFields($title, $over + ['theme_id' => (string)$id]), 1);
    $listed = '"' . implode('","', array_map('escaped', $values)) . '"';
    Qvt::same($listed, record(Qvt::action($env, '11' . ASK), (string)$id), "$what: list record in UTF-8");
    $plain = record(Qvt::action($env, 11), (string)$id);
    Qvt::same(cp1252($listed), $plain, "$what: list record in Windows-1252");

    // An older program saves back what it was sent, then with only the title changed.
    $keys = array_column(Qvt::themeFields(''), 0);
    $old = array_combine($keys, array_map([Qvt::class, 'unescape'], explode('","', substr($plain, 1, -1))));
    Qvt::same('OK', Qvt::action($env, 12, Qvt::themeFields($old['theme_desc'], $old)), "$what: old save");
    Qvt::same($listed, record(Qvt::action($env, '11' . ASK), (string)$id), "$what: kept by the old save");
    Qvt::same('OK', Qvt::action($env, 12, Qvt::themeFields('', ['theme_desc' => "Old $tag $name"] + $old)),
        "$what: old save of a new title");
    $values[1] = "Old $tag $name";
    Qvt::same('"' . implode('","', array_map('escaped', $values)) . '"',
        record(Qvt::action($env, '11' . ASK), (string)$id), "$what: only the title changed");
}

// The first $n characters of UTF-8 text (this PHP has no mbstring).
function mb_substr_free(string $text, int $n): string
{
    preg_match('/^.{0,' . $n . '}/su', $text, $m);
    return $m[0];
}

function limit_cases(array $env, PDO $pdo, string $label, string $tag, string $themeId): void
{
    $e = '😀';
    // $n four-byte characters; a title starts with the tag that keeps titles apart.
    $fill = static fn(int $n) => str_repeat($e, $n);
    $title = static fn(int $n) => $tag . str_repeat($e, $n - strlen($tag));
    // [what, at most, fields with a value of $n characters, field named, action]
    $cases = [
        ['question', 1000, static fn(int $n) => utf8_poll("q $tag", ['poll_question' => $fill($n)]), 'poll_question', 2],
        ['title', 255, static fn(int $n) => utf8_poll($title($n)), 'poll_title', 2],
        ['header', 255, static fn(int $n) => utf8_poll("h $tag", ['poll_headertitle' => $fill($n)]), 'poll_headertitle', 2],
        ['answer', 255, static fn(int $n) => utf8_poll("a $tag", ['pollanswers' => SEP . $fill($n) . SEP]),
            'pollanswers', 2],
        ['description', 4000, static fn(int $n) => utf8_poll("d $tag", ['poll_desc' => $fill($n)]), 'poll_desc', 2],
        ['theme title', 100, static fn(int $n) => Qvt::themeFields($title($n)), 'theme_desc', 13],
        ['button text', 50, static fn(int $n) => Qvt::themeFields("b $tag", ['theme_btntext' => $fill($n),
            'theme_id' => $themeId]), 'theme_btntext', 12],
    ];
    foreach ($cases as [$what, $max, $fields, $field, $action]) {
        Qvt::same("INVALID $field", Qvt::action($env, $action . ASK, $fields($max + 1)),
            "$label: $what of " . ($max + 1) . ' characters refused');
        Qvt::same('OK', Qvt::action($env, $action . ASK, $fields($max)), "$label: $what of $max characters");
    }
    $id = $pdo->query("SELECT poll_id FROM quorvex_polls WHERE title = 'q $tag'")->fetchColumn();
    Qvt::same($fill(1000), $pdo->query("SELECT question FROM quorvex_polls WHERE poll_id = $id")->fetchColumn(),
        "$label: the question stored as sent");
    Qvt::same($fill(1000), values(Qvt::action($env, '9' . ASK, [['poll_id', (string)$id]]))[15],
        "$label: the question fetched as stored");
}

function refusal_cases(array $env, string $label, string $tag): void
{
    $polls = Qvt::action($env, 5);
    $themes = Qvt::action($env, 11);
    // [action, field, bytes that are no UTF-8]
    $bad = [
        ['2', 'poll_title', "t \xC3\x28 $tag"],
        ['2', 'poll_question', "a lone continuation byte \xA5"],
        ['2', 'poll_desc', "overlong \xC0\xAF"],
        ['2', 'poll_headertitle', "surrogate \xED\xA0\x80"],
        ['2', 'poll_footertitle', "cut short \xE6\x97"],
        ['2', 'pollanswers', SEP . "p\xA5" . SEP . 'b' . SEP],
        ['13', 'theme_desc', "beyond U+10FFFF \xF4\x90\x80\x80 $tag"],
        ['13', 'theme_headerfont', "Ari\xE9l"],
    ];
    foreach ($bad as [$action, $field, $bytes]) {
        $f = $action === '2' ? utf8_poll("bad $tag", [$field => $bytes])
            : Qvt::themeFields("bad $tag", [$field => $bytes]);
        [, $h, $reply] = Qvt::actionReply($env, $action . ASK, $f);
        Qvt::same(["INVALID $field", 'text/plain; charset=utf-8'], [$reply, $h['content-type'][0] ?? ''],
            "$label: $field not UTF-8");
    }
    foreach (['2;charset=latin1', '2;charset=UTF-8', '2;charset=utf8', '2 ;charset=utf-8', '2;charset=utf-8;',
                 '02;charset=utf-8', ';charset=utf-8', '20;charset=utf-8', '49;charset=utf-8'] as $action) {
        Qvt::same('INVALID action', Qvt::action($env, $action, utf8_poll("bad $tag")), "$label: action $action");
    }
    Qvt::same($polls, Qvt::action($env, 5), "$label: refused requests wrote no poll");
    Qvt::same($themes, Qvt::action($env, 11), "$label: refused requests wrote no theme");
}

// A poll that Windows-1252 holds: the same replies either way, in their own encoding and content type.
function plain_cases(array $env, string $label, string $tag): void
{
    $title = "Café “quoted” — 5 € ½ $tag";
    Qvt::same('OK', Qvt::action($env, 2, Qvt::pollFields(cp1252($title), ['poll_desc' => cp1252('Übung$$naïve'),
        'pollanswers' => "\xA5" . cp1252('Très bien') . "\xA5Non\xA5"])), "$label: plain create");
    $id = poll_id($env, $title);
    foreach ([[5, []], [9, [['poll_id', $id]]], [11, []]] as [$action, $f]) {
        [, $h8, $utf8] = Qvt::actionReply($env, $action . ASK, $f);
        [, $h1, $plain] = Qvt::actionReply($env, $action, $f);
        if ($action !== 9) {
            // Other polls of the site may hold any script: this poll's record, and the last theme's.
            $key = $action === 5 ? $id : (string)substr_count($utf8, '^');
            [$utf8, $plain] = [record($utf8, $key), record($plain, $key)];
        }
        Qvt::same([cp1252($utf8), 'text/plain; charset=windows-1252', 'text/plain; charset=utf-8'],
            [$plain, $h1['content-type'][0] ?? '', $h8['content-type'][0] ?? ''], "$label: action $action either way");
    }
    if (class_exists('Normalizer')) {
        Qvt::same('EXIST RECORD', Qvt::action($env, '2' . ASK, utf8_poll(Normalizer::normalize($title,
            Normalizer::FORM_D))), "$label: a decomposed title is the same title");
    }
}

function unicode_cases(array $env, PDO $pdo, string $label): void
{
    $tag = $label . '-' . bin2hex(random_bytes(3));
    plain_cases($env, $label, $tag);
    $themeId = null;
    foreach (array_keys(SCRIPTS) as $name) {
        poll_cases($env, $label, $name, $tag);
        theme_cases($env, $label, $name, $tag, $themeId);
    }
    limit_cases($env, $pdo, $label, $tag, (string)$themeId);
    refusal_cases($env, $label, $tag);

    $ids = [];
    foreach (Qvt::pollRecords(Qvt::action($env, '5' . ASK)) as $r) {
        if (str_contains($r[1], $tag)) {
            $ids[] = $r[0];
        }
    }
    Qvt::same('OK', Qvt::action($env, 4, [['polldeleteids', implode(',', $ids)]]), "$label: clean up");
    Qvt::same('"purged","' . count($ids) . '"^OK', Qvt::action($env, 32, [['poll_id', implode(',', $ids)]]),
        "$label: trash emptied");
}

$pdo = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'] . ';charset=utf8mb4',
    $env['DB_USER'], $env['DB_PASSWORD']);
if (($pdo->query("SHOW VARIABLES LIKE 'wsrep_on'")->fetch(PDO::FETCH_NUM)[1] ?? '') === 'ON') {
    $pdo->exec('SET SESSION wsrep_sync_wait = 1');
}
unicode_cases($env, $pdo, 'mariadb');

$dir = sys_get_temp_dir() . '/qvt-sqlite-' . bin2hex(random_bytes(4));
mkdir($dir);
$lite = ['DB_PASSWORD' => 'u-' . bin2hex(random_bytes(4))];
$lite['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '', $lite['DB_PASSWORD']));
Qvt::same('OK', Qvt::action($lite, 1), 'sqlite: connection test creates the tables');
unicode_cases($lite, new PDO("sqlite:$dir/polls.db"), 'sqlite');
exec('rm -rf ' . escapeshellarg($dir));

Qvt::finish();
