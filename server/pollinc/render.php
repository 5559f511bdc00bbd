<?php
// Visitor pages: the poll box drawn with its theme. Styles, and the work solver where a form needs it, carry a
// per-page nonce.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/themes.php';
require_once QV_LIB_DIR . '/counts.php';
require_once QV_LIB_DIR . '/lang.php';
require_once QV_LIB_DIR . '/housekeeping.php';

// The poll with its theme and answers (with their counts when $counts), or null. One query reads the poll,
// its theme, what the voter key needs of the site's meta rows (key 'voter_meta', for qv_voter_secret), the
// site's and the poll's language, its schedule (key 'schedule', as qv_schedule() gives it), the housekeeping's due
// time (key 'housekeeping') and, without counts, its answers. $rates: qv_rate_columns() to read the
// poll's pace along (key 'rates'). $page is then in the poll's language (the site's without a poll) and knows the
// site's framing policy where it can (qv_framing_seen); key 'language' holds the poll's own (null when it has none).
function qv_load_poll(QvDb $db, QvPage $page, int $pollId, bool $counts = true, ?array $rates = null): ?array
{
    $columns = '';
    foreach (QV_THEME_FIELDS as [$column]) {
        $columns .= ', t.' . $column . ' AS t_' . $column;
    }
    // The results page shows what was just written, even through another node of a cluster.
    $select = $counts ? $db->causal('SELECT') : 'SELECT';
    $rows = $db->rows($select . ' p.*, t.theme_id AS t_theme_id' . $columns
        . ", (SELECT value FROM quorvex_meta WHERE name = 'salt') AS qv_salt"
        . ", (SELECT value FROM quorvex_meta WHERE name = 'voter_key_check') AS qv_key_check"
        . ", (SELECT value FROM quorvex_meta WHERE name = 'language') AS qv_site_lang" . qv_housekeeping_column()
        . ', (SELECT language FROM quorvex_poll_lang l WHERE l.poll_id = p.poll_id) AS qv_poll_lang' . ($rates[0] ?? '')
        . ', (SELECT 1 FROM quorvex_codes c WHERE c.poll_id = p.poll_id LIMIT 1) AS qv_codes' . qv_framing_columns()
        . ', s.opens_at AS qv_opens_at, s.closes_at AS qv_closes_at, s.results AS qv_results'
        . ($counts ? '' : ', a.answer_id AS qv_answer_id, a.text AS qv_answer_text')
        . ' FROM quorvex_polls p LEFT JOIN quorvex_themes t ON t.theme_id = p.theme_id'
        . ' LEFT JOIN quorvex_schedules s ON s.poll_id = p.poll_id'
        . ($counts ? '' : ' LEFT JOIN quorvex_answers a ON a.poll_id = p.poll_id')
        . ' WHERE p.poll_id = ?' . ($counts ? '' : ' ORDER BY a.position'), array_merge($rates[1] ?? [], [$pollId]));
    if (!$rows) {
        $page->lang = qv_lang_for_page($db, qv_lang_site_read($db));
        return null;
    }
    $page->lang = qv_lang_for_page($db, qv_lang_site($rows[0]['qv_site_lang']), $rows[0]['qv_poll_lang']);
    qv_framing_seen($page, $rows[0]['qv_framing'], (int)$rows[0]['qv_framing_origins']);
    $poll = [];
    $theme = [];
    foreach ($rows[0] as $key => $value) {
        if (str_starts_with($key, 't_')) {
            $theme[substr($key, 2)] = $value;
        } elseif (!str_starts_with($key, 'qv_')) {
            $poll[$key] = $value;
        }
    }
    $poll['language'] = $rows[0]['qv_poll_lang'];
    $poll['codes'] = $rows[0]['qv_codes'] !== null; // a closed poll: votes only with a voting code
    $poll['theme'] = qv_theme_for_page($theme['theme_id'] === null ? null : $theme);
    $poll['voter_meta'] = ['salt' => $rows[0]['qv_salt'], 'check' => $rows[0]['qv_key_check']];
    $poll['housekeeping'] = $rows[0]['qv_housekeeping'];
    // The schedule comes with the poll: one query less for every poll page.
    $poll['schedule'] = qv_schedule_of(['opens_at' => $rows[0]['qv_opens_at'], 'closes_at' => $rows[0]['qv_closes_at'],
        'results' => $rows[0]['qv_results']]);
    if ($rates !== null) {
        $poll['rates'] = array_intersect_key($rows[0], ['qv_rate_mode' => 1, 'qv_rate_block' => 1, 'qv_rate_poll' => 1]);
    }
    if ($counts) {
        return qv_poll_add_counts($db, $poll);
    }
    $poll['answers'] = [];
    foreach ($rows as $r) {
        if ($r['qv_answer_id'] !== null) {
            $poll['answers'][] = ['answer_id' => $r['qv_answer_id'], 'text' => $r['qv_answer_text']];
        }
    }
    return $poll;
}

