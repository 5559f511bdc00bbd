<?php
// Stuffing defence with no third party: a proof-of-work challenge that the poll page's own script solves
// while the visitor reads, asked for only when a network fetches forms faster than people do (or always, as the
// owner chooses). Forms and ballots per network and window, kept in the vote's own transaction, decide the work
// and show the owner the busiest networks; votes that look scripted are kept apart so that the owner can take
// them out of the counts (integrity-actions.php).
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/trash.php';

const QV_INTEGRITY_VERSION = '3';
const QV_INTEGRITY_MODES = ['off', 'adaptive', 'always'];
// Ballots are counted per five-minute window; the rate is the current and the previous window together.
const QV_RATE_WINDOW = 300;
// A network block fetching more than this many forms of one poll within the rate's reach is no human pace.
const QV_BLOCK_LIMIT = 8;
// Ballots on one poll within the rate's reach beyond which every new form needs the start level.
const QV_SURGE_LIMIT = 600;
// Leading zero bits: the start level solves in well under a second on a phone-class CPU (docs/vote-integrity.md).
const QV_WORK_START = 12;
// Each doubling of a block's forms beyond the limit adds a level, up to this many.
const QV_WORK_STEPS = 6;
// How long a form's challenge may be answered.
const QV_WORK_TTL = 1800;
// Milliseconds: a form answered sooner than this after it was issued was not read by a person, who needs the
// page drawn, the question read and two aimed clicks (docs/vote-integrity.md says where the line comes from).
const QV_HUMAN_MS = 500;

// The catalogue's English for 'work_needed', as logs and tests quote it.
const QV_WORK_NEEDED_TEXT = 'Voting here needs JavaScript right now, because many votes are arriving from your network.'
    . ' Please turn JavaScript on, or try again later.';

// Refused for want of work: the vote was not counted, the visitor gets the form again.
final class QvWorkRefused extends RuntimeException
{
    public function __construct(public readonly string $reason)
    {
        parent::__construct($reason);
    }
}

// Columns that came with later versions, added in place to an older site's tables: [table, column, SQLite, MariaDB].
const QV_INTEGRITY_COLUMNS = [
    ['quorvex_suspects', 'wide', "TEXT NOT NULL DEFAULT ''", "CHAR(8) NOT NULL DEFAULT '' AFTER block"],
    ['quorvex_rates', 'forms', 'INTEGER NOT NULL DEFAULT 0', 'INT UNSIGNED NOT NULL DEFAULT 0 AFTER slot'],
    // A discard keeps what it was limited to, for the owner's list.
    ['quorvex_discards', 'reasons', "TEXT NOT NULL DEFAULT ''", "VARCHAR(40) NOT NULL DEFAULT ''"],
    ['quorvex_discards', 'networks', "TEXT NOT NULL DEFAULT ''", "VARCHAR(1800) NOT NULL DEFAULT ''"],
    ['quorvex_discards', 'answers', "TEXT NOT NULL DEFAULT ''", "VARCHAR(1100) NOT NULL DEFAULT ''"],
    ['quorvex_discards', 'from_at', 'INTEGER NULL', 'BIGINT NULL'],
    ['quorvex_discards', 'to_at', 'INTEGER NULL', 'BIGINT NULL'],
];

function qv_integrity_upgrade(QvDb $db): void
{
    $db->runSqlFile($db->schemaFile('integrity'));
    foreach (QV_INTEGRITY_COLUMNS as [$table, $column, $sqlite, $mysql]) {
        $db->addColumnIfMissing($table, $column, $sqlite, $mysql);
    }
    $db->installSchemaPart('integrity', 'integrity', QV_INTEGRITY_VERSION);
}

