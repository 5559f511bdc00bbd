<?php
// Adds a handful of sample polls with votes to a poll server's database.
// Usage: php scripts/poll-seed.php WEB_FOLDER   (the folder with the scripts and pollsettings.php)
if (PHP_SAPI !== 'cli' || $argc !== 2 || !is_file($argv[1] . '/pollinc/bootstrap.php')) {
    fwrite(STDERR, "usage: php poll-seed.php WEB_FOLDER\n");
    exit(2);
}
const QV_ENTRY = true;
require $argv[1] . '/pollinc/bootstrap.php';
require_once QV_LIB_DIR . '/polls.php';
ob_end_clean();
$GLOBALS['qv_fail'] = static function (): void {
    fwrite(STDERR, "poll-seed: failed, see the PHP error log\n");
    exit(1);
};

// Title, question, description, type (0 radio, 1 drop-down, 2 check boxes), theme, active, width, unit,
// header, footer, answers with their vote counts, voters (check boxes: people, not ticks).
$samples = [
    ['Favourite language', 'Which programming language do you enjoy most?', "Developer survey, spring edition.",
        0, 1, 'Y', 220, 0, 'Developer poll', 'Thanks for taking part!',
        ['C++' => 42, 'Python' => 57, 'Rust' => 23, 'JavaScript' => 31, 'Go' => 12], null],
    ['Team lunch', 'Where should we go for the team lunch on Friday?', '', 1, 3, 'Y', 200, 0, 'Friday lunch', '',
        ['Pizza place' => 9, 'Sushi bar' => 14, 'Burger grill' => 6, 'Salad café' => 4], null],
    ['Newsletter topics', 'Which topics would you like in our newsletter?',
        "Tick as many as you like.\nWe read every answer.", 2, 2, 'Y', 180, 0, 'Newsletter', 'One mail a month',
        ['Product news' => 61, 'Tips & tricks' => 88, 'Events' => 35, 'Customer stories' => 27], 120],
    ['Website redesign', 'How do you like our new website?', '', 0, 5, 'Y', 100, 1, 'Your opinion', '',
        ['Love it' => 73, "It's fine" => 40, 'I preferred the old one' => 15], null],
    ['Summer outing 2025', 'Where should the summer outing go?', 'Voting has ended.', 0, 4, 'N', 160, 0,
        'Summer outing', 'Closed poll', ['Lake "Blue Water"' => 18, 'Mountain hut' => 25, 'City tour' => 7], null],
    ['Working from home', 'How many days a week would you like to work from home?', '', 0, 6, 'Y', 100, 1,
        'Remote work', '', ['None' => 5, '1 to 2' => 22, '3 to 4' => 31, 'Every day' => 11], null],
];

$db = qv_connect(qv_load_settings());
$added = 0;
foreach ($samples as [$title, $question, $desc, $type, $theme, $active, $width, $unit, $header, $footer, $answers,
    $voters]) {
    $poll = [
        'title' => $title, 'width' => $width, 'unit' => $unit, 'question' => $question, 'description' => $desc,
        'active' => $active, 'header_text' => $header, 'header_visible' => $header !== '' ? 'Y' : 'N',
        'header_url' => '', 'header_img' => '', 'footer_text' => $footer,
        'footer_visible' => $footer !== '' ? 'Y' : 'N', 'footer_url' => '', 'footer_img' => '',
        'poll_type' => $type, 'theme_id' => $theme, 'answers' => array_keys($answers),
    ];
    if (qv_poll_create($db, $poll) !== 'OK') {
        continue;
    }
    $pollId = (int)$db->value('SELECT poll_id FROM quorvex_polls WHERE title = ?', [$title]);
    $position = 0;
    foreach ($answers as $count) {
        $db->run('UPDATE quorvex_answers SET votes = ? WHERE poll_id = ? AND position = ?', [$count, $pollId, $position++]);
    }
    $db->run('UPDATE quorvex_polls SET voters = ? WHERE poll_id = ?', [$voters ?? array_sum($answers), $pollId]);
    ++$added;
}
echo "Sample polls added: $added\n";
