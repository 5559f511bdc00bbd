<?php
// The key of the voter hashes. Kept beside the scripts ("pollkey.php", written by the scripts themselves on
// first need) or in $voter_key of polloptions.php, never in the database: a dump alone then gives back no
// voter, and a new database password changes nothing. A site that kept its salt in the database moves it into
// the file, so the visitors who voted are still known. A short fingerprint of the key in the database lets a
// front end with another key refuse votes instead of letting everyone vote again.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/trash.php';

const QV_KEY_FILE = 'pollkey.php';

// The front end's key is not the one the site's voters were recorded with.
final class QvVoterKeyMismatch extends RuntimeException
{
}

// The key needs a write the caller's transaction must not hold (first use, or the move out of the database).
final class QvVoterKeyNotReady extends RuntimeException
{
}

// This request's key once known: ['key' => ..., 'place' => "file" or "database"].
function &qv_voter_key_memo(): array
{
    static $memo = [];
    return $memo;
}

// The key of the voter hashes. $meta: the "salt" and "voter_key_check" rows of quorvex_meta when the caller
// read them with its own query (keys 'salt' and 'check', null when absent); read here otherwise. With
// $mayWrite false a needed write throws QvVoterKeyNotReady instead, for the caller to retry outside its
// transaction.
function qv_voter_secret(QvDb $db, ?array $meta = null, bool $mayWrite = true): string
{
    $memo = &qv_voter_key_memo();
    if (isset($memo['key'])) {
        return $memo['key'];
    }
    $meta ??= qv_voter_key_meta($db);
    [$key, $place] = qv_local_voter_key();
    if ($key === null) {
        if ($meta['salt'] !== null && $meta['check'] !== null && !is_writable(QV_BASE_DIR)
            && hash_equals($meta['check'], qv_voter_key_check($meta['salt']))) {
            // Where the folder cannot be written, the salt read with the caller's query stays the key.
            [$key, $place] = [$meta['salt'], 'database'];
        } elseif (!$mayWrite) {
            throw new QvVoterKeyNotReady('no voter key yet');
        } else {
            [$key, $place] = qv_make_voter_key($db, $meta['salt'], $meta['check'] !== null);
        }
    }
    $check = qv_voter_key_check($key);
    $moveSalt = $place === 'file' && $meta['salt'] !== null;
    if ($meta['check'] === null || $moveSalt) {
        if (!$mayWrite) {
            throw new QvVoterKeyNotReady('voter key not recorded yet');
        }
        $meta['check'] = qv_record_voter_key_check($db, $check, $moveSalt);
    }
    if (!hash_equals($meta['check'], $check)) {
        throw new QvVoterKeyMismatch('this front end\'s voter key differs from the one the site\'s voters were'
            . ' recorded with: copy ' . QV_KEY_FILE . ' from a front end that takes votes (beside its poll scripts)'
            . ' to ' . realpath(QV_BASE_DIR) . ', or set the same $voter_key in polloptions.php on every front end');
    }
    $memo = ['key' => $key, 'place' => $place];
    return $key;
}

// Where the key is kept: "file" (pollkey.php or polloptions.php) or "database" (the folder of the scripts
// could not be written, so the salt in the database still keys the hashes).
function qv_voter_key_place(QvDb $db): string
{
    qv_voter_secret($db);
    return qv_voter_key_memo()['place'];
}

// The key of the voter hashes; null on a front end whose key is not the one the site's voters were recorded
// with, which is then noted for the owner (qv_note_keyless).
function qv_voter_secret_here(QvDb $db, ?array $meta = null): ?string
{
    try {
        return qv_voter_secret($db, $meta);
    } catch (QvVoterKeyMismatch $e) {
        qv_note_keyless($db, $e);
        return null;
    }
}

// "Y" when this front end keys the voter hashes as the site's voters were recorded (or no voter is recorded
// yet), "N" when it lacks the site's key. Reads only: a front end without a key file would use or move the salt
// in the database, or else write a key of its own.
function qv_voter_key_state(QvDb $db): string
{
    $meta = qv_voter_key_meta($db);
    if ($meta['check'] === null) {
        return 'Y';
    }
    try {
        $key = qv_local_voter_key()[0] ?? $meta['salt'];
    } catch (QvConfigError $e) {
        return 'N';
    }
    return $key !== null && hash_equals($meta['check'], qv_voter_key_check($key)) ? 'Y' : 'N';
}

// How the owner tells this front end from the others: its host name and the folder of its scripts.
function qv_front_end_name(): string
{
    $name = (gethostname() ?: '?') . ':' . (realpath(QV_BASE_DIR) ?: QV_BASE_DIR);
    return substr(preg_replace('/[^\x20-\x7E]/', '?', $name), 0, 200);
}

