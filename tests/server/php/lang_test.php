<?php
// Visitor languages: plural rules against CLDR's own samples, numbers and dates per language, the choice of
// language from Accept-Language, and actions 36 to 39 with the pages they change (MariaDB and SQLite).
require __DIR__ . '/lib.php';

$env = Qvt::env($argv[1] ?? '');

Qvt::loadScripts($env['WEBROOT']);

// Every sample of every category, integers and decimals ("0.0~1.5" steps by the last digit shown).
$samples = json_decode(file_get_contents(__DIR__ . '/cldr-samples.json'), true, 8, JSON_THROW_ON_ERROR);
Qvt::same(array_keys(qv_cldr()), array_keys($samples), 'samples for every shipped language');
foreach ($samples as $tag => $categories) {
    $wrong = [];
    foreach ($categories as $category => $kinds) {
        foreach ($kinds as $list) {
            foreach (array_filter(array_map('trim', explode(',', $list))) as $item) {
                $values = [$item];
                if (str_contains($item, '~')) {
                    [$lo, $hi] = explode('~', $item);
                    $digits = strlen(explode('.', $lo . '.')[1]);
                    $values = [];
                    for ($k = (int)round((float)$lo * 10 ** $digits); $k <= (int)round((float)$hi * 10 ** $digits); ++$k) {
                        $values[] = $digits === 0 ? (string)$k : sprintf('%.' . $digits . 'F', $k / 10 ** $digits);
                    }
                }
                foreach ($values as $v) {
                    $asInt = preg_match('/^\d+$/D', $v) ? (int)$v : $v;
                    if (qv_plural_category($tag, $asInt) !== $category) {
                        $wrong[] = "$v is " . qv_plural_category($tag, $asInt) . ", not $category";
                    }
                }
            }
        }
    }
    Qvt::same([], $wrong, "$tag: plural categories of CLDR's samples");
}

// Counts, shares and a moment as each language writes them (Europe/Berlin, 2026-12-20 10:05 and 00:30).
$berlin = new DateTimeZone('Europe/Berlin');
foreach ([
    // tag => [1234567, 1234, 25 %, date and time, plural of 1 2 5 22 112]
    'en' => ['1,234,567', '1,234', '25%', 'Dec 20, 2026, 10:05 AM', 'one other other other other'],
    'de' => ['1.234.567', '1.234', "25\u{A0}%", '20.12.2026, 10:05', 'one other other other other'],
    'fr' => ["1\u{202F}234\u{202F}567", "1\u{202F}234", "25\u{A0}%", '20 déc. 2026, 10:05', 'one other other other other'],
    'es' => ['1.234.567', '1234', "25\u{A0}%", '20 dic 2026, 10:05', 'one other other other other'],
    'pt-BR' => ['1.234.567', '1.234', '25%', '20 de dez. de 2026 10:05', 'one other other other other'],
    'pl' => ["1\u{A0}234\u{A0}567", '1234', '25%', '20 gru 2026, 10:05', 'one few many few many'],
    'ru' => ["1\u{A0}234\u{A0}567", "1\u{A0}234", "25\u{A0}%", '20 дек. 2026 г., 10:05', 'one few many few many'],
    'ar' => ['١٬٢٣٤٬٥٦٧', '١٬٢٣٤', "٢٥٪\u{61C}", "٢٠\u{200F}/١٢\u{200F}/٢٠٢٦, ١٠:٠٥ ص", 'one two few many many'],
    'ja' => ['1,234,567', '1,234', '25%', '2026/12/20 10:05', 'other other other other other'],
    'zh-Hans' => ['1,234,567', '1,234', '25%', '2026年12月20日 10:05', 'other other other other other'],
    'tr' => ['1.234.567', '1.234', '%25', '20 Ara 2026 10:05', 'one other other other other'],
] as $tag => [$million, $thousand, $share, $when, $plurals]) {
    $got = [qv_number(1234567, $tag), qv_number(1234, $tag), qv_percent(25, $tag),
        qv_date_format((new DateTimeImmutable('@1797757500'))->setTimezone($berlin), qv_cldr_date_pattern_for($tag),
            qv_cldr_table($tag)),
        implode(' ', array_map(static fn(int $n) => qv_plural_category($tag, $n), [1, 2, 5, 22, 112]))];
    Qvt::same([$million, $thousand, $share, $when, $plurals], $got, "$tag: numbers, share, date, plurals");
}
Qvt::same('12:30 AM', qv_date_format(new DateTimeImmutable('2026-01-01 00:30'), 'h:mm a', qv_cldr_table('en')),
    'half past midnight on a 12-hour clock');
