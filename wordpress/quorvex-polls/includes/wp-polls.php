<?php
// Posts written for WP-Polls keep working once it is deactivated: [poll id="N"] shows the Quorvex poll that
// WP-Polls' poll N became, which the owner's own scripts tell (pollwp.php); nothing else is asked.
if (!defined('ABSPATH')) {
    exit;
}

const QUORVEX_POLLS_UNREACHABLE = -1;

function quorvex_polls_take_wp_polls_shortcode(): void
{
    // WP-Polls, while active, keeps its own shortcode.
    if (shortcode_exists('poll') || function_exists('get_poll')) {
        return;
    }
    add_shortcode('poll', 'quorvex_polls_wp_polls_shortcode');
}

// [poll id="N"], and WP-Polls' [poll id="N" type="result"] for the results.
function quorvex_polls_wp_polls_shortcode(mixed $atts): string
{
    $atts = shortcode_atts(['id' => '', 'type' => 'vote'], is_array($atts) ? $atts : [], 'poll');
    $wpId = quorvex_polls_id($atts['id']);
    if ($wpId === 0) {
        return quorvex_polls_editor_note(__('Quorvex Polls: the poll id must be a positive number.', 'quorvex-polls'));
    }
    $pollId = quorvex_polls_mapped($wpId);
    if ($pollId === null) {
        return quorvex_polls_editor_note(quorvex_polls_base_url() === ''
            ? __('Quorvex Polls: set the address of your Quorvex scripts under Settings, Quorvex Polls.', 'quorvex-polls')
            /* translators: %d: the poll id of WP-Polls */
            : sprintf(__('Quorvex Polls: your Quorvex scripts did not say which poll WP-Polls\' poll %d became; trying again in a minute.', 'quorvex-polls'), $wpId));
    }
    if ($pollId === 0) {
        /* translators: %d: the poll id of WP-Polls */
        return quorvex_polls_editor_note(sprintf(__('Quorvex Polls: WP-Polls\' poll %d has not been imported into Quorvex.', 'quorvex-polls'), $wpId));
    }
    return quorvex_polls_embed($pollId, $atts['type'] === 'result' ? 'pollresults.php' : 'pollshow.php');
}

// The Quorvex poll that WP-Polls' poll $wpId became: its id, 0 when there is none, null when the scripts gave no
// usable answer. Answers are kept a day (none: ten minutes, so that an import soon shows; no answer: a minute,
// so that a site whose scripts are down does not wait on them for every page).
function quorvex_polls_mapped(int $wpId): ?int
{
    $base = quorvex_polls_base_url();
    if ($base === '') {
        return null;
    }
    // Per address: another address set in the settings asks again.
    $key = 'quorvex_polls_wp_' . md5($base) . '_' . $wpId;
    $cached = get_transient($key);
    if ($cached !== false) {
        return (int)$cached === QUORVEX_POLLS_UNREACHABLE ? null : (int)$cached;
    }
    $response = wp_remote_get($base . '/pollwp.php?wp_poll_id=' . $wpId . '&format=json',
        ['timeout' => 5, 'redirection' => 0, 'headers' => ['Accept' => 'application/json']]);
    $status = is_wp_error($response) ? 0 : (int)wp_remote_retrieve_response_code($response);
    if ($status === 404) {
        set_transient($key, 0, 10 * MINUTE_IN_SECONDS);
        return 0;
    }
    $body = $status === 200 ? json_decode(wp_remote_retrieve_body($response), true) : null;
    $pollId = is_array($body) ? quorvex_polls_id($body['poll_id'] ?? '') : 0;
    if ($pollId === 0) {
        set_transient($key, QUORVEX_POLLS_UNREACHABLE, MINUTE_IN_SECONDS);
        return null;
    }
    set_transient($key, $pollId, DAY_IN_SECONDS);
    return $pollId;
}
