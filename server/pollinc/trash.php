<?php
// The trash: deleting a poll moves its row to quorvex_trash and leaves every other row of it (answers, counts,
// voters, days, schedule, integrity) in place under its id. Every action and page starts from quorvex_polls, so a
// trashed poll is invisible as if erased, and restoring it is moving the one row back. Poll ids are never given
// twice, so nothing else ever claims those rows. Actions 30 to 33.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';
require_once QV_LIB_DIR . '/codes.php';
require_once QV_LIB_DIR . '/polls.php';

const QV_TRASH_VERSION = '1';
const QV_TRASH_DAYS = 30;
const QV_TRASH_DAYS_MAX = 3650;

function qv_trash_upgrade(QvDb $db): void
{
    $db->installSchemaPart('trash', 'trash', QV_TRASH_VERSION);
}

// How many days the trash keeps a poll: the owner's choice (action 33), else 30.
function qv_trash_days(QvDb $db): int
{
    $days = $db->value("SELECT value FROM quorvex_meta WHERE name = 'trash_days'");
    return is_string($days) && preg_match('/^[0-9]{1,4}$/D', $days) && (int)$days >= 1
        && (int)$days <= QV_TRASH_DAYS_MAX ? (int)$days : QV_TRASH_DAYS;
}

// Inside the caller's transaction: moves live polls ($ids null: all of them) to the trash; unknown ids are
// skipped. The number moved.
function qv_trash_move(QvDb $db, ?array $ids, int $now): int
{
    $columns = 'poll_id, ' . implode(', ', qv_poll_columns()) . ', voters';
    if ($ids === null) {
        $moved = $db->run('INSERT INTO quorvex_trash (deleted_at, ' . $columns . ') SELECT ?, ' . $columns
            . ' FROM quorvex_polls WHERE 1 = 1' . $db->stillInTransaction(), [$now])->rowCount();
        $db->run('DELETE FROM quorvex_polls WHERE 1 = 1' . $db->stillInTransaction());
        return $moved;
    }
    $moved = 0;
    foreach (array_chunk($ids, 500) as $chunk) {
        $moved += $db->run('INSERT INTO quorvex_trash (deleted_at, ' . $columns . ') SELECT ?, ' . $columns
            . ' FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(),
            array_merge([$now], $chunk))->rowCount();
        $db->run('DELETE FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(), $chunk);
    }
    return $moved;
}

// Inside the caller's transaction: the trashed polls among $ids move, with every row they have, to ids the
// database's counter gives them, so that a restore can put polls under the ids they had. Old id => new id.
function qv_trash_renumber(QvDb $db, array $ids): array
{
    $old = [];
    foreach (array_chunk($ids, 500) as $chunk) {
        foreach ($db->rows('SELECT poll_id FROM quorvex_trash WHERE poll_id IN ' . qv_in($chunk), $chunk) as $r) {
            $old[] = (int)$r['poll_id'];
        }
    }
    if (!$old) {
        return [];
    }
    sort($old);
    // A row in quorvex_polls for the moment takes each new id from the counter, which then never gives it again.
    $columns = implode(', ', qv_poll_columns());
    $map = [];
    foreach ($old as $id) {
        $map[$id] = qv_counter_insert($db, static function () use ($db, $columns, $id): void {
            if ($db->run('INSERT INTO quorvex_polls (' . $columns . ') SELECT ' . $columns . ' FROM quorvex_trash'
                . ' WHERE poll_id = ?' . $db->stillInTransaction(), [$id])->rowCount() !== 1) {
                throw new QvTransactionLost('transaction aborted before an insert');
            }
        });
    }
    $given = array_values(array_filter($map, static fn(?int $new) => $new !== null));
    $taken = [];
    foreach (array_chunk($given, 500) as $chunk) {
        $db->run('DELETE FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(), $chunk);
        foreach ($db->rows('SELECT poll_id FROM quorvex_trash WHERE poll_id IN ' . qv_in($chunk), $chunk) as $r) {
            $taken[(int)$r['poll_id']] = true;
        }
    }
    if ($taken || count($given) < count($map)) {
        // A counter that went back or past the last id (see qv_poll_insert): the ids above every poll instead.
        $next = max(qv_poll_id_above_all($db), 1 + max($given ?: [0]));
        foreach ($map as $id => $new) {
            if ($new === null || isset($taken[$new])) {
                if ($next > QV_ID_MAX) {
                    throw new QvConfigError('no poll id is left for a trashed poll to move to', 'POLL IDS USED UP');
                }
                $map[$id] = $next++;
            }
        }
    }
    // The new ids are above every id these tables hold, so no row collides while the others still move.
    foreach (array_chunk($map, 300, true) as $chunk) {
        $case = 'CASE poll_id' . str_repeat(' WHEN ? THEN ?', count($chunk)) . ' END';
        $pairs = [];
        foreach ($chunk as $id => $new) {
            array_push($pairs, $id, $new);
        }
        $keys = array_keys($chunk);
        foreach (array_merge(['quorvex_trash'], qv_poll_row_tables()) as $table) {
            $db->run('UPDATE ' . $table . ' SET poll_id = ' . $case . ' WHERE poll_id IN ' . qv_in($keys)
                . $db->stillInTransaction(), array_merge($pairs, $keys));
        }
    }
    return $map;
}

// Runs an insert that takes its id from the counter: the id, or null (and no row) when the counter has passed
// the last id there can be. MariaDB then refuses the insert; SQLite gives a larger id, whose row goes again.
function qv_counter_insert(QvDb $db, callable $insert): ?int
{
    try {
        $insert();
    } catch (PDOException $e) {
        // Out of range: the statement failed alone, the transaction goes on.
        if ($e->getCode() === '22003' || in_array($e->errorInfo[1] ?? null, [167, 1264], true)) {
            return null;
        }
        throw $e;
    }
    $id = (int)$db->pdo->lastInsertId();
    if ($id <= QV_ID_MAX) {
        return $id;
    }
    $db->run('DELETE FROM quorvex_polls WHERE poll_id = ?', [$id]);
    return null;
}

// The id after every live and trashed poll, when there is one.
function qv_poll_id_above_all(QvDb $db): int
{
    $id = 1 + max((int)$db->value('SELECT MAX(poll_id) FROM quorvex_polls'),
        (int)$db->value('SELECT MAX(poll_id) FROM quorvex_trash'));
    if ($id > QV_ID_MAX) {
        throw new QvConfigError('no poll id is left: a poll holds ' . QV_ID_MAX . ', the last there can be; delete'
            . ' and purge it (restored into a site, its backup takes a new id)', 'POLL IDS USED UP');
    }
    return $id;
}

// Polls in the trash since before $cut that still hold rows $holding (a condition on "t"), a few at a time: the
// voter retention counts a deletion as a poll's closing.
function qv_trashed_before(QvDb $db, int $cut, string $holding): array
{
    return $db->rows('SELECT t.poll_id FROM quorvex_trash t WHERE t.deleted_at <= ? AND ' . $holding . ' LIMIT 20',
        [$cut]);
}

// Inside the caller's transaction: erases trashed polls with every row they had.
function qv_trash_erase(QvDb $db, array $ids): void
{
    foreach (array_chunk($ids, 500) as $chunk) {
        foreach (array_merge(qv_poll_row_tables(), ['quorvex_trash']) as $table) {
            $db->run('DELETE FROM ' . $table . ' WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(),
                $chunk);
        }
    }
}

// Erases what has been in the trash longer than the period, at most $batch polls; the number erased. $now is
// the clock (tests pass another).
function qv_trash_expire(QvDb $db, int $now, int $batch = 500): int
{
    $cut = $now - qv_trash_days($db) * 86400;
    $ids = qv_trash_expired_ids($db, $cut, $batch);
    if (!$ids) {
        return 0;
    }
    return $db->transaction(static function (QvDb $db) use ($ids, $cut): int {
        // Restored meanwhile, or deleted again since: not expired any more.
        $still = array_map('intval', array_column($db->rows('SELECT poll_id FROM quorvex_trash WHERE poll_id IN '
            . qv_in($ids) . ' AND deleted_at <= ?', array_merge($ids, [$cut])), 'poll_id'));
        qv_trash_erase($db, $still);
        return count($still);
    });
}

// The oldest of the polls in the trash since before $cut, at most $batch.
function qv_trash_expired_ids(QvDb $db, int $cut, int $batch): array
{
    return array_map('intval', array_column($db->rows('SELECT poll_id FROM quorvex_trash WHERE deleted_at <= ?'
        . ' ORDER BY deleted_at, poll_id LIMIT ' . $batch, [$cut]), 'poll_id'));
}

// The expiry for visitors' requests: the large tables of the oldest expired polls lose at most $rows rows each
// (outside a transaction: those polls are past their period and gone from the owner's trash list), and once
// nothing of them is left there the polls go as qv_trash_expire() erases them. Whether work is left.
function qv_trash_expire_bounded(QvDb $db, int $now, int $polls, int $rows): bool
{
    $ids = qv_trash_expired_ids($db, $now - qv_trash_days($db) * 86400, $polls);
    if (!$ids) {
        return false;
    }
    $left = false;
    foreach (qv_poll_large_tables() as $table) {
        $erased = $db->deleteAtMost($table, 'poll_id IN ' . qv_in($ids), $ids, $rows);
        $left = $left || $erased >= $rows;
    }
    if ($left) {
        return true;
    }
    qv_trash_expire($db, $now, $polls);
    return count($ids) >= $polls;
}

// Action 30: the period, the site's clock and zone, then every trashed poll, newest deletion first. What has
// expired goes first.
function qv_trash_list_reply(QvDb $db, int $now): string
{
    while (qv_trash_expire($db, $now) > 0) {
    }
    $days = qv_trash_days($db);
    $zone = qv_site_zone();
    $reply = qv_quoted(['trash', $days, qv_local_text($now, $zone), $zone->getName()]) . '^';
    $st = $db->run('SELECT t.poll_id, t.title, t.deleted_at,'
        . ' (SELECT COUNT(*) FROM quorvex_answers a WHERE a.poll_id = t.poll_id) AS answers,'
        . ' t.voters + COALESCE((SELECT SUM(c.voters) FROM quorvex_counts c WHERE c.poll_id = t.poll_id), 0) AS voters'
        . ' FROM quorvex_trash t ORDER BY t.deleted_at DESC, t.poll_id DESC');
    while (($r = $st->fetch()) !== false) {
        $deleted = (int)$r['deleted_at'];
        $reply .= qv_quoted(['poll', $r['poll_id'], $r['title'], qv_local_text($deleted, $zone),
            qv_local_text($deleted + $days * 86400, $zone), $r['answers'], $r['voters']]) . '^';
    }
    return qv_to_wire($reply . 'OK');
}

// Action 31: every named poll back as it was, under its own id, or none of them.
function qv_trash_restore_reply(QvDb $db, string $raw): string
{
    $ids = qv_id_list($raw, 'poll_id');
    $columns = 'poll_id, ' . implode(', ', qv_poll_columns()) . ', voters';
    return $db->transaction(static function (QvDb $db) use ($ids, $columns): string {
        foreach (array_chunk($ids, 500) as $chunk) {
            $found = (int)$db->value('SELECT COUNT(*) FROM quorvex_trash WHERE poll_id IN ' . qv_in($chunk), $chunk);
            if ($found !== count($chunk)) {
                return "DON'T EXIST RECORD";
            }
        }
        $reply = '';
        foreach (array_chunk($ids, 500) as $chunk) {
            $db->run('INSERT INTO quorvex_polls (' . $columns . ') SELECT ' . $columns . ' FROM quorvex_trash'
                . ' WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(), $chunk);
            $db->run('DELETE FROM quorvex_trash WHERE poll_id IN ' . qv_in($chunk) . $db->stillInTransaction(), $chunk);
            foreach ($chunk as $id) {
                $reply .= qv_record(['poll', $id, $id]);
            }
        }
        return $reply . 'OK';
    }, true);
}

// Action 32: "all", "expired" or ids; ids not in the trash are skipped.
function qv_trash_purge_reply(QvDb $db, string $which, int $now): string
{
    if ($which === 'expired') {
        $n = 0;
        while (($batch = qv_trash_expire($db, $now)) > 0) {
            $n += $batch;
        }
        return '"purged","' . $n . '"^OK';
    }
    $ids = $which === 'all' ? null : qv_id_list($which, 'poll_id');
    $n = $db->transaction(static function (QvDb $db) use ($ids): int {
        $found = array_map('intval', array_column($ids === null
            ? $db->rows('SELECT poll_id FROM quorvex_trash')
            : $db->rows('SELECT poll_id FROM quorvex_trash WHERE poll_id IN ' . qv_in($ids), $ids), 'poll_id'));
        qv_trash_erase($db, $found);
        return count($found);
    });
    return '"purged","' . $n . '"^OK';
}

// Action 33: "" reads the period, 1 to 3650 sets it.
function qv_trash_period_reply(QvDb $db, string $raw): string
{
    if ($raw !== '') {
        if (!preg_match('/^[0-9]{1,4}$/D', $raw) || (int)$raw < 1 || (int)$raw > QV_TRASH_DAYS_MAX) {
            throw new QvInvalidField('days');
        }
        $db->transaction(static function (QvDb $db) use ($raw): void {
            $db->run("DELETE FROM quorvex_meta WHERE name = 'trash_days'" . $db->stillInTransaction());
            $db->insert('INSERT INTO quorvex_meta (name, value)', 1, 2, ['trash_days', (string)(int)$raw]);
        });
    }
    return '"days","' . qv_trash_days($db) . '"^OK';
}
