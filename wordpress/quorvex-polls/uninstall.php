<?php
// Removing the plugin removes what it kept: the scripts' address and the remembered WP-Polls mappings.
if (!defined('WP_UNINSTALL_PLUGIN')) {
    exit;
}

delete_option('quorvex_polls_url');
global $wpdb;
$wpdb->query($wpdb->prepare("DELETE FROM {$wpdb->options} WHERE option_name LIKE %s OR option_name LIKE %s",
    $wpdb->esc_like('_transient_quorvex_polls_') . '%', $wpdb->esc_like('_transient_timeout_quorvex_polls_') . '%'));
