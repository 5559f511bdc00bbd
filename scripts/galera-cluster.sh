#!/usr/bin/env bash
# A private Galera cluster for tests and measurements, all on loopback ports, no system services:
# three MariaDB nodes (galera-4), two PHP front ends (node 1 and node 2 each serve a copy of server/),
# and HAProxy in front of the two front ends, which is the site address.
#
# Usage: scripts/galera-cluster.sh COMMAND [--state-dir DIR] [--workers N]
#   start            starts everything (after stopping what an earlier start in DIR left) and writes DIR/server.env
#   stop             stops everything start started
#   status           what runs
#   kill-node N      SIGKILL of database node N (1-3)
#   start-node N     starts node N again; it rejoins the cluster (state transfer by IST or rsync)
#   wait-synced      waits until every running node is synced
#   stop-front N     stops PHP front end N (1-2); start-front N starts it again
#   sql N 'SQL'      runs SQL on node N in the polls database (as the OS user over the socket)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

command=${1:-}
shift || true
arg=""
case "$command" in kill-node|start-node|stop-front|start-front|sql) arg=${1:-}; shift || true ;; esac
sql_text=""
[ "$command" = sql ] && { sql_text=${1:-}; shift || true; }
state="$root/.run/galera"
workers=4
while [ $# -gt 0 ]; do
    case "$1" in
        --state-dir) state=$2; shift 2 ;;
        --workers) workers=$2; shift 2 ;;
        *) echo "galera-cluster: unknown option $1" >&2; exit 2 ;;
    esac
done
mkdir -p "$state"
state=$(cd "$state" && pwd)
run="$state/run"
logs="$state/logs"
db_name=quorvex
db_user=quorvex
os_user=$(id -un)
# The nodes run as this user. A state transfer starts an rsync daemon, which as root would write as
# "nobody": as root the nodes run as Debian's "mysql" user instead, and root still logs in over the socket.
node_user=$os_user
if [ "$(id -u)" = 0 ] && id mysql >/dev/null 2>&1; then node_user=mysql; fi
provider=/usr/lib/galera/libgalera_smm.so
trap 'echo "galera-cluster: $command failed at line $LINENO; logs in $logs and $(nodes_dir)" >&2' ERR

alive() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }

# A port below the kernel's ephemeral range, so that no outgoing connection (the load suites open
# thousands beside this) can hold it between the pick and the node's bind.
free_port() {
    php -r '$range = @file_get_contents("/proc/sys/net/ipv4/ip_local_port_range");
        $low = $range ? (int) preg_split("/\s+/", trim($range))[0] : 32768;
        for ($i = 0; $low > 10001 && $i < 500; $i++) {
            $p = random_int(10000, $low - 1);
            if ($s = @stream_socket_server("tcp://127.0.0.1:$p")) { echo $p; exit; }
        }
        $s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false);
        echo substr($n, strrpos($n, ":") + 1);'
}

# Ports and socket folder are picked once per start and kept in run/ so that a node restarts on its own.
node_var() { cat "$run/node$1.$2"; }

sock() { echo "$(cat "$run/sockdir")/node$1.sock"; }

# Where the nodes keep their data and logs: the state folder, or a folder under /tmp when they run as
# another user, who may not be allowed through the folders above the state folder.
nodes_dir() { cat "$run/nodesdir" 2>/dev/null || echo "$state"; }
node_log() { echo "$(nodes_dir)/node$1.log"; }

client() {
    local n=$1
    shift
    mariadb --no-defaults --socket="$(sock "$n")" -u "$os_user" "$@"
}

