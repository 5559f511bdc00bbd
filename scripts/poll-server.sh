#!/usr/bin/env bash
# A local poll server for development and tests: MariaDB in a private folder and a web server on
# 127.0.0.1 serving a copy of server/ with a generated pollsettings.php.
#
# Usage: scripts/poll-server.sh start|stop|status [--state-dir DIR] [--port N] [--seed] [--fresh]
#                                                 [--web php|apache|nginx-tls]
#   start   starts both (stopping what an earlier start in DIR left behind) and writes DIR/server.env
#   --seed  adds a few sample polls with votes (skipped for titles that exist)
#   --fresh drops the polls database first
#   --web   php: PHP's multi-worker server (the default);
#           apache: Apache 2.4 with mod_php (prefork), as shared hosts run it;
#           nginx-tls: nginx + PHP-FPM behind TLS (a test CA in DIR/tls) with an http listener that
#           answers 301 to the https address (HTTP_URL and CA_FILE in server.env)
#           Started as root, Apache and PHP-FPM run PHP as www-data (WEB_USER in server.env), like a host
#           where PHP is another user than the one who uploaded the files.
#   stop    stops what start started: every web server process group and MariaDB
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

command=${1:-}
shift || true
state="$root/.run/poll-server"
port=""
web=php
seed=0
fresh=0
while [ $# -gt 0 ]; do
    case "$1" in
        --state-dir) state=$2; shift 2 ;;
        --port) port=$2; shift 2 ;;
        --seed) seed=1; shift ;;
        --fresh) fresh=1; shift ;;
        --web) web=$2; shift 2 ;;
        *) echo "poll-server: unknown option $1" >&2; exit 2 ;;
    esac
done
case "$web" in php | apache | nginx-tls) ;; *) echo "poll-server: --web takes php, apache or nginx-tls" >&2; exit 2 ;; esac
mkdir -p "$state"
state=$(cd "$state" && pwd)
run="$state/run"
logs="$state/logs"
db_name=quorvex
db_user=quorvex
os_user=$(id -un)

# The user PHP runs as on the apache and nginx-tls stacks: another one than the owner of the files when
# started as root, as on a shared host.
web_user=""
if [ "$(id -u)" = 0 ] && id www-data >/dev/null 2>&1; then web_user="www-data"; fi

db_socket() { cat "$run/socket" 2>/dev/null || true; }

# Whether the web user can reach a folder (every folder above it searchable), e.g. not under a 0700 home.
reachable() { [ -z "$web_user" ] || [ "$web" = php ] || runuser -u "$web_user" -- test -x "$1" 2>/dev/null; }

alive() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }

# Each web server runs in a process group of its own, recorded in run/NAME.pgid.
stop_group() {
    local name=$1 pgid
    pgid=$(cat "$run/$name.pgid" 2>/dev/null || true)
    if [ -n "$pgid" ] && kill -0 -- "-$pgid" 2>/dev/null; then
        kill -TERM -- "-$pgid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 -- "-$pgid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    fi
    rm -f "$run/$name.pgid"
}

stop_web() {
    local name
    for name in php apache nginx php-fpm; do stop_group "$name"; done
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
    local webdir
    webdir=$(cat "$run/webdir" 2>/dev/null || true)
    case "$webdir" in /tmp/quorvex-web.*) rm -rf "$webdir" ;; esac
    rm -f "$run/webdir"
    rm -f "$run/socket"
}

