<?php
// Every visitor language against the English source: the same keys, the same placeholders in every text and
// plural form (a form may leave the number out where CLDR's samples of its category are all one number), a form
// for each plural category that CLDR's own rules give the language (and no other), valid UTF-8, and texts that the
// scripts' formatting takes without an error. Needs no server.
require __DIR__ . '/lib.php';

const QV_ENTRY = true;
const QVT_OPTIONAL_KEYS = ['date_pattern'];
// Texts new in English that a language may lack until it is translated: its pages read them in English.
const QVT_AWAITING_TRANSLATION = [];
$langDir = dirname(__DIR__, 3) . '/server/lang';
$plurals = $argv[1] ?? '/usr/share/unicode/cldr/common/supplemental/plurals.xml';

// Plural categories by CLDR locale, read from CLDR's own file rather than from what the scripts generated, and
// those whose samples are all one number (Arabic "two": 2, 2.0, 2.00): a form for such a category may leave the
// number out, as Arabic writes "صوتان" (two votes) without a 2.
$categories = [];
$oneNumber = [];
preg_match_all('~<pluralRules locales="([^"]+)">(.*?)</pluralRules>~s', (string)file_get_contents($plurals), $blocks,
    PREG_SET_ORDER);
foreach ($blocks as [, $locales, $rules]) {
    preg_match_all('~<pluralRule count="([a-z]+)">([^<]*)</pluralRule>~', $rules, $counts, PREG_SET_ORDER);
    $single = [];
    foreach ($counts as [, $count, $rule]) {
        preg_match_all('/@(?:integer|decimal)([^@]*)/', $rule, $sampled);
        $values = array_map('trim', explode(',', implode(',', $sampled[1])));
        $ranged = (bool)array_filter($values, static fn(string $v) => str_contains($v, '~') || str_contains($v, '…'));
        if (!$ranged && count(array_unique(array_map('floatval', $values))) === 1) {
            $single[] = $count;
        }
    }
    foreach (explode(' ', $locales) as $locale) {
        $categories[$locale] = array_column($counts, 1);
        $oneNumber[$locale] = $single;
    }
}
Qvt::check(count($categories) > 100, "plural rules read from $plurals");

// The CLDR locale whose rules a language tag follows: pt-BR is pt, zh-Hans is zh.
function qvt_plural_locale(string $tag, array $categories): string
{
    $locale = str_replace('-', '_', $tag);
    while (!isset($categories[$locale]) && str_contains($locale, '_')) {
        $locale = substr($locale, 0, strrpos($locale, '_'));
    }
    return $locale;
}

// Placeholders of a text in a comparable form; a lone "%" that is none of them shows as itself.
function qvt_placeholders(string $text): array
{
    preg_match_all('/%(?:%|\d+\$s|s|)/', $text, $m);
    $found = array_values(array_filter($m[0], static fn(string $p) => $p !== '%%'));
    sort($found);
    return $found;
}

$english = require $langDir . '/en.php';
Qvt::check(is_array($english) && count($english) > 20, 'the English catalogue');
$languages = array_map(static fn(string $f) => basename($f, '.php'), glob($langDir . '/*.php'));
$languages = array_values(array_diff($languages, ['cldr']));
foreach (['en', 'de', 'fr', 'es', 'it', 'pt-BR', 'nl', 'pl', 'ru', 'ar', 'ja', 'zh-Hans', 'tr'] as $tag) {
    Qvt::check(in_array($tag, $languages, true), "$tag is shipped");
}

foreach ($languages as $tag) {
    $texts = require "$langDir/$tag.php";
    Qvt::check(is_array($texts), "$tag: a catalogue");
    if (!is_array($texts)) {
        continue;
    }
    // How a language writes dates is no text: without one of its own it takes CLDR's.
    Qvt::same([], array_values(array_diff(array_keys($english), array_keys($texts), QVT_OPTIONAL_KEYS,
        QVT_AWAITING_TRANSLATION)),
        "$tag: keys missing");
    Qvt::same([], array_values(array_diff(array_keys($texts), array_keys($english))), "$tag: keys English lacks");
    $locale = qvt_plural_locale($tag, $categories);
    $expectedCategories = $categories[$locale] ?? null;
    Qvt::check($expectedCategories !== null, "$tag: CLDR has plural rules for $locale");
    foreach ($english as $key => $source) {
        $text = $texts[$key] ?? null;
        if ($text === null) {
            continue;
        }
        $where = "$tag $key";
        // A plural text is an array of forms; each carries the placeholders of the English "other" form.
        $sourceForm = is_array($source) ? $source['other'] : $source;
        $forms = is_array($source) ? $text : [$text];
        Qvt::same(is_array($source), is_array($text), "$where: plural as in English");
        if (!is_array($forms)) {
            continue;
        }
        if (is_array($source)) {
            $have = array_keys($forms);
            sort($have);
            $want = $expectedCategories ?? [];
            sort($want);
            Qvt::same($want, $have, "$where: plural categories of $locale");
        }
        $args = array_map(static fn(int $i) => "\x01$i\x01", range(1, 9));
        foreach ($forms as $category => $form) {
            Qvt::check(is_string($form) && $form !== '', "$where/$category: a text");
            if (!is_string($form)) {
                continue;
            }
            Qvt::check(preg_match('//u', $form) === 1, "$where/$category: valid UTF-8");
            Qvt::same(trim($form), $form, "$where/$category: no space at either end");
            $bare = is_array($source) && in_array($category, $oneNumber[$locale] ?? [], true)
                && qvt_placeholders($form) === [];
            if ($bare) {
                continue;
            }
            Qvt::same(qvt_placeholders($sourceForm), qvt_placeholders($form), "$where/$category: placeholders");
            // Each value the English text shows, the translation shows too.
            try {
                $out = vsprintf($form, $args);
                $shown = vsprintf($sourceForm, $args);
                preg_match_all("/\x01\\d\x01/", $shown, $needed);
                foreach ($needed[0] as $value) {
                    Qvt::check(str_contains($out, $value), "$where/$category: shows value " . trim($value, "\x01"));
                }
            } catch (ValueError | ArgumentCountError $e) {
                Qvt::check(false, "$where/$category: " . $e->getMessage());
            }
        }
    }
}
Qvt::finish();
