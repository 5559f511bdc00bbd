<?php
// Who a visitor is on the network: the address, the network a voter is keyed by, the wider block rates are
// counted by, and whether the connection is HTTPS. Forwarding headers are the sender's to invent, so they are
// read only from a load balancer the owner named in $trusted_proxies of polloptions.php.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// qv_voter_secret(), the key of the voter hashes, lives with the rest of the key's keeping.
require_once QV_LIB_DIR . '/voterkey.php';

// An address as 4 (IPv4) or 16 (IPv6) bytes, IPv4-mapped IPv6 as IPv4; null when not an address.
function qv_address_bytes(string $ip): ?string
{
    if ($ip === '' || filter_var($ip, FILTER_VALIDATE_IP) === false) {
        return null;
    }
    $bytes = inet_pton($ip);
    if ($bytes === false) {
        return null;
    }
    if (strlen($bytes) === 16 && str_starts_with($bytes, str_repeat("\0", 10) . "\xff\xff")) {
        return substr($bytes, 12);
    }
    return $bytes;
}

// The usual text of an address ("192.0.2.7", "2001:db8::1"); IPv4-mapped IPv6 as IPv4; null when not one.
function qv_normal_ip(string $ip): ?string
{
    $bytes = qv_address_bytes($ip);
    return $bytes === null ? null : inet_ntop($bytes);
}

// An address or a CIDR range of $trusted_proxies as [bytes, prefix bits]; null when it is neither.
// "::ffff:10.0.0.0/104" is the IPv4 range 10.0.0.0/8.
function qv_parse_range(string $text): ?array
{
    $parts = explode('/', trim($text));
    if (count($parts) > 2) {
        return null;
    }
    $raw = filter_var($parts[0], FILTER_VALIDATE_IP) !== false ? inet_pton($parts[0]) : false;
    if ($raw === false) {
        return null;
    }
    $width = strlen($raw) * 8;
    $bits = $width;
    if (count($parts) === 2) {
        if (!preg_match('/^[0-9]{1,3}$/D', $parts[1]) || (int)$parts[1] > $width) {
            return null;
        }
        $bits = (int)$parts[1];
    }
    $bytes = qv_address_bytes($parts[0]);
    if (strlen($bytes) !== strlen($raw)) {
        if ($bits < 96) {
            // Wider than the mapped block: only what it holds beyond IPv4 could match, which no peer is.
            return [qv_mask_bytes($raw, $bits), $bits];
        }
        $bits -= 96;
    }
    return [qv_mask_bytes($bytes, $bits), $bits];
}

// The first $bits bits of $bytes, the rest zero.
function qv_mask_bytes(string $bytes, int $bits): string
{
    $out = '';
    for ($i = 0, $n = strlen($bytes); $i < $n; ++$i) {
        $keep = max(0, min(8, $bits - 8 * $i));
        $out .= chr(ord($bytes[$i]) & (0xFF << (8 - $keep)) & 0xFF);
    }
    return $out;
}

// The ranges of $trusted_proxies as the options carry them; entries that are no address or range are logged.
function qv_parse_trusted_proxies(mixed $list): array
{
    $ranges = [];
    if (!is_array($list)) {
        error_log('quorvex: polloptions.php: $trusted_proxies is not a list');
        return $ranges;
    }
    foreach ($list as $entry) {
        $range = is_string($entry) ? qv_parse_range($entry) : null;
        if ($range === null) {
            error_log('quorvex: polloptions.php: $trusted_proxies holds something that is not an address or range');
            continue;
        }
        $ranges[] = $range;
    }
    return $ranges;
}

function qv_address_in_ranges(string $ip, array $ranges): bool
{
    $bytes = qv_address_bytes($ip);
    if ($bytes === null) {
        return false;
    }
    foreach ($ranges as [$net, $bits]) {
        if (strlen($net) === strlen($bytes) && qv_mask_bytes($bytes, $bits) === $net) {
            return true;
        }
    }
    return false;
}

// Whether the connection comes from a balancer the owner trusts.
function qv_from_trusted_proxy(array $options): bool
{
    $ranges = $options['trusted_proxies'] ?? [];
    return $ranges && qv_address_in_ranges((string)($_SERVER['REMOTE_ADDR'] ?? ''), $ranges);
}