do_stop() {
    stop_web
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
    if [ ${#socket} -gt 90 ] || ! reachable "$run"; then
        socket="$(mktemp -d /tmp/quorvex-db.XXXXXX)/mysqld.sock"
        # PHP running as the web user must reach the socket (and PHP-FPM's beside it).
        chmod 755 "$(dirname "$socket")"
    fi
    echo "$socket" > "$run/socket"
    # Temporary tables of its own: servers started side by side must not share /tmp's.
    local tmp="$state/tmp"
    mkdir -p "$tmp"
    if [ ! -d "$datadir/mysql" ]; then
        rm -rf "$datadir"
        mariadb-install-db --no-defaults --datadir="$datadir" --user="$os_user" --skip-test-db --tmpdir="$tmp" \
            --auth-root-authentication-method=socket --auth-root-socket-user="$os_user" >"$logs/install.log" 2>&1 || {
            rm -rf "$datadir"
            echo "poll-server: the database could not be set up, see $logs/install.log" >&2
            return 1
        }
    fi
    setsid mariadbd --no-defaults --datadir="$datadir" --socket="$socket" --skip-networking --user="$os_user" \
        --tmpdir="$tmp" \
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

# Starts "$@" in a process group of its own recorded as NAME and waits until URL answers.
# Prints nothing; returns 1 when the server ended or did not answer within 5 s.
launch() {
    local name=$1 url=$2 pgid
    shift 2
    setsid "$@" </dev/null >>"$logs/$name.log" 2>&1 &
    pgid=$!
    echo "$pgid" > "$run/$name.pgid"
    for _ in $(seq 50); do
        alive "$pgid" || return 1
        curl -fsS -o /dev/null ${ca_file:+--cacert "$ca_file"} "$url" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Tries free ports until the web server starts; prints the port(s) used.
start_web() {
    local p p2
    for _ in 1 2 3 4 5; do
        p=${port:-$(free_port)}
        case "$web" in
            php)
                if launch php "http://127.0.0.1:$p/pollactions.php" env PHP_CLI_SERVER_WORKERS=4 php \
                    -d opcache.enable_cli=1 -d error_log="$logs/php-errors.log" -S "127.0.0.1:$p" -t "$www"; then
                    echo "$p"; return 0
                fi ;;
            apache)
                write_apache_conf "$p"
                if launch apache "http://127.0.0.1:$p/pollactions.php" apache2 -d "$state/apache" \
                    -f "$state/apache/apache2.conf" -DFOREGROUND; then
                    echo "$p"; return 0
                fi ;;
            nginx-tls)
                p2=$(free_port)
                write_nginx_conf "$p" "$p2"
                if launch_fpm && launch nginx "https://127.0.0.1:$p/pollactions.php" \
                    nginx -p "$state/nginx" -c "$state/nginx/nginx.conf" -e "$logs/nginx-error.log" -g 'daemon off;'; then
                    echo "$p $p2"; return 0
                fi ;;
        esac
        stop_web
        [ -n "$port" ] && break
    done
    echo "poll-server: the $web server did not start, see $logs" >&2
    return 1
}

# Apache 2.4 with mod_php in the prefork MPM, .htaccess files honoured as on shared hosts.
write_apache_conf() {
    local p=$1 conf="$state/apache" mods=/usr/lib/apache2/modules
    rm -rf "$conf"
    mkdir -p "$conf/run"
    {
        echo "ServerRoot \"$conf\""
        echo "Listen 127.0.0.1:$p"
        echo "ServerName 127.0.0.1"
        echo "PidFile \"$conf/run/apache2.pid\""
        echo "DefaultRuntimeDir \"$conf/run\""
        echo "Mutex file:$conf/run default"
        echo "ErrorLog \"$logs/apache-error.log\""
        echo "LogLevel warn"
        for m in mpm_prefork:mod_mpm_prefork authz_core:mod_authz_core authz_host:mod_authz_host dir:mod_dir \
            mime:mod_mime rewrite:mod_rewrite headers:mod_headers alias:mod_alias php:libphp8.2; do
            echo "LoadModule ${m%%:*}_module $mods/${m#*:}.so"
        done
        if [ -n "$web_user" ]; then echo "User $web_user"; echo "Group $web_user"; fi
        cat <<CONF
StartServers 8
MinSpareServers 8
MaxSpareServers 16
ServerLimit 32
MaxRequestWorkers 32
KeepAlive On
TypesConfig /etc/mime.types
DocumentRoot "$www"
<Directory />
    AllowOverride None
    Require all denied
</Directory>
<Directory "$www">
    AllowOverride All
    Require all granted
    DirectoryIndex index.html index.php
</Directory>
<FilesMatch "\.php$">
    SetHandler application/x-httpd-php
</FilesMatch>
php_admin_value error_log "$php_log"
LogFormat "%h \"%r\" %>s %B" short
CustomLog "$logs/apache-access.log" short
CONF
    } > "$conf/apache2.conf"
}

# nginx in front of PHP-FPM: https on the first port, a 301 to it on the second.
write_nginx_conf() {
    local p=$1 p2=$2 conf="$state/nginx" sockdir temp
    sockdir=$(dirname "$(db_socket)")
    # Where nginx's workers (the web user) buffer large bodies: beside the web folder, which they reach.
    temp="$(dirname "$www")/nginx-temp"
    rm -rf "$temp"
    mkdir -p "$temp"
    rm -rf "$conf"
    mkdir -p "$conf"
    cat > "$conf/php-fpm.conf" <<CONF
[global]
pid = $run/php-fpm.pid
error_log = $logs/php-fpm.log
daemonize = no

[www]
${web_user:+user = $web_user}
${web_user:+group = $web_user}
listen = $sockdir/php-fpm.sock
listen.mode = 0666
pm = dynamic
pm.max_children = 32
pm.start_servers = 4
pm.min_spare_servers = 2
pm.max_spare_servers = 8
php_admin_value[error_log] = $php_log
php_admin_flag[log_errors] = on
CONF
    cat > "$conf/nginx.conf" <<CONF
${web_user:+user $web_user;}
worker_processes 2;
pid $run/nginx.pid;
error_log $logs/nginx-error.log;
events { worker_connections 512; }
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
        listen 127.0.0.1:$p ssl;
        server_name 127.0.0.1 localhost;
        ssl_certificate $tls/server-chain.pem;
        ssl_certificate_key $tls/server.key;
        root $www;
        index index.html index.php;
        location ^~ /pollinc/ { return 404; }
        location ~ \.php\$ {
            try_files \$uri =404;
            include /etc/nginx/fastcgi_params;
            # Debian's fastcgi_params now pass the host without its port; the pages need it (own origin, links).
            fastcgi_param HTTP_HOST \$host:\$server_port;
            fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
            fastcgi_pass unix:$sockdir/php-fpm.sock;
        }
    }
    server {
        listen 127.0.0.1:$p2;
        server_name 127.0.0.1 localhost;
        return 301 https://127.0.0.1:$p\$request_uri;
    }
}
CONF
}

