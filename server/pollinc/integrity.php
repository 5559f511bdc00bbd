<?php
// Stuffing defence with no third party: a proof-of-work challenge that the poll page's own script solves
// while the visitor reads, asked for only when a network votes faster than people do (or always, as the
// owner chooses). Ballots per network and window, kept in the vote's own transaction, decide the work and
// show the owner the busiest networks; votes that look scripted are kept apart so that the owner can take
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
// A network block casting more than this many ballots on one poll within the rate's reach is no human pace.
const QV_BLOCK_LIMIT = 8;
// Ballots on one poll within the rate's reach beyond which every new form needs the start level.
const QV_SURGE_LIMIT = 600;
// Leading zero bits: the start level solves in well under a second on a phone-class CPU (docs/vote-integrity.md).
const QV_WORK_START = 12;
// Each doubling of a block's ballots beyond the limit adds a level, up to this many.
const QV_WORK_STEPS = 6;
// How long a form's challenge may be answered.
const QV_WORK_TTL = 1800;
// A form answered sooner than this after it was issued was not read by a person.
const QV_HUMAN_SECONDS = 2;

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

function qv_integrity_upgrade(QvDb $db): void
{
    // Version 2 adds the wider block to the kept votes; the tables of a site from version 1 get the column first.
    $db->runSqlFile(QV_LIB_DIR . '/schema-integrity-' . ($db->sqlite ? 'sqlite' : 'mysql') . '.sql');
    $columns = $db->sqlite ? array_column($db->rows('PRAGMA table_info(quorvex_suspects)'), 'name')
        : array_column($db->rows('SHOW COLUMNS FROM quorvex_suspects'), 'Field');
    if (!in_array('wide', $columns, true)) {
        $db->run($db->sqlite ? "ALTER TABLE quorvex_suspects ADD COLUMN wide TEXT NOT NULL DEFAULT ''"
            : "ALTER TABLE quorvex_suspects ADD COLUMN wide CHAR(8) NOT NULL DEFAULT '' AFTER block");
    }
    // Version 3: a discard keeps what it was limited to, for the owner's list.
    $columns = $db->sqlite ? array_column($db->rows('PRAGMA table_info(quorvex_discards)'), 'name')
        : array_column($db->rows('SHOW COLUMNS FROM quorvex_discards'), 'Field');
    foreach ([['reasons', 'VARCHAR(40)'], ['networks', 'VARCHAR(1800)'], ['answers', 'VARCHAR(1100)']]
             as [$name, $type]) {
        if (!in_array($name, $columns, true)) {
            $db->run('ALTER TABLE quorvex_discards ADD COLUMN ' . $name . ' ' . ($db->sqlite ? 'TEXT' : $type)
                . " NOT NULL DEFAULT ''");
        }
    }
    foreach (['from_at', 'to_at'] as $name) {
        if (!in_array($name, $columns, true)) {
            $db->run('ALTER TABLE quorvex_discards ADD COLUMN ' . $name . ($db->sqlite ? ' INTEGER' : ' BIGINT')
                . ' NULL');
        }
    }
    $db->installSchemaPart('integrity', 'integrity', QV_INTEGRITY_VERSION);
}