// Now, in milliseconds. Test seam: a private copy whose polloptions.php defines QV_TEST_CLOCK takes the time from
// the request's X-Quorvex-Test-Clock (milliseconds), so that a suite plays minutes of voting in seconds.
function qv_clock_ms(): int
{
    $test = $_SERVER['HTTP_X_QUORVEX_TEST_CLOCK'] ?? null;
    if (defined('QV_TEST_CLOCK') && is_string($test) && preg_match('/^[0-9]{13}$/D', $test)) {
        return (int)$test;
    }
    return (int)floor(microtime(true) * 1000);
}

// The work a form needs: 0 for none, else the leading zero bits. $blockForms and $pollBallots include the form
// in question.
function qv_work_level(string $mode, int $blockForms, int $pollBallots): int
{
    if ($mode === 'off') {
        return 0;
    }
    $level = 0;
    if ($blockForms > QV_BLOCK_LIMIT) {
        $doublings = intdiv($blockForms - 1, QV_BLOCK_LIMIT);
        $level = QV_WORK_START + min(QV_WORK_STEPS, (int)floor(log($doublings, 2)));
    }
    if ($mode === 'always' || $pollBallots > QV_SURGE_LIMIT) {
        $level = max($level, QV_WORK_START);
    }
    return $level;
}

// The hashed label of the visitor's network block: what the counts per network and the owner see.
function qv_block_label(string $secret, string $address): string
{
    return substr(hash_hmac('sha256', 'block:' . qv_network_block($address), $secret), 0, 8);
}

// The label of the wider block (IPv4 /16, IPv6 /32), where many networks of one provider or campus add up:
// "w" and 7 hex digits, so that it never reads as a block's label.
function qv_wide_label(string $secret, string $address): string
{
    $bytes = qv_address_bytes($address);
    $bits = $bytes !== null && strlen($bytes) === 4 ? 16 : 32;
    $wide = $bytes === null ? $address : inet_ntop(qv_mask_bytes($bytes, $bits)) . '/' . $bits;
    return 'w' . substr(hash_hmac('sha256', 'wide:' . $wide, $secret), 0, 7);
}

// The poll-wide rows of the rates table: blocks "*0" to "*f" (a label is 8 hex digits, so never one of them).
const QV_POLL_RATE_SLOTS = 16;
// A network's own counts per window, spread as the poll-wide ones are. A wider block's rows take the ballots of
// hundreds of networks at once, and on a cluster every row two nodes write at the same moment turns one vote
// back to try again: so many slots.
const QV_BLOCK_RATE_SLOTS = 32;
// A block's ballots on forms without work all go to this slot of its window: the row lock then orders them, and a
// vote sees its exact place among them (on a cluster, two nodes' votes on it at once conflict and one runs
// again). Ballots with work spread over the other slots.
const QV_FREE_SLOT = 0;

// The poll-wide rows' labels for an IN list: each label's rows of the recent windows are then one short range of
// the key, where a range from "*0" to "*f" also reads every older window of "*1" to "*e" (a poll that has taken
// votes for a week would read some 30,000 rows for every form and vote).
function qv_poll_rate_labels(): string
{
    $labels = [];
    for ($i = 0; $i < QV_POLL_RATE_SLOTS; ++$i) {
        $labels[] = "'*" . dechex($i) . "'";
    }
    return implode(', ', $labels);
}

// Mode of the poll and its pace in the rate's reach: [mode, forms of the block, ballots of the poll].
function qv_rate_read(QvDb $db, int $pollId, string $block, int $now): array
{
    $r = $db->row('SELECT (SELECT mode FROM quorvex_integrity WHERE poll_id = ?) AS mode,'
        . " COALESCE(SUM(CASE WHEN block = ? THEN forms ELSE 0 END), 0) AS block,"
        . " COALESCE(SUM(CASE WHEN block <> ? THEN ballots ELSE 0 END), 0) AS poll"
        // The block among the poll-wide labels: with an OR instead, SQLite would read all the poll's rows.
        . ' FROM quorvex_rates WHERE poll_id = ? AND block IN (?, ' . qv_poll_rate_labels() . ') AND win >= ?',
        [$pollId, $block, $block, $pollId, $block, intdiv($now, QV_RATE_WINDOW) - 1]);
    $mode = in_array($r['mode'] ?? null, QV_INTEGRITY_MODES, true) ? $r['mode'] : 'adaptive';
    return [$mode, (int)$r['block'], (int)$r['poll']];
}