// One hop of X-Forwarded-For or a for= of Forwarded as an address: ports, brackets and quotes taken off;
// null for "unknown", an obfuscated name ("_hidden") or anything else that is not an address.
function qv_hop_address(string $hop): ?string
{
    $hop = trim($hop);
    if (strlen($hop) >= 2 && $hop[0] === '"' && str_ends_with($hop, '"')) {
        $hop = substr($hop, 1, -1);
    }
    if (preg_match('/^\[([0-9A-Fa-f:.]+)\](?::[0-9]{1,5})?$/D', $hop, $m)) {
        $hop = $m[1];
    } elseif (preg_match('/^([0-9.]+):[0-9]{1,5}$/D', $hop, $m)) {
        $hop = $m[1];
    }
    return qv_normal_ip($hop);
}

// The elements of a Forwarded header (RFC 7239), each a map of lower-case parameter => value, quotes kept.
function qv_forwarded_elements(string $header): array
{
    $elements = [];
    // Commas and semicolons inside quoted values are not separators.
    preg_match_all('/(?:"(?:[^"\\\\]|\\\\.)*"|[^,])+/', $header, $m);
    foreach ($m[0] as $element) {
        $pairs = [];
        preg_match_all('/(?:"(?:[^"\\\\]|\\\\.)*"|[^;])+/', $element, $p);
        foreach ($p[0] as $pair) {
            $eq = strpos($pair, '=');
            if ($eq !== false) {
                $pairs[strtolower(trim(substr($pair, 0, $eq)))] = trim(substr($pair, $eq + 1));
            }
        }
        $elements[] = $pairs;
    }
    return $elements;
}

// The hops a trusted balancer reports, nearest last: X-Forwarded-For, or the for= of Forwarded without it.
function qv_forwarded_hops(): array
{
    $xff = $_SERVER['HTTP_X_FORWARDED_FOR'] ?? '';
    if (is_string($xff) && trim($xff) !== '') {
        return explode(',', $xff);
    }
    $forwarded = $_SERVER['HTTP_FORWARDED'] ?? '';
    if (!is_string($forwarded) || trim($forwarded) === '') {
        return [];
    }
    return array_map(static fn(array $e): string => $e['for'] ?? '', qv_forwarded_elements($forwarded));
}

// The visitor's address, normalised: the connection's own, or, from a trusted balancer, the nearest hop it
// reports that is not itself a trusted balancer. Hops that name no address ("unknown", "_hidden") are skipped.
function qv_visitor_address(array $options): string
{
    $remote = (string)($_SERVER['REMOTE_ADDR'] ?? '');
    $address = qv_normal_ip($remote) ?? $remote;
    if (!qv_from_trusted_proxy($options)) {
        return $address;
    }
    foreach (array_reverse(qv_forwarded_hops()) as $hop) {
        $ip = qv_hop_address($hop);
        if ($ip === null) {
            continue;
        }
        $address = $ip;
        if (!qv_address_in_ranges($ip, $options['trusted_proxies'])) {
            break;
        }
    }
    return $address;
}

// What a voter is keyed by: an IPv4 address as it is, an IPv6 address by its /64 (one subscriber's usual
// share, which they can rotate through freely).
function qv_network_key(string $address): string
{
    $bytes = qv_address_bytes($address);
    if ($bytes === null || strlen($bytes) === 4) {
        return $bytes === null ? $address : inet_ntop($bytes);
    }
    return inet_ntop(qv_mask_bytes($bytes, 64)) . '/64';
}

// The wider block rates and the busiest networks are counted by: IPv4 /24, IPv6 /48.
function qv_network_block(string $address): string
{
    $bytes = qv_address_bytes($address);
    if ($bytes === null) {
        return $address;
    }
    $bits = strlen($bytes) === 4 ? 24 : 48;
    return inet_ntop(qv_mask_bytes($bytes, $bits)) . '/' . $bits;
}

// HTTPS on the connection, or the scheme a trusted balancer that ends TLS reports (X-Forwarded-Proto, or
// proto= of the nearest Forwarded element).
function qv_request_is_https(array $options): bool
{
    $https = $_SERVER['HTTPS'] ?? '';
    if (is_string($https) && $https !== '' && strtolower($https) !== 'off') {
        return true;
    }
    if (!qv_from_trusted_proxy($options)) {
        return false;
    }
    $proto = $_SERVER['HTTP_X_FORWARDED_PROTO'] ?? '';
    if (is_string($proto) && trim($proto) !== '') {
        $list = explode(',', $proto);
        return strtolower(trim(end($list))) === 'https';
    }
    $forwarded = $_SERVER['HTTP_FORWARDED'] ?? '';
    if (!is_string($forwarded) || trim($forwarded) === '') {
        return false;
    }
    $elements = qv_forwarded_elements($forwarded);
    $last = $elements ? end($elements) : [];
    return strtolower(trim($last['proto'] ?? '', '" ')) === 'https';
}