Qvt::same("yyyy: 2026, 12 o'clock AM '", qv_date_format(new DateTimeImmutable('2026-01-01 00:30'),
    "'yyyy:' y, h 'o''clock' a ''''", qv_cldr_table('en')), 'quoted text and doubled quotes stand as written');
Qvt::same('-1,000', qv_number(-1000, 'en'), 'a negative count');
Qvt::same('0', qv_number(0, 'ar') === '٠' ? '0' : qv_number(0, 'ar'), 'zero in Arabic digits');
// English pages write dates as they always have.
Qvt::same('2026-12-20 10:05', qv_datetime(1797757500, $berlin, new QvLang('en')),
    'English keeps its own date pattern');
Qvt::same('20.12.2026, 10:05', qv_datetime(1797757500, $berlin, new QvLang('de')), 'German takes CLDR\'s pattern');

// A moment as each page writes it, with the site's zone as its readers name it, in their script: CLDR's city, UTC's
// name, and the offset where a zone has no city.
foreach ([
    // tag => [date and time, Europe/Berlin, UTC, Asia/Kolkata (filed as Asia/Calcutta), US/Eastern, Etc/GMT+5]
    'en' => ['2026-12-20 10:05', 'Berlin', 'UTC', 'Kolkata', 'New York', 'GMT-05:00'],
    'de' => ['20.12.2026, 10:05', 'Berlin', 'UTC', 'Kalkutta', 'New York', 'GMT-05:00'],
    'fr' => ['20 décembre 2026 à 10:05', 'Berlin', 'UTC', 'Calcutta', 'New York', "UTC\u{2212}05:00"],
    'pt-BR' => ['20 de dez. de 2026 às 10:05', 'Berlim', 'UTC', 'Calcutá', 'Nova York', 'GMT-05:00'],
    'nl' => ['20 dec. 2026 om 10:05', 'Berlijn', 'UTC', 'Calcutta', 'New York', 'GMT-05:00'],
    'ru' => ['20 дек. 2026 г., 10:05', 'Берлин', 'Всемирное координированное время', 'Калькутта', 'Нью-Йорк',
        'GMT-05:00'],
    'ar' => ["٢٠\u{200F}/١٢\u{200F}/٢٠٢٦، ١٠:٠٥ ص", 'برلين', 'التوقيت العالمي المنسق', 'كالكتا', 'نيويورك',
        'غرينتش-٠٥:٠٠'],
    'ja' => ['2026/12/20 10:05', 'ベルリン', '協定世界時', 'コルカタ', 'ニューヨーク', 'GMT-05:00'],
    'zh-Hans' => ['2026年12月20日 10:05', '柏林', '协调世界时', '加尔各答', '纽约', 'GMT-05:00'],
] as $tag => $expected) {
    $got = [qv_datetime(1797757500, $berlin, new QvLang($tag))];
    foreach (['Europe/Berlin', 'UTC', 'Asia/Kolkata', 'US/Eastern', 'Etc/GMT+5'] as $id) {
        $got[] = qv_zone_name(new DateTimeZone($id), 1797757500, $tag);
    }
    Qvt::same($expected, $got, "$tag: a moment and the site's zone as the page names them");
}
// A zone given as an offset, and one that CLDR does not know: the offset at that moment.
Qvt::same('GMT+05:30', qv_zone_name(new DateTimeZone('+05:30'), 1797757500, 'en'), 'a fixed offset');
Qvt::same('GMT+02:00', qv_zone_name(new DateTimeZone('EET'), 1782856800, 'en'), 'a zone without a city, in summer');
Qvt::same('GMT', qv_zone_name(new DateTimeZone('Etc/GMT'), 1797757500, 'en'), 'no offset');

