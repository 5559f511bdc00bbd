#!/usr/bin/env bash
# Server benchmark: a private poll server (MariaDB + PHP with 4 workers) seeded with 10,000 polls and
# 1,000,000 votes; prints the time of action 5 and pollresults.php and the vote throughput.
# Usage: bench/server/server-bench.sh [STATE_DIR]      (not part of the test run)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
state=${1:-"$root/build/bench-poll-server"}
server="$root/scripts/poll-server.sh"

"$server" start --state-dir "$state" --fresh
trap '"$server" stop --state-dir "$state" >/dev/null' EXIT
. "$state/server.env"
curl -fsS -o /dev/null "$URL/pollactions.php"
# The tables appear on first use of the scripts.
curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
echo "Seeding 10,000 polls and 1,000,000 votes..."
start=$(date +%s.%N)
mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" "$DB_NAME" < "$root/bench/server/seed-bulk.sql" >/dev/null
awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "Seeded in %.1f s\n", e - s }'
node "$root/bench/server/bench-server.mjs" "$state/server.env"
