<?php
// Closed polls: a poll that has voting codes takes a vote only with one of its codes, and each code once. The
// owner makes codes (action 44), reads how many were made, used and revoked (45) and revokes one (46). A code is
// kept only as a keyed hash, and its use as a flag without a time or an answer, so that neither a dump nor the
// owner can tell which code cast which ballot.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

const QV_CODES_VERSION = '1';
const QV_CODES_PER_REQUEST = 10000;
// Crockford's base32: no I, L, O or U, which people mistake for 1, 1, 0 and V.
const QV_CODE_ALPHABET = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
// 12 symbols of 5 bits: 60 bits, shown as three groups of four.
const QV_CODE_SYMBOLS = 12;
const QV_CODE_GROUP = 4;

function qv_codes_upgrade(QvDb $db): void
{
    $db->installSchemaPart('codes', 'codes', QV_CODES_VERSION);
}

// What separates the groups of a code as people type or paste it: dashes (also the typographic ones a text copied
// from a document brings) and blanks.
const QV_CODE_SEPARATORS = ['-', ' ', "\t", "\u{2010}", "\u{2011}", "\u{2012}", "\u{2013}", "\u{2014}", "\u{2212}",
    "\u{A0}", "\u{202F}"];

// A code as a person types it: without regard to case, dashes or blanks, and with O, I and L read as the digits
// they look like. Null when it cannot be a code.
function qv_code_normal(string $typed): ?string
{
    if (strlen($typed) > 64) {
        return null;
    }
    $code = strtr(strtoupper(str_replace(QV_CODE_SEPARATORS, '', $typed)), 'OIL', '011');
    return preg_match('/^[0-9A-HJKMNP-TV-Z]{' . QV_CODE_SYMBOLS . '}$/D', $code) === 1 ? $code : null;
}

// "ABCD-EFGH-JKMN" of a normal code.
function qv_code_shown(string $normal): string
{
    return implode('-', str_split($normal, QV_CODE_GROUP));
}

function qv_code_hash(string $secret, string $normal): string
{
    return substr(hash_hmac('sha256', 'code:' . $normal, $secret), 0, 32);
}

function qv_code_new(): string
{
    $code = '';
    for ($i = 0; $i < QV_CODE_SYMBOLS; ++$i) {
        $code .= QV_CODE_ALPHABET[random_int(0, 31)];
    }
    return $code;
}

// Whether the poll takes votes only with a code: it has codes, used or not. Asked once per request.
function qv_code_required(QvDb $db, int $pollId): bool
{
    static $memo = [];
    return $memo[$pollId] ??= $db->value('SELECT 1 FROM quorvex_codes WHERE poll_id = ? LIMIT 1', [$pollId]) !== null;
}

// Inside the vote's transaction: marks the posted code used, when it is one of the poll's codes that is neither
// used nor revoked. Two votes with one code: the row lock lets one through, the other finds it used. Null when
// taken, else why it was refused: "missing", "unknown" (also revoked) or "used".
function qv_code_take(QvDb $db, int $pollId, string $posted): ?string
{
    $normal = qv_code_normal($posted);
    if ($normal === null) {
        return trim($posted) === '' ? 'missing' : 'unknown';
    }
    // The vote's transaction must not write the key: QvVoterKeyNotReady has the vote make it first.
    $hash = qv_code_hash(qv_voter_secret($db, null, false), $normal);
    if ($db->run('UPDATE quorvex_codes SET used = 1 WHERE poll_id = ? AND code_hash = ? AND used = 0 AND revoked = 0'
        . $db->stillInTransaction(), [$pollId, $hash])->rowCount() === 1) {
        return null;
    }
    $row = $db->row('SELECT used, revoked FROM quorvex_codes WHERE poll_id = ? AND code_hash = ?', [$pollId, $hash]);
    return $row !== null && (int)$row['used'] === 1 && (int)$row['revoked'] === 0 ? 'used' : 'unknown';
}

// Inside the caller's transaction: new answers drop the old votes with their voters, so every code may vote
// again; revoked codes stay revoked.
function qv_codes_answers_replaced(QvDb $db, int $pollId): void
{
    $db->run('UPDATE quorvex_codes SET used = 0 WHERE poll_id = ? AND used = 1' . $db->stillInTransaction(), [$pollId]);
}

