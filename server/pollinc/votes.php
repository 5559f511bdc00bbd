<?php
// One vote per visitor and poll: a cookie token and a salted hash of the connection's address.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';

const QV_VOTER_COOKIE = 'quorvex_voter';

// The visitor's token from the cookie; a new one is made (and sent) when there is none.
function qv_voter_token(): string
{
    $token = $_COOKIE[QV_VOTER_COOKIE] ?? '';
    if (is_string($token) && preg_match('/^[0-9a-f]{32}$/D', $token)) {
        return $token;
    }
    $token = bin2hex(random_bytes(16));
    $secure = (!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off');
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

function qv_cookie_path(): string
{
    $dir = dirname((string)($_SERVER['SCRIPT_NAME'] ?? '/'));
    $dir = str_replace('\\', '/', $dir);
    return ($dir === '' || $dir === '.' || !preg_match('#^/[A-Za-z0-9._~/%-]*$#D', $dir)) ? '/' : rtrim($dir, '/') . '/';
}

// The visitor's address: the connection's own. Forwarding headers are the sender's to invent, so one is
// read only when the connection comes from a load balancer the owner named in $trusted_proxies: then the
// address is the last one in X-Forwarded-For that is not such a balancer.
function qv_visitor_address(array $trustedProxies): string
{
    $address = (string)($_SERVER['REMOTE_ADDR'] ?? '');
    if (!$trustedProxies || !in_array(qv_normal_ip($address), $trustedProxies, true)) {
        return $address;
    }
    $forwarded = $_SERVER['HTTP_X_FORWARDED_FOR'] ?? '';
    foreach (array_reverse(explode(',', is_string($forwarded) ? $forwarded : '')) as $hop) {
        $ip = qv_normal_ip(trim($hop));
        if ($ip === null) {
            break;
        }
        if (!in_array($ip, $trustedProxies, true)) {
            return $ip;
        }
    }
    return $address;
}

function qv_normal_ip(string $ip): ?string
{
    return filter_var($ip, FILTER_VALIDATE_IP) !== false ? inet_ntop(inet_pton($ip)) : null;
}

// The voter keys this visitor is checked by, kind => hash. $salt: the site's salt when read with the poll.
function qv_voter_keys(QvDb $db, array $options, ?string $salt = null): array
{
    $mode = $options['vote_protection'];
    $keys = [];
    if ($mode === 'none') {
        return $keys;
    }
    $salt ??= $db->salt();
    if ($mode === 'cookie' || $mode === 'both') {
        $keys['c'] = substr(hash_hmac('sha256', 'cookie:' . qv_voter_token(), $salt), 0, 32);
    }
    if ($mode === 'address' || $mode === 'both') {
        $address = qv_visitor_address($options['trusted_proxies']);
        $keys['a'] = substr(hash_hmac('sha256', 'address:' . $address, $salt), 0, 32);
    }
    return $keys;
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

// Records a vote for answer ids already checked against the poll: "accepted", "already" (this visitor
// voted before) or "rejected" (answers replaced or poll closed meanwhile). The voter rows and the counts
// change in one transaction; the voters' unique key decides races.
function qv_cast_vote(QvDb $db, int $pollId, array $answerIds, array $keys): string
{
    try {
        qv_cast_vote_once($db, $pollId, $answerIds, $keys);
        return 'accepted';
    } catch (QvAlreadyVoted $e) {
        return 'already';
    } catch (QvVoteRejected $e) {
        return 'rejected';
    }
}

function qv_cast_vote_once(QvDb $db, int $pollId, array $answerIds, array $keys): void
{
    $db->transaction(static function (QvDb $db) use ($pollId, $answerIds, $keys): void {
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
        // Answers replaced or poll made inactive since the form was checked: count nothing.
        $in = implode(', ', array_fill(0, count($answerIds), '?'));
        $valid = (int)$db->value('SELECT COUNT(*) FROM quorvex_answers a JOIN quorvex_polls p ON p.poll_id = a.poll_id'
            . " WHERE a.poll_id = ? AND p.active = 'Y' AND a.answer_id IN (" . $in . ')',
            array_merge([$pollId], $answerIds));
        if ($valid !== count($answerIds)) {
            throw new QvVoteRejected();
        }
        qv_count_vote($db, $pollId, $answerIds);
    });
}

final class QvAlreadyVoted extends RuntimeException
{
}

final class QvVoteRejected extends RuntimeException
{
}