// The same read along with the poll's own query (qv_rate_columns()), or made now when there was none.
function qv_rate_pace(QvDb $db, int $pollId, string $block, int $now, ?array $read): array
{
    $pace = $read === null || !array_key_exists('qv_rate_mode', $read) ? qv_rate_read($db, $pollId, $block, $now)
        : [in_array($read['qv_rate_mode'], QV_INTEGRITY_MODES, true) ? $read['qv_rate_mode'] : 'adaptive',
            (int)$read['qv_rate_block'], (int)$read['qv_rate_poll']];
    // A closed poll's voting code is the proof of a person: people sharing a network (a class, an office) each
    // vote with their own, so no work is asked and no pace is held against them.
    $closed = $read !== null && array_key_exists('qv_codes', $read) ? (bool)$read['qv_codes']
        : qv_code_required($db, $pollId);
    if ($closed) {
        $pace[0] = 'off';
    }
    return $pace;
}

function qv_rate_upsert(QvDb $db, string $columns, int $rows, array $values, array $added): void
{
    $db->insert('INSERT INTO quorvex_rates (poll_id, win, block, slot, ' . $columns . ')', $rows,
        4 + count($added), $values, $db->addOnConflict(['poll_id', 'block', 'win', 'slot'], $added));
}

// Adds one to $column of each block's row of the window (a block and its wider block), off the slot of the
// ballots without work, which votes hold locked.
function qv_rate_add(QvDb $db, int $pollId, array $blocks, int $win, string $column): void
{
    $values = [];
    foreach ($blocks as $block) {
        array_push($values, $pollId, $win, $block, random_int(1, QV_BLOCK_RATE_SLOTS - 1), 1);
    }
    qv_rate_upsert($db, $column, count($blocks), $values, [$column]);
}

// A ballot, in one upsert: on its block's row (slot 0 when its form asked no work), its wider block's and a
// poll-wide slot. $form: the vote came without a valid form, so it takes a form's place in the block's pace.
// $exact: the block's ballots without work are counted on their one row, whose lock orders them, because a burst
// is judged by them; otherwise (no work is ever asked) they spread over the slots like the others, so that
// people behind one address voting at once on a cluster do not all write one row and conflict.
function qv_rate_ballot(QvDb $db, int $pollId, array $labels, int $win, bool $exact, bool $form): void
{
    $slot = $exact ? QV_FREE_SLOT : random_int(1, QV_BLOCK_RATE_SLOTS - 1);
    qv_rate_upsert($db, 'ballots, forms', 3, [
        $pollId, $win, $labels['block'], $slot, 1, $form ? 1 : 0,
        $pollId, $win, $labels['wide'], random_int(0, QV_BLOCK_RATE_SLOTS - 1), 1, 0,
        $pollId, $win, '*' . dechex(random_int(0, QV_POLL_RATE_SLOTS - 1)), 0, 1, 0,
    ], ['ballots', 'forms']);
}

// After the vote's own ballot: the block's forms and its ballots without work in the rate's reach. This
// transaction holds the current window's row of the ballots without work, so it sees every one committed before.
function qv_block_after_ballot(QvDb $db, int $pollId, string $block, int $win): array
{
    $r = $db->row('SELECT COALESCE(SUM(forms), 0) AS forms,'
        . ' COALESCE(SUM(CASE WHEN slot = ? THEN ballots ELSE 0 END), 0) AS free'
        . ' FROM quorvex_rates WHERE poll_id = ? AND block = ? AND win >= ?', [QV_FREE_SLOT, $pollId, $block, $win - 1]);
    return [(int)$r['forms'], (int)$r['free']];
}