// A poll loaded without counts, with its answers' counts and the voters total.
function qv_poll_add_counts(QvDb $db, array $poll): array
{
    $poll['answers'] = qv_poll_answers($db, (int)$poll['poll_id']);
    $poll['voters'] = (int)$poll['voters'] + array_sum(array_column($poll['answers'], 'voters'));
    return $poll;
}

// What the entry script knows of the page it answers with, handed to the renderer: whether caches may keep it
// (revalidating by tag), its language, the polloptions.php origins that may frame it, and the connection that
// reads the site's own framing policy (none before the database is open: polloptions.php alone decides).
final class QvPage
{
    public QvLang $lang;
    public array $frameOrigins = [];
    public ?QvDb $db = null;
    public ?string $frameDirective = null; // read once, by qv_framing_page_directive()

    public function __construct(public readonly bool $revalidate = false)
    {
        $this->lang = new QvLang();
    }
}

// Every page carries pollheight.js (a framed poll tells its parent its height); $script: one more script file of
// this folder for the page (the work solver). Both are allowed by the page's nonce alone.
function qv_send_page(QvPage $page, int $status, string $title, string $css, string $body, string $script = ''): void
{
    // Pages that caches may keep (results) revalidate: same content, same tag, and a 304 without a body.
    // A page in the language the visitor's browser asked for is one of several under the same address.
    if ($page->lang->negotiated) {
        header('Vary: Accept-Language', false);
    }
    if ($page->revalidate && $status === 200) {
        // A 304 carries no policy: a page whose framing changed gets a new tag.
        $tag = '"' . substr(hash('sha256', $page->lang->tag . "\0" . $title . "\0" . $css . "\0" . $body . "\0"
            . qv_framing_page_directive($page)), 0, 32) . '"';
        header('ETag: ' . $tag);
        $match = (string)($_SERVER['HTTP_IF_NONE_MATCH'] ?? '');
        if ($match !== '' && in_array($tag, array_map('trim', explode(',', $match)), true)) {
            http_response_code(304);
            return;
        }
    }
    $nonce = base64_encode(random_bytes(16));
    http_response_code($status);
    header('Content-Type: text/html; charset=utf-8');
    header('X-Content-Type-Options: nosniff');
    header('Referrer-Policy: same-origin');
    // Who may frame the poll: the site's policy and list, and the origins of polloptions.php.
    $frames = qv_framing_page_directive($page);
    header("Content-Security-Policy: default-src 'none'; style-src 'nonce-" . $nonce . "'; script-src 'nonce-" . $nonce
        . "'; img-src http: https:; form-action 'self'; base-uri 'none'" . ($frames === '' ? '' : '; ' . $frames));
    $lang = $page->lang->tag;
    echo "<!DOCTYPE html>\n<html lang=\"" . qv_html($lang) . '" dir="' . (qv_cldr()[$lang]['dir'] ?? 'ltr')
        . "\">\n<head>\n<meta charset=\"utf-8\">\n"
        . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        . '<title>' . qv_html($title) . "</title>\n"
        . '<style nonce="' . $nonce . '">' . $css . "</style>\n"
        . '<script nonce="' . $nonce . '" src="pollheight.js" defer></script>' . "\n"
        . ($script !== '' ? '<script nonce="' . $nonce . '" src="' . qv_html($script) . '" defer></script>' . "\n" : '')
        . "</head>\n<body>\n" . $body . "</body>\n</html>\n";
}

