#!/usr/bin/env bash
# A local poll server for development and tests: MariaDB in a private folder and a multi-worker
# PHP server on 127.0.0.1 serving a copy of server/ with a generated pollsettings.php.
#
# Usage: scripts/poll-server.sh start|stop|status [--state-dir DIR] [--port N] [--seed] [--fresh]
#   start   starts both (stopping what an earlier start in DIR left behind) and writes DIR/server.env
#   --seed  adds a few sample polls with votes (skipped for titles that exist)
#   --fresh drops the polls database first
#   stop    stops what start started: the PHP workers' process group and MariaDB
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

command=${1:-}
shift || true
state="$root/.run/poll-server"
port=""
seed=0
fresh=0
while [ $# -gt 0 ]; do
    case "$1" in
        --state-dir) state=$2; shift 2 ;;
        --port) port=$2; shift 2 ;;
        --seed) seed=1; shift ;;
        --fresh) fresh=1; shift ;;
        *) echo "poll-server: unknown option $1" >&2; exit 2 ;;
    esac
done
mkdir -p "$state"
state=$(cd "$state" && pwd)
run="$state/run"
logs="$state/logs"
db_name=quorvex
db_user=quorvex
os_user=$(id -un)

db_socket() { cat "$run/socket" 2>/dev/null || true; }

alive() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }

stop_php() {
    local pgid
    pgid=$(cat "$run/php.pgid" 2>/dev/null || true)
    if alive "$pgid"; then
        kill -TERM -- "-$pgid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 -- "-$pgid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    fi
    rm -f "$run/php.pgid"
}

stop_db() {
    local pid socket
    pid=$(cat "$run/mariadb.pid" 2>/dev/null || true)
    socket=$(db_socket)
    if alive "$pid"; then
        mariadb-admin --no-defaults --socket="$socket" -u "$os_user" shutdown >/dev/null 2>&1 || kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            alive "$pid" || break
            sleep 0.1
        done
        alive "$pid" && kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -f "$run/mariadb.pid"
    case "$socket" in /tmp/quorvex-db.*) rm -rf "$(dirname "$socket")" ;; esac
    rm -f "$run/socket"
}

do_stop() {
    stop_php
    stop_db
    rm -f "$state/server.env"
}

free_port() {
    php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false);
        echo substr($n, strrpos($n, ":") + 1);'
}

# Each value as the body of a PHP double-quoted string, lines ended by CR LF, as the program writes it.
write_settings() {
    local file=$1 host=$2 password=$3
    esc() { printf '%s' "$1" | sed -e 's/[\\"$]/\\&/g'; }
    printf '<?php\r\n  $hostname="%s";\r\n  $database="%s";\r\n  $username="%s";\r\n  $password="%s";\r\n?>\r\n' \
        "$(esc "$host")" "$(esc "$db_name")" "$(esc "$db_user")" "$(esc "$password")" > "$file"
}

start_db() {
    local socket datadir="$state/db"
    socket="$run/mysqld.sock"
    if [ ${#socket} -gt 100 ]; then
        socket="$(mktemp -d /tmp/quorvex-db.XXXXXX)/mysqld.sock"
    fi
    echo "$socket" > "$run/socket"
    if [ ! -d "$datadir/mysql" ]; then
        rm -rf "$datadir"
        mariadb-install-db --no-defaults --datadir="$datadir" --user="$os_user" --skip-test-db \
            --auth-root-authentication-method=socket --auth-root-socket-user="$os_user" >"$logs/install.log" 2>&1
    fi
    setsid mariadbd --no-defaults --datadir="$datadir" --socket="$socket" --skip-networking --user="$os_user" \
        --pid-file="$run/mariadb.pid" --log-error="$logs/mariadb.log" --skip-log-bin --skip-name-resolve \
        --innodb-flush-log-at-trx-commit=2 --max-connections=400 </dev/null >/dev/null 2>&1 &
    for _ in $(seq 300); do
        mariadb-admin --no-defaults --socket="$socket" -u "$os_user" ping >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "poll-server: MariaDB did not start, see $logs/mariadb.log" >&2
    return 1
}

setup_db() {
    local password=$1 socket
    socket=$(db_socket)
    {
        [ "$fresh" = 1 ] && echo "DROP DATABASE IF EXISTS $db_name;"
        echo "CREATE DATABASE IF NOT EXISTS $db_name CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;"
        echo "CREATE USER IF NOT EXISTS '$db_user'@'localhost';"
        echo "ALTER USER '$db_user'@'localhost' IDENTIFIED BY '$password';"
        echo "GRANT ALL PRIVILEGES ON $db_name.* TO '$db_user'@'localhost';"
    } | mariadb --no-defaults --socket="$socket" -u "$os_user"
}

start_php() {
    local www=$1 try p pgid
    for try in 1 2 3 4 5; do
        p=${port:-$(free_port)}
        PHP_CLI_SERVER_WORKERS=4 setsid php -d opcache.enable_cli=1 -d error_log="$logs/php-errors.log" \
            -S "127.0.0.1:$p" -t "$www" </dev/null >>"$logs/php.log" 2>&1 &
        pgid=$!
        echo "$pgid" > "$run/php.pgid"
        for _ in $(seq 50); do
            if ! alive "$pgid"; then break; fi
            if curl -fsS -o /dev/null "http://127.0.0.1:$p/pollactions.php" 2>/dev/null; then
                echo "$p"
                return 0
            fi
            sleep 0.1
        done
        stop_php
        [ -n "$port" ] && break
    done
    echo "poll-server: the PHP server did not start, see $logs/php.log" >&2
    return 1
}

do_start() {
    for tool in mariadbd mariadb-install-db mariadb php curl setsid; do
        command -v "$tool" >/dev/null || { echo "poll-server: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    do_stop
    mkdir -p "$run" "$logs"
    start_db
    local password
    password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
    setup_db "$password"
    local www="$state/www"
    rm -rf "$www"
    mkdir -p "$www"
    cp -R "$root/server/." "$www/"
    write_settings "$www/pollsettings.php" "localhost:$(db_socket)" "$password"
    local p
    p=$(start_php "$www")
    umask 077
    cat > "$state/server.env.tmp" <<ENV
URL=http://127.0.0.1:$p
DB_PASSWORD=$password
WEBROOT=$www
DB_SOCKET=$(db_socket)
DB_NAME=$db_name
DB_USER=$db_user
ENV
    mv "$state/server.env.tmp" "$state/server.env"
    if [ "$seed" = 1 ]; then
        php "$root/scripts/poll-seed.php" "$www"
    fi
    echo "Poll server: http://127.0.0.1:$p (state in $state)"
}

do_status() {
    local ok=0
    if alive "$(cat "$run/php.pgid" 2>/dev/null || true)"; then echo "php: running"; else echo "php: stopped"; ok=3; fi
    if alive "$(cat "$run/mariadb.pid" 2>/dev/null || true)"; then echo "mariadb: running"; else echo "mariadb: stopped"; ok=3; fi
    [ -f "$state/server.env" ] && grep '^URL=' "$state/server.env"
    return $ok
}

case "$command" in
    start) do_start ;;
    stop) do_stop; echo "Poll server stopped." ;;
    status) do_status ;;
    *) echo "usage: $0 start|stop|status [--state-dir DIR] [--port N] [--seed] [--fresh]" >&2; exit 2 ;;
esac
