#!/usr/bin/env bash
# Debian's WordPress beside a Quorvex site, for the plugin's tests: the poll server's nginx + PHP-FPM + MariaDB
# (scripts/poll-server.sh --web nginx-tls, in STATE/quorvex) and a second nginx on its own port serving a copy
# of Debian's WordPress through the same PHP-FPM, installed by its own install.php into the same database (the
# shared-host case: one database, table prefix wp_).
#
# Usage: tests/wordpress/wp-stack.sh start|stop --state-dir DIR
#   start writes DIR/wordpress.env: WP_URL, WP_ROOT, WP_ADMIN_USER, WP_ADMIN_PASSWORD, and the poll server's
#   DIR/quorvex/server.env beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command=${1:-}
shift || true
state=""
while [ $# -gt 0 ]; do
    case "$1" in
        --state-dir) state=$2; shift 2 ;;
        *) echo "wp-stack: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -n "$state" ] || { echo "wp-stack: --state-dir is required" >&2; exit 2; }
mkdir -p "$state"
state=$(cd "$state" && pwd)
run="$state/run"
logs="$state/logs"
wp_source=/usr/share/wordpress
web_user=""
if [ "$(id -u)" = 0 ] && id www-data >/dev/null 2>&1; then web_user=www-data; fi

stop_nginx() {
    local pgid
    pgid=$(cat "$run/wp-nginx.pgid" 2>/dev/null || true)
    if [ -n "$pgid" ] && kill -0 -- "-$pgid" 2>/dev/null; then
        kill -TERM -- "-$pgid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 -- "-$pgid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    fi
    rm -f "$run/wp-nginx.pgid"
}

do_stop() {
    stop_nginx
    "$root/scripts/poll-server.sh" stop --state-dir "$state/quorvex" >/dev/null
    local wpdir
    wpdir=$(cat "$run/wpdir" 2>/dev/null || true)
    case "$wpdir" in /tmp/quorvex-wp.*) rm -rf "$wpdir" ;; esac
    rm -f "$run/wpdir" "$state/wordpress.env"
}

free_port() {
    php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false);
        echo substr($n, strrpos($n, ":") + 1);'
}

# A PHP single-quoted string's body.
php_quote() { printf '%s' "$1" | sed -e "s/[\\\\']/\\\\&/g"; }

