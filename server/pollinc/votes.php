<?php
// One vote per visitor and poll: keyed hashes of a cookie token and of the network the visitor votes from.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';
require_once QV_LIB_DIR . '/network.php';

const QV_VOTER_COOKIE = 'quorvex_voter';

// The visitor's token from the cookie; a new one is made (and sent) when there is none.
function qv_voter_token(array $options): string
{
    if (qv_has_voter_cookie()) {
        return $_COOKIE[QV_VOTER_COOKIE];
    }
    $token = bin2hex(random_bytes(16));
    $secure = qv_request_is_https($options);
    // Inside another site's frame only SameSite=None cookies travel, and browsers take those only over HTTPS.
    setcookie(QV_VOTER_COOKIE, $token, [
        'expires' => time() + 10 * 365 * 86400,
        'path' => qv_cookie_path(),
        'secure' => $secure,
        'httponly' => true,
        'samesite' => $secure ? 'None' : 'Lax',
    ]);
    $_COOKIE[QV_VOTER_COOKIE] = $token;
    return $token;
}

function qv_has_voter_cookie(): bool
{
    $token = $_COOKIE[QV_VOTER_COOKIE] ?? '';
    return is_string($token) && preg_match('/^[0-9a-f]{32}$/D', $token) === 1;
}

function qv_cookie_path(): string
{
    $dir = dirname((string)($_SERVER['SCRIPT_NAME'] ?? '/'));
    $dir = str_replace('\\', '/', $dir);
    return ($dir === '' || $dir === '.' || !preg_match('#^/[A-Za-z0-9._~/%-]*$#D', $dir)) ? '/' : rtrim($dir, '/') . '/';
}

// The voter keys this visitor is checked by, kind => hash: the cookie's token, and the network the visitor
// votes from (qv_network_key). $secret: the key of the voter hashes when already read.
function qv_voter_keys(QvDb $db, array $options, ?string $secret = null): array
{
    $mode = $options['vote_protection'];
    $keys = [];
    if ($mode === 'none') {
        return $keys;
    }
    $secret ??= qv_voter_secret($db);
    if ($mode === 'cookie' || $mode === 'both') {
        $keys['c'] = substr(hash_hmac('sha256', 'cookie:' . qv_voter_token($options), $secret), 0, 32);
    }
    if ($mode === 'address' || $mode === 'both') {
        $keys['a'] = qv_address_voter($secret, qv_visitor_address($options));
    }
    return $keys;
}

// The voter key of an address: a keyed hash of its network (qv_network_key), never the address itself.
function qv_address_voter(string $secret, string $address): string
{
    return substr(hash_hmac('sha256', 'address:' . qv_network_key($address), $secret), 0, 32);
}

function qv_has_voted(QvDb $db, int $pollId, array $keys): bool
{
    $match = [];
    $values = [$pollId];
    foreach ($keys as $kind => $voter) {
        $match[] = '(kind = ? AND voter = ?)';
        array_push($values, $kind, $voter);
    }
    return $match && $db->value('SELECT 1 FROM quorvex_voters WHERE poll_id = ? AND (' . implode(' OR ', $match)
        . ') LIMIT 1', $values) !== null;
}

const QV_MAX_VOTE_CHOICES = 100;

// The answer ids a vote form sent: one id, or (check boxes) a list; null when missing or malformed.
function qv_posted_answer_ids(mixed $posted): ?array
{
    $values = is_array($posted) ? $posted : [$posted];
    if (count($values) === 0 || count($values) > QV_MAX_VOTE_CHOICES) {
        return null;
    }
    $ids = [];
    foreach ($values as $value) {
        $id = qv_parse_id($value);
        if ($id === null) {
            return null;
        }
        $ids[$id] = $id;
    }
    return array_values($ids);
}

// Records a vote from the form's posted answer: "accepted"; "already" (this visitor voted before);
// "closed" (poll not active); "early" or "ended" (before the poll's opening, from its closing);
// "invalid" (the choice does not fit the poll); "missing" (no such poll); "code:WHY" (the poll's code refused,
// WHY as qv_code_take gives it); "rejected" (answers replaced meanwhile); "work" (the work the vote needed is
// missing or reused). One transaction reads the poll and checks the choice, then writes the voter rows, the
// counts and the ballot of the visitor's network; the voters' unique key decides races.
function qv_cast_vote(QvDb $db, int $pollId, mixed $posted, array $options): string
{
    $ids = qv_posted_answer_ids($posted);
    if ($ids === null) {
        return 'invalid';
    }
    for ($round = 1; ; ++$round) {
        try {
            return $db->transaction(static fn(QvDb $db) => qv_cast_vote_once($db, $pollId, $posted, $ids, $options));
        } catch (QvAlreadyVoted $e) {
            return 'already';
        } catch (QvVoteRejected $e) {
            return 'rejected';
        } catch (QvWorkRefused $e) {
            qv_integrity_refused($db, $pollId, $options);
            return 'work';
        } catch (QvVoterKeyNotReady $e) {
            if ($round > 1) {
                throw $e;
            }
            // First use of the key: its writes go outside the vote's transaction.
            qv_voter_secret($db);
        }
    }
}