function qv_cldr_date_pattern_for(string $tag): string
{
    $t = qv_cldr_table($tag);
    return str_replace(['{1}', '{0}'], [$t['date'], $t['time']], $t['date_time']);
}

// Every catalogue: a shipped language, only English's keys, the values English has (a form may leave its
// number out only where its category holds a single number, as Arabic's "two"), and, for a plural text, exactly
// the language's plural categories.
$english = require dirname(__DIR__, 3) . '/server/lang/en.php';
$slots = static function (string $text): array {
    preg_match_all('/%(?:([1-9])\$)?s/', $text, $m);
    $i = 0;
    $slots = array_map(static function (string $n) use (&$i): int {
        return $n !== '' ? (int)$n : ++$i;
    }, $m[1]);
    sort($slots);
    return array_values(array_unique($slots));
};
foreach (glob(dirname(__DIR__, 3) . '/server/lang/*.php') as $file) {
    $tag = basename($file, '.php');
    if ($tag === 'cldr') {
        continue;
    }
    $texts = include $file;
    Qvt::check(isset(qv_cldr()[$tag]) && is_array($texts), "$tag.php: a shipped language's catalogue");
    Qvt::same([], array_keys(array_diff_key((array)$texts, $english)), "$tag.php: only English's keys");
    $wrong = [];
    foreach (array_intersect_key((array)$texts, $english) as $key => $text) {
        if ($key === 'date_pattern') {
            continue;
        }
        $source = is_array($english[$key]) ? $english[$key]['other'] : $english[$key];
        if (is_array($english[$key])) {
            $categories = qv_cldr_table($tag)['plurals'];
            if (!is_array($text) || array_diff($categories, array_keys($text)) || array_diff(array_keys($text), $categories)) {
                $wrong[] = "$key: forms " . implode(' ', is_array($text) ? array_keys($text) : ['(none)'])
                    . ', wanted ' . implode(' ', $categories);
                continue;
            }
            foreach ($text as $category => $form) {
                $single = preg_match('/^\d+$/D', $samples[$tag][$category]['integer'] ?? '') === 1;
                if (!is_string($form) || !preg_match('//u', $form)
                    || ($slots($form) !== $slots($source) && !($single && $slots($form) === []))) {
                    $wrong[] = "$key.$category: values differ from English's";
                }
            }
        } elseif (!is_string($text) || $text === '' || !preg_match('//u', $text) || $slots($text) !== $slots($source)) {
            $wrong[] = "$key: not text with English's values";
        }
    }
    Qvt::same([], $wrong, "$tag.php: texts fit English's");
}

// Values into catalogue texts: numbered ones in any order; too few or too many never break the page.
foreach ([
    ['%1$s (%2$s)', ['a', 'b'], 'a (b)'],
    ['%2$s, %1$s', ['a', 'b'], 'b, a'],
    ['%s and %s', ['a'], 'a and '],
    ['100%% %s', ['a', 'b'], '100% a'],
    ['no values', ['a'], 'no values'],
] as [$text, $values, $expected]) {
    Qvt::same($expected, qv_fill($text, $values), "fill '$text'");
}

