<?php
// Who may show the poll pages in a frame. A site set up with these scripts lets only its own pages and the
// origins its owner lists frame them; a site that ran before keeps letting any page do so until its owner
// chooses, since embeds elsewhere rely on it. $frame_ancestors of polloptions.php adds to the owner's list.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// The meta row of the policy: "self" (written by the schema for a database it creates), "owner:self" or
// "owner:any" (the owner chose with action 48). No row: a site that ran before, any page may frame the poll.
const QV_FRAMING_ROW = 'framing';
// The owner's origins: one meta row each, named by a hash of the origin, so that the list has no length limit
// of one value.
const QV_FRAMING_PREFIX = 'framing:';
// The whole header must fit the response buffer of a front end (nginx gives FastCGI headers 4 KB by default).
const QV_FRAMING_MAX_CHARS = 2000;
// An origin fits one meta value.
const QV_FRAMING_ORIGIN_MAX = 255;

// "scheme://host[:port]" normalised, a host starting with "*." for its subdomains; null for anything else.
function qv_framing_origin(mixed $entry): ?string
{
    if (!is_string($entry)) {
        return null;
    }
    $entry = trim($entry);
    $wild = preg_match('~^(https?://)\*\.([^\[].*)$~iD', $entry, $w) === 1;
    $origin = qv_normal_origin($wild ? $w[1] . $w[2] : $entry);
    if ($origin !== null && $wild) {
        $origin = preg_replace('~^(https?://)~', '$1*.', $origin);
    }
    return $origin !== null && strlen($origin) <= QV_FRAMING_ORIGIN_MAX ? $origin : null;
}

// Origins of $frame_ancestors (polloptions.php) that may frame the poll pages; entries that are not a plain
// origin are logged and skipped.
function qv_parse_frame_ancestors(mixed $list): array
{
    $origins = [];
    if ($list === null) {
        return $origins;
    }
    if (!is_array($list)) {
        error_log('quorvex: polloptions.php: $frame_ancestors is not a list');
        return $origins;
    }
    foreach ($list as $entry) {
        $origin = qv_framing_origin($entry);
        if ($origin === null) {
            error_log('quorvex: polloptions.php: $frame_ancestors holds something that is not an origin, skipped');
            continue;
        }
        $origins[$origin] = $origin;
    }
    return array_values($origins);
}

// The directive for the pages' Content-Security-Policy: the site and $origins, or '' when nothing limits the
// framing ($limited false).
function qv_frame_ancestors_directive(array $origins, bool $limited): string
{
    return $limited ? rtrim("frame-ancestors 'self' " . implode(' ', array_unique($origins))) : '';
}

// The site's policy: ['policy' => "self" | "any", 'source' => "new" | "kept" | "owner", 'origins' => [...]].
function qv_framing_read(QvDb $db): array
{
    $row = null;
    $origins = [];
    // Every poll page asks this: a fixed statement goes in one round trip, where a prepared one takes two.
    foreach ($db->pdo->query("SELECT name, value FROM quorvex_meta WHERE name LIKE 'framing%'") as $r) {
        if ($r['name'] === QV_FRAMING_ROW) {
            $row = $r['value'];
        } elseif (str_starts_with($r['name'], QV_FRAMING_PREFIX)) {
            $origins[] = qv_framing_origin($r['value']);
        }
    }
    $origins = array_values(array_filter($origins));
    sort($origins);
    return qv_framing_policy($row) + ['origins' => $origins];
}

function qv_framing_policy(?string $row): array
{
    return match ($row) {
        'self' => ['policy' => 'self', 'source' => 'new'],
        'owner:self' => ['policy' => 'self', 'source' => 'owner'],
        'owner:any' => ['policy' => 'any', 'source' => 'owner'],
        default => ['policy' => 'any', 'source' => 'kept'],
    };
}