# Debian's tree, copied: WordPress finds wp-config.php beside its own wp-load.php, and Debian's reads
# /etc/wordpress, which a test leaves alone. wp-includes stays Debian's (reached through ABSPATH only).
make_tree() {
    local wp=$1
    rm -rf "$wp"
    mkdir -p "$wp"
    for entry in "$wp_source"/* "$wp_source"/.htaccess; do
        case "$(basename "$entry")" in
            wp-includes) ln -s "$entry" "$wp/wp-includes" ;;
            wp-content | wp-config.php | .htaccess) ;;
            *) cp -a "$entry" "$wp/" ;;
        esac
    done
    mkdir -p "$wp/wp-content/plugins" "$wp/wp-content/mu-plugins" "$wp/wp-content/upgrade" "$wp/wp-content/uploads"
    ln -s "$wp_source/wp-content/themes" "$wp/wp-content/themes"
    if [ -n "$web_user" ]; then
        # The Plugins screen unpacks uploads here, as on a host where WordPress may write its plugins.
        chown -R "$web_user" "$wp/wp-content/plugins" "$wp/wp-content/upgrade" "$wp/wp-content/uploads"
    fi
}

write_config() {
    local wp=$1 url=$2
    local salts=""
    for name in AUTH_KEY SECURE_AUTH_KEY LOGGED_IN_KEY NONCE_KEY AUTH_SALT SECURE_AUTH_SALT LOGGED_IN_SALT NONCE_SALT; do
        salts+="define('$name', '$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')');"$'\n'
    done
    cat > "$wp/wp-config.php" <<CONF
<?php
// Written by tests/wordpress/wp-stack.sh.
define('DB_NAME', '$(php_quote "$DB_NAME")');
define('DB_USER', '$(php_quote "$DB_USER")');
define('DB_PASSWORD', '$(php_quote "$DB_PASSWORD")');
define('DB_HOST', 'localhost:$(php_quote "$DB_SOCKET")');
define('DB_CHARSET', 'utf8mb4');
define('DB_COLLATE', '');
$salts
\$table_prefix = 'wp_';
define('WP_HOME', '$url');
define('WP_SITEURL', '$url');
define('FS_METHOD', 'direct');
define('DISABLE_WP_CRON', true);
define('AUTOMATIC_UPDATER_DISABLED', true);
// Nothing beyond loopback is reachable: WordPress's own update checks would only wait.
define('WP_HTTP_BLOCK_EXTERNAL', true);
define('WP_DEBUG', true);
define('WP_DEBUG_DISPLAY', false);
define('WP_DEBUG_LOG', '$(php_quote "$logs")/wp-debug.log');
if (!defined('ABSPATH')) {
    define('ABSPATH', __DIR__ . '/');
}
require_once ABSPATH . 'wp-settings.php';
CONF
    # The Quorvex site speaks https with the fixture's test CA: WordPress's requests to it trust that CA (as
    # the browser is told to), nothing else changes.
    cat > "$wp/wp-content/mu-plugins/quorvex-test-ca.php" <<CONF
<?php
// Written by tests/wordpress/wp-stack.sh: the poll server's test CA for requests to it.
add_filter('http_request_args', static function (array \$args, string \$url): array {
    if (str_starts_with(\$url, '$(php_quote "$URL")/')) {
        \$args['sslcertificates'] = '$(php_quote "$CA_FILE")';
    }
    return \$args;
}, 10, 2);
CONF
    if [ -n "$web_user" ]; then
        chgrp "$web_user" "$wp/wp-config.php"
        chmod 640 "$wp/wp-config.php"
    fi
}

write_nginx_conf() {
    local conf=$1 wp=$2 p=$3 sock=$4 temp=$5
    cat > "$conf/nginx.conf" <<CONF
${web_user:+user $web_user;}
worker_processes 2;
pid $run/wp-nginx.pid;
error_log $logs/wp-nginx-error.log;
events { worker_connections 256; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_max_body_size 16m;
    client_body_temp_path $temp/body;
    fastcgi_temp_path $temp/fastcgi;
    proxy_temp_path $temp/proxy;
    uwsgi_temp_path $temp/uwsgi;
    scgi_temp_path $temp/scgi;
    server {
        listen 127.0.0.1:$p;
        server_name 127.0.0.1;
        root $wp;
        index index.php index.html;
        location / { try_files \$uri \$uri/ /index.php?\$args; }
        location ~ \.php\$ {
            try_files \$uri =404;
            include /etc/nginx/fastcgi_params;
            # Debian's fastcgi_params now pass the host without its port; the pages need it (own origin, links).
            fastcgi_param HTTP_HOST \$host:\$server_port;
            fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
            fastcgi_pass unix:$sock;
        }
    }
}
CONF
}

do_start() {
    [ -d "$wp_source/wp-admin" ] || { echo "wp-stack: Debian's wordpress is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    [ -d "$wp_source/wp-content/themes/twentytwentythree" ] || {
        echo "wp-stack: wordpress-theme-twentytwentythree is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    do_stop
    mkdir -p "$run" "$logs"
    "$root/scripts/poll-server.sh" start --state-dir "$state/quorvex" --web nginx-tls --fresh >/dev/null
    # shellcheck disable=SC1091
    . "$state/quorvex/server.env"
    local wpdir="$state/wp"
    if [ -n "$web_user" ] && ! runuser -u "$web_user" -- test -x "$state"; then
        wpdir=$(mktemp -d /tmp/quorvex-wp.XXXXXX)
        chmod 755 "$wpdir"
        echo "$wpdir" > "$run/wpdir"
    fi
    local wp="$wpdir/www" temp="$wpdir/nginx-temp" conf="$state/wp-nginx"
    make_tree "$wp"
    rm -rf "$temp" "$conf"
    mkdir -p "$temp" "$conf"
    touch "$logs/wp-debug.log"
    [ -n "$web_user" ] && chown "$web_user" "$logs/wp-debug.log" && chmod 755 "$logs"
    local sock p url
    sock="$(dirname "$DB_SOCKET")/php-fpm.sock"
    for _ in 1 2 3 4 5; do
        p=$(free_port)
        url="http://127.0.0.1:$p"
        write_config "$wp" "$url"
        write_nginx_conf "$conf" "$wp" "$p" "$sock" "$temp"
        setsid nginx -p "$conf" -c "$conf/nginx.conf" -e "$logs/wp-nginx-error.log" -g 'daemon off;' \
            </dev/null >>"$logs/wp-nginx.log" 2>&1 &
        echo "$!" > "$run/wp-nginx.pgid"
        for _ in $(seq 50); do
            curl -fsS -o /dev/null "$url/readme.html" 2>/dev/null && break 2
            sleep 0.1
        done
        stop_nginx
        url=""
    done
    [ -n "$url" ] || { echo "wp-stack: nginx for WordPress did not start, see $logs" >&2; exit 1; }
    # WordPress's own installer, as an owner fills it in.
    local password
    password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
    curl -fsS -o "$logs/install.html" "$url/wp-admin/install.php?step=2" \
        --data-urlencode "weblog_title=Quorvex test blog" --data-urlencode "user_name=admin" \
        --data-urlencode "admin_password=$password" --data-urlencode "admin_password2=$password" \
        --data-urlencode "pw_weak=1" --data-urlencode "admin_email=admin@example.com" --data-urlencode "blog_public=0"
    grep -q 'wp-login.php' "$logs/install.html" || { echo "wp-stack: WordPress's install failed, see $logs/install.html" >&2; exit 1; }
    umask 077
    {
        echo "WP_URL=$url"
        echo "WP_ROOT=$wp"
        echo "WP_ADMIN_USER=admin"
        echo "WP_ADMIN_PASSWORD=$password"
        echo "QUORVEX_ENV=$state/quorvex/server.env"
        echo "WP_LOG=$logs/wp-debug.log"
    } > "$state/wordpress.env"
    echo "WordPress: $url (state in $state)"
}

case "$command" in
    start) do_start ;;
    stop) do_stop; echo "WordPress stack stopped." ;;
    *) echo "usage: $0 start|stop --state-dir DIR" >&2; exit 2 ;;
esac