// A page for a poll that cannot be shown; the reason in plain words, never a trace.
function qv_send_notice(QvPage $page, int $status, string $message): void
{
    $css = 'body{margin:0;padding:12px;font:14px/1.4 Verdana,Arial,sans-serif;color:#333;background:#fff}'
        . 'p{margin:0}';
    qv_send_page($page, $status, qv_t($page->lang, 'page_title'), $css,
        '<p role="alert">' . qv_html($message) . "</p>\n");
}

// Attributes of an element holding one of the owner's texts: its direction from its own first strong
// character, and the poll's language where the poll has one (the page may be in another).
function qv_own_attrs(array $poll): string
{
    $lang = $poll['language'] ?? null;
    return ' dir="auto"' . ($lang !== null && $lang !== '' ? ' lang="' . qv_html($lang) . '"' : '');
}

function qv_font(string $name): string
{
    return qv_css_string($name) . ', Verdana, Arial, sans-serif';
}

function qv_poll_css(array $poll): string
{
    $t = $poll['theme'];
    $width = (int)$poll['width'];
    $width = (int)$poll['unit'] === 1 ? min(max($width, 1), 100) . '%' : min(max($width, 1), 1280) . 'px';
    return '*{box-sizing:border-box}'
        . 'html,body{margin:0;padding:0;background:transparent}'
        . 'body{font-family:' . qv_font($t['answer_font']) . ';font-size:' . $t['answer_size'] . 'pt;line-height:1.3}'
        . '.qv-poll{width:' . $width . ';max-width:100%;border:' . $t['border_width'] . 'px solid ' . $t['border_color']
        . ';background:' . $t['bg_color'] . ';color:' . $t['answer_fore'] . ';overflow-wrap:anywhere}'
        . '.qv-bar{padding:4px 6px;text-align:center}'
        . '.qv-bar a{color:inherit}'
        . '.qv-bar img{display:block;max-width:100%;height:auto;margin:0 auto}'
        . '.qv-header{background:' . $t['header_bg'] . ';color:' . $t['header_fore'] . ';font-family:'
        . qv_font($t['header_font']) . ';font-size:' . $t['header_size'] . 'pt;font-weight:bold}'
        . '.qv-footer{background:' . $t['footer_bg'] . ';color:' . $t['footer_fore'] . ';font-family:'
        . qv_font($t['footer_font']) . ';font-size:' . $t['footer_size'] . 'pt}'
        . '.qv-main{padding:6px 8px}'
        . 'fieldset{border:0;margin:0;padding:0;min-width:0}'
        // A legend is as wide as its text unless told otherwise: one line of it would stand at the page's start
        // side, while a wrapped one fills the line and shows its own direction.
        . 'legend,.qv-question{display:block;width:100%;padding:0;margin:0 0 4px;font-weight:bold;color:'
        . $t['question_fore'] . ';font-family:' . qv_font($t['question_font']) . ';font-size:' . $t['question_size']
        . 'pt}'
        . '.qv-desc{margin:0 0 4px;font-size:smaller}'
        // The owner's texts take the direction of their own script, whatever the page's language (dir="auto"),
        // each line of a description that of its own paragraph.
        . '.qv-desc{unicode-bidi:plaintext}'
        . '.qv-answer,.qv-result,select,button{font-family:' . qv_font($t['answer_font']) . ';font-size:'
        . $t['answer_size'] . 'pt;color:' . $t['answer_fore'] . '}'
        . '.qv-answer{display:flex;align-items:flex-start;gap:4px;margin:2px 0}'
        . '.qv-answer input{flex:none;margin:2px 0 0}'
        . 'select{max-width:100%;color:#000}'
        . '.qv-actions{display:flex;flex-wrap:wrap;align-items:center;gap:4px 10px;margin-top:6px}'
        . 'button{padding:2px 10px;cursor:pointer;background:' . $t['header_bg'] . ';color:' . $t['header_fore']
        . ';border:1px solid ' . $t['border_color'] . ';border-radius:3px}'
        . '.qv-link{color:' . $t['answer_fore'] . ';font-size:smaller}'
        . ':focus-visible{outline:2px solid ' . $t['answer_fore'] . ';outline-offset:1px}'
        . '.qv-note{margin:0 0 4px;font-size:smaller;font-weight:bold}'
        . '.qv-code{display:flex;flex-wrap:wrap;align-items:center;gap:4px 8px;margin:6px 0 0}'
        . '.qv-code input{font-family:monospace;text-transform:uppercase;min-width:12em;max-width:100%}'
        . '.qv-results{list-style:none;margin:0;padding:0}'
        . '.qv-result{margin:0 0 4px}'
        . '.qv-line{display:flex;flex-wrap:wrap;gap:0 6px}'
        // The answer fills the line beside its count, so that it stands at its own start side.
        . '.qv-line .qv-text{flex:1 1 auto}'
        . '.qv-line .qv-count{margin-inline-start:auto}'
        . '.qv-total{display:flex;flex-wrap:wrap;justify-content:space-between;gap:0 6px;margin:4px 0 0}'
        . '.qv-meter{height:8px;background:rgba(128,128,128,.25);border-radius:2px;overflow:hidden}'
        . '.qv-meter span{display:block;height:100%;width:0;background:' . $t['results_color'] . '}'
        . '.qv-count{font-size:smaller}'
        . '.qv-current{margin-top:10px}'
        . '.qv-sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}';
}

