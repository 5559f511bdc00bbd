<?php
/**
 * Plugin Name:       Quorvex Polls
 * Plugin URI:        https://www.quorvex.example/
 * Description:       Shows the polls of your Quorvex site in posts and pages: the [quorvex id="N"] shortcode, the Quorvex poll block, and the posts that still hold WP-Polls' [poll id="N"] after an import.
 * Version:           2.0
 * Requires at least: 6.1
 * Requires PHP:      8.0
 * Author:            Quorvex developers
 * License:           LicenseRef-proprietary
 * Text Domain:       quorvex-polls
 * Domain Path:       /languages
 */

if (!defined('ABSPATH')) {
    exit;
}

define('QUORVEX_POLLS_VERSION', '2.0');
define('QUORVEX_POLLS_FILE', __FILE__);

require_once __DIR__ . '/includes/embed.php';
require_once __DIR__ . '/includes/wp-polls.php';
require_once __DIR__ . '/includes/settings.php';

add_action('init', 'quorvex_polls_init');
// After every plugin's own init: WP-Polls registers [poll] itself when it is active.
add_action('init', 'quorvex_polls_take_wp_polls_shortcode', 99);
add_action('admin_menu', 'quorvex_polls_admin_menu');
add_action('admin_init', 'quorvex_polls_register_setting');

function quorvex_polls_init(): void
{
    load_plugin_textdomain('quorvex-polls', false, dirname(plugin_basename(QUORVEX_POLLS_FILE)) . '/languages');
    wp_register_script('quorvex-polls-frame', plugins_url('frame.js', QUORVEX_POLLS_FILE), [],
        QUORVEX_POLLS_VERSION, true);
    add_shortcode('quorvex', 'quorvex_polls_shortcode');
    register_block_type(__DIR__ . '/block', ['render_callback' => 'quorvex_polls_block_render']);
}
