#!/usr/bin/env bash
# Server benchmark: a private poll server (MariaDB + PHP with 4 workers) seeded with 10,000 polls and
# 1,000,000 votes, plus one poll with 1,000,000 votes over 365 days; prints the time of action 5,
# pollresults.php and action 21 (results and votes per day, in the script and over HTTP) and the vote throughput.
# Usage: bench/server/server-bench.sh [--fpm] [STATE_DIR]      (not part of the test run)
#   --fpm  serve the scripts through nginx and php-fpm (4 workers) instead of PHP's built-in server;
#          needs the Debian packages nginx-light and php8.2-fpm, which the setup does not install.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fpm=0
if [ "${1:-}" = --fpm ]; then fpm=1; shift; fi
state=${1:-"$root/build/bench-poll-server"}
server="$root/scripts/poll-server.sh"

cleanup() {
    for f in "$state/fpm/nginx.pgid" "$state/fpm/fpm.pgid"; do
        [ -f "$f" ] && kill -TERM -- "-$(cat "$f")" 2>/dev/null || true
    done
    "$server" stop --state-dir "$state" >/dev/null
}
"$server" start --state-dir "$state" --fresh
trap cleanup EXIT
. "$state/server.env"
env_file="$state/server.env"

if [ "$fpm" = 1 ]; then
    d="$state/fpm"
    mkdir -p "$d/nginx/tmp" "$d/nginx/logs"
    port=$(php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false);
        echo substr($n, strrpos($n, ":") + 1);')
    cat > "$d/fpm.conf" <<CONF
[global]
pid = $d/fpm.pid
error_log = $d/fpm.log
daemonize = no
[www]
listen = $d/fpm.sock
listen.mode = 0666
pm = static
pm.max_children = 4
php_admin_value[error_log] = $d/php-errors.log
CONF
    cat > "$d/nginx.conf" <<CONF
worker_processes 2;
pid $d/nginx.pid;
error_log $d/nginx/logs/error.log;
daemon off;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path $d/nginx/tmp/body;
    fastcgi_temp_path $d/nginx/tmp/fastcgi;
    proxy_temp_path $d/nginx/tmp/proxy;
    uwsgi_temp_path $d/nginx/tmp/uwsgi;
    scgi_temp_path $d/nginx/tmp/scgi;
    server {
        listen 127.0.0.1:$port;
        root $WEBROOT;
        location ~ \.php\$ {
            include /etc/nginx/fastcgi_params;
            fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
            fastcgi_pass unix:$d/fpm.sock;
        }
    }
}
CONF
    setsid php-fpm8.2 -y "$d/fpm.conf" -R </dev/null >"$d/fpm.out" 2>&1 &
    echo $! > "$d/fpm.pgid"
    setsid nginx -p "$d/nginx" -c "$d/nginx.conf" </dev/null >"$d/nginx.out" 2>&1 &
    echo $! > "$d/nginx.pgid"
    for _ in $(seq 50); do
        curl -fsS -o /dev/null "http://127.0.0.1:$port/pollactions.php" 2>/dev/null && break
        sleep 0.1
    done
    URL="http://127.0.0.1:$port"
    sed "s|^URL=.*|URL=$URL|" "$state/server.env" > "$d/server.env"
    env_file="$d/server.env"
    echo "Serving through nginx and php-fpm: $URL"
fi

# The tables appear on first use of the scripts.
curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
echo "Seeding 10,000 polls and 1,000,000 votes..."
start=$(date +%s.%N)
mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" "$DB_NAME" < "$root/bench/server/seed-bulk.sql" >/dev/null
awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "Seeded in %.1f s\n", e - s }'
big=$(mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" -N "$DB_NAME" < "$root/bench/server/seed-insight.sql" | tail -1)
php "$root/bench/server/results-time.php" "$WEBROOT" "$big" 100
node "$root/bench/server/bench-server.mjs" "$env_file" "$big"
