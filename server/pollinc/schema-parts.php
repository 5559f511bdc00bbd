<?php
// The schema's later parts, each feature's tables: what the schema check and the trash know of the features.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// The parts of the schema that came after the base tables, in the order they install: the name of their
// version in quorvex_meta => [their module, the constant of their version, their upgrade, their tables that hold
// rows of a poll by its id]. A feature with tables of its own adds its row here; nothing else needs to know it.
const QV_SCHEMA_PARTS = [
    // Schedules and votes per day.
    'insight' => ['insight.php', 'QV_INSIGHT_VERSION', 'qv_insight_upgrade', ['quorvex_daily', 'quorvex_schedules']],
    'integrity' => ['integrity.php', 'QV_INTEGRITY_VERSION', 'qv_integrity_upgrade', ['quorvex_integrity',
        'quorvex_rates', 'quorvex_suspects', 'quorvex_discards', 'quorvex_answer_hours']],
    'languages' => ['lang-site.php', 'QV_LANG_VERSION', 'qv_lang_upgrade', ['quorvex_poll_lang']],
    // The trash's own table holds a poll only while it is there; it is named where polls move in and out.
    'trash' => ['trash.php', 'QV_TRASH_VERSION', 'qv_trash_upgrade', []],
    // Voting codes of closed polls.
    'codes' => ['codes.php', 'QV_CODES_VERSION', 'qv_codes_upgrade', ['quorvex_codes']],
];

// Every table that holds rows of a poll by its id, in the order they can go (counts before answers).
function qv_poll_row_tables(): array
{
    return array_merge(['quorvex_voters', 'quorvex_counts', 'quorvex_answers'], ...array_column(QV_SCHEMA_PARTS, 3));
}