function qv_cast_vote_once(QvDb $db, int $pollId, mixed $posted, array $ids, array $options): string
{
    $in = implode(', ', array_fill(0, count($ids), '?'));
    $rates = qv_rate_columns($options, false) ?? ['', []];
    // Whether the poll has codes and whether the server is a cluster's node come with it: no statement of their own.
    $poll = $db->row('SELECT p.active, p.poll_type, (SELECT value FROM quorvex_meta WHERE name = \'salt\') AS salt,'
        . ' (SELECT value FROM quorvex_meta WHERE name = \'voter_key_check\') AS key_check,'
        . ' (SELECT COUNT(*) FROM quorvex_answers a WHERE a.poll_id = p.poll_id AND a.answer_id IN (' . $in . '))'
        . ' AS found, s.opens_at, s.closes_at' . $rates[0]
        . ', (SELECT 1 FROM quorvex_codes c WHERE c.poll_id = p.poll_id LIMIT 1) AS qv_codes' . $db->clusterColumn()
        . ' FROM quorvex_polls p LEFT JOIN quorvex_schedules s ON s.poll_id = p.poll_id WHERE p.poll_id = ?',
        array_merge($ids, $rates[1], [$pollId]));
    $db->noteCluster($poll);
    if ($poll === null) {
        return 'missing';
    }
    if ($poll['active'] !== 'Y') {
        return 'closed';
    }
    // Outside its schedule a poll takes no vote, however it was sent.
    $phase = qv_poll_phase(isset($poll['opens_at']) ? (int)$poll['opens_at'] : null,
        isset($poll['closes_at']) ? (int)$poll['closes_at'] : null, time());
    if ($phase !== 'open') {
        return $phase === 'scheduled' ? 'early' : 'ended';
    }
    // Several answers only for check boxes; every id one of this poll's answers.
    if (((int)$poll['poll_type'] !== 2 && !is_string($posted)) || (int)$poll['found'] !== count($ids)) {
        return 'invalid';
    }
    // A closed poll: its code is taken in this transaction, or nothing is written ("code:WHY"). Its codes, not the
    // network or the browser, say who voted, so people who share either vote with their own.
    if ($poll['qv_codes'] !== null) {
        $refused = qv_code_take($db, $pollId, qv_code_posted());
        if ($refused !== null) {
            return 'code:' . $refused;
        }
        $options = ['vote_protection' => 'none'] + $options;
    }
    $keys = $options['vote_protection'] === 'none' ? [] : qv_voter_keys($db, $options,
        qv_voter_secret($db, ['salt' => $poll['salt'], 'check' => $poll['key_check']], false));
    if ($keys) {
        $values = [];
        $now = time();
        foreach ($keys as $kind => $voter) {
            array_push($values, $pollId, $kind, $voter, $now);
        }
        try {
            $db->insert('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at)', count($keys), 4, $values);
        } catch (PDOException $e) {
            if (QvDb::isDuplicate($e)) {
                throw new QvAlreadyVoted();
            }
            throw $e;
        }
    }
    try {
        $slot = qv_count_vote($db, $pollId, $ids);
    } catch (PDOException $e) {
        // The answers were replaced after the check above (their key is gone): count nothing.
        if (QvDb::isDuplicate($e) || ($e->errorInfo[1] ?? null) === 1452) {
            throw new QvVoteRejected();
        }
        throw $e;
    }
    // Also the ballot of the day: the poll-wide rows of the network counts are the ballots per day too.
    qv_integrity_vote($db, $pollId, $ids, $slot, $options, $poll);
    return 'accepted';
}

// Every vote refused before it was counted passes here ($reason: "origin", "form").
function qv_vote_refused(QvDb $db, int $pollId, string $reason): void
{
    qv_integrity_refused($db, $pollId, qv_load_options());
}

final class QvAlreadyVoted extends RuntimeException
{
}

final class QvVoteRejected extends RuntimeException
{
}
