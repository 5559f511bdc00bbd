<?php
// Writes server/lang/cldr.php and server/lang/cldr/*.php from Debian's CLDR data (unicode-cldr-core): per shipped language its plural
// rule compiled to PHP, number signs and patterns, date and time patterns, month and day names, native and
// English names and direction, and the names of time zones. Run: php scripts/gen-cldr.php [CLDR common folder] [output file]
declare(strict_types=1);

const SHIPPED = ['en', 'de', 'fr', 'es', 'it', 'pt-BR', 'nl', 'pl', 'ru', 'ar', 'ja', 'zh-Hans', 'tr'];

$common = $argv[1] ?? '/usr/share/unicode/cldr/common';
$out = $argv[2] ?? dirname(__DIR__) . '/server/lang/cldr.php';
if (!is_file($common . '/supplemental/plurals.xml')) {
    fwrite(STDERR, "CLDR data not found under $common (Debian package unicode-cldr-core)\n");
    exit(1);
}

function load_xml(string $file): ?SimpleXMLElement
{
    if (!is_file($file)) {
        return null;
    }
    $xml = simplexml_load_file($file, SimpleXMLElement::class, LIBXML_NONET);
    if ($xml === false) {
        throw new RuntimeException("cannot read $file");
    }
    return $xml;
}

// The locale's files from its own to root: pt_BR, pt, root.
function chain(string $common, string $locale): array
{
    $files = [];
    for ($id = $locale; $id !== ''; $id = substr($id, 0, (int)strrpos($id, '_'))) {
        $xml = load_xml("$common/main/$id.xml");
        if ($xml !== null) {
            $files[] = $xml;
        }
        if (!str_contains($id, '_')) {
            break;
        }
    }
    $files[] = load_xml("$common/main/root.xml");
    return $files;
}

function first(array $chain, string $path): ?string
{
    foreach ($chain as $xml) {
        $hits = $xml->xpath($path);
        if ($hits) {
            return (string)$hits[0];
        }
    }
    return null;
}

function need(array $chain, string $path): string
{
    $value = first($chain, $path);
    if ($value === null) {
        throw new RuntimeException("missing in CLDR: $path");
    }
    return $value;
}

// Names in one context and width, 1..12 or sun..sat, falling back to the stand-alone forms.
function names(array $chain, string $what, string $width, array $keys): array
{
    $names = [];
    foreach ($keys as $k) {
        $names[] = need($chain, "//calendar[@type='gregorian']/{$what}s/{$what}Context[@type='format']"
            . "/{$what}Width[@type='$width']/{$what}[@type='$k'][not(@alt)]");
    }
    return $names;
}

// "i % 10 = 2..4 and i % 100 != 12..14 or ..." as a PHP expression over $n $i $v $w $f $t $c.
function compile_rule(string $rule): string
{
    $ors = [];
    foreach (preg_split('/\s+or\s+/', trim($rule)) as $and) {
        $parts = [];
        foreach (preg_split('/\s+and\s+/', $and) as $relation) {
            if (!preg_match('/^([niwvftce])\s*(?:%\s*(\d+))?\s*(!=|=)\s*([\d.,\s]+)$/', trim($relation), $m)) {
                throw new RuntimeException("plural relation not understood: $relation");
            }
            $operand = $m[1] === 'e' ? '$c' : '$' . $m[1];
            $x = $m[2] !== '' ? "fmod($operand, {$m[2]})" : $operand;
            if ($m[2] !== '' && $m[1] !== 'n') {
                $x = "$operand % {$m[2]}";
            }
            $tests = [];
            foreach (explode(',', str_replace(' ', '', $m[4])) as $range) {
                if (str_contains($range, '..')) {
                    [$lo, $hi] = explode('..', $range);
                    // n is a range member only when whole; the others are whole anyway.
                    $whole = $m[1] === 'n' ? " && $x == floor($x)" : '';
                    $tests[] = "($x >= $lo && $x <= $hi$whole)";
                } else {
                    $tests[] = "$x == $range";
                }
            }
            $test = count($tests) === 1 ? $tests[0] : '(' . implode(' || ', $tests) . ')';
            $parts[] = $m[3] === '=' ? $test : ($test[0] === '(' ? "!$test" : "!($test)");
        }
        $ors[] = implode(' && ', $parts);
    }
    return count($ors) === 1 ? $ors[0] : '(' . implode(') || (', $ors) . ')';
}