launch_fpm() {
    stop_group php-fpm
    local sock
    sock="$(dirname "$(db_socket)")/php-fpm.sock"
    setsid php-fpm8.2 --nodaemonize --fpm-config "$state/nginx/php-fpm.conf" ${web_user:+--allow-to-run-as-root} \
        </dev/null >>"$logs/php-fpm.log" 2>&1 &
    echo "$!" > "$run/php-fpm.pgid"
    for _ in $(seq 50); do
        [ -S "$sock" ] && return 0
        alive "$(cat "$run/php-fpm.pgid")" || return 1
        sleep 0.1
    done
    return 1
}

# A test CA and a server certificate for 127.0.0.1 and localhost, made once per state folder.
make_tls() {
    [ -f "$tls/server-chain.pem" ] && [ -f "$tls/ca.pem" ] && return 0
    rm -rf "$tls"
    mkdir -p "$tls"
    (
        cd "$tls"
        openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 -sha256 \
            -subj "/CN=Quorvex Test CA" -addext "basicConstraints=critical,CA:TRUE" \
            -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
        openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
        printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > server.ext
        openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 825 \
            -sha256 -extfile server.ext 2>/dev/null
        cat server.pem ca.pem > server-chain.pem
        rm -f server.csr server.ext ca.srl
        chmod 600 ca.key server.key
    )
}

