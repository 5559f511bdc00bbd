<?php
// Visitor texts from the language catalogue (../lang/TAG.php), with the owner's replacements, and numbers in
// the page's language. A key a language lacks reads in English.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

const QV_LANG_SOURCE = 'en';
// The captions of the ready themes' buttons: on a page in another language the catalogue's caption shows.
const QV_STOCK_BUTTON_TEXTS = ['Vote', 'Cast my vote', 'Submit'];

// The language a page is in and the owner's replacements of its texts; the entry script's page context holds it.
final class QvLang
{
    // negotiated: the choice read Accept-Language, so caches must keep one page per language.
    public function __construct(public readonly string $tag = QV_LANG_SOURCE, public readonly array $overrides = [],
                                public readonly bool $negotiated = false)
    {
    }
}

// A language's own catalogue (no English fallback); [] for a tag without a file.
function qv_catalogue(string $tag): array
{
    static $loaded = [];
    if (!isset($loaded[$tag])) {
        $file = dirname(QV_LIB_DIR) . '/lang/' . $tag . '.php';
        $texts = [];
        if (preg_match('/^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$/D', $tag) && is_file($file)) {
            try {
                $texts = include $file;
            } catch (Throwable $e) {
                // A broken catalogue leaves its pages in English rather than without a page.
                error_log('quorvex: lang/' . $tag . '.php cannot be read: ' . $e->getMessage());
            }
        }
        $loaded[$tag] = is_array($texts) ? $texts : [];
    }
    return $loaded[$tag];
}

// The text of $key in the page's language: the owner's replacement, the catalogue's, else English's.
function qv_text_raw(QvLang $lang, string $key): string|array
{
    return $lang->overrides[$key] ?? qv_catalogue($lang->tag)[$key] ?? qv_catalogue(QV_LANG_SOURCE)[$key] ?? $key;
}

// A text with its values put in; a plural text takes its "other" form here.
function qv_t(QvLang $lang, string $key, string ...$values): string
{
    $text = qv_text_raw($lang, $key);
    if (is_array($text)) {
        $text = $text['other'] ?? (string)reset($text);
    }
    return $values ? qv_fill($text, $values) : $text;
}

// A plural text for the count $n, which it shows as a number of the page's language.
function qv_tn(QvLang $lang, string $key, int $n): string
{
    $text = qv_text_raw($lang, $key);
    if (is_array($text)) {
        $text = $text[qv_plural_category($lang->tag, $n)] ?? $text['other'] ?? (string)reset($text);
    }
    return qv_fill($text, [qv_number($n, $lang->tag)]);
}

// sprintf for catalogue texts: only %s and %N$s; a text with too few or too many of them still shows.
function qv_fill(string $text, array $values): string
{
    $i = 0;
    return preg_replace_callback('/%(?:([1-9])\$)?s|%%/', static function (array $m) use ($values, &$i): string {
        if ($m[0] === '%%') {
            return '%';
        }
        $index = isset($m[1]) && $m[1] !== '' ? (int)$m[1] - 1 : $i++;
        return (string)($values[$index] ?? '');
    }, $text) ?? $text;
}

// The shipped languages (cldr.php, generated): tag => native name, English name, direction.
function qv_cldr(): array
{
    static $index = null;
    return $index ??= require dirname(QV_LIB_DIR) . '/lang/cldr.php';
}

// A language's CLDR table (cldr/TAG.php, generated): plural rule, number signs, date patterns and names;
// English's for a tag not shipped.
function qv_cldr_table(string $tag): array
{
    static $tables = [];
    if (!isset(qv_cldr()[$tag])) {
        $tag = QV_LANG_SOURCE;
    }
    return $tables[$tag] ??= (require dirname(QV_LIB_DIR) . '/lang/cldr/' . $tag . '.php') + qv_cldr()[$tag];
}

// CLDR's plural category of a number: an int, or decimal text as written ("1.50", "1.2c6" with exponent).
function qv_plural_category(string $tag, int|string $number): string
{
    $rule = qv_cldr_table($tag)['plural'];
    if (is_int($number)) {
        $n = abs($number);
        return $rule($n, $n, 0, 0, 0, 0, 0);
    }
    if (!preg_match('/^-?(\d+)(?:\.(\d+))?(?:[ce](\d+))?$/D', $number, $m)) {
        return 'other';
    }
    $int = $m[1];
    $frac = $m[2] ?? '';
    $c = (int)($m[3] ?? 0);
    if ($c > 0) {
        // The exponent moves digits from the fraction into the integer.
        $frac = str_pad($frac, $c, '0');
        $int .= substr($frac, 0, $c);
        $frac = substr($frac, $c);
    }
    $trimmed = rtrim($frac, '0');
    $i = (int)$int;
    $n = $frac === '' ? $i : (float)($int . '.' . $frac);
    return $rule($n, $i, strlen($frac), strlen($trimmed), (int)$frac, (int)$trimmed, $c);
}

