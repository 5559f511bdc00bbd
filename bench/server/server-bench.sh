#!/usr/bin/env bash
# Server benchmark: a private poll server (MariaDB + PHP with 4 workers) seeded with 10,000 polls and
# 1,000,000 votes, plus one poll with 1,000,000 votes over 365 days; prints the time of action 5,
# pollresults.php and action 21 (results and votes per day, in the script and over HTTP) and the vote throughput.
# Usage: bench/server/server-bench.sh [--fpm] [STATE_DIR]      (not part of the test run)
#   --fpm  serve the scripts through nginx and php-fpm (4 workers) instead of PHP's built-in server;
#          needs the Debian packages nginx-light and php8.2-fpm (scripts/setup.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fpm=0
if [ "${1:-}" = --fpm ]; then fpm=1; shift; fi
state=${1:-"$root/build/bench-poll-server"}
server="$root/scripts/poll-server.sh"

cleanup() {
    "$root/bench/server/fpm-stack.sh" stop "$state/fpm"
    "$server" stop --state-dir "$state" >/dev/null
}
"$server" start --state-dir "$state" --fresh
trap cleanup EXIT
. "$state/server.env"
env_file="$state/server.env"

if [ "$fpm" = 1 ]; then
    URL=$("$root/bench/server/fpm-stack.sh" start "$state/fpm" "$WEBROOT" 4)
    sed "s|^URL=.*|URL=$URL|" "$state/server.env" > "$state/fpm/server.env"
    env_file="$state/fpm/server.env"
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