do_start() {
    local tools=(mariadbd mariadb-install-db mariadb php curl setsid)
    case "$web" in
        apache) tools+=(apache2) ;;
        nginx-tls) tools+=(nginx php-fpm8.2 openssl) ;;
    esac
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || { echo "poll-server: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    [ "$web" = apache ] && [ ! -f /usr/lib/apache2/modules/libphp8.2.so ] && {
        echo "poll-server: mod_php is missing (scripts/setup.sh installs libapache2-mod-php)" >&2; exit 1; }
    do_stop
    mkdir -p "$run" "$logs"
    start_db
    local password
    password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
    setup_db "$password"
    www="$state/www"
    php_log="$logs/php-errors.log"
    if ! reachable "$state"; then
        # The web user cannot reach the state folder: the web folder and PHP's log (beside it, as the
        # suites expect) go to a folder it can reach.
        local webdir
        webdir=$(mktemp -d /tmp/quorvex-web.XXXXXX)
        chmod 755 "$webdir"
        echo "$webdir" > "$run/webdir"
        www="$webdir/www"
        php_log="$webdir/logs/php-errors.log"
        mkdir -p "$webdir/logs"
    fi
    rm -rf "$www"
    mkdir -p "$www"
    cp -R "$root/server/." "$www/"
    # Private as the program writes it; readable to the web user so that the suites pass. A test makes
    # it unreadable again with chgrp root (or chmod 600) to see what a host with that problem shows.
    (umask 077 && write_settings "$www/pollsettings.php" "localhost:$(db_socket)" "$password")
    # The voter key as the scripts write it on first use; written here at once, so that the suites' private
    # copies of the folder share it with the fixture's own.
    (umask 077 && printf "<?php\n\$voter_key = '%s';\n" "$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')" \
        > "$www/pollkey.php")
    ca_file=""
    tls="$state/tls"
    if [ -n "$web_user" ] && [ "$web" != php ]; then
        chgrp "$web_user" "$www/pollsettings.php" "$www/pollkey.php"
        chmod 640 "$www/pollsettings.php" "$www/pollkey.php"
        touch "$php_log"
        chown "$web_user" "$php_log"
    elif [ "$web" = php ]; then
        chmod 644 "$www/pollsettings.php"
    fi
    if [ "$web" = nginx-tls ]; then
        make_tls
        ca_file="$tls/ca.pem"
    fi
    local ports p p2=""
    ports=$(start_web)
    read -r p p2 <<<"$ports"
    local url="http://127.0.0.1:$p"
    [ "$web" = nginx-tls ] && url="https://127.0.0.1:$p"
    umask 077
    {
        echo "URL=$url"
        echo "DB_PASSWORD=$password"
        echo "WEBROOT=$www"
        echo "DB_SOCKET=$(db_socket)"
        echo "DB_NAME=$db_name"
        echo "DB_USER=$db_user"
        echo "WEB=$web"
        [ -n "$web_user" ] && [ "$web" != php ] && echo "WEB_USER=$web_user"
        [ -n "$ca_file" ] && echo "CA_FILE=$ca_file"
        [ -n "$p2" ] && echo "HTTP_URL=http://127.0.0.1:$p2"
    } > "$state/server.env.tmp"
    mv "$state/server.env.tmp" "$state/server.env"
    if [ "$seed" = 1 ]; then
        php "$root/scripts/poll-seed.php" "$www"
    fi
    echo "Poll server ($web): $url (state in $state)"
}

do_status() {
    local ok=0 name running=0
    for name in php apache nginx php-fpm; do
        if alive "$(cat "$run/$name.pgid" 2>/dev/null || true)"; then echo "$name: running"; running=1; fi
    done
    [ "$running" = 1 ] || { echo "web server: stopped"; ok=3; }
    if alive "$(cat "$run/mariadb.pid" 2>/dev/null || true)"; then echo "mariadb: running"; else echo "mariadb: stopped"; ok=3; fi
    [ -f "$state/server.env" ] && grep '^URL=' "$state/server.env"
    return $ok
}

case "$command" in
    start) do_start ;;
    stop) do_stop; echo "Poll server stopped." ;;
    status) do_status ;;
    *) echo "usage: $0 start|stop|status [--state-dir DIR] [--port N] [--seed] [--fresh] [--web php|apache|nginx-tls]" >&2; exit 2 ;;
esac
