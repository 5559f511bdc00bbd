#!/usr/bin/env bash
# Votes and show-page reads per second at 4 and 16 concurrent visitors on both stacks (PHP's server with 4
# workers, nginx + php-fpm with 4 workers), each beside bare PDO scripts on the same stack and database
# (bare-vote.php: the same writes as a vote; bare-read.php: the poll's row; bare-page.php: the poll, its theme and
# answers as a form), on 10,000 polls with 1,000,000 recorded votes. All votes go to one poll (its counters are
# the hot rows). Visitors are told apart by cookie ($vote_protection = "cookie"); the scripts keep their
# connections ($persistent_connections = true). Every poll asks work of every vote ("always", as during a
# surge); each vote comes through the loopback "balancer" from a network of its own with a form fetched for it
# and its challenge solved by the bench, so the vote path runs every check (the work verified, the ballots of
# its network, the suspicious-vote rules). Then the statements and CPU per request, and one housekeeping run.
# Usage: bench/server/vote-bench.sh [--before GIT_REF] [STATE_DIR]      (not part of the test run)
#   --before  also measures the scripts of that revision, on a database of their own, in the same run
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
before=""
if [ "${1:-}" = --before ]; then before=$2; shift 2; fi
state=${1:-"$root/build/bench-votes"}
server="$root/scripts/poll-server.sh"
here="$root/bench/server"

cleanup() {
    "$here/fpm-stack.sh" stop "$state/fpm"
    "$server" stop --state-dir "$state" >/dev/null
}
"$server" start --state-dir "$state" --fresh
trap cleanup EXIT
. "$state/server.env"
db() { mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" "$@"; }

printf '<?php\n$vote_protection = "cookie";\n$persistent_connections = true;\n$trusted_proxies = ["127.0.0.1"];\n' \
    > "$WEBROOT/polloptions.php"
cp "$here/bare-vote.php" "$here/bare-read.php" "$here/bare-page.php" "$WEBROOT/"
curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
echo "Seeding 10,000 polls and 1,000,000 votes..."
db "$DB_NAME" < "$here/seed-bulk.sql" >/dev/null
db "$DB_NAME" < "$root/server/pollinc/schema-integrity-mysql.sql"
always="INSERT INTO quorvex_integrity (poll_id, mode) SELECT poll_id, 'always' FROM quorvex_polls"
db "$DB_NAME" -e "$always"
echo "One housekeeping run on this site: $(php "$here/housekeeping-time.php" "$WEBROOT")"
if [ -n "$before" ]; then
    db -e "DROP DATABASE IF EXISTS ${DB_NAME}_before; CREATE DATABASE ${DB_NAME}_before CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;
        GRANT ALL PRIVILEGES ON ${DB_NAME}_before.* TO '$DB_USER'@'localhost';"
    mkdir -p "$WEBROOT/before"
    git -C "$root" archive "$before" server | tar -x --strip-components=1 -C "$WEBROOT/before"
    sed "s/\$database=\"$DB_NAME\"/\$database=\"${DB_NAME}_before\"/" "$WEBROOT/pollsettings.php" > "$WEBROOT/before/pollsettings.php"
    cp "$WEBROOT/polloptions.php" "$WEBROOT/before/"
    curl -sS -o /dev/null "$URL/before/pollresults.php?poll_id=1"
    echo "Seeding the same for the scripts of $before..."
    grep -v quorvex_counts "$here/seed-bulk.sql" | db "${DB_NAME}_before" >/dev/null
    db "${DB_NAME}_before" -e "$always" 2>/dev/null || echo "(the scripts of $before have no work modes)"
fi

fpm_url=$("$here/fpm-stack.sh" start "$state/fpm" "$WEBROOT" 4)
site() { # stack url
    printf '{"stack": "%s", "url": "%s", "group": %s%s}' "$1" "$2" "$3" \
        "$([ -n "$before" ] && printf ', "before": "%s/before"' "$2")"
}
printf '[%s, %s]\n' "$(site 'php -S, 4 workers' "$URL" "$(cat "$state/run/php.pgid")")" \
    "$(site 'nginx + php-fpm, 4 workers' "$fpm_url" "$(cat "$state/fpm/fpm.pgid")")" > "$state/sites.json"
echo "Load on the machine before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
QUORVEX_DB_SOCKET=$DB_SOCKET QUORVEX_DB_PID=$(cat "$state/run/mariadb.pid") node "$here/vote-bench.mjs" "$state/sites.json"
echo "Load on the machine after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