// The directive of the page, read once. Before the database is open, or when it cannot be read, the page is a
// notice without a form: polloptions.php alone decides, as it always did.
function qv_framing_page_directive(QvPage $page): string
{
    if ($page->frameDirective !== null) {
        return $page->frameDirective;
    }
    $file = $page->frameOrigins;
    $db = $page->db;
    if ($db === null) {
        return qv_frame_ancestors_directive($file, $file !== []);
    }
    try {
        $site = qv_framing_read($db);
    } catch (PDOException | QvUnavailable $e) {
        return qv_frame_ancestors_directive($file, $file !== []);
    }
    return $page->frameDirective = qv_framing_directive($site, $file);
}

// Under "any" only polloptions.php limits the framing, as it always did, and the owner's list then joins it.
function qv_framing_directive(array $site, array $file): string
{
    return qv_frame_ancestors_directive(array_merge($site['origins'], $file), $site['policy'] === 'self' || $file !== []);
}

// The columns a poll page's read of its poll adds: the policy's row and how many origins the owner listed, so that
// the page of a site without a list needs no statement of its own for the policy.
function qv_framing_columns(): string
{
    return ", (SELECT value FROM quorvex_meta WHERE name = '" . QV_FRAMING_ROW . "') AS qv_framing"
        . ", (SELECT COUNT(*) FROM quorvex_meta WHERE name LIKE '" . QV_FRAMING_PREFIX . "%') AS qv_framing_origins";
}

// The page's directive from those columns: the policy's row and the number of origins listed. With an owner's list
// the list is read when the page goes out.
function qv_framing_seen(QvPage $page, ?string $row, int $origins): void
{
    if ($origins === 0 && $page->frameDirective === null) {
        $page->frameDirective = qv_framing_directive(qv_framing_policy($row) + ['origins' => []], $page->frameOrigins);
    }
}

// Action 47: the policy, the owner's origins and those of polloptions.php (which only the file changes).
function qv_framing_reply(QvDb $db): string
{
    $site = qv_framing_read($db);
    $reply = '"framing","' . $site['policy'] . '","' . $site['source'] . '"^';
    foreach ($site['origins'] as $origin) {
        $reply .= '"origin","' . qv_wire_value($origin) . '"^';
    }
    foreach (qv_load_options()['frame_ancestors'] as $origin) {
        $reply .= '"file","' . qv_wire_value($origin) . '"^';
    }
    return $reply . 'OK';
}

// The owner's origins from the field: separated by line breaks or blanks; null when one is not an origin or the
// whole is longer than a header can carry.
function qv_framing_origins_field(string $raw): ?array
{
    $origins = [];
    foreach (preg_split('/\s+/', $raw, -1, PREG_SPLIT_NO_EMPTY) as $entry) {
        $origin = qv_framing_origin($entry);
        if ($origin === null) {
            return null;
        }
        $origins[$origin] = $origin;
    }
    return strlen(implode(' ', $origins)) <= QV_FRAMING_MAX_CHARS ? array_values($origins) : null;
}

// Action 48: the policy ("self" or "any") and the whole list, written together; nothing is written when a field
// is refused.
function qv_framing_update(QvDb $db, string $policy, string $raw): string
{
    if ($policy !== 'self' && $policy !== 'any') {
        throw new QvInvalidField('framing');
    }
    $origins = qv_framing_origins_field($raw);
    if ($origins === null) {
        throw new QvInvalidField('origins');
    }
    $db->transaction(static function (QvDb $db) use ($policy, $origins): void {
        $db->run('DELETE FROM quorvex_meta WHERE (name = ? OR name LIKE ?)' . $db->stillInTransaction(),
            [QV_FRAMING_ROW, QV_FRAMING_PREFIX . '%']);
        $rows = [QV_FRAMING_ROW, 'owner:' . $policy];
        foreach ($origins as $origin) {
            array_push($rows, QV_FRAMING_PREFIX . substr(hash('sha256', $origin), 0, 16), $origin);
        }
        $db->insert('INSERT INTO quorvex_meta (name, value)', intdiv(count($rows), 2), 2, $rows);
    });
    return 'OK';
}