// A whole number with the language's grouping, minus sign and digits.
function qv_number(int $n, string $tag): string
{
    $table = qv_cldr_table($tag);
    return qv_number_in($table, $n, $table['number']);
}

// A share of 0..100 as the language writes percentages ("25%", "25 %", "%25").
function qv_percent(int $share, string $tag): string
{
    $table = qv_cldr_table($tag);
    $pattern = $table['percent'];
    if (!preg_match('/^([^#0,.]*)([#0,.]+)([^#0,.]*)$/uD', $pattern, $m)) {
        return qv_number($share, $tag) . '%';
    }
    return str_replace('%', $table['percent_sign'], $m[1]) . qv_number_in($table, $share, $m[2])
        . str_replace('%', $table['percent_sign'], $m[3]);
}

function qv_number_in(array $table, int $n, string $pattern): string
{
    $digits = (string)abs($n);
    // "#,##,##0": primary group 3, secondary 2; no comma, no grouping.
    $int = explode('.', $pattern)[0];
    $groups = explode(',', $int);
    $primary = count($groups) > 1 ? strlen(end($groups)) : 0;
    $secondary = count($groups) > 2 ? strlen($groups[count($groups) - 2]) : $primary;
    if ($primary > 0 && strlen($digits) >= $primary + $table['min_group']) {
        $head = substr($digits, 0, -$primary);
        $out = substr($digits, -$primary);
        while (strlen($head) > $secondary) {
            $out = substr($head, -$secondary) . "\0" . $out;
            $head = substr($head, 0, -$secondary);
        }
        $digits = $head . "\0" . $out;
    }
    $text = qv_native_digits($table, $digits);
    return ($n < 0 ? $table['minus'] : '') . str_replace("\0", $table['group'], $text);
}

function qv_native_digits(array $table, string $text): string
{
    if ($table['digits'] === '') {
        return $text;
    }
    static $maps = [];
    $maps[$table['digits']] ??= array_combine(str_split('0123456789'),
        preg_split('//u', $table['digits'], -1, PREG_SPLIT_NO_EMPTY));
    return strtr($text, $maps[$table['digits']]);
}

// A moment as the language writes a date with its time, in $zone (the site's). A catalogue may fix its own
// pattern ("date_pattern", CLDR's letters); otherwise CLDR's medium date and short time.
function qv_datetime(int $time, DateTimeZone $zone, QvLang $lang): string
{
    $table = qv_cldr_table($lang->tag);
    $pattern = $lang->overrides['date_pattern'] ?? qv_catalogue($lang->tag)['date_pattern']
        ?? str_replace(['{1}', '{0}'], [$table['date'], $table['time']], $table['date_time']);
    return qv_date_format((new DateTimeImmutable('@' . $time))->setTimezone($zone), (string)$pattern, $table);
}

// The site's zone as the page's readers name it: CLDR's city for it in their language ("Berlin", "برلين", "柏林")
// or UTC's name; without one, the offset at $time as the language writes it ("GMT+01:00", "UTC−05:00").
function qv_zone_name(DateTimeZone $zone, int $time, string $tag): string
{
    static $tables = [];
    if (!isset(qv_cldr()[$tag])) {
        $tag = QV_LANG_SOURCE;
    }
    $table = $tables[$tag] ??= require dirname(QV_LIB_DIR) . '/lang/cldr/zones/' . $tag . '.php';
    $id = $zone->getName();
    if (isset($table['names'][$id])) {
        return $table['names'][$id];
    }
    if ($table['latin'] && preg_match(
        '~^(?:Africa|America|Antarctica|Arctic|Asia|Atlantic|Australia|Europe|Indian|Pacific)/(?:.*/)?([^/]+)$~D',
        $id, $m)) {
        return str_replace('_', ' ', $m[1]);
    }
    $offset = $zone->getOffset(new DateTimeImmutable('@' . $time));
    if ($offset === 0) {
        return $table['gmt_zero'];
    }
    [$ahead, $behind] = explode(';', $table['hours']) + [1 => '-HH:mm'];
    $hours = qv_date_format(new DateTimeImmutable(sprintf('@%d', abs($offset))), $offset > 0 ? $ahead : $behind,
        qv_cldr_table($tag));
    return str_replace('{0}', $hours, $table['gmt']);
}

