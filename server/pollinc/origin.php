<?php
// Votes only from the poll's own page. Any other page could otherwise post the form for its visitors and
// make each of them a ballot. Browsers say where a request comes from (Sec-Fetch-Site, Origin); a client
// that says neither must send back the form's token, which only a page the scripts served can hold.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/network.php';
require_once QV_LIB_DIR . '/framing.php';

const QV_FORM_FIELD = 'qv_form';
// A form left open for half a day still votes.
const QV_FORM_LIFETIME = 12 * 3600;

// The catalogue's texts for each refusal.
const QV_REFUSAL_NOTES = ['origin' => 'refused_origin', 'form' => 'refused_form'];

// The hidden field of the vote form: issue time and a MAC over it and the poll, keyed by the voter key.
function qv_form_token(string $secret, int $pollId, int $now): string
{
    return $now . '.' . qv_form_mac($secret, $pollId, $now);
}

function qv_form_mac(string $secret, int $pollId, int $issued): string
{
    return substr(hash_hmac('sha256', 'form:' . $pollId . ':' . $issued, $secret), 0, 32);
}

function qv_form_token_valid(string $secret, int $pollId, mixed $token, int $now): bool
{
    if (!is_string($token) || !preg_match('/^([0-9]{1,12})\.([0-9a-f]{32})$/D', $token, $m)) {
        return false;
    }
    $issued = (int)$m[1];
    // A minute of grace for front ends whose clocks differ a little.
    if ($issued > $now + 60 || $now - $issued > QV_FORM_LIFETIME) {
        return false;
    }
    return hash_equals(qv_form_mac($secret, $pollId, $issued), $m[2]);
}

// The origin the page was served from as a browser writes it: scheme, host, and the port unless the default.
// A trusted balancer that rewrites Host says the visitor's in X-Forwarded-Host.
function qv_own_origin(array $options): ?string
{
    $host = $_SERVER['HTTP_HOST'] ?? '';
    $forwarded = $_SERVER['HTTP_X_FORWARDED_HOST'] ?? '';
    if (is_string($forwarded) && trim($forwarded) !== '' && qv_from_trusted_proxy($options)) {
        $hosts = explode(',', $forwarded);
        $host = trim(end($hosts));
    }
    return is_string($host) ? qv_normal_origin((qv_request_is_https($options) ? 'https' : 'http') . '://' . $host)
        : null;
}

// "scheme://host[:port]" in lower case without a default port; null for anything that is not such an origin
// (a path, a query, credentials, "null").
function qv_normal_origin(string $origin): ?string
{
    if (!preg_match('~^(https?)://(\[[0-9a-f:.]+\]|[a-z0-9](?:[a-z0-9.-]*[a-z0-9])?)(?::([0-9]{1,5}))?/?$~iD',
        $origin, $m)) {
        return null;
    }
    $scheme = strtolower($m[1]);
    $port = isset($m[3]) && $m[3] !== '' ? (int)$m[3] : null;
    if ($port === ($scheme === 'https' ? 443 : 80)) {
        $port = null;
    }
    return $scheme . '://' . strtolower($m[2]) . ($port === null ? '' : ':' . $port);
}

// Why a vote must be refused before it is counted: "origin" (sent from another page), "form" (no header
// says where it comes from and its form token is missing, stale or forged), or null to go on.
// $secret gives the voter key; it is asked for only when the token must be checked.
function qv_vote_origin_refusal(array $options, int $pollId, mixed $token, callable $secret, int $now): ?string
{
    $site = $_SERVER['HTTP_SEC_FETCH_SITE'] ?? null;
    if (is_string($site)) {
        // The browser has compared the origins itself; it also knows when a balancer has rewritten the Host.
        return strtolower(trim($site)) === 'same-origin' ? null : 'origin';
    }
    $origin = $_SERVER['HTTP_ORIGIN'] ?? null;
    if (is_string($origin)) {
        $own = qv_own_origin($options);
        return $own !== null && qv_normal_origin(trim($origin)) === $own ? null : 'origin';
    }
    return qv_form_token_valid($secret(), $pollId, $token, $now) ? null : 'form';
}