wsrep_state() { client "$1" -N -B -e "SHOW STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | cut -f2; }

cluster_address() {
    echo "gcomm://127.0.0.1:$(node_var 1 gport),127.0.0.1:$(node_var 2 gport),127.0.0.1:$(node_var 3 gport)"
}

start_node() {
    local n=$1 bootstrap=${2:-0} datadir
    datadir="$(nodes_dir)/node$1"
    local extra=()
    [ "$bootstrap" = 1 ] && extra+=(--wsrep-new-cluster)
    # Temporary tables of its own: servers started side by side must not share /tmp's.
    local tmp="$datadir.tmp"
    mkdir -p "$tmp"
    chown "$node_user" "$tmp"
    if [ ! -d "$datadir/mysql" ]; then
        mkdir -p "$datadir"
        chown "$node_user" "$datadir"
        if [ "$bootstrap" = 1 ]; then
            mariadb-install-db --no-defaults --datadir="$datadir" --user="$node_user" --skip-test-db --tmpdir="$tmp" \
                --auth-root-authentication-method=socket --auth-root-socket-user="$os_user" >"$logs/install$n.log" 2>&1
        fi
    fi
    setsid mariadbd --no-defaults --datadir="$datadir" --socket="$(sock "$n")" --port="$(node_var "$n" port)" \
        --bind-address=127.0.0.1 --user="$node_user" --pid-file="$(nodes_dir)/node$n.mpid" --log-error="$(node_log "$n")" \
        --tmpdir="$tmp" --skip-name-resolve --max-connections=400 --innodb-buffer-pool-size=64M --innodb-log-file-size=48M \
        --innodb-flush-log-at-trx-commit=2 --binlog-format=ROW --default-storage-engine=InnoDB \
        --innodb-autoinc-lock-mode=2 --wsrep-on=ON --wsrep-provider="$provider" \
        --wsrep-cluster-name=quorvex-test --wsrep-cluster-address="$(cluster_address)" \
        --wsrep-node-name="node$n" --wsrep-node-address="127.0.0.1:$(node_var "$n" gport)" \
        --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(node_var "$n" gport);ist.recv_addr=127.0.0.1:$(node_var "$n" ist);gcache.size=64M;gcache.recover=yes" \
        --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:$(node_var "$n" sst)" \
        --wsrep-slave-threads=2 "${extra[@]}" </dev/null >/dev/null 2>&1 &
    echo $! > "$run/node$n.pid"
}

wait_synced() {
    local n=$1 quiet=${2:-}
    for _ in $(seq 1200); do
        if [ "$(wsrep_state "$n")" = Synced ]; then return 0; fi
        alive "$(cat "$run/node$n.pid" 2>/dev/null || true)" || break
        sleep 0.1
    done
    [ -n "$quiet" ] || not_synced "$n"
    return 1
}

not_synced() {
    echo "galera-cluster: node $1 did not become synced, see $(node_log "$1"); its last lines:" >&2
    tail -n 25 "$(node_log "$1")" >&2 2>/dev/null || true
}

# A node's first start in this cluster: a port taken between the pick and the bind (by another server
# starting beside this one) gives that node new ports and another try. Nothing else is tried again.
first_start_node() {
    local n=$1 bootstrap=${2:-0} log seen
    log=$(node_log "$n")
    for _ in 1 2 3 4; do
        seen=0
        [ -f "$log" ] && seen=$(wc -l < "$log")
        start_node "$n" "$bootstrap"
        wait_synced "$n" quiet && return 0
        alive "$(cat "$run/node$n.pid" 2>/dev/null || true)" && break
        tail -n +"$((seen + 1))" "$log" 2>/dev/null | grep -qi 'address already in use' || break
        echo "galera-cluster: node $n found a port taken, trying new ones" >&2
        for what in port gport ist sst; do free_port > "$run/node$n.$what"; done
    done
    not_synced "$n"
    return 1
}

stop_node() {
    local n=$1 pid
    pid=$(cat "$run/node$n.pid" 2>/dev/null || true)
    if alive "$pid"; then
        client "$n" -e shutdown >/dev/null 2>&1 || kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 200); do alive "$pid" || break; sleep 0.1; done
        alive "$pid" && kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -f "$run/node$n.pid"
}

# Each value as the body of a PHP double-quoted string, lines ended by CR LF, as the program writes it.
write_settings() {
    local file=$1 host=$2 password=$3
    esc() { printf '%s' "$1" | sed -e 's/[\\"$]/\\&/g'; }
    printf '<?php\r\n  $hostname="%s";\r\n  $database="%s";\r\n  $username="%s";\r\n  $password="%s";\r\n?>\r\n' \
        "$(esc "$host")" "$(esc "$db_name")" "$(esc "$db_user")" "$(esc "$password")" > "$file"
}

# A port picked earlier may have been taken since (by another server starting beside this one, or as the
# local end of some connection): at the first start a listener that cannot bind tries again on a new port.
# A restart keeps its port, since the others know it.
start_front() {
    local n=$1 may_move=${2:-} www="$state/www$1"
    for _ in 1 2 3 4 5; do
        PHP_CLI_SERVER_WORKERS=$workers setsid php -d opcache.enable_cli=1 -d error_log="$logs/php$n-errors.log" \
            -S "127.0.0.1:$(cat "$run/front$n.port")" -t "$www" </dev/null >>"$logs/php$n.log" 2>&1 &
        echo $! > "$run/front$n.pgid"
        if healthy "$(cat "$run/front$n.port")"; then return 0; fi
        stop_group "front$n"
        [ -n "$may_move" ] || break
        free_port > "$run/front$n.port"
    done
    echo "galera-cluster: front end $n did not start, see $logs/php$n.log" >&2
    return 1
}