// Header or footer bar: image, then text; the link, if any, around both. Shown only when asked and not empty.
// $own: the attributes of the owner's texts (qv_own_attrs).
function qv_bar_html(string $class, string $visible, string $text, string $url, string $img, string $label,
                     string $own): string
{
    $hasImg = qv_is_web_url($img);
    if ($visible !== 'Y' || ($text === '' && !$hasImg)) {
        return '';
    }
    $inner = '';
    if ($hasImg) {
        // Without a text, the image stands for the title: its alternative text is one of the owner's texts.
        $alt = $text === '' ? ' alt="' . qv_html($label) . '"' . $own : ' alt=""';
        $inner .= '<img src="' . qv_html($img) . '"' . $alt . '>';
    }
    if ($text !== '') {
        $inner .= '<span' . $own . '>' . qv_html($text) . '</span>';
    }
    if (qv_is_web_url($url)) {
        $inner = '<a href="' . qv_html($url) . '" target="_blank" rel="noopener noreferrer">' . $inner . '</a>';
    }
    $tag = $class === 'qv-header' ? 'header' : 'footer';
    return '<' . $tag . ' class="qv-bar ' . $class . '">' . $inner . '</' . $tag . ">\n";
}

function qv_poll_frame(array $poll, string $main): string
{
    return '<div class="qv-poll">' . "\n"
        . qv_bar_html('qv-header', $poll['header_visible'], $poll['header_text'], $poll['header_url'],
            $poll['header_img'], $poll['title'], qv_own_attrs($poll))
        . '<main class="qv-main">' . "\n" . $main . "</main>\n"
        . qv_bar_html('qv-footer', $poll['footer_visible'], $poll['footer_text'], $poll['footer_url'],
            $poll['footer_img'], $poll['title'], qv_own_attrs($poll))
        . "</div>\n";
}

