#!/usr/bin/env bash
# nginx + php-fpm serving a web folder on a free loopback port, for the server benchmarks.
# Usage: fpm-stack.sh start DIR WEBROOT [WORKERS]   prints the address; DIR holds its files
#        fpm-stack.sh stop DIR
# Needs the Debian packages nginx-light and php8.2-fpm (scripts/setup.sh installs them).
set -euo pipefail
command=$1
d=$2

if [ "$command" = stop ]; then
    for f in "$d/nginx.pgid" "$d/fpm.pgid"; do
        [ -f "$f" ] && kill -TERM -- "-$(cat "$f")" 2>/dev/null || true
        rm -f "$f"
    done
    exit 0
fi

www=$3
workers=${4:-4}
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
listen.backlog = 1024
pm = static
pm.max_children = $workers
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
        listen 127.0.0.1:$port backlog=1024;
        root $www;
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
echo "http://127.0.0.1:$port"
