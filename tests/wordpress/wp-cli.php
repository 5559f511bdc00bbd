<?php
// Small chores in the fixture's WordPress from the command line, as its administrator:
//   php wp-cli.php WP_ROOT WP_URL posts TITLE CONTENT [TITLE CONTENT ...]   prints each new post's address
//   php wp-cli.php WP_ROOT WP_URL uninstall PLUGIN_FILE                      runs the plugin's uninstall
$url = parse_url($argv[2]);
$_SERVER['HTTP_HOST'] = $url['host'] . ':' . $url['port'];
$_SERVER['REQUEST_URI'] = '/';
define('WP_USE_THEMES', false);
require $argv[1] . '/wp-load.php';
require_once ABSPATH . 'wp-admin/includes/plugin.php';
wp_set_current_user(1);
switch ($argv[3]) {
    case 'posts':
        for ($i = 4; $i + 1 < $argc; $i += 2) {
            $id = wp_insert_post(['post_title' => $argv[$i], 'post_content' => $argv[$i + 1],
                'post_status' => 'publish', 'post_author' => 1], true);
            if (is_wp_error($id)) {
                fwrite(STDERR, $id->get_error_message() . "\n");
                exit(1);
            }
            echo get_permalink($id), "\n";
        }
        break;
    case 'uninstall':
        deactivate_plugins($argv[4]);
        uninstall_plugin($argv[4]);
        break;
    default:
        fwrite(STDERR, "unknown chore {$argv[3]}\n");
        exit(2);
}
