<?php
// One vote per visitor and poll: a cookie token and a salted hash of the connection's address.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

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

// The voter keys this visitor is checked by, kind => hash. Only the connection's own address counts:
// forwarding headers are the sender's to invent.
function qv_voter_keys(QvDb $db, string $mode): array
{
    $keys = [];
    $salt = ($mode === 'none') ? '' : $db->salt();
    if ($mode === 'cookie' || $mode === 'both') {
        $keys['c'] = substr(hash_hmac('sha256', 'cookie:' . qv_voter_token(), $salt), 0, 32);
    }
    if ($mode === 'address' || $mode === 'both') {
        $address = (string)($_SERVER['REMOTE_ADDR'] ?? '');
        $keys['a'] = substr(hash_hmac('sha256', 'address:' . $address, $salt), 0, 32);
    }
    return $keys;
}

function qv_has_voted(QvDb $db, int $pollId, array $keys): bool
{
    foreach ($keys as $kind => $voter) {
        if ($db->value('SELECT 1 FROM quorvex_voters WHERE poll_id = ? AND kind = ? AND voter = ?',
                [$pollId, $kind, $voter]) !== null) {
            return true;
        }
    }
    return false;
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
        $now = time();
        foreach ($keys as $kind => $voter) {
            try {
                $db->run('INSERT INTO quorvex_voters (poll_id, kind, voter, voted_at) VALUES (?, ?, ?, ?)',
                    [$pollId, $kind, $voter, $now]);
            } catch (PDOException $e) {
                if (QvDb::isDuplicate($e)) {
                    throw new QvAlreadyVoted();
                }
                throw $e;
            }
        }
        $in = implode(', ', array_fill(0, count($answerIds), '?'));
        $changed = $db->run('UPDATE quorvex_answers SET votes = votes + 1 WHERE poll_id = ? AND answer_id IN (' . $in
            . ')', array_merge([$pollId], $answerIds))->rowCount();
        // Answers replaced or poll made inactive since the form was checked: count nothing.
        $active = $db->value('SELECT active FROM quorvex_polls WHERE poll_id = ?', [$pollId]);
        if ($changed !== count($answerIds) || $active !== 'Y') {
            throw new QvVoteRejected();
        }
        $db->run('UPDATE quorvex_polls SET voters = voters + 1 WHERE poll_id = ?', [$pollId]);
        qv_count_ballot($db, $pollId, $now);
    });
}

final class QvAlreadyVoted extends RuntimeException
{
}

final class QvVoteRejected extends RuntimeException
{
}
