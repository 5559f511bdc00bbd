<?php
// STAND-IN, tests/wordpress only: answers as pollwp.php does (docs/wordpress.md, "The mapping for WordPress")
// while the scripts under test have no pollwp.php of their own. The test copies it into the poll server's web
// folder with pollwp-standin.json ({"WP_ID": POLL_ID}) beside it.
$map = json_decode((string)@file_get_contents(__DIR__ . '/pollwp-standin.json'), true);
$wp = $_GET['wp_poll_id'] ?? '';
$id = is_array($map) && is_string($wp) && preg_match('/^[1-9][0-9]{0,9}$/D', $wp) ? ($map[$wp] ?? null) : null;
if (($_GET['format'] ?? '') === 'json') {
    header('Content-Type: application/json');
    http_response_code($id === null ? 404 : 200);
    echo $id === null ? '{}' : json_encode(['poll_id' => (int)$id]);
    exit;
}
if ($id === null) {
    http_response_code(404);
    exit;
}
header('Location: pollshow.php?poll_id=' . (int)$id, true, 302);
