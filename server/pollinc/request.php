<?php
// The action request as signed: its exact body, its fields in order, and the checks that read a field.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// The boundary of a multipart/form-data content type, or null.
function qv_multipart_boundary(string $contentType): ?string
{
    if (!preg_match('~^\s*multipart/form-data\s*;(.*)$~is', $contentType, $m)) {
        return null;
    }
    if (!preg_match('~(?:^|;)\s*boundary=(?:"([^"]{1,70})"|([^";\s]{1,70}))~i', $m[1], $b)) {
        return null;
    }
    return ($b[1] ?? '') !== '' ? $b[1] : $b[2];
}

// Body and fields of a multipart POST: [body, [[name, value], ...]], or null.
//
// PHP consumes a multipart body before the script runs (php://input stays empty) unless the host
// sets enable_post_data_reading=0. So the signed body is rebuilt from the parsed fields in their
// order, in the one layout the client writes. Any change to a name, a value, the order or the
// boundary changes the rebuilt body and so the MAC. Where php://input does hold the body, it is
// used as it is and parsed here.
function qv_read_request(): ?array
{
    $boundary = qv_multipart_boundary((string)($_SERVER['CONTENT_TYPE'] ?? ''));
    if ($boundary === null) {
        return null;
    }
    $raw = file_get_contents('php://input');
    if (is_string($raw) && $raw !== '') {
        $fields = qv_parse_multipart($raw, $boundary);
        return $fields === null ? null : [$raw, $fields];
    }
    if (!empty($_FILES)) {
        return null;
    }
    $fields = [];
    foreach ($_POST as $name => $value) {
        if (!is_string($value)) {
            return null;
        }
        $fields[] = [(string)$name, $value];
    }
    return [qv_build_multipart($fields, $boundary), $fields];
}

function qv_build_multipart(array $fields, string $boundary): string
{
    $body = '';
    foreach ($fields as [$name, $value]) {
        $body .= '--' . $boundary . "\r\n"
            . 'Content-Disposition: form-data; name="' . $name . "\"\r\n"
            . "\r\n"
            . $value . "\r\n";
    }
    return $body . '--' . $boundary . "--\r\n";
}

// Parses a raw multipart body; only plain form fields, no files.
function qv_parse_multipart(string $body, string $boundary): ?array
{
    $delimiter = '--' . $boundary;
    if (!str_starts_with($body, $delimiter . "\r\n")) {
        return null;
    }
    $pos = strlen($delimiter) + 2;
    $fields = [];
    while (count($fields) < 1000) {
        $headerEnd = strpos($body, "\r\n\r\n", $pos);
        if ($headerEnd === false) {
            return null;
        }
        $headers = substr($body, $pos, $headerEnd - $pos);
        if (!preg_match('/^Content-Disposition:[ \t]*form-data;[ \t]*name="([^"]*)"[ \t]*$/im', $headers, $m)
            || stripos($headers, 'filename') !== false) {
            return null;
        }
        $valueStart = $headerEnd + 4;
        $next = strpos($body, "\r\n" . $delimiter, $valueStart);
        if ($next === false) {
            return null;
        }
        $fields[] = [$m[1], substr($body, $valueStart, $next - $valueStart)];
        $pos = $next + 2 + strlen($delimiter);
        $tail = substr($body, $pos, 2);
        if ($tail === '--') {
            return $fields;
        }
        if ($tail !== "\r\n") {
            return null;
        }
        $pos += 2;
    }
    return null;
}

// The last value of each field name, as PHP's own parser keeps them.
function qv_field_map(array $fields): array
{
    $map = [];
    foreach ($fields as [$name, $value]) {
        $map[$name] = $value;
    }
    return $map;
}

// Thrown for a field the program sent wrong; the reply names the field.
final class QvInvalidField extends RuntimeException
{
    public function __construct(public readonly string $field)
    {
        parent::__construct('invalid field ' . $field);
    }
}

// A field's raw wire value; missing fields are malformed.
function qv_field(array $f, string $name): string
{
    if (!array_key_exists($name, $f)) {
        throw new QvInvalidField($name);
    }
    return $f[$name];
}

// Text of at most $max characters, as UTF-8. $stored: the text it replaces on a save.
function qv_text_field(array $f, string $name, int $max, bool $required = false, ?string $stored = null): string
{
    $text = qv_wire_text(qv_field($f, $name), $max);
    if ($text === null || ($required && $text === '')) {
        throw new QvInvalidField($name);
    }
    return qv_kept($text, $stored);
}

// A value that is exactly what this client was sent for the stored text keeps the stored text: a client that
// could not read a text never overwrites it.
function qv_kept(string $text, ?string $stored): string
{
    return $stored !== null && $text === qv_wire_sent($stored) ? $stored : $text;
}