// Every IANA id CLDR knows, with the one CLDR files its names under (Asia/Kolkata under Asia/Calcutta).
function zone_ids(string $common): array
{
    $ids = [];
    foreach (load_xml("$common/bcp47/timezone.xml")->xpath('//key[@name="tz"]/type[@alias]') as $type) {
        $aliases = preg_split('/\s+/', trim((string)$type['alias']));
        foreach ($aliases as $alias) {
            $ids[$alias] = $aliases[0];
        }
    }
    ksort($ids);
    return $ids;
}

// The city CLDR derives from an id when a language has no name of its own for it: the last part, with blanks.
function derived_city(string $id): ?string
{
    if (!preg_match('~^(?:Africa|America|Antarctica|Arctic|Asia|Atlantic|Australia|Europe|Indian|Pacific)/~', $id)) {
        return null;
    }
    return str_replace('_', ' ', substr($id, strrpos($id, '/') + 1));
}

// How a language names a site's zone: CLDR's city for each id (only where it differs from the derived one, in a
// language of the Latin script), UTC's name, and the offset formats for zones without a city.
function zone_names(array $chain, string $locale, array $ids, SimpleXMLElement $likely): array
{
    $parts = explode('_', $locale);
    $script = isset($parts[1]) && strlen($parts[1]) === 4 ? $parts[1]
        : explode('_', (string)($likely->xpath("//likelySubtag[@from='{$parts[0]}']/@to")[0] ?? ''))[1] ?? '';
    $latin = $script === 'Latn';
    // "UTC" where the language writes in Latin letters, else UTC's name in the language's own script.
    $utc = ($latin ? first($chain, "//timeZoneNames/zone[@type='Etc/UTC']/short/standard[not(@draft='unconfirmed')]")
        : null) ?? need($chain, "//timeZoneNames/zone[@type='Etc/UTC']/long/standard");
    $names = [];
    foreach ($ids as $id => $canonical) {
        $city = first($chain, "//timeZoneNames/zone[@type='$canonical']/exemplarCity[not(@alt)]")
            ?? ($latin ? derived_city($canonical) : null);
        if ($canonical === 'Etc/UTC') {
            $names[$id] = $utc;
        } elseif ($city !== null && !($latin && $city === derived_city($id))) {
            $names[$id] = $city;
        }
    }
    return [
        'latin' => $latin,
        'gmt' => need($chain, '//timeZoneNames/gmtFormat'),
        'gmt_zero' => need($chain, '//timeZoneNames/gmtZeroFormat'),
        'hours' => need($chain, '//timeZoneNames/hourFormat'),
        'names' => $names,
    ];
}

$plurals = load_xml("$common/supplemental/plurals.xml");
$likely = load_xml("$common/supplemental/likelySubtags.xml");
$zoneIds = zone_ids($common);
$zones = [];
$numbering = load_xml("$common/supplemental/numberingSystems.xml");
// The version is fixed in the DTD rather than written in each file.
$version = preg_match('/ATTLIST version cldrVersion CDATA #FIXED "([^"]+)"/',
    (string)@file_get_contents("$common/dtd/ldmlSupplemental.dtd"), $vm) ? $vm[1] : 'unknown';
$english = chain($common, 'en');