// The voting form: radio buttons, a drop-down or check boxes, in a fieldset whose legend is the question.
// $results: "after" offers a link to the results, "always" shows them below the form (the poll then carries
// its counts), "never" neither. $formToken: the hidden field that a client sending no origin header returns.
function qv_render_form(QvPage $page, array $poll, string $error = '', int $status = 200, string $results = 'after',
                        string $formToken = ''): void
{
    $lang = $page->lang;
    $id = (int)$poll['poll_id'];
    $question = $poll['question'] !== '' ? $poll['question'] : $poll['title'];
    $work = $poll['work'] ?? null;
    $html = '<form method="post" action="pollshow.php?poll_id=' . $id . '"'
        . ($work !== null ? ' data-qv-level="' . (int)$work['level'] . '" data-qv-again="'
            . qv_html(qv_t($lang, 'work_again')) . '"' : '') . '>' . "\n";
    if ($formToken !== '') {
        $html .= '<input type="hidden" name="' . QV_FORM_FIELD . '" value="' . qv_html($formToken) . '">' . "\n";
    }
    $own = qv_own_attrs($poll);
    $html .= "<fieldset>\n" . '<legend id="qv-question"' . $own . '>' . qv_html($question) . "</legend>\n";
    if ($poll['description'] !== '') {
        $html .= '<p class="qv-desc"' . $own . '>' . qv_html_lines($poll['description']) . "</p>\n";
    }
    if ($error !== '') {
        // The page's script puts its own sentence in place of the one for visitors without JavaScript.
        $html .= '<p class="qv-note" role="alert"' . ($error === qv_t($lang, 'work_needed') ? ' data-qv-nojs' : '')
            . '>'
            . qv_html($error) . "</p>\n";
    }
    $type = (int)$poll['poll_type'];
    if (!$poll['answers']) {
        $html .= '<p class="qv-note">' . qv_html(qv_t($lang, 'no_answers')) . "</p>\n";
    } elseif ($type === 1) {
        $html .= '<label class="qv-sr" for="qv-answer"' . $own . '>' . qv_html($question) . "</label>\n"
            . '<select id="qv-answer" name="answer" required>' . "\n"
            . '<option value="">' . qv_html(qv_t($lang, 'choose_answer')) . "</option>\n";
        foreach ($poll['answers'] as $a) {
            $html .= '<option value="' . (int)$a['answer_id'] . '"' . $own . '>' . qv_html($a['text']) . "</option>\n";
        }
        $html .= "</select>\n";
    } else {
        $inputType = $type === 2 ? 'checkbox' : 'radio';
        $name = $type === 2 ? 'answer[]' : 'answer';
        // The whole row takes the answer's direction: the control stands at the start of its text.
        foreach ($poll['answers'] as $a) {
            $aid = (int)$a['answer_id'];
            $html .= '<div class="qv-answer"' . $own . '><input type="' . $inputType . '" name="' . $name
                . '" id="qv-a' . $aid . '" value="' . $aid . '"' . ($type === 0 ? ' required' : '')
                . '><label for="qv-a' . $aid . '">' . qv_html($a['text']) . "</label></div>\n";
        }
    }
    $html .= "</fieldset>\n";
    // A closed poll: the visitor's voting code, filled in from a personal link.
    if (!empty($poll['codes'])) {
        $html .= '<p class="qv-code"><label for="qv-code">' . qv_html(qv_t($lang, 'code_label')) . '</label>'
            . '<input type="text" id="qv-code" name="code" value="' . qv_html($poll['code'] ?? '') . '" required'
            . ' maxlength="40" autocomplete="off" autocapitalize="characters" spellcheck="false"></p>' . "\n";
    }
    $html .= ($work !== null ? qv_work_html($lang, $work) : '') . '<div class="qv-actions">';
    if ($poll['answers']) {
        $html .= '<button type="submit">' . qv_html(qv_button_text($lang, $poll['theme']['button_text'])) . '</button>';
    }
    if ($results === 'after') {
        $html .= '<a class="qv-link" href="pollresults.php?poll_id=' . $id . '">'
            . qv_html(qv_t($lang, 'view_results')) . '</a>';
    }
    $html .= "</div>\n</form>\n";
    $css = qv_poll_css($poll);
    if ($results === 'always') {
        $html .= '<h2 class="qv-note qv-current">' . qv_html(qv_t($lang, 'current_results')) . "</h2>\n"
            . qv_results_html($lang, $poll, $css) . "</p>\n";
    }
    qv_send_page($page, $status, $poll['title'], $css, qv_poll_frame($poll, $html),
        ($work['level'] ?? 0) > 0 ? 'pollwork.js' : '');
}