const QV_KEYLESS_PREFIX = 'keyless:';
// A front end's note is written at most this often, and shown for this long after its last time.
const QV_KEYLESS_EVERY = 60;
const QV_KEYLESS_DAYS = 7;

// Notes in the database that this front end lacks the site's key ("TIME NAME" under a name of its own), so that
// whichever front end answers the owner names it, and says in the log what to do ($e's message), at most once a
// minute. A note that cannot be written waits for the next time.
function qv_note_keyless(QvDb $db, QvVoterKeyMismatch $e): void
{
    static $noted = false;
    if ($noted) {
        return;
    }
    $noted = true;
    $front = qv_front_end_name();
    $name = QV_KEYLESS_PREFIX . substr(hash('sha256', $front), 0, 16);
    $now = time();
    try {
        $last = $db->value('SELECT value FROM quorvex_meta WHERE name = ?', [$name]);
        if ($last !== null && (int)$last > $now - QV_KEYLESS_EVERY) {
            return;
        }
        error_log('quorvex: ' . $e->getMessage());
        $db->transaction(static function (QvDb $db) use ($name, $now, $front): void {
            $db->run('DELETE FROM quorvex_meta WHERE name = ?' . $db->stillInTransaction(), [$name]);
            $db->insert('INSERT INTO quorvex_meta (name, value)', 1, 2, [$name, $now . ' ' . $front]);
        });
    } catch (PDOException | QvUnavailable $failure) {
        error_log('quorvex: the note that this front end lacks the voter key was not written: '
            . $failure->getMessage());
    }
}

// Front ends noted as lacking the site's key in the last days, newest first: [[name, Unix time], ...]. A front
// end that has the key again takes its own note away; older notes go.
function qv_keyless_front_ends(QvDb $db, bool $keyHere, int $now): array
{
    $own = QV_KEYLESS_PREFIX . substr(hash('sha256', qv_front_end_name()), 0, 16);
    $fronts = [];
    $gone = [];
    foreach ($db->rows('SELECT name, value FROM quorvex_meta WHERE name LIKE ?', [QV_KEYLESS_PREFIX . '%']) as $r) {
        $time = (int)$r['value'];
        if (($keyHere && $r['name'] === $own) || $time < $now - QV_KEYLESS_DAYS * 86400
            || !preg_match('/^[0-9]{1,12} (.+)$/sD', (string)$r['value'], $m)) {
            $gone[] = (string)$r['name'];
            continue;
        }
        $fronts[] = [$m[1], $time];
    }
    if ($gone) {
        try {
            $db->run('DELETE FROM quorvex_meta WHERE name IN ' . qv_in($gone), $gone);
        } catch (PDOException $e) {
            error_log('quorvex: old notes of front ends without the voter key stay: ' . $e->getMessage());
        }
    }
    usort($fronts, static fn(array $a, array $b) => [$b[1], $a[0]] <=> [$a[1], $b[0]]);
    return $fronts;
}

// A short MAC of a fixed text: shows which key the voters were recorded with, and gives the key away no more
// than the hashes themselves do.
function qv_voter_key_check(string $key): string
{
    return substr(hash_hmac('sha256', 'quorvex voter key check', $key), 0, 16);
}

function qv_voter_key_meta(QvDb $db): array
{
    $meta = ['salt' => null, 'check' => null];
    foreach ($db->rows("SELECT name, value FROM quorvex_meta WHERE name IN ('salt', 'voter_key_check')") as $r) {
        $meta[$r['name'] === 'salt' ? 'salt' : 'check'] = (string)$r['value'];
    }
    return $meta;
}

// The key of $voter_key in polloptions.php or of pollkey.php: [key, "file"], or [null, null] when neither.
function qv_local_voter_key(): array
{
    $option = qv_load_options()['voter_key'];
    if ($option !== null) {
        return [$option, 'file'];
    }
    $file = QV_BASE_DIR . '/' . QV_KEY_FILE;
    if (!is_file($file)) {
        return [null, null];
    }
    return [qv_read_key_file($file), 'file'];
}

function qv_read_key_file(string $file): string
{
    $voter_key = null;
    ob_start();
    try {
        include $file;
    } catch (ErrorException $e) {
        throw new QvConfigError(QV_KEY_FILE . ' cannot be read: ' . $e->getMessage(), 'SETTINGS UNREADABLE', $e);
    } finally {
        ob_end_clean();
    }
    if (!is_string($voter_key) || strlen($voter_key) < 32) {
        throw new QvConfigError(QV_KEY_FILE . ' holds no voter key; restore it from a backup or another front end');
    }
    return $voter_key;
}