// The code a vote form posted, as sent.
function qv_code_posted(): string
{
    $code = $_POST['code'] ?? '';
    return is_string($code) ? $code : '';
}

// The catalogue key of the sentence for a code refused for $why (qv_code_take).
function qv_code_note(string $why): string
{
    return ['missing' => 'code_missing', 'used' => 'code_used'][$why] ?? 'code_unknown';
}

function qv_codes_poll_exists(QvDb $db, int $pollId): bool
{
    return $db->value('SELECT poll_id FROM quorvex_polls WHERE poll_id = ?', [$pollId]) !== null;
}

// Action 44: $raw new codes for the poll, each sent this once and never again: "code" records, then "OK".
function qv_codes_make_reply(QvDb $db, int $pollId, string $raw): string
{
    if (!preg_match('/^[1-9][0-9]{0,4}$/D', $raw) || (int)$raw > QV_CODES_PER_REQUEST) {
        throw new QvInvalidField('count');
    }
    if (!qv_codes_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $secret = qv_voter_secret($db);
    // 60 bits each: a clash with a code the poll has is as good as impossible, and only costs a new set.
    for ($attempt = 1; ; ++$attempt) {
        $codes = [];
        while (count($codes) < (int)$raw) {
            $code = qv_code_new();
            $codes[qv_code_hash($secret, $code)] = $code;
        }
        try {
            $db->transaction(static function (QvDb $db) use ($pollId, $codes): void {
                foreach (array_chunk(array_keys($codes), 500) as $chunk) {
                    $values = [];
                    foreach ($chunk as $hash) {
                        array_push($values, $pollId, $hash);
                    }
                    $db->insert('INSERT INTO quorvex_codes (poll_id, code_hash)', count($chunk), 2, $values);
                }
            });
            break;
        } catch (PDOException $e) {
            if (!QvDb::isDuplicate($e) || $attempt === 3) {
                throw $e;
            }
        }
    }
    $reply = '';
    foreach ($codes as $code) {
        $reply .= '"code","' . qv_code_shown($code) . '"^';
    }
    return $reply . 'OK';
}

// Action 45: how many codes the poll has, how many were used and how many revoked (a used code revoked later
// counts in both). Never which code: not even how many can still vote, which a revoke would then tell of the
// code it revoked.
function qv_codes_count_reply(QvDb $db, int $pollId): string
{
    if (!qv_codes_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $r = $db->row('SELECT COUNT(*) AS made, COALESCE(SUM(used), 0) AS used, COALESCE(SUM(revoked), 0) AS revoked'
        . ' FROM quorvex_codes WHERE poll_id = ?', [$pollId]);
    return qv_quoted(['codes', $pollId, $r['made'], $r['used'], $r['revoked']]) . '^OK';
}

// Action 46: the code can no longer vote; a vote it cast stays. "DON'T EXIST RECORD" for a code the poll does not
// have; then the counts as action 45 gives them.
function qv_codes_revoke_reply(QvDb $db, int $pollId, string $raw): string
{
    $normal = qv_code_normal($raw);
    if ($normal === null) {
        throw new QvInvalidField('code');
    }
    if (!qv_codes_poll_exists($db, $pollId)) {
        return "DON'T EXIST RECORD";
    }
    $hash = qv_code_hash(qv_voter_secret($db), $normal);
    $found = $db->transaction(static function (QvDb $db) use ($pollId, $hash): bool {
        if ($db->value('SELECT 1 FROM quorvex_codes WHERE poll_id = ? AND code_hash = ?', [$pollId, $hash]) === null) {
            return false;
        }
        $db->run('UPDATE quorvex_codes SET revoked = 1 WHERE poll_id = ? AND code_hash = ?'
            . $db->stillInTransaction(), [$pollId, $hash]);
        return true;
    });
    return $found ? qv_codes_count_reply($db, $pollId) : "DON'T EXIST RECORD";
}

// What the code field of a form shows: the code as typed, in its usual form, when it can be one; else nothing.
function qv_code_prefill(mixed $typed): string
{
    $normal = is_string($typed) ? qv_code_normal($typed) : null;
    return $normal === null ? '' : qv_code_shown($normal);
}