// CLDR date pattern letters: y M L d E c H h K k m s a; 'quoted' text as it stands.
function qv_date_format(DateTimeInterface $t, string $pattern, array $table): string
{
    $out = preg_replace_callback("/'((?:[^']|'')*)'|([A-Za-z])\\2*/", static function (array $m) use ($t, $table): string {
        if ($m[0][0] === "'") {
            return $m[0] === "''" ? "'" : str_replace("''", "'", $m[1]);
        }
        $n = strlen($m[0]);
        $pad = static fn(int $v): string => qv_native_digits($table, str_pad((string)$v, $n, '0', STR_PAD_LEFT));
        switch ($m[2]) {
            case 'y':
                $year = (int)$t->format('Y');
                return $n === 2 ? qv_native_digits($table, $t->format('y')) : $pad($year);
            case 'M':
            case 'L':
                $month = (int)$t->format('n');
                return $n >= 4 ? $table['months'][$month - 1] : ($n === 3 ? $table['months_short'][$month - 1]
                    : $pad($month));
            case 'd':
                return $pad((int)$t->format('j'));
            case 'E':
            case 'c':
                $day = (int)$t->format('w');
                return $n >= 4 ? $table['days'][$day] : $table['days_short'][$day];
            case 'H':
                return $pad((int)$t->format('G'));
            case 'k':
                return $pad((int)$t->format('G') ?: 24);
            case 'h':
                return $pad((int)$t->format('g'));
            case 'K':
                return $pad((int)$t->format('G') % 12);
            case 'm':
                return $pad((int)$t->format('i'));
            case 's':
                return $pad((int)$t->format('s'));
            case 'a':
            case 'b':
            case 'B':
                return (int)$t->format('G') < 12 ? $table['am'] : $table['pm'];
            default:
                return ''; // eras and zones: the page names the zone itself
        }
    }, $pattern);
    return $out ?? $pattern;
}

// The shipped language that best serves an Accept-Language header, or null when none does. Ranges go by
// their weight, then their order; each tries itself and then its shorter forms (de-AT, then de). Portuguese of
// any country is served Brazilian; Chinese in the simplified script (zh, zh-CN, zh-SG, zh-Hans), never for
// the traditional one (zh-TW, zh-HK, zh-MO, zh-Hant), whose readers try their next choice.
function qv_negotiate(string $header, array $shipped): ?string
{
    if ($header === '' || strlen($header) > 1000) {
        return null;
    }
    $byLower = [];
    foreach ($shipped as $tag) {
        $byLower[strtolower($tag)] = $tag;
    }
    $ranges = [];
    foreach (array_slice(explode(',', $header), 0, 40) as $order => $item) {
        if (!preg_match('/^\s*([A-Za-z]{1,8}(?:-[A-Za-z0-9]{1,8})*)\s*(?:;\s*q\s*=\s*(0(?:\.\d{0,3})?|1(?:\.0{0,3})?)\s*)?$/D',
            $item, $m)) {
            continue; // "*", a malformed range or weight: it asks for nothing in particular
        }
        $q = isset($m[2]) ? (float)$m[2] : 1.0;
        if ($q > 0) {
            $ranges[] = [$q, $order, strtolower($m[1])];
        }
    }
    usort($ranges, static fn(array $a, array $b): int => [$b[0], $a[1]] <=> [$a[0], $b[1]]);
    foreach ($ranges as [, , $range]) {
        $parts = explode('-', $range);
        if ($parts[0] === 'zh') {
            $traditional = (bool)array_intersect(array_slice($parts, 1), ['hant', 'tw', 'hk', 'mo']);
            if (!$traditional && isset($byLower['zh-hans'])) {
                return $byLower['zh-hans'];
            }
            continue;
        }
        for ($n = count($parts); $n > 0; --$n) {
            $candidate = implode('-', array_slice($parts, 0, $n));
            if (isset($byLower[$candidate])) {
                return $byLower[$candidate];
            }
        }
        if ($parts[0] === 'pt' && isset($byLower['pt-br'])) {
            return $byLower['pt-br'];
        }
    }
    return null;
}

// The page's language: the poll's own when the owner set one; else, when the site follows the
// visitor's browser, the best match of Accept-Language; else the site's; else English. $overrides: the owner's
// texts, called with the chosen tag only when that language has some.
function qv_lang_choose(?string $pollLang, string $siteLang, bool $negotiate, ?callable $overrides = null): QvLang
{
    $shipped = qv_cldr();
    $tag = null;
    $negotiated = false;
    if ($pollLang !== null && isset($shipped[$pollLang])) {
        $tag = $pollLang;
    } elseif ($negotiate) {
        $negotiated = true;
        $header = $_SERVER['HTTP_ACCEPT_LANGUAGE'] ?? '';
        $tag = is_string($header) ? qv_negotiate($header, array_keys($shipped)) : null;
    }
    $tag ??= isset($shipped[$siteLang]) ? $siteLang : QV_LANG_SOURCE;
    return new QvLang($tag, $overrides !== null ? $overrides($tag) : [], $negotiated);
}