$data = [];
$rules = [];
$samples = [];
foreach (SHIPPED as $tag) {
    $locale = str_replace('-', '_', $tag);
    $language = explode('_', $locale)[0];
    $chain = chain($common, $locale);

    $ruleSet = $plurals->xpath("//plurals[@type='cardinal']/pluralRules[contains(concat(' ', @locales, ' '), ' $language ')]")[0];
    $cases = [];
    foreach ($ruleSet->pluralRule as $r) {
        $count = (string)$r['count'];
        $text = (string)$r;
        $condition = trim(preg_split('/@/', $text)[0]);
        if ($count !== 'other') {
            $cases[$count] = compile_rule($condition);
        }
        preg_match_all('/@(integer|decimal)([^@]*)/', $text, $sm, PREG_SET_ORDER);
        foreach ($sm as $s) {
            $samples[$tag][$count][$s[1]] = trim(str_replace('…', '', $s[2]), " ,");
        }
    }
    $rules[$tag] = $cases;

    $system = first($chain, '//numbers/defaultNumberingSystem[not(@alt)]') ?? 'latn';
    $digits = (string)($numbering->xpath("//numberingSystem[@id='$system']/@digits")[0] ?? '0123456789');
    $sym = static fn(string $name): string => first($chain, "//numbers/symbols[@numberSystem='$system']/$name")
        ?? need($chain, "//numbers/symbols[@numberSystem='latn']/$name");
    $pattern = static fn(string $kind): string =>
        first($chain, "//numbers/{$kind}Formats[@numberSystem='$system']/{$kind}FormatLength[not(@type)]/{$kind}Format/pattern")
        ?? need($chain, "//numbers/{$kind}Formats[@numberSystem='latn']/{$kind}FormatLength[not(@type)]/{$kind}Format/pattern");

    $gregorian = "//calendar[@type='gregorian']";
    $nameOf = static function (array $chain, string $locale): string {
        $name = first($chain, "//localeDisplayNames/languages/language[@type='$locale'][not(@alt)]");
        if ($name !== null) {
            return $name;
        }
        [$lang, $sub] = explode('_', $locale);
        $kind = strlen($sub) === 4 ? 'scripts/script' : 'territories/territory';
        return str_replace(['{0}', '{1}'], [
            need($chain, "//localeDisplayNames/languages/language[@type='$lang'][not(@alt)]"),
            need($chain, "//localeDisplayNames/$kind" . "[@type='$sub'][not(@alt)]")],
            need($chain, '//localeDisplayNames/localeDisplayPattern/localePattern'));
    };
    $native = $nameOf($chain, $locale);
    // Names start as a sentence would in the language itself ("Deutsch", "Français").
    if (preg_match('/^[a-z]/', $native)) {
        $native = ucfirst($native);
    } elseif (preg_match('/^\xD0[\xB0-\xBF]/', $native)) {
        $native = "\xD0" . chr(ord($native[1]) - 0x20) . substr($native, 2); // Cyrillic а..п
    } elseif (preg_match('/^\xD1[\x80-\x8F]/', $native)) {
        $native = "\xD0" . chr(ord($native[1]) + 0x20) . substr($native, 2); // Cyrillic р..я
    }
    $zones[$tag] = zone_names($chain, $locale, $zoneIds, $likely);
    $data[$tag] = [
        'native' => $native,
        'english' => $nameOf($english, $locale),
        'dir' => need($chain, '//layout/orientation/characterOrder') === 'right-to-left' ? 'rtl' : 'ltr',
        'plurals' => array_merge(array_keys($cases), ['other']),
        'digits' => $digits === '0123456789' ? '' : $digits,
        'decimal' => $sym('decimal'),
        'group' => $sym('group'),
        'minus' => $sym('minusSign'),
        'percent_sign' => $sym('percentSign'),
        'number' => $pattern('decimal'),
        'percent' => $pattern('percent'),
        // Grouping starts only at this many digits above the first group (Polish and Spanish: 1000, 10 000).
        'min_group' => (int)(first($chain, '//numbers/minimumGroupingDigits') ?? 1),
        'date' => need($chain, "$gregorian/dateFormats/dateFormatLength[@type='medium']/dateFormat/pattern[not(@alt)]"),
        'time' => need($chain, "$gregorian/timeFormats/timeFormatLength[@type='short']/timeFormat/pattern[not(@alt)]"),
        'date_time' => need($chain,
            "$gregorian/dateTimeFormats/dateTimeFormatLength[@type='medium']/dateTimeFormat/pattern[not(@alt)]"),
        'months' => names($chain, 'month', 'wide', range(1, 12)),
        'months_short' => names($chain, 'month', 'abbreviated', range(1, 12)),
        'days' => names($chain, 'day', 'wide', ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat']),
        'days_short' => names($chain, 'day', 'abbreviated', ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat']),
        'am' => need($chain, "$gregorian/dayPeriods/dayPeriodContext[@type='format']/dayPeriodWidth[@type='abbreviated']/dayPeriod[@type='am'][not(@alt)]"),
        'pm' => need($chain, "$gregorian/dayPeriods/dayPeriodContext[@type='format']/dayPeriodWidth[@type='abbreviated']/dayPeriod[@type='pm'][not(@alt)]"),
    ];
}

// cldr.php: the shipped languages with their names and direction, all a page needs to pick and label one;
// cldr/TAG.php: the rest of a language, read only by pages that show numbers, counts or dates.
$header = "<?php\n// GENERATED by scripts/gen-cldr.php from CLDR $version (Debian's unicode-cldr-core). Do not edit: run the script.\n"
    . "if (!defined('QV_ENTRY')) {\n    http_response_code(404);\n    exit;\n}\n\n";
$index = [];
@mkdir(dirname($out) . '/cldr');
foreach ($data as $tag => $table) {
    $index[$tag] = ['native' => $table['native'], 'english' => $table['english'], 'dir' => $table['dir']];
    $body = '';
    foreach ($rules[$tag] as $count => $expr) {
        $body .= "    if ($expr) {\n        return '$count';\n    }\n";
    }
    $body .= "    return 'other';\n";
    $code = $header
        . "// 'plural': the category of a number from its operands: n absolute value, i integer digits, v and w visible\n"
        . "// fraction digits with and without trailing zeros, f and t those digits as a number, c the exponent.\n"
        . 'return ' . substr(export($table), 0, -1)
        . "    'plural' => static function (int|float \$n, int \$i, int \$v, int \$w, int \$f, int \$t, int \$c): string {\n"
        . preg_replace('/^/m', '    ', rtrim($body)) . "\n    },\n];\n";
    file_put_contents(dirname($out) . "/cldr/$tag.php", $code);
}
// cldr/zones/TAG.php: read only by pages that name the site's time zone.
@mkdir(dirname($out) . '/cldr/zones');
foreach ($zones as $tag => $table) {
    file_put_contents(dirname($out) . "/cldr/zones/$tag.php", $header
        . "// 'names': IANA id => how the language names the zone (a city, or UTC's name); an id without one takes the\n"
        . "// last part of the id when 'latin', else its offset: 'gmt' around 'hours' (\"+HH:mm;-HH:mm\"), 'gmt_zero' for 0.\n"
        . 'return ' . export($table) . ";\n");
}
file_put_contents($out, $header . "// Tag => native name, English name, direction; the rest of each language is in cldr/TAG.php.\n"
    . 'return ' . export($index) . ";\n");

// The samples, for the tests that hold the rules to CLDR's own examples.
file_put_contents(dirname(__DIR__) . '/tests/server/php/cldr-samples.json',
    json_encode($samples, JSON_PRETTY_PRINT | JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES) . "\n");
echo "wrote $out and its cldr/ folder (CLDR $version, " . count($data) . " languages)\n";

function export(mixed $value, string $indent = ''): string
{
    if (!is_array($value)) {
        return var_export($value, true);
    }
    $list = array_is_list($value);
    $inner = $indent . '    ';
    $lines = [];
    foreach ($value as $k => $v) {
        $lines[] = $inner . ($list ? '' : var_export($k, true) . ' => ') . export($v, $inner) . ',';
    }
    return "[\n" . implode("\n", $lines) . "\n$indent]";
}