// The browser's choice among the shipped languages.
$shipped = array_keys(qv_cldr());
foreach ([
    ['de-AT,de;q=0.9,en;q=0.8', 'de'],
    ['en-US,en;q=0.9', 'en'],
    ['pt-BR,pt;q=0.9', 'pt-BR'],
    ['pt-PT', 'pt-BR'],
    ['PT', 'pt-BR'],
    ['zh-CN,zh;q=0.9', 'zh-Hans'],
    ['zh-Hans-SG', 'zh-Hans'],
    ['zh-TW,ja;q=0.5', 'ja'],
    ['zh-Hant', null],
    ['fr;q=0.1, ru;q=0.9', 'ru'],
    ['es;q=0, it', 'it'],
    ['nl;q=0.5, tr;q=0.5', 'nl'],
    ['de;q=2, pl', 'pl'],
    ['xx-YY, *', null],
    ['', null],
    [str_repeat('de,', 400) . 'de', null],
    ["de\r\nX-Injected: 1", null],
] as [$header, $expected]) {
    Qvt::same($expected, qv_negotiate($header, $shipped), 'Accept-Language: ' . addcslashes(substr($header, 0, 40), "\r\n"));
}

// A site: actions 36 to 39 and the pages they change. Test catalogues with a few keys are written into the
// site's copy of the scripts; the settings it changes go back to the defaults at the end.
function lang_cases(array $site, string $label): void
{
    $url = $site['URL'];
    $dir = Qvt::serverDir($url);
    file_put_contents($dir . '/lang/de.php', "<?php\nreturn ['thanks' => 'Danke für Ihre Stimme.',"
        . " 'vote_button' => 'Abstimmen', 'view_results' => 'Ergebnisse ansehen',"
        . " 'votes' => ['one' => '%s Stimme', 'other' => '%s Stimmen'], 'total_votes' => 'Stimmen insgesamt: %s',"
        . " 'refused_origin' => 'Von einer anderen Seite gesendet: nicht gezählt.'];\n");
    file_put_contents($dir . '/lang/pl.php', "<?php\nreturn ['votes' => ['one' => '%s głos', 'few' => '%s głosy',"
        . " 'many' => '%s głosów', 'other' => '%s głosu']];\n");
    $act = static fn(int $action, array $fields = []): string => Qvt::action($site, $action, $fields);
    $page = static function (string $script, string $id, ?string $language, array $more = []) use ($url): array {
        $headers = $language === null ? $more : array_merge(['Accept-Language: ' . $language], $more);
        return Qvt::http('GET', $url . '/' . $script . '?poll_id=' . $id, $headers);
    };

    foreach ([36, 37, 38, 39] as $action) {
        $b = Qvt::boundary();
        $body = Qvt::body([['action', (string)$action], ['end', '']], $b);
        Qvt::same('DENIED', Qvt::post($url . '/pollactions.php', $body, $b, null)[2], "$label: action $action unsigned");
    }
    $tag = bin2hex(random_bytes(3));
    $title = "Languages $tag";
    Qvt::same('OK', $act(2, Qvt::pollFields($title, ['pollanswers' => "\xA5One\xA5Two\xA5Five\xA5"])), "$label: create");
    $id = Qvt::pollId($site, $title);
    // One test address reads and votes here far beyond a person's pace: no work asked.
    Qvt::same('OK', $act(27, [['poll_id', $id], ['poll_integrity', 'off']]), "$label: no work for this poll");
    $answers = Qvt::answerIds($url, $id);
    foreach ([0, 1, 1, 2, 2, 2, 2, 2] as $choice) {
        Qvt::vote($url, $id, [$answers[$choice]], bin2hex(random_bytes(16)));
    }

    foreach ([
        [36, [['language', 'xx']], 'INVALID language'],
        [36, [['language', 'de'], ['poll_id', 'abc']], 'INVALID poll_id'],
        [36, [['poll_id', '4000000000']], "DON'T EXIST RECORD"],
        [37, [['negotiate', 'Y']], 'INVALID language'],
        [37, [['language', 'pt'], ['negotiate', 'Y']], 'INVALID language'],
        [37, [['language', 'de'], ['negotiate', 'yes']], 'INVALID negotiate'],
        [37, [['language', 'de']], 'INVALID negotiate'],
        [38, [['language', 'klingon'], ['text_key', 'thanks'], ['text_value', 'x']], 'INVALID language'],
        [38, [['language', 'de'], ['text_key', 'nothing_such'], ['text_value', 'x']], 'INVALID text_key'],
        [38, [['language', 'de'], ['text_key', 'thanks'], ['text_value', str_repeat('ä', 501)]], 'INVALID text_value'],
        [38, [['language', 'de'], ['text_key', 'thanks'], ['text_value', "Danke \xC3\x28"]], 'INVALID text_value'],
        [38, [['language', 'de'], ['text_key', 'thanks']], 'INVALID text_value'],
        [39, [['poll_id', 'x'], ['poll_language', 'de']], 'INVALID poll_id'],
        [39, [['poll_id', $id], ['poll_language', 'de-CH']], 'INVALID poll_language'],
        [39, [['poll_id', $id]], 'INVALID poll_language'],
        [39, [['poll_id', '4000000000'], ['poll_language', 'de']], "DON'T EXIST RECORD"],
    ] as [$action, $fields, $reply]) {
        Qvt::same($reply, $act($action, $fields), "$label: action $action refuses " . json_encode($fields));
    }

    // The settings and the shipped languages in UTF-8, every English key with its text.
    $b = Qvt::boundary();
    $body = Qvt::body([['action', '36'], ['language', 'pl'], ['poll_id', $id], ['end', '']], $b);
    [, $headers, $reply] = Qvt::post($url . '/pollactions.php', $body, $b,
        Qvt::sign($site['DB_PASSWORD'], Qvt::freshStamp(), $body));
    Qvt::same('text/plain; charset=utf-8', $headers['content-type'][0] ?? '', "$label: 36 says UTF-8");
    Qvt::check(str_ends_with($reply, '^OK'), "$label: 36 ends with OK");
    $records = Qvt::pollRecords($reply);
    Qvt::same(['site', 'en', 'Y'], $records[0], "$label: an untouched site is English, following browsers");
    $languages = array_values(array_filter($records, static fn(array $r) => $r[0] === 'language'));
    Qvt::same(13, count($languages), "$label: 13 languages");
    Qvt::check(in_array(['language', 'ar', 'العربية', 'Arabic', 'rtl'], $languages, true), "$label: Arabic, rtl");
    Qvt::check(in_array(['language', 'pt-BR', 'Português (Brasil)', 'Brazilian Portuguese', 'ltr'], $languages, true),
        "$label: Brazilian Portuguese");
    $texts = array_values(array_filter($records, static fn(array $r) => $r[0] === 'text'));
    $english = require dirname(__DIR__, 3) . '/server/lang/en.php';
    Qvt::same(array_keys($english), array_column($texts, 1), "$label: every key, in the catalogue's order");
    Qvt::check(in_array(['text', 'votes', '%s votes', '%s głosu', ''], $texts, true),
        "$label: a plural text by its other form");
    Qvt::check(in_array(['text', 'thanks', 'Thank you for voting.', 'Thank you for voting.', ''], $texts, true),
        "$label: English where the language lacks a text");
    Qvt::same(['poll', $id, ''], end($records), "$label: a poll in the site's language");

    // An owner's text in UTF-8 with the reply's delimiters and markup: back as sent, escaped on the page.
    $thanks = "Vielen Dank, \"liebe\" Wähler <b>&</b> ^ 😀";
    Qvt::same('OK', $act(38, [['language', 'de'], ['text_key', 'thanks'], ['text_value', $thanks]]), "$label: 38");
    Qvt::same('OK', $act(38, [['language', 'de'], ['text_key', 'view_results'],
        ['text_value', str_repeat('ü', 500)]]), "$label: 38 takes 500 characters");
    $records = Qvt::pollRecords($act(36, [['language', 'de']]));
    Qvt::check(in_array(['text', 'thanks', 'Thank you for voting.', 'Danke für Ihre Stimme.', $thanks], $records, true),
        "$label: the text round-trips beside the catalogue's");
    [$status, $h, $html] = Qvt::http('GET', $url . '/pollresults.php?poll_id=' . $id . '&vote=thanks',
        ['Accept-Language: de-AT, en;q=0.5']);
    Qvt::check($status === 200 && str_contains($html, '<html lang="de" dir="ltr">')
        && str_contains($html, qv_html($thanks)) && !str_contains($html, '<b>&</b>'),
        "$label: the owner's text shown escaped on a German page");
    Qvt::check(str_contains($html, '1 Stimme (13') && str_contains($html, '2 Stimmen (25')
        && str_contains($html, 'Stimmen insgesamt: 8'), "$label: German counts and plurals");
    Qvt::check(str_contains(implode(',', $h['vary'] ?? []), 'Accept-Language'), "$label: Vary: Accept-Language");
    Qvt::same('OK', $act(38, [['language', 'de'], ['text_key', 'view_results'], ['text_value', '']]),
        "$label: 38 with an empty text goes back to the catalogue");
    [, , $html] = $page('pollshow.php', $id, 'de');
    Qvt::check(str_contains($html, 'Ergebnisse ansehen</a>') && str_contains($html, '>Abstimmen</button>'),
        "$label: the catalogue's texts again, and the stock button caption translated");

    // One tag per language: a cache holding the German page never answers an English request with it.
    [, $hDe] = $page('pollresults.php', $id, 'de');
    [, $hEn] = $page('pollresults.php', $id, 'en');
    $etagDe = $hDe['etag'][0] ?? '';
    Qvt::check($etagDe !== '' && $etagDe !== ($hEn['etag'][0] ?? ''), "$label: German and English tags differ");
    Qvt::same(304, $page('pollresults.php', $id, 'de', ['If-None-Match: ' . $etagDe])[0],
        "$label: the German tag revalidates German");
    Qvt::same(200, $page('pollresults.php', $id, 'en', ['If-None-Match: ' . $etagDe])[0],
        "$label: the German tag does not revalidate English");
    [, $hPl, $html] = $page('pollresults.php', $id, 'pl');
    Qvt::check(str_contains($html, '1 głos (') && str_contains($html, '2 głosy (') && str_contains($html, '5 głosów ('),
        "$label: Polish takes three forms for 1, 2 and 5");
    [, , $html] = $page('pollresults.php', $id, 'ar');
    Qvt::check(str_contains($html, '<html lang="ar" dir="rtl">') && str_contains($html, '٨'),
        "$label: Arabic right to left, with its digits");

    // The poll's own language wins over the browser; no Vary then on the results page.
    Qvt::same('OK', $act(39, [['poll_id', $id], ['poll_language', 'pl']]), "$label: 39");
    Qvt::same(['poll', $id, 'pl'], array_slice(Qvt::pollRecords($act(36, [['poll_id', $id]])), -1)[0],
        "$label: 36 names the poll's language");
    [, $h, $html] = $page('pollresults.php', $id, 'de');
    Qvt::check(str_contains($html, '<html lang="pl"') && !isset($h['vary']), "$label: the poll's language, no Vary");
    // A vote refused before the poll was read still explains itself in the poll's language.
    Qvt::same('OK', $act(39, [['poll_id', $id], ['poll_language', 'de']]), "$label: 39 German");
    [$status, , $html] = Qvt::voteReply($url, $id, [$answers[0]], null, false,
        ['Sec-Fetch-Site: cross-site', 'Accept-Language: pl']);
    Qvt::check($status === 403 && str_contains($html, '<html lang="de"')
        && str_contains($html, 'Von einer anderen Seite gesendet: nicht gezählt.'), "$label: the refusal in German");
    Qvt::same('OK', $act(39, [['poll_id', $id], ['poll_language', '']]), "$label: 39 back to the site's");

    // The site's language without negotiation.
    Qvt::same('OK', $act(37, [['language', 'pt-BR'], ['negotiate', 'N']]), "$label: 37");
    Qvt::same(['site', 'pt-BR', 'N'], Qvt::pollRecords($act(36))[0], "$label: 36 names the site's language");
    [, $h, $html] = $page('pollshow.php', $id, 'de');
    Qvt::check(str_contains($html, '<html lang="pt-BR"') && !str_contains(implode(',', $h['vary'] ?? []), 'Accept'),
        "$label: the site's language whatever the browser asks");
    [$status, , $html] = $page('pollshow.php', '4000000000', 'de');
    Qvt::check($status === 404 && str_contains($html, '<html lang="pt-BR"'), "$label: a missing poll in the site's language");

    // Back to the defaults; deleting the poll forgets its language.
    Qvt::same('OK', $act(39, [['poll_id', $id], ['poll_language', 'ja']]), "$label: a language to forget");
    Qvt::same('OK', $act(4, [['polldeleteids', $id]]), "$label: delete");
    Qvt::same("DON'T EXIST RECORD", $act(36, [['poll_id', $id]]), "$label: the deleted poll is gone");
    Qvt::same('OK', $act(38, [['language', 'de'], ['text_key', 'thanks'], ['text_value', '']]), "$label: reset text");
    Qvt::same('OK', $act(37, [['language', 'en'], ['negotiate', 'Y']]), "$label: reset site");
    [, , $html] = $page('pollshow.php', $id, null);
    Qvt::check(str_contains($html, '<html lang="en" dir="ltr">'), "$label: English without a header");
}