# Waits until the health page on PORT answers 200, for about ten seconds.
healthy() {
    for _ in $(seq 100); do
        curl -fsS -o /dev/null "http://127.0.0.1:$1/pollhealth.php" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

stop_front() { stop_group "front$1"; }

start_haproxy() {
    for _ in 1 2 3 4 5; do
        write_haproxy_config "$(cat "$run/haproxy.port")"
        setsid haproxy -db -f "$run/haproxy.cfg" </dev/null >>"$logs/haproxy.log" 2>&1 &
        echo $! > "$run/haproxy.pgid"
        if healthy "$(cat "$run/haproxy.port")"; then return 0; fi
        stop_group haproxy
        free_port > "$run/haproxy.port"
    done
    echo "galera-cluster: HAProxy did not start, see $logs/haproxy.log" >&2
    return 1
}

write_haproxy_config() {
    local port=$1
    # Health check: the front end's page that answers 200 only while its database node is synced.
    # A refused connection, or a 503 (which the scripts send only when nothing was written), goes to the other
    # front end; nothing else is sent twice.
    cat > "$run/haproxy.cfg" <<CFG
global
    maxconn 2000
    pidfile $run/haproxy.pid
defaults
    mode http
    timeout connect 2s
    timeout client 60s
    timeout server 60s
    retries 3
    option redispatch
    retry-on conn-failure 503
    option http-buffer-request
    option forwardfor
frontend site
    bind 127.0.0.1:$port
    default_backend fronts
backend fronts
    balance roundrobin
    option httpchk GET /pollhealth.php
    http-check expect status 200
    default-server inter 500ms fall 2 rise 2
    server front1 127.0.0.1:$(cat "$run/front1.port") check
    server front2 127.0.0.1:$(cat "$run/front2.port") check
CFG
}

stop_group() {
    local pgid
    pgid=$(cat "$run/$1.pgid" 2>/dev/null || true)
    if alive "$pgid"; then
        kill -TERM -- "-$pgid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 -- "-$pgid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    fi
    rm -f "$run/$1.pgid"
}

do_stop() {
    [ -d "$run" ] || return 0
    stop_group haproxy
    stop_front 1
    stop_front 2
    # Last node down is the one that may bootstrap next time; the data folders go anyway.
    for n in 3 2 1; do stop_node "$n"; done
    local nodes
    nodes=$(nodes_dir)
    case "$(cat "$run/sockdir" 2>/dev/null)" in /tmp/quorvex-galera.*) rm -rf "$(cat "$run/sockdir")" ;; esac
    case "$nodes" in /tmp/quorvex-galera.*) rm -rf "$nodes" ;; esac
    rm -rf "$run" "$state/node1" "$state/node2" "$state/node3" "$state/www1" "$state/www2"
    rm -f "$state/server.env"
}