// Votes per answer and hour as they arrived: one upsert for every answer of the vote, in one slot (as many slots
// as the counts have: the rows are as hot).
function qv_answer_hours_add(QvDb $db, int $pollId, array $answerIds, int $now): void
{
    $hour = intdiv($now, 3600);
    $slot = random_int(0, QV_COUNT_SLOTS - 1);
    $values = [];
    foreach ($answerIds as $answerId) {
        array_push($values, $pollId, $hour, $answerId, $slot, 1);
    }
    $db->insert('INSERT INTO quorvex_answer_hours (poll_id, hour, answer_id, slot, votes)', count($answerIds), 5,
        $values, $db->addOnConflict(['poll_id', 'hour', 'answer_id', 'slot'], ['votes']));
}

// "POLL.ISSUED.EXPIRES.LEVEL.ID.MAC", issued in milliseconds, expiring in seconds; the MAC binds the values to
// the visitor's network key too.
function qv_work_issue(string $secret, int $pollId, string $networkKey, int $level, int $nowMs): string
{
    $payload = $pollId . '.' . $nowMs . '.' . (intdiv($nowMs, 1000) + QV_WORK_TTL) . '.' . $level . '.'
        . bin2hex(random_bytes(16));
    return $payload . '.' . qv_work_mac($secret, $payload, $networkKey);
}

function qv_work_mac(string $secret, string $payload, string $networkKey): string
{
    return substr(hash_hmac('sha256', "work\n" . $payload . "\n" . $networkKey, $secret), 0, 32);
}

// A posted challenge: null when none was sent, false when it is not one of ours for this poll and network,
// else [issued (ms), expires, level, id].
function qv_work_parse(mixed $work, string $secret, int $pollId, string $networkKey): array|false|null
{
    if ($work === null || $work === '') {
        return null;
    }
    if (!is_string($work)
        || !preg_match('/^(([0-9]{1,10})\.([0-9]{1,13})\.([0-9]{1,12})\.([0-9]{1,2})\.([0-9a-f]{32}))\.([0-9a-f]{32})$/D',
            $work, $m)
        || (int)$m[2] !== $pollId || !hash_equals(qv_work_mac($secret, $m[1], $networkKey), $m[7])) {
        return false;
    }
    return ['issued' => (int)$m[3], 'expires' => (int)$m[4], 'level' => (int)$m[5], 'id' => $m[6]];
}

// Whether SHA-256 of "CHALLENGE:NONCE" starts with $level zero bits.
function qv_work_solved(string $work, mixed $nonce, int $level): bool
{
    if (!is_string($nonce) || !preg_match('/^[0-9a-z]{1,16}$/D', $nonce)) {
        return false;
    }
    $hash = hash('sha256', $work . ':' . $nonce, true);
    $bytes = intdiv($level, 8);
    if (strncmp($hash, str_repeat("\0", $bytes), $bytes) !== 0) {
        return false;
    }
    $bits = $level % 8;
    return $bits === 0 || (ord($hash[$bytes]) >> (8 - $bits)) === 0;
}

// The challenge for a form now, for the level its block's pace asks (level 0: the form still carries its issue
// time, which tells a person from a script that answers at once). The form counts toward the block's pace, so
// forms fetched ahead buy nothing: one upsert, the page's only write. $read: the mode and pace when they were
// read with the poll (qv_rate_columns()).
function qv_work_for_form(QvDb $db, int $pollId, array $options, ?array $read = null): array
{
    $nowMs = qv_clock_ms();
    $now = intdiv($nowMs, 1000);
    $address = qv_visitor_address($options);
    $secret = qv_voter_secret($db);
    $block = qv_block_label($secret, $address);
    [$mode, $forms, $poll] = qv_rate_pace($db, $pollId, $block, $now, $read);
    $level = qv_work_level($mode, $forms + 1, $poll + 1);
    if ($mode !== 'off') {
        qv_rate_add($db, $pollId, [$block], intdiv($now, QV_RATE_WINDOW), 'forms');
    }
    return ['work' => qv_work_issue($secret, $pollId, qv_network_key($address), $level, $nowMs), 'level' => $level];
}