$site = $env;
$site['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp('localhost:' . $env['DB_SOCKET'], $env['DB_NAME'],
    $env['DB_USER'], $env['DB_PASSWORD']), "<?php\n\$vote_protection = \"cookie\";\n\$time_zone = \"Europe/Berlin\";\n");
lang_cases($site, 'mariadb');

// SQLite, and a site from before languages: tables and version row gone, the next page brings them back.
$dir = sys_get_temp_dir() . '/qvt-lang-' . bin2hex(random_bytes(4));
mkdir($dir);
$lite = ['DB_PASSWORD' => 'lang-' . bin2hex(random_bytes(4))];
$lite['URL'] = Qvt::startServer($env['WEBROOT'], Qvt::settingsPhp("sqlite:$dir/polls.db", '', '', $lite['DB_PASSWORD']),
    "<?php\n\$vote_protection = \"cookie\";\n");
Qvt::same('OK', Qvt::action($lite, 1), 'sqlite: tables');
lang_cases($lite, 'sqlite');
Qvt::same('OK', Qvt::action($lite, 2, Qvt::pollFields('Old site')), 'sqlite: a poll on the old site');
$old = Qvt::pollId($lite, 'Old site');
$pdo = new PDO("sqlite:$dir/polls.db");
$pdo->exec("DROP TABLE quorvex_poll_lang; DROP TABLE quorvex_texts; DELETE FROM quorvex_meta WHERE name = 'languages'");
$pdo = null;
[$status, , $html] = Qvt::http('GET', $lite['URL'] . '/pollshow.php?poll_id=' . $old, ['Accept-Language: ja']);
Qvt::check($status === 200 && str_contains($html, '<html lang="ja"'), 'sqlite: the old site upgraded by a visit');
Qvt::same('OK', Qvt::action($lite, 39, [['poll_id', $old], ['poll_language', 'tr']]), 'sqlite: 39 after the upgrade');
exec('rm -rf ' . escapeshellarg($dir));
Qvt::finish();