// Writes pollkey.php: the salt of an older site (so its voters stay known), or a new key. The key goes in as a
// PHP literal (var_export): a salt is whatever the database holds, and never becomes code. Created whole and
// only when absent, so two requests at once agree on one file. Where the folder cannot be written, the salt
// in the database goes on keying the hashes: [key, "database"]; said in the log once, unless $told.
function qv_make_voter_key(QvDb $db, ?string $salt, bool $told): array
{
    $file = QV_BASE_DIR . '/' . QV_KEY_FILE;
    if (!is_writable(QV_BASE_DIR)) {
        return qv_voter_key_in_database($db, $salt, $told);
    }
    $key = $salt ?? bin2hex(random_bytes(32));
    $text = "<?php\n// The key of this site's voter hashes, written by the poll scripts. Keep it private and keep it"
        . " beside\n// the scripts: every front end of the site needs this same file, and without it the visitors"
        . " who\n// voted could vote again.\n\$voter_key = " . var_export($key, true) . ";\n";
    $tmp = $file . '.' . bin2hex(random_bytes(6)) . '.tmp';
    $old = umask(0077);
    try {
        $written = @file_put_contents($tmp, $text) === strlen($text);
        if ($written) {
            @chmod($tmp, 0600);
            // link() fails when the file exists: the first writer wins and every other reads its key.
            $linked = @link($tmp, $file);
            @unlink($tmp);
            if ($linked || is_file($file)) {
                return [qv_read_key_file($file), 'file'];
            }
        }
        @unlink($tmp);
        // Hosts without hard links: an exclusive create, written at once.
        $fp = @fopen($file, 'x');
        if ($fp !== false) {
            $ok = fwrite($fp, $text) === strlen($text);
            fclose($fp);
            if ($ok) {
                return [$key, 'file'];
            }
            @unlink($file);
        } elseif (is_file($file)) {
            return [qv_read_key_file($file), 'file'];
        }
    } finally {
        umask($old);
    }
    return qv_voter_key_in_database($db, $salt, $told);
}

function qv_voter_key_in_database(QvDb $db, ?string $salt, bool $told): array
{
    if (!$told) {
        error_log('quorvex: ' . QV_KEY_FILE . ' cannot be written beside the scripts (' . realpath(QV_BASE_DIR)
            . '): the voter hashes stay keyed by the salt in the database, which a dump of it gives away; let the'
            . ' web server write that folder once, or set $voter_key in polloptions.php');
    }
    return [$salt ?? $db->salt(), 'database'];
}

// Records the key's fingerprint unless one is there, and takes a salt the file now holds out of the database.
// The fingerprint stored (maybe another front end's, written first).
function qv_record_voter_key_check(QvDb $db, string $check, bool $dropSalt): string
{
    return $db->retrying(function () use ($db, $check, $dropSalt): string {
        $db->run($db->insertIgnoreInto() . " quorvex_meta (name, value) VALUES ('voter_key_check', ?)", [$check]);
        $stored = (string)$db->value("SELECT value FROM quorvex_meta WHERE name = 'voter_key_check'");
        if ($dropSalt && hash_equals($stored, $check)) {
            $db->run("DELETE FROM quorvex_meta WHERE name = 'salt'");
        }
        return $stored;
    });
}

// Voter rows of a closed poll are erased $days after it closed: its closing time, for a poll set inactive its
// last vote, for a poll in the trash its deletion. A bounded batch each time; the counts are never touched. The
// number of rows erased.
function qv_purge_voters(QvDb $db, int $days, int $now, int $batch = 5000): int
{
    $cut = $now - $days * 86400;
    $polls = array_merge($db->rows('SELECT p.poll_id FROM quorvex_polls p LEFT JOIN quorvex_schedules s'
        . ' ON s.poll_id = p.poll_id WHERE EXISTS (SELECT 1 FROM quorvex_voters v WHERE v.poll_id = p.poll_id)'
        . ' AND ((s.closes_at IS NOT NULL AND s.closes_at <= ?) OR (p.active <> \'Y\''
        . ' AND NOT EXISTS (SELECT 1 FROM quorvex_voters w WHERE w.poll_id = p.poll_id AND w.voted_at > ?)))'
        . ' LIMIT 20', [$cut, $cut]), qv_trashed_before($db, $cut, 'EXISTS (SELECT 1 FROM quorvex_voters v'
        . ' WHERE v.poll_id = t.poll_id)'));
    $erased = 0;
    foreach ($polls as $p) {
        $left = $batch - $erased;
        if ($left <= 0) {
            break;
        }
        $erased += $db->deleteAtMost('quorvex_voters', 'poll_id = ?', [(int)$p['poll_id']], $left);
    }
    return $erased;
}