// For the poll's first query: its mode and pace read along with the poll, when the network's label can be
// known before it (the voter key is beside the scripts); null otherwise. [sql of select columns, values].
// $forms: the block's forms too, which a form's level needs and a vote does not.
function qv_rate_columns(array $options, bool $forms = true): ?array
{
    $key = qv_voter_key_memo()['key'] ?? qv_local_voter_key()[0];
    if ($key === null) {
        return null;
    }
    $win = intdiv(intdiv(qv_clock_ms(), 1000), QV_RATE_WINDOW) - 1;
    $poll = "(SELECT COALESCE(SUM(ballots), 0) FROM quorvex_rates r WHERE r.poll_id = p.poll_id"
        . ' AND r.block IN (' . qv_poll_rate_labels() . ') AND r.win >= ?) AS qv_rate_poll';
    $block = $forms ? ' (SELECT COALESCE(SUM(forms), 0) FROM quorvex_rates r WHERE r.poll_id = p.poll_id'
        . ' AND r.block = ? AND r.win >= ?) AS qv_rate_block,' : ' 0 AS qv_rate_block,';
    return [', (SELECT mode FROM quorvex_integrity i WHERE i.poll_id = p.poll_id) AS qv_rate_mode,' . $block . ' '
        . $poll, $forms ? [qv_block_label($key, qv_visitor_address($options)), $win, $win] : [$win]];
}

// Inside the vote's transaction, after its counts ($slot: the count slot they went to). A form's challenge stands
// for the level it was issued with, so a level that rose meanwhile refuses no one who did the form's work; a vote
// without a valid form takes a form's place in its block's pace and needs what that pace asks now. Refused
// (QvWorkRefused: the transaction then writes nothing) when the work falls short or a solution comes again.
// Then kept apart when suspicious (qv_vote_reason()) or in a surge. The level and the burst are decided after the
// vote's own ballot is counted. $read: the poll row when it was read with qv_rate_columns().
function qv_integrity_vote(QvDb $db, int $pollId, array $answerIds, int $slot, array $options,
                           ?array $read = null): void
{
    $nowMs = qv_clock_ms();
    $now = intdiv($nowMs, 1000);
    $win = intdiv($now, QV_RATE_WINDOW);
    $address = qv_visitor_address($options);
    // Known by now when voters are recorded; otherwise its first writes wait for a retry outside the transaction.
    $secret = qv_voter_secret($db, null, false);
    $labels = ['block' => qv_block_label($secret, $address), 'wide' => qv_wide_label($secret, $address)];
    [$mode, , $pollBallots] = qv_rate_pace($db, $pollId, $labels['block'], $now, $read);
    ++$pollBallots;
    $posted = $_POST['qv_work'] ?? null;
    $work = qv_work_parse($posted, $secret, $pollId, qv_network_key($address));
    $form = is_array($work) && $work['expires'] >= $now ? $work : null;
    $free = $form === null || $form['level'] === 0;
    qv_rate_ballot($db, $pollId, $labels, $win, $free && $mode !== 'off', $form === null);
    qv_answer_hours_add($db, $pollId, $answerIds, $now);
    $freeBallots = 0;
    if (!$free) {
        qv_work_take($db, $posted, $form);
    } elseif ($mode !== 'off') {
        // With the mode "off" no form asks work, so no pace is beyond what a form allowed.
        [$forms, $freeBallots] = qv_block_after_ballot($db, $pollId, $labels['block'], $win);
        if ($form === null && qv_work_level($mode, $forms, $pollBallots) > 0) {
            throw new QvWorkRefused('work');
        }
    }
    $reason = qv_vote_reason($work, $form, $nowMs, $freeBallots, $pollBallots);
    if ($reason !== '') {
        qv_vote_keep($db, $pollId, $labels, $now, $reason, $slot, $answerIds);
    }
}