do_start() {
    for tool in mariadbd mariadb-install-db mariadb php curl setsid haproxy rsync; do
        command -v "$tool" >/dev/null || { echo "galera-cluster: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    [ -f "$provider" ] || { echo "galera-cluster: $provider is missing (package galera-4)" >&2; exit 1; }
    do_stop
    mkdir -p "$run" "$logs"
    local sockdir="$run" nodes="$state"
    if [ "$node_user" != "$os_user" ]; then
        nodes=$(mktemp -d /tmp/quorvex-galera.XXXXXX)
        chmod 755 "$nodes"
        chown "$node_user" "$nodes"
        sockdir=$nodes
        echo "$nodes" > "$run/nodesdir"
    elif [ ${#run} -gt 80 ]; then
        sockdir=$(mktemp -d /tmp/quorvex-galera.XXXXXX)
    fi
    echo "$sockdir" > "$run/sockdir"
    for n in 1 2 3; do
        for what in port gport ist sst; do free_port > "$run/node$n.$what"; done
    done
    for what in front1 front2 haproxy; do free_port > "$run/$what.port"; done

    first_start_node 1 1
    local password
    password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
    client 1 <<SQL
CREATE DATABASE IF NOT EXISTS $db_name CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;
CREATE USER IF NOT EXISTS '$db_user'@'localhost' IDENTIFIED BY '$password';
CREATE USER IF NOT EXISTS '$db_user'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON $db_name.* TO '$db_user'@'localhost';
GRANT ALL PRIVILEGES ON $db_name.* TO '$db_user'@'127.0.0.1';
SQL
    # The joiners start from a copy of node 1 taken after a clean shutdown, so that they join at the same
    # position without a full state transfer (a node that rejoins later catches up by IST from the gcache).
    stop_node 1
    for n in 2 3; do
        rm -rf "$nodes/node$n"
        cp -a "$nodes/node1" "$nodes/node$n"
        rm -f "$nodes/node$n/gvwstate.dat" "$nodes/node$n/galera.cache"
        sed -i 's/^safe_to_bootstrap:.*/safe_to_bootstrap: 0/' "$nodes/node$n/grastate.dat"
    done
    first_start_node 1 1
    first_start_node 2
    first_start_node 3

    # Every front end keys the voter hashes alike, or a visitor could vote once through each of them.
    local voter_key
    voter_key=$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')
    for n in 1 2; do
        rm -rf "$state/www$n"
        mkdir -p "$state/www$n"
        cp -R "$root/server/." "$state/www$n/"
        write_settings "$state/www$n/pollsettings.php" "localhost:$(sock "$n")" "$password"
        # The front ends see every visitor come from HAProxy: its X-Forwarded-For names the visitor.
        printf '<?php\n$trusted_proxies = ["127.0.0.1"];\n$persistent_connections = true;\n$voter_key = "%s";\n' \
            "$voter_key" > "$state/www$n/polloptions.php"
        start_front "$n" may-move
    done
    start_haproxy
    umask 077
    cat > "$state/server.env.tmp" <<ENV
URL=http://127.0.0.1:$(cat "$run/haproxy.port")
DB_PASSWORD=$password
WEBROOT=$state/www1
DB_SOCKET=$(sock 1)
DB_NAME=$db_name
DB_USER=$db_user
FRONT1=http://127.0.0.1:$(cat "$run/front1.port")
FRONT2=http://127.0.0.1:$(cat "$run/front2.port")
NODE_SOCKETS=$(sock 1),$(sock 2),$(sock 3)
CLUSTER_SCRIPT=$root/scripts/galera-cluster.sh
STATE_DIR=$state
ENV
    mv "$state/server.env.tmp" "$state/server.env"
    echo "Galera cluster: http://127.0.0.1:$(cat "$run/haproxy.port") (state in $state)"
}

do_status() {
    local rc=0
    for n in 1 2 3; do
        if alive "$(cat "$run/node$n.pid" 2>/dev/null || true)"; then
            echo "node$n: $(wsrep_state "$n" || true)"
        else
            echo "node$n: stopped"; rc=3
        fi
    done
    for g in front1 front2 haproxy; do
        if alive "$(cat "$run/$g.pgid" 2>/dev/null || true)"; then echo "$g: running"; else echo "$g: stopped"; rc=3; fi
    done
    return $rc
}

node_arg() {
    case "$arg" in 1|2|3) ;; *) echo "galera-cluster: node is 1, 2 or 3" >&2; exit 2 ;; esac
}

case "$command" in
    start) do_start ;;
    stop) do_stop; echo "Galera cluster stopped." ;;
    status) do_status ;;
    kill-node)
        node_arg
        pid=$(cat "$run/node$arg.pid" 2>/dev/null || true)
        alive "$pid" && kill -KILL "$pid"
        for _ in $(seq 100); do alive "$pid" || break; sleep 0.05; done
        rm -f "$run/node$arg.pid" ;;
    start-node)
        node_arg
        alive "$(cat "$run/node$arg.pid" 2>/dev/null || true)" || start_node "$arg"
        wait_synced "$arg" ;;
    wait-synced) for n in 1 2 3; do [ -f "$run/node$n.pid" ] && wait_synced "$n"; done ;;
    stop-front) case "$arg" in 1|2) stop_front "$arg" ;; *) exit 2 ;; esac ;;
    start-front)
        case "$arg" in 1|2) ;; *) exit 2 ;; esac
        alive "$(cat "$run/front$arg.pgid" 2>/dev/null || true)" || start_front "$arg" ;;
    sql) node_arg; client "$arg" -N -B "$db_name" -e "$sql_text" ;;
    *) echo "usage: $0 start|stop|status|kill-node N|start-node N|wait-synced|stop-front N|start-front N|sql N SQL [--state-dir DIR]" >&2
       exit 2 ;;
esac
