<?php
// The actions script against random and mutated multipart bodies on the local poll server
// (loopback only): never a 500, never a PHP warning or notice, and the database unchanged unless
// the request was validly signed. QUORVEX_ACTIONS_FUZZ_RUNS sets the number of requests (default
// 2000), QUORVEX_ACTIONS_FUZZ_SEED the random seed (printed, to replay a failure).
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');
$url = $env['URL'] . '/pollactions.php';
$errorLog = dirname($env['WEBROOT']) . '/logs/php-errors.log';
$runs = (int)(getenv('QUORVEX_ACTIONS_FUZZ_RUNS') ?: 2000);
$seed = (int)(getenv('QUORVEX_ACTIONS_FUZZ_SEED') ?: random_int(1, PHP_INT_MAX));
mt_srand($seed);
echo "actions fuzz: $runs requests, seed $seed\n";

$db = new PDO('mysql:unix_socket=' . $env['DB_SOCKET'] . ';dbname=' . $env['DB_NAME'], $env['DB_USER'],
    $env['DB_PASSWORD'], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
// A fresh site makes its tables on its first signed request: make them now, so every one is watched.
Qvt::check(str_contains(Qvt::action($env, 20), '"Y","utf-8","'), 'the tables are ready');
$tables = $db->query('SHOW TABLES')->fetchAll(PDO::FETCH_COLUMN);

// One fingerprint of every table's rows.
function fingerprint(PDO $db, array $tables): string
{
    $all = '';
    foreach ($tables as $t) {
        $row = $db->query('CHECKSUM TABLE `' . str_replace('`', '``', $t) . '` EXTENDED')->fetch(PDO::FETCH_NUM);
        $all .= $t . '=' . $row[1] . ';';
    }
    return $all;
}

function rnd_bytes(int $max): string
{
    $n = mt_rand(0, $max);
    $s = '';
    for ($i = 0; $i < $n; ++$i) {
        $s .= chr(mt_rand(0, 255));
    }
    return $s;
}

// Values that have broken parsers before: numbers at their edges, markup, separators, odd bytes.
function odd_value(): string
{
    static $values = ['', '0', '-1', '1e9', '99999999999999999999', '0x1A', ' 1', '1 ', "1\0", "\xA5", "\xA5\xA5",
        '^OK', '","', '&#44;', '<script>', "\r\n", '%', '_', "'", '"', '\\', 'Y', 'N', 'y', 'NULL', '[]', 'a[]',
        "\xFF\xFE", "\xC3\x28", 'javascript:alert(1)', '//evil.example/x.png', '#GGGGGG'];
    return mt_rand(0, 3) === 0 ? rnd_bytes(40) : $values[array_rand($values)];
}

function base_fields(): array
{
    $actions = ['1', '2', '3', '4', '5', '9', '11', '12', '13', '20', '21', '30', '31', '32', '33', '34', '35', '99', ''];
    $action = $actions[mt_rand(0, count($actions) - 1)];
    $ids = implode(',', array_map(fn() => (string)mt_rand(-1, 60), range(0, mt_rand(0, 4))));
    $fields = match ($action) {
        '2' => Qvt::pollFields('fuzz ' . mt_rand()),
        '3' => array_merge(Qvt::pollFields('fuzz ' . mt_rand(), ['poll_id' => (string)mt_rand(0, 50)]),
            [['changeanswer', mt_rand(0, 1) ? 'Y' : 'N']]),
        '4' => [['deletion_list', implode(',', array_map(fn() => (string)mt_rand(-1, 60), range(0, mt_rand(0, 4))))]],
        '9' => [['poll_id', (string)mt_rand(0, 60)]],
        // Ids of no theme: the ready themes and other suites' themes keep their looks; the fields are still
        // checked in full before the id is looked up.
        '12' => Qvt::themeFields('fuzz ' . mt_rand(),
            ['theme_id' => (string)[0, mt_rand(900000000, 900000020)][mt_rand(0, 1)]]),
        '13' => Qvt::themeFields('fuzz ' . mt_rand()),
        '31' => [['poll_id', $ids]],
        '32' => [['poll_id', ['expired', $ids][mt_rand(0, 1)]]],
        '33' => [['days', '']],
        '34' => [['poll_ids', ['', $ids][mt_rand(0, 1)]], ['counts', 'Y']],
        '35' => [['backup', '{"format":"quorvex-backup","version":1,"counts":true,"themes":[],"polls":[]}'],
            ['mode', 'add'], ['counts', 'Y']],
        default => [],
    };
    return array_merge([['action', $action]], $fields, [['end', '']]);
}

function mutate_fields(array $fields): array
{
    $n = mt_rand(1, 4);
    for ($i = 0; $i < $n; ++$i) {
        $at = mt_rand(0, max(0, count($fields) - 1));
        switch (mt_rand(0, 6)) {
            case 0: $fields[$at][1] = odd_value(); break;
            case 1: array_splice($fields, $at, 1); break;
            case 2: array_splice($fields, $at, 0, [$fields[$at] ?? ['x', 'y']]); break;
            case 3: $fields[$at][0] = ['action', 'end', 'poll_id', 'x[]', 'a[b]', '', "n\0m", 'poll_title[]'][mt_rand(0, 7)]; break;
            case 4: $fields[$at][1] = str_repeat(odd_value() ?: 'x', mt_rand(1, 3000)); break;
            case 5: shuffle($fields); break;
            default: $fields[] = [rnd_bytes(8), odd_value()]; break;
        }
    }
    return array_values(array_map(fn($f) => [(string)($f[0] ?? 'x'), (string)($f[1] ?? '')], $fields));
}

// A body that no longer follows the layout: bytes changed, cut, parts with file names or headers.
function mutate_body(string $body, string $boundary): string
{
    switch (mt_rand(0, 5)) {
        case 0:
            for ($i = mt_rand(1, 8); $i > 0 && $body !== ''; --$i) {
                $body[mt_rand(0, strlen($body) - 1)] = chr(mt_rand(0, 255));
            }
            return $body;
        case 1: return substr($body, 0, mt_rand(0, strlen($body)));
        case 2: return preg_replace('~name="~', 'name="f"; filename="x.php', $body, mt_rand(1, 3));
        case 3: return '--' . $boundary . "\r\nContent-Disposition: form-data; name=\"action\"\r\nContent-Type: text/plain\r\n\r\n5\r\n" . $body;
        case 4: return rnd_bytes(2000);
        default: return $body . rnd_bytes(100);
    }
}

// The body the script rebuilds from the fields PHP hands it, to check against the signed one: '' when
// the script refuses them (an array field), null when PHP's reading is not modelled here (a name that
// breaks the part's header or adds a file name). PHP reads a part's name with C string rules: header
// lines unfolded, the name ends at a NUL byte or an unescaped quote, leading spaces go, an empty name
// drops the part, spaces and dots become "_"; the last value of a name wins, in the first one's place.
function php_body(array $fields, string $boundary): ?string
{
    $map = [];
    $last = count($fields) - 1;
    foreach ($fields as $i => [$name, $value]) {
        $key = php_field_key($name);
        if ($key === null) {
            return null;
        }
        if ($key[0] !== '') {
            // The program's body ends with a blank line, which PHP keeps as the end of the last value.
            $map[$key[0]] = $key[1] ? false : ($i === $last ? $value . "\r\n" : $value);
        }
    }
    $body = '';
    foreach ($map as $name => $value) {
        if ($value === false) {
            return '';
        }
        $body .= '--' . $boundary . "\r\n" . 'Content-Disposition: form-data; name="' . $name . "\"\r\n\r\n"
            . $value . "\r\n";
    }
    return $body . '--' . $boundary . "--\r\n";
}

// [the key PHP files a part's value under ('' to drop it), whether as an array], or null if not known.
function php_field_key(string $raw): ?array
{
    // The header's lines: a line without a colon, or starting with a space, continues the one before.
    $lines = explode("\n", 'Content-Disposition: form-data; name="' . $raw . '"');
    $header = '';
    foreach ($lines as $k => $line) {
        if ($k < count($lines) - 1 && str_ends_with($line, "\r")) {
            $line = substr($line, 0, -1);
        }
        if ($k > 0 && ($line === '' || $line[0] === "\0" || (!ctype_space($line[0]) && str_contains($line, ':')))) {
            return null; // the name ends the headers or starts another one
        }
        $header .= explode("\0", $line)[0];
    }
    $cd = ltrim(substr($header, strlen('Content-Disposition:')), " \t\n\r\v\f");
    $name = null;
    while ($cd !== '') {
        $pair = php_getword($cd, ';');
        $cd = ltrim($cd, " \t\n\r\v\f");
        if (str_contains($pair, '=')) {
            $key = strtolower(php_getword($pair, '='));
            if ($key === 'filename') {
                return null;
            }
            if ($key === 'name') {
                $name = php_getword_conf($pair);
            }
        }
    }
    if ($name === null) {
        return null;
    }
    $name = ltrim($name, ' ');
    $bracket = strpos($name, '[');
    $head = strtr($bracket === false ? $name : substr($name, 0, $bracket), ' .', '__');
    if ($head === '' || $bracket === false) {
        return [$head, false];
    }
    $rest = substr($name, $bracket + 1);
    return str_contains($rest, ']') ? [$head, true] : [$head . '_' . strtr($rest, ' .[', '___'), false];
}

// PHP's word reader for header parameters: up to $stop outside quotes; $line keeps the rest.
function php_getword(string &$line, string $stop): string
{
    $n = strlen($line);
    $pos = 0;
    while ($pos < $n && $line[$pos] !== $stop) {
        $quote = $line[$pos++];
        if ($quote === '"' || $quote === "'") {
            while ($pos < $n && $line[$pos] !== $quote) {
                $pos += ($line[$pos] === '\\' && $pos + 1 < $n && $line[$pos + 1] === $quote) ? 2 : 1;
            }
            $pos = min($n, $pos + 1);
        }
    }
    $word = substr($line, 0, $pos);
    while ($pos < $n && $line[$pos] === $stop) {
        ++$pos;
    }
    $line = substr($line, $pos);
    return $word;
}

// PHP's reading of a parameter value: a quoted string with \" and \\ unescaped, or a bare word.
function php_getword_conf(string $s): string
{
    $s = ltrim($s, " \t\n\r\v\f");
    if ($s === '') {
        return '';
    }
    $quote = $s[0];
    if ($quote === '"' || $quote === "'") {
        $end = 1;
        while (true) {
            while ($end < strlen($s) && $s[$end] !== $quote) {
                ++$end;
            }
            if ($end < strlen($s) && $s[$end - 1] === '\\') {
                ++$end;
                continue;
            }
            break;
        }
        $body = substr($s, 1, $end - 1);
    } else {
        $body = substr($s, 0, strcspn($s, " \t\n\r\v\f"));
        $quote = "\0";
    }
    $out = '';
    for ($i = 0, $n = strlen($body); $i < $n && $body[$i] !== $quote; ++$i) {
        if ($body[$i] === '\\' && $i + 1 < $n && ($body[$i + 1] === '\\' || $body[$i + 1] === $quote)) {
            ++$i;
        }
        $out .= $body[$i];
    }
    return $out;
}

$before = fingerprint($db, $tables);
$logStart = is_file($errorLog) ? filesize($errorLog) : 0;
$statuses = [];
$signed = 0;
for ($i = 0; $i < $runs; ++$i) {
    $fields = mt_rand(0, 2) ? mutate_fields(base_fields()) : base_fields();
    $boundary = mt_rand(0, 9) ? Qvt::boundary() : ['', 'x', str_repeat('b', 80), "a\r\nb", '"q"'][mt_rand(0, 4)];
    $body = Qvt::body($fields, $boundary);
    // 0 validly signed; 1 signed, then a field changed; 2 unsigned; 3 a forged header. Bodies
    // mangled below the field level go unsigned or forged: they may still carry the signed fields.
    $kind = mt_rand(0, 3);
    if ($kind >= 2 && mt_rand(0, 1)) {
        $body = mutate_body($body, $boundary);
    }
    if ($kind === 1) {
        $auth = Qvt::sign($env['DB_PASSWORD'], Qvt::freshStamp(), $body);
        // Only a change that reaches the script: one PHP undoes (a part it drops) leaves the signed request.
        do {
            $changed = mutate_fields($fields);
            $seen = php_body($changed, $boundary);
        } while ($seen === null || $seen === $body);
        $body = Qvt::body($changed, $boundary);
        if ((string)$i === getenv('QUORVEX_ACTIONS_FUZZ_TRACE')) {
            fwrite(STDERR, var_export([$fields, $changed], true) . "\n");
        }
    } elseif ($kind === 0) {
        $auth = Qvt::sign($env['DB_PASSWORD'], Qvt::freshStamp(), $body);
    } elseif ($kind === 2) {
        $auth = null;
    } else {
        $auth = [Qvt::freshStamp() . ':' . bin2hex(random_bytes(32)), '', ':', 'x:y:z', '1e99:00', '-1:ab',
            Qvt::sign('wrong password', Qvt::freshStamp(), $body), rnd_bytes(60)][mt_rand(0, 7)];
        $auth = str_replace(["\r", "\n", "\0"], '', $auth); // a header line stays one line
    }
    [$status, , $reply] = Qvt::post($url, $body, $boundary, $auth);
    $statuses[$status] = ($statuses[$status] ?? 0) + 1;
    $what = "request $i (kind $kind, seed $seed)";
    Qvt::check($status !== 500 && $status !== 0, "$what: status $status");
    Qvt::check(!preg_match('~Warning:|Notice:|Deprecated:|Fatal error|Uncaught|SQLSTATE~', $reply),
        "$what: reply shows an error: " . substr($reply, 0, 200));
    $after = fingerprint($db, $tables);
    if ($kind === 0) {
        ++$signed;
        $before = $after;
    } else {
        Qvt::check($after === $before, "$what: the database changed without a valid signature");
        $before = $after;
    }
    if (Qvt::$failures > 20) {
        break;
    }
}
clearstatcache();
$log = is_file($errorLog) ? (string)file_get_contents($errorLog, false, null, $logStart) : '';
// PHP's own parsing of a garbled body warns before any script runs ("in Unknown on line 0"); the
// scripts cannot prevent that, so it is counted, not failed. Everything else is the scripts'.
$lines = array_filter(explode("\n", $log), fn($l) => $l !== '');
$before_script = array_filter($lines, fn($l) => str_contains($l, 'in Unknown on line 0'));
Qvt::same([], array_values(array_diff($lines, $before_script)), 'no warning or notice from the scripts');
echo 'PHP request-parsing warnings before any script ran: ' . count($before_script) . "\n";
ksort($statuses);
echo 'statuses: ' . json_encode($statuses) . ", validly signed: $signed\n";
Qvt::finish();