function qv_int_field(array $f, string $name, int $min, int $max): int
{
    $raw = qv_field($f, $name);
    if (!preg_match('/^[0-9]{1,5}$/D', $raw) || (int)$raw < $min || (int)$raw > $max) {
        throw new QvInvalidField($name);
    }
    return (int)$raw;
}

function qv_flag_field(array $f, string $name): string
{
    $raw = qv_field($f, $name);
    if ($raw !== 'Y' && $raw !== 'N') {
        throw new QvInvalidField($name);
    }
    return $raw;
}

function qv_url_field(array $f, string $name, ?string $stored): string
{
    $url = qv_text_field($f, $name, 2048, false, $stored);
    if ($url !== '' && !qv_is_web_url($url)) {
        throw new QvInvalidField($name);
    }
    return $url;
}

// Ids joined by commas as the program sends them, each once; throws QvInvalidField($field).
function qv_id_list(string $raw, string $field): array
{
    if (strlen($raw) > 200000 || !preg_match('/^[0-9]{1,10}(,[0-9]{1,10})*$/D', $raw)) {
        throw new QvInvalidField($field);
    }
    $ids = [];
    foreach (explode(',', $raw) as $piece) {
        $id = qv_parse_id($piece);
        if ($id === null) {
            throw new QvInvalidField($field);
        }
        $ids[$id] = $id;
    }
    return array_values($ids);
}

// Checks "TIMESTAMP:MAC" against the body: the MAC, or null. Needs no database. TIMESTAMP is Unix seconds,
// optionally with a fraction of up to six digits (the program sends microseconds); it is signed as sent.
function qv_verify_signature(string $key, string $header, string $body, int $now): ?array
{
    if ($key === '' || !preg_match('/^(([0-9]{1,12})(?:\.[0-9]{1,6})?):([0-9a-f]{64})$/D', $header, $m)) {
        return null;
    }
    $stamp = (int)$m[2];
    if (abs($now - $stamp) > 300) {
        return null;
    }
    $expected = hash_hmac('sha256', $m[1] . "\n" . $body, $key);
    return hash_equals($expected, $m[3]) ? ['mac' => $m[3], 'stamp' => $stamp] : null;
}

// Records a verified MAC; false when it was used before. On a cluster the same request may reach two
// nodes at once: both inserts conflict at commit, the loser runs again and then finds the winner's row.
// Old MACs go now and then (their time stamps no longer pass); a purge that meets a conflict waits for the next.
function qv_record_signature(QvDb $db, array $signature, int $now): bool
{
    if (random_int(0, 15) === 0) {
        try {
            $db->run('DELETE FROM quorvex_authmacs WHERE stamp < ?', [$now - 330]);
        } catch (PDOException $e) {
            error_log('quorvex: purge of old signatures skipped: ' . $e->getMessage());
        }
    }
    return $db->retrying(static function () use ($db, $signature): bool {
        try {
            $db->run('INSERT INTO quorvex_authmacs (mac, stamp) VALUES (?, ?)',
                [$signature['mac'], $signature['stamp']]);
        } catch (PDOException $e) {
            if (QvDb::isDuplicate($e)) {
                return false;
            }
            throw $e;
        }
        return true;
    });
}

// Whether the body of this POST exceeds post_max_size. PHP then parses none of it; most servers still let the
// script read it raw, but some do not.
function qv_post_over_limit(): bool
{
    if (!filter_var(ini_get('enable_post_data_reading'), FILTER_VALIDATE_BOOL)) {
        return false;
    }
    $length = $_SERVER['CONTENT_LENGTH'] ?? '';
    $limit = qv_ini_bytes((string)ini_get('post_max_size'));
    return is_string($length) && preg_match('/^[0-9]{1,18}$/D', $length) === 1 && $limit > 0 && (int)$length > $limit;
}

// Whether PHP dropped the body for its size: nothing parsed and nothing left to read raw.
function qv_post_dropped(): bool
{
    return empty($_POST) && empty($_FILES) && qv_post_over_limit() && file_get_contents('php://input') === '';
}

// "TOO LARGE", with the largest size in bytes this request could have taken in the header X-Quorvex-Limit.
function qv_too_large(int $limit): string
{
    header('X-Quorvex-Limit: ' . $limit);
    return 'TOO LARGE';
}

// An ini size ("8M", "512K", "1G", "65536") in bytes; 0 for none.
function qv_ini_bytes(string $value): int
{
    if (!preg_match('/^\s*([0-9]+)\s*([KMG]?)\s*$/Di', $value, $m)) {
        return 0;
    }
    return (int)$m[1] << ['' => 0, 'K' => 10, 'M' => 20, 'G' => 30][strtoupper($m[2])];
}