// The work a vote needs: 0 for none, else the leading zero bits. $blockBallots and $pollBallots include
// the vote in question.
function qv_work_level(string $mode, int $blockBallots, int $pollBallots): int
{
    if ($mode === 'off') {
        return 0;
    }
    $level = 0;
    if ($blockBallots > QV_BLOCK_LIMIT) {
        $doublings = intdiv($blockBallots - 1, QV_BLOCK_LIMIT);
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

// The poll-wide rows of the rates table: blocks "*0" to "*f" (a label is 8 hex digits, so never one of them).
const QV_POLL_RATE_SLOTS = 16;
// A network's own counts per window, spread as the poll-wide ones are.
const QV_BLOCK_RATE_SLOTS = 8;

// Mode of the poll and its ballots in the rate's reach: [mode, ballots of the block, ballots of the poll].
function qv_rate_read(QvDb $db, int $pollId, string $block, int $now): array
{
    $r = $db->row('SELECT (SELECT mode FROM quorvex_integrity WHERE poll_id = ?) AS mode,'
        . " COALESCE(SUM(CASE WHEN block = ? THEN ballots ELSE 0 END), 0) AS block,"
        . " COALESCE(SUM(CASE WHEN block <> ? THEN ballots ELSE 0 END), 0) AS poll"
        . " FROM quorvex_rates WHERE poll_id = ? AND (block = ? OR block BETWEEN '*0' AND '*f') AND win >= ?",
        [$pollId, $block, $block, $pollId, $block, intdiv($now, QV_RATE_WINDOW) - 1]);
    $mode = in_array($r['mode'] ?? null, QV_INTEGRITY_MODES, true) ? $r['mode'] : 'adaptive';
    return [$mode, (int)$r['block'], (int)$r['poll']];
}

// Adds to one counter of the poll's current window and network block; a ballot to a poll-wide slot too.
function qv_rate_add(QvDb $db, int $pollId, string $block, int $now, string $column): void
{
    $win = intdiv($now, QV_RATE_WINDOW);
    $values = [$pollId, $win, $block, random_int(0, QV_BLOCK_RATE_SLOTS - 1), 1];
    if ($column === 'ballots') {
        array_push($values, $pollId, $win, '*' . dechex(random_int(0, QV_POLL_RATE_SLOTS - 1)), 0, 1);
    }
    $db->insert('INSERT INTO quorvex_rates (poll_id, win, block, slot, ' . $column . ')', count($values) / 5, 5,
        $values, $db->sqlite ? 'ON CONFLICT (poll_id, block, win, slot) DO UPDATE SET ' . $column . ' = ' . $column
            . ' + 1' : 'ON DUPLICATE KEY UPDATE ' . $column . ' = ' . $column . ' + 1');
}

// "POLL.ISSUED.EXPIRES.LEVEL.ID.MAC": the MAC binds the values to the visitor's network key too.
function qv_work_issue(string $secret, int $pollId, string $networkKey, int $level, int $now): string
{
    $payload = $pollId . '.' . $now . '.' . ($now + QV_WORK_TTL) . '.' . $level . '.' . bin2hex(random_bytes(16));
    return $payload . '.' . qv_work_mac($secret, $payload, $networkKey);
}

function qv_work_mac(string $secret, string $payload, string $networkKey): string
{
    return substr(hash_hmac('sha256', "work\n" . $payload . "\n" . $networkKey, $secret), 0, 32);
}

// A posted challenge: null when none was sent, false when it is not one of ours for this poll and network,
// else [issued, expires, level, id].
function qv_work_parse(mixed $work, string $secret, int $pollId, string $networkKey): array|false|null
{
    if ($work === null || $work === '') {
        return null;
    }
    if (!is_string($work)
        || !preg_match('/^(([0-9]{1,10})\.([0-9]{1,12})\.([0-9]{1,12})\.([0-9]{1,2})\.([0-9a-f]{32}))\.([0-9a-f]{32})$/D',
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

// The challenge for a form now: level 0 when the next vote needs no work (the form still carries its
// issue time, which tells a person from a script that answers at once). $read: the mode and pace when they
// were read with the poll (qv_rate_columns()).
function qv_work_for_form(QvDb $db, int $pollId, array $options, ?array $read = null): array
{
    $now = time();
    $address = qv_visitor_address($options);
    $secret = qv_voter_secret($db);
    [$mode, $block, $poll] = $read !== null && array_key_exists('qv_rate_mode', $read)
        ? [in_array($read['qv_rate_mode'], QV_INTEGRITY_MODES, true) ? $read['qv_rate_mode'] : 'adaptive',
            (int)$read['qv_rate_block'], (int)$read['qv_rate_poll']]
        : qv_rate_read($db, $pollId, qv_block_label($secret, $address), $now);
    $level = qv_work_level($mode, $block + 1, $poll + 1);
    return ['work' => qv_work_issue($secret, $pollId, qv_network_key($address), $level, $now), 'level' => $level];
}

// For the vote's first query: its mode and pace read along with the poll, when the network's label can be
// known before it (the voter key is beside the scripts); null otherwise. [sql of select columns, values].
function qv_rate_columns(array $options, int $now): ?array
{
    $key = qv_voter_key_memo()['key'] ?? qv_local_voter_key()[0];
    if ($key === null) {
        return null;
    }
    $win = intdiv($now, QV_RATE_WINDOW) - 1;
    return [', (SELECT mode FROM quorvex_integrity i WHERE i.poll_id = p.poll_id) AS qv_rate_mode,'
        . ' (SELECT COALESCE(SUM(ballots), 0) FROM quorvex_rates r WHERE r.poll_id = p.poll_id AND r.block = ?'
        . ' AND r.win >= ?) AS qv_rate_block, (SELECT COALESCE(SUM(ballots), 0) FROM quorvex_rates r'
        . " WHERE r.poll_id = p.poll_id AND r.block BETWEEN '*0' AND '*f' AND r.win >= ?) AS qv_rate_poll",
        [qv_block_label($key, qv_visitor_address($options)), $win, $win]];
}

// Inside the vote's transaction, after its counts ($slot: the count slot they went to). Counts the ballot for
// the visitor's network, decides the work the vote needs and checks the posted solution (QvWorkRefused
// when it falls short: the transaction then writes nothing), and keeps a suspicious vote apart. $read: the
// poll row when it was read with qv_rate_columns(). That read saves a query but sees the ballots committed
// before the vote began, so a network's votes in flight at the same moment (at most as many as the server
// runs at once) may pass on one level; read here, after the ballot, the row lock orders them exactly.
function qv_integrity_vote(QvDb $db, int $pollId, array $answerIds, int $slot, array $options, int $now,
                           ?array $read = null): void
{
    $address = qv_visitor_address($options);
    // Known by now when voters are recorded; otherwise its first writes wait for a retry outside the transaction.
    $secret = qv_voter_secret($db, null, false);
    $block = qv_block_label($secret, $address);
    qv_rate_add($db, $pollId, $block, $now, 'ballots');
    if ($read !== null && array_key_exists('qv_rate_mode', $read)) {
        $mode = in_array($read['qv_rate_mode'], QV_INTEGRITY_MODES, true) ? $read['qv_rate_mode'] : 'adaptive';
        [$blockBallots, $pollBallots] = [(int)$read['qv_rate_block'] + 1, (int)$read['qv_rate_poll'] + 1];
    } else {
        [$mode, $blockBallots, $pollBallots] = qv_rate_read($db, $pollId, $block, $now);
    }
    $level = qv_work_level($mode, $blockBallots, $pollBallots);
    $posted = $_POST['qv_work'] ?? null;
    $work = qv_work_parse($posted, $secret, $pollId, qv_network_key($address));
    $solved = is_array($work) && $work['level'] > 0 && $work['expires'] >= $now
        && qv_work_solved($posted, $_POST['qv_nonce'] ?? null, $work['level']);
    if ($level > 0 && (!$solved || $work['level'] < $level)) {
        throw new QvWorkRefused('work');
    }
    if ($solved) {
        try {
            $db->insert('INSERT INTO quorvex_work_used (work_id, expires_at)', 1, 2, [$work['id'], $work['expires']]);
        } catch (PDOException $e) {
            if (QvDb::isDuplicate($e)) {
                throw new QvWorkRefused('reused');
            }
            throw $e;
        }
    }
    $reason = match (true) {
        $work === null => 'noform',
        $work === false => 'forged',
        $now - $work['issued'] < QV_HUMAN_SECONDS => 'fast',
        $blockBallots > QV_BLOCK_LIMIT => 'burst',
        default => '',
    };
    if ($reason === '') {
        return;
    }
    qv_rate_add($db, $pollId, $block, $now, 'suspicious');
    sort($answerIds);
    $db->insert('INSERT INTO quorvex_suspects (poll_id, cast_at, block, reason, slot, answers)', 1, 6,
        [$pollId, $now, $block, $reason, $slot, implode(',', $answerIds)]);
}

// A vote refused (no work, a reused solution, another page ...): counted for the owner, in its own transaction
// since the vote's was rolled back; for a poll that does not exist nothing is written, or a script could fill
// the table. Now and then the expired challenges go too.
function qv_integrity_refused(QvDb $db, int $pollId, array $options): void
{
    $now = time();
    if ($db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) === null) {
        return;
    }
    $block = qv_block_label(qv_voter_secret($db), qv_visitor_address($options));
    $db->transaction(static fn(QvDb $db) => qv_rate_add($db, $pollId, $block, $now, 'refused'));
    if (random_int(0, 31) === 0) {
        try {
            $db->run('DELETE FROM quorvex_work_used WHERE expires_at < ?', [$now]);
        } catch (PDOException $e) {
            error_log('quorvex: purge of used challenges skipped: ' . $e->getMessage());
        }
    }
}

// The form's hidden fields for its challenge, and with work to do the sentence for visitors without JavaScript.
function qv_work_html(array $work): string
{
    $html = '<input type="hidden" name="qv_work" value="' . qv_html($work['work']) . '">'
        . '<input type="hidden" name="qv_nonce" value="">' . "\n";
    if ($work['level'] > 0) {
        $html .= '<noscript><p class="qv-note">' . qv_html(qv_t('work_needed')) . "</p></noscript>\n";
    }
    return $html;
}

// The poll's ballots per window (all networks), window => ballots, ascending.
function qv_poll_ballots_by_window(QvDb $db, int $pollId): array
{
    $windows = [];
    $st = $db->run("SELECT win, SUM(ballots) FROM quorvex_rates WHERE poll_id = ? AND block BETWEEN '*0' AND '*f'"
        . ' GROUP BY win ORDER BY win', [$pollId]);
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $windows[(int)$r[0]] = (int)$r[1];
    }
    return $windows;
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
            $erased += $db->run($db->sqlite
                ? "DELETE FROM $table WHERE rowid IN (SELECT rowid FROM $table WHERE poll_id = ?$networks LIMIT ?)"
                : "DELETE FROM $table WHERE poll_id = ?$networks LIMIT ?", [(int)$p['poll_id'], $left])->rowCount();
        }
    }
    return $erased;
}
