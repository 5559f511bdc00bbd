<?php
// Retention and trash expiry for a site nobody administers: visitors' page views run them now and then, after the
// page has gone out where PHP allows it. The due time comes with the poll's row (no query of its own); when it has
// passed, one conditional UPDATE of the meta row picks the single request that does the period's work.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/voterkey.php';
require_once QV_LIB_DIR . '/integrity.php';
require_once QV_LIB_DIR . '/trash.php';

const QV_HOUSEKEEPING_NAME = 'housekeeping';
// Seconds between two runs of a site with nothing left over.
const QV_HOUSEKEEPING_PERIOD = 600;
// A run that stopped at its bound leaves work: the next one comes sooner.
const QV_HOUSEKEEPING_BACKLOG = 60;
// Rows per kind and run: with the reply gone out (php-fpm), and while the visitor may still be waiting.
const QV_HOUSEKEEPING_ROWS_DETACHED = 2000;
const QV_HOUSEKEEPING_ROWS_INLINE = 200;
// Trashed polls whose period is over, erased per run (their large tables thinned first, a batch at a time).
const QV_HOUSEKEEPING_POLLS = 5;

// The meta row's value "DUE RUNS": the next due time and how many runs were claimed. Anything else counts as due.
function qv_housekeeping_parse(?string $value): array
{
    if ($value === null || !preg_match('/^([0-9]{1,12}) ([0-9]{1,12})$/D', $value, $m)) {
        return [0, 0];
    }
    return [(int)$m[1], (int)$m[2]];
}

// The column a visitor page's poll read adds: the meta row's value, null on a site that never ran.
function qv_housekeeping_column(): string
{
    return ", (SELECT value FROM quorvex_meta WHERE name = '" . QV_HOUSEKEEPING_NAME . "') AS qv_housekeeping";
}

// Called by a visitor page once its poll is read, with the meta row's value read along with it. Nothing more
// happens before the due time; after it, the work waits until the page has been sent.
function qv_housekeeping_after_reply(QvDb $db, ?string $seen): void
{
    if (qv_housekeeping_parse($seen)[0] > time()) {
        return;
    }
    register_shutdown_function(static function () use ($db, $seen): void {
        // A page that failed (the database gone, say) piles nothing more on it.
        if (http_response_code() >= 500) {
            return;
        }
        $detached = qv_reply_detach();
        try {
            qv_housekeeping_run($db, $seen, time(),
                $detached ? QV_HOUSEKEEPING_ROWS_DETACHED : QV_HOUSEKEEPING_ROWS_INLINE);
        } catch (Throwable $e) {
            // The visitor has the page; what is left waits for the next run.
            error_log('quorvex: housekeeping failed: ' . get_class($e) . ': ' . $e->getMessage());
        }
    });
}

// Sends the page now. True when the client has it and no longer waits (php-fpm); elsewhere the output is flushed
// and the visitor may wait for the rest of the script.
function qv_reply_detach(): bool
{
    ignore_user_abort(true);
    if (function_exists('fastcgi_finish_request')) {
        return fastcgi_finish_request();
    }
    while (ob_get_level() > 0) {
        ob_end_flush();
    }
    flush();
    return false;
}

// Of the requests that read the same value, the one whose UPDATE changes it. A conflict with another node of a
// cluster runs the UPDATE again, which then finds the value changed.
function qv_housekeeping_claim(QvDb $db, ?string $seen, int $next): ?string
{
    $value = $next . ' ' . (qv_housekeeping_parse($seen)[1] + 1);
    $changed = $db->retrying(static fn(): int => ($seen === null
        ? $db->run($db->insertIgnoreInto() . ' quorvex_meta (name, value)'
            . " VALUES ('" . QV_HOUSEKEEPING_NAME . "', ?)", [$value])
        : $db->run("UPDATE quorvex_meta SET value = ? WHERE name = '" . QV_HOUSEKEEPING_NAME . "' AND value = ?",
            [$value, $seen]))->rowCount());
    return $changed === 1 ? $value : null;
}

// One run, if this request claims it: a bounded batch of each kind of purge. Whether it was claimed.
function qv_housekeeping_run(QvDb $db, ?string $seen, int $now, int $rows): bool
{
    $claimed = qv_housekeeping_claim($db, $seen, $now + QV_HOUSEKEEPING_PERIOD);
    if ($claimed === null) {
        return false;
    }
    $days = qv_load_options()['voter_retention_days'];
    $full = qv_purge_voters($db, $days, $now, $rows) >= $rows;
    $full = qv_purge_integrity($db, $days, $now, $rows) >= $rows || $full;
    $full = qv_trash_expire_bounded($db, $now, QV_HOUSEKEEPING_POLLS, $rows) || $full;
    if ($full) {
        $runs = qv_housekeeping_parse($claimed)[1];
        $db->run("UPDATE quorvex_meta SET value = ? WHERE name = '" . QV_HOUSEKEEPING_NAME . "' AND value = ?",
            [($now + QV_HOUSEKEEPING_BACKLOG) . ' ' . $runs, $claimed]);
    }
    return true;
}
