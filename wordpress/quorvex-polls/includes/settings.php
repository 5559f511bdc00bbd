<?php
// Settings -> Quorvex Polls: the address of the owner's Quorvex scripts (option quorvex_polls_url).
if (!defined('ABSPATH')) {
    exit;
}

function quorvex_polls_admin_menu(): void
{
    add_options_page(__('Quorvex Polls', 'quorvex-polls'), __('Quorvex Polls', 'quorvex-polls'), 'manage_options',
        'quorvex-polls', 'quorvex_polls_settings_page');
}

function quorvex_polls_register_setting(): void
{
    register_setting('quorvex_polls', 'quorvex_polls_url', [
        'type' => 'string',
        'default' => '',
        'sanitize_callback' => 'quorvex_polls_sanitize_url',
        'show_in_rest' => false,
    ]);
    add_settings_section('quorvex_polls_scripts', '', '__return_false', 'quorvex-polls');
    add_settings_field('quorvex_polls_url', __('Address of your Quorvex scripts', 'quorvex-polls'),
        'quorvex_polls_url_field', 'quorvex-polls', 'quorvex_polls_scripts', ['label_for' => 'quorvex_polls_url']);
}

// An http(s) address of a web folder, without a trailing slash. Anything else is refused with a message and
// the address saved before stays.
function quorvex_polls_sanitize_url(mixed $value): string
{
    $text = is_string($value) ? trim($value) : '';
    if ($text === '') {
        return '';
    }
    $url = esc_url_raw($text, ['http', 'https']);
    $parts = $url === '' ? false : wp_parse_url($url);
    if (!is_array($parts) || empty($parts['host']) || isset($parts['query']) || isset($parts['fragment'])) {
        add_settings_error('quorvex_polls_url', 'quorvex_polls_url', __('The address must be the web folder that holds your Quorvex scripts, starting with https:// or http://, for example https://www.example.com/polls', 'quorvex-polls'));
        return quorvex_polls_base_url();
    }
    return untrailingslashit($url);
}

function quorvex_polls_url_field(): void
{
    printf('<input type="url" class="regular-text code" id="quorvex_polls_url" name="quorvex_polls_url" value="%s" placeholder="https://www.example.com/polls">',
        esc_attr(quorvex_polls_base_url()));
    echo '<p class="description">' . esc_html__('The web folder that holds pollshow.php: the web server address of the Quorvex program\'s connection settings.', 'quorvex-polls') . '</p>';
}

// The line of polloptions.php that lets this site frame the polls.
function quorvex_polls_frame_line(): string
{
    return '$frame_ancestors = ["' . quorvex_polls_origin(home_url('/')) . '"];';
}

function quorvex_polls_settings_page(): void
{
    if (!current_user_can('manage_options')) {
        return;
    }
    echo '<div class="wrap"><h1>' . esc_html(get_admin_page_title()) . '</h1>';
    echo '<form action="options.php" method="post">';
    settings_fields('quorvex_polls');
    do_settings_sections('quorvex-polls');
    submit_button();
    echo '</form>';
    echo '<h2>' . esc_html__('Let this site frame your polls', 'quorvex-polls') . '</h2>';
    echo '<p>' . esc_html__('Browsers show a poll inside a page only where the scripts allow that page to frame it. Where polloptions.php beside your scripts lists the sites that may ($frame_ancestors), this site must be in the list, or its posts show an empty frame. Add this line to polloptions.php, or add this site\'s address to the list that is already there:', 'quorvex-polls') . '</p>';
    echo '<p><code id="quorvex-polls-frame-line">' . esc_html(quorvex_polls_frame_line()) . '</code></p>';
    echo '<p>' . esc_html__('With newer Quorvex scripts the Quorvex program keeps the list too: add this site under "Sites That May Show the Polls..." in the menu of its Results button. Sites set up with them let only the sites listed frame the polls; a site that ran before lets any site frame them until you choose there.', 'quorvex-polls') . '</p>';
    echo '<h2>' . esc_html__('Posts written for WP-Polls', 'quorvex-polls') . '</h2>';
    echo '<p>' . esc_html__('Once WP-Polls\' polls are imported into Quorvex and WP-Polls is deactivated, each [poll id="N"] shows the Quorvex poll that WP-Polls\' poll N became. This plugin asks your scripts (pollwp.php) and remembers the answer for a day.', 'quorvex-polls') . '</p>';
    echo '</div>';
}