// Suspicious only on evidence about the vote itself: no form, a forged challenge, answered faster than a person
// can, or a ballot without work beyond what its block's pace allows ($freeBallots: the block's ballots without
// work, its own included; 0 when it had work or none is asked). In a poll-wide surge the others are "surge".
function qv_vote_reason(array|false|null $work, ?array $form, int $nowMs, int $freeBallots, int $pollBallots): string
{
    return match (true) {
        $work === null => 'noform',
        $work === false => 'forged',
        $form !== null && $nowMs - $form['issued'] < QV_HUMAN_MS => 'fast',
        $freeBallots > QV_BLOCK_LIMIT => 'burst',
        $pollBallots > QV_SURGE_LIMIT => 'surge',
        default => '',
    };
}

// Keeps a vote apart with what it added to the counts, so that a discard can take out exactly that. A surge's
// ballots are not suspicious: only the owner's explicit choice takes them out.
function qv_vote_keep(QvDb $db, int $pollId, array $labels, int $now, string $reason, int $slot, array $answerIds): void
{
    if ($reason !== 'surge') {
        qv_rate_add($db, $pollId, [$labels['block'], $labels['wide']], intdiv($now, QV_RATE_WINDOW), 'suspicious');
    }
    sort($answerIds);
    // The hour alone, so that the row cannot be matched to a voter row by its time.
    $db->insert('INSERT INTO quorvex_suspects (poll_id, cast_at, block, wide, reason, slot, answers)', 1, 7,
        [$pollId, intdiv($now, 3600) * 3600, $labels['block'], $labels['wide'], $reason, $slot,
            implode(',', $answerIds)]);
}

// A form's work: solved at the form's own level, and each solution taken once.
function qv_work_take(QvDb $db, string $posted, array $form): void
{
    if (!qv_work_solved($posted, $_POST['qv_nonce'] ?? null, $form['level'])) {
        throw new QvWorkRefused('work');
    }
    try {
        $db->insert('INSERT INTO quorvex_work_used (work_id, expires_at)', 1, 2, [$form['id'], $form['expires']]);
    } catch (PDOException $e) {
        if (QvDb::isDuplicate($e)) {
            throw new QvWorkRefused('reused');
        }
        throw $e;
    }
}

// A vote refused (no work, a reused solution, another page ...): counted for the owner, in its own transaction
// since the vote's was rolled back; for a poll that does not exist nothing is written, or a script could fill
// the table. Now and then the expired challenges go too.
function qv_integrity_refused(QvDb $db, int $pollId, array $options): void
{
    $now = intdiv(qv_clock_ms(), 1000);
    if ($db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) === null) {
        return;
    }
    $secret = qv_voter_secret($db);
    $address = qv_visitor_address($options);
    $blocks = [qv_block_label($secret, $address), qv_wide_label($secret, $address)];
    $db->transaction(static fn(QvDb $db) => qv_rate_add($db, $pollId, $blocks, intdiv($now, QV_RATE_WINDOW), 'refused'));
    if (random_int(0, 31) === 0) {
        try {
            $db->run('DELETE FROM quorvex_work_used WHERE expires_at < ?', [$now]);
        } catch (PDOException $e) {
            error_log('quorvex: purge of used challenges skipped: ' . $e->getMessage());
        }
    }
}

// The form's hidden fields for its challenge, and with work to do the sentence for visitors without JavaScript.
function qv_work_html(QvLang $lang, array $work): string
{
    $html = '<input type="hidden" name="qv_work" value="' . qv_html($work['work']) . '">'
        . '<input type="hidden" name="qv_nonce" value="">' . "\n";
    if ($work['level'] > 0) {
        $html .= '<noscript><p class="qv-note">' . qv_html(qv_t($lang, 'work_needed')) . "</p></noscript>\n";
    }
    return $html;
}