// The results as text: each answer with its count and share, a bar beside it for the eye only.
function qv_results_html(QvLang $lang, array $poll, string &$css): string
{
    $votes = array_map(static fn(array $a) => (int)$a['votes'], $poll['answers']);
    $total = (int)$poll['poll_type'] === 2 ? (int)$poll['voters'] : array_sum($votes);
    $own = qv_own_attrs($poll);
    $html = '<ul class="qv-results">' . "\n";
    foreach ($poll['answers'] as $i => $a) {
        $count = $votes[$i];
        $share = $total > 0 ? min(100, (int)round($count * 100 / $total)) : 0;
        $css .= '#qv-m' . $i . '{width:' . $share . '%}';
        $html .= '<li class="qv-result" data-answer-id="' . (int)$a['answer_id'] . '" data-votes="' . $count . '">'
            . '<div class="qv-line"><span class="qv-text"' . $own . '>' . qv_html($a['text'])
            . '</span><span class="qv-count">'
            . qv_html(qv_t($lang, 'votes_share', qv_tn($lang, 'votes', $count), qv_percent($share, $lang->tag)))
            . '</span></div>'
            . '<div class="qv-meter" role="presentation" aria-hidden="true"><span id="qv-m' . $i . '"></span></div>'
            . "</li>\n";
    }
    $html .= "</ul>\n";
    return $html . '<p class="qv-total qv-count" data-total="' . $total . '"><span>'
        . qv_html(qv_t($lang, (int)$poll['poll_type'] === 2 ? 'total_voters' : 'total_votes',
            qv_number($total, $lang->tag))) . '</span>';
}

// Results page: the question, a note, and the results unless the owner keeps them to themselves.
function qv_render_results(QvPage $page, array $poll, string $note = '', bool $offerVote = false,
                           bool $showCounts = true): void
{
    $lang = $page->lang;
    $id = (int)$poll['poll_id'];
    $question = $poll['question'] !== '' ? $poll['question'] : $poll['title'];
    $css = qv_poll_css($poll);
    $html = '<h1 class="qv-question"' . qv_own_attrs($poll) . '>' . qv_html($question) . "</h1>\n";
    if ($note !== '') {
        $html .= '<p class="qv-note" role="status">' . qv_html($note) . "</p>\n";
    }
    if ($showCounts) {
        $html .= qv_results_html($lang, $poll, $css);
    } else {
        $html .= '<p class="qv-total"><span>' . qv_html(qv_t($lang, 'results_private')) . '</span>';
    }
    if ($offerVote) {
        $html .= '<a class="qv-link" href="pollshow.php?poll_id=' . $id . '">'
            . qv_html(qv_t($lang, 'back_to_poll')) . '</a>';
    }
    $html .= "</p>\n";
    qv_send_page($page, 200, $poll['title'], $css, qv_poll_frame($poll, $html));
}

// A poll that takes no votes yet: the question and when voting opens.
function qv_render_notice(QvPage $page, array $poll, string $note): void
{
    $question = $poll['question'] !== '' ? $poll['question'] : $poll['title'];
    $html = '<h1 class="qv-question"' . qv_own_attrs($poll) . '>' . qv_html($question) . "</h1>\n"
        . '<p class="qv-note" role="status">' . qv_html($note) . "</p>\n";
    qv_send_page($page, 200, $poll['title'], qv_poll_css($poll), qv_poll_frame($poll, $html));
}

// "Voting opens on 2026-12-20 09:00 (Berlin).", in the page's language.
function qv_opening_note(QvLang $lang, array $schedule): string
{
    return qv_t($lang, 'opens_on', qv_datetime($schedule['opens_at'], qv_site_zone(), $lang),
        qv_zone_name(qv_site_zone(), $schedule['opens_at'], $lang->tag));
}

// The vote button: the theme's caption, unless it is one of the ready themes' English captions on a page in
// another language, or the owner replaced the button's text for the page's language.
function qv_button_text(QvLang $lang, string $themeText): string
{
    $override = $lang->overrides['vote_button'] ?? null;
    if ($override !== null) {
        return $override;
    }
    return $lang->tag !== QV_LANG_SOURCE && in_array($themeText, QV_STOCK_BUTTON_TEXTS, true)
        ? qv_t($lang, 'vote_button') : $themeText;
}
