<?php
// The embed the shortcode and the block share: the same frame as the program's Generate Poll Output, fitted to
// the poll's height by frame.js.
if (!defined('ABSPATH')) {
    exit;
}

// The scripts' address as the owner saved it, without a trailing slash; empty when not set.
function quorvex_polls_base_url(): string
{
    return untrailingslashit((string)get_option('quorvex_polls_url', ''));
}

// "scheme://host[:port]" of an http(s) address, or '' when it has none.
function quorvex_polls_origin(string $url): string
{
    $parts = wp_parse_url($url);
    if (!is_array($parts) || empty($parts['host']) || !in_array(strtolower($parts['scheme'] ?? ''), ['http', 'https'], true)) {
        return '';
    }
    return strtolower($parts['scheme']) . '://' . strtolower($parts['host'])
        . (isset($parts['port']) ? ':' . (int)$parts['port'] : '');
}

// A poll id as the scripts take it (a positive whole number), or 0.
function quorvex_polls_id(mixed $value): int
{
    $text = is_scalar($value) ? trim((string)$value) : '';
    return preg_match('/^[1-9][0-9]{0,9}$/', $text) === 1 && (int)$text <= 4294967295 ? (int)$text : 0;
}

// The frame for Quorvex poll $pollId ($page: pollshow.php, or pollresults.php for its results), or a short note
// for those who may edit posts (visitors see nothing) when it cannot be shown.
function quorvex_polls_embed(int $pollId, string $page = 'pollshow.php'): string
{
    $base = quorvex_polls_base_url();
    if ($pollId <= 0 || $base === '') {
        return quorvex_polls_editor_note($pollId <= 0
            ? __('Quorvex Polls: the poll id must be a positive number.', 'quorvex-polls')
            : __('Quorvex Polls: set the address of your Quorvex scripts under Settings, Quorvex Polls.', 'quorvex-polls'));
    }
    wp_enqueue_script('quorvex-polls-frame');
    $src = $base . '/' . ($page === 'pollresults.php' ? 'pollresults.php' : 'pollshow.php') . '?poll_id=' . $pollId;
    return '<iframe class="quorvex-poll" src="' . esc_url($src) . '" data-quorvex-origin="'
        . esc_attr(quorvex_polls_origin($base)) . '" title="' . esc_attr__('Poll', 'quorvex-polls')
        . '" width="300" height="300" frameborder="0" scrolling="no" style="border:0;max-width:100%"></iframe>';
}

function quorvex_polls_editor_note(string $text): string
{
    return current_user_can('edit_posts') ? '<p class="quorvex-poll-note">' . esc_html($text) . '</p>' : '';
}

// [quorvex id="N"]
function quorvex_polls_shortcode(mixed $atts): string
{
    $atts = shortcode_atts(['id' => ''], is_array($atts) ? $atts : [], 'quorvex');
    return quorvex_polls_embed(quorvex_polls_id($atts['id']));
}

// The block quorvex/poll: attribute "id".
function quorvex_polls_block_render(array $attributes): string
{
    return quorvex_polls_embed(quorvex_polls_id($attributes['id'] ?? ''));
}