// Replacing a poll's answers drops its counts and ballots per day: the ballots per network, the suspicious votes
// and the discards that referred to them go too.
function qv_integrity_answers_replaced(QvDb $db, int $pollId): void
{
    foreach (['quorvex_rates', 'quorvex_suspects', 'quorvex_discards', 'quorvex_answer_hours'] as $table) {
        $db->run('DELETE FROM ' . $table . ' WHERE poll_id = ?' . $db->stillInTransaction(), [$pollId]);
    }
}

// Ballots per network and the suspicious votes of polls closed longer than the owner keeps voter rows (closed by
// their schedule, inactive with no ballot since, or deleted) go as the voter rows do, a bounded batch at a time; the
// poll-wide rows, which hold no network, stay.
function qv_purge_integrity(QvDb $db, int $days, int $now, int $batch = 5000): int
{
    $cut = $now - $days * 86400;
    $polls = $db->rows('SELECT p.poll_id FROM quorvex_polls p LEFT JOIN quorvex_schedules s ON s.poll_id = p.poll_id'
        . " WHERE (EXISTS (SELECT 1 FROM quorvex_rates r WHERE r.poll_id = p.poll_id AND r.block NOT LIKE '*%')"
        . ' OR EXISTS (SELECT 1 FROM quorvex_suspects u WHERE u.poll_id = p.poll_id))'
        . ' AND ((s.closes_at IS NOT NULL AND s.closes_at <= ?) OR (p.active <> \'Y\''
        . ' AND NOT EXISTS (SELECT 1 FROM quorvex_rates w WHERE w.poll_id = p.poll_id AND w.win > ?)))'
        . ' LIMIT 20', [$cut, intdiv($cut, QV_RATE_WINDOW)]);
    $polls = array_merge($polls, qv_trashed_before($db, $cut, "(EXISTS (SELECT 1 FROM quorvex_rates r"
        . " WHERE r.poll_id = t.poll_id AND r.block NOT LIKE '*%') OR EXISTS (SELECT 1 FROM quorvex_suspects u"
        . ' WHERE u.poll_id = t.poll_id))'));
    $erased = 0;
    foreach ($polls as $p) {
        foreach (['quorvex_suspects', 'quorvex_rates'] as $table) {
            $left = $batch - $erased;
            if ($left <= 0) {
                return $erased;
            }
            // The poll-wide rows of the rates hold no network: they stay as the poll's ballots per day.
            $networks = $table === 'quorvex_rates' ? " AND block NOT LIKE '*%'" : '';
            $erased += $db->deleteAtMost($table, 'poll_id = ?' . $networks, [(int)$p['poll_id']], $left);
        }
    }
    return $erased;
}

// A backup's integrity mode of each poll of a batch.
function qv_integrity_backup_mode(QvDb $db, array $where, bool $withCounts, DateTimeZone $zone): Closure
{
    $modes = qv_backup_rows($db, 'SELECT poll_id, mode FROM quorvex_integrity', $where);
    return static function (int $id) use ($modes): array {
        $mode = $modes[$id][0]['mode'] ?? 'adaptive';
        return ['integrity' => in_array($mode, QV_INTEGRITY_MODES, true) ? $mode : 'adaptive'];
    };
}

function qv_integrity_check_mode(array $p, bool $counts, DateTimeZone $zone): array
{
    $mode = $p['integrity'] ?? 'adaptive';
    if (!in_array($mode, QV_INTEGRITY_MODES, true)) {
        throw new QvBadBackup('unknown integrity mode');
    }
    return ['integrity' => $mode];
}

// A restored poll's mode, where it is not the default.
function qv_integrity_restore_rows(array $poll): array
{
    return $poll['integrity'] === 'adaptive' ? []
        : ['INSERT INTO quorvex_integrity (poll_id, mode)' => [[$poll['poll_id'], $poll['integrity']]]];
}
