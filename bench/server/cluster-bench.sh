#!/usr/bin/env bash
# Votes and show pages per second through HAProxy on the private Galera cluster (three nodes, two PHP
# front ends with 4 workers each), beside the bare PDO scripts through the same path. 1,000 polls; votes
# go to one poll; visitors told apart by cookie.
# Usage: bench/server/cluster-bench.sh [--before GIT_REF] [STATE_DIR]
#   --before  also measures the scripts of that revision, on a database of their own, in the same run
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
before=""
if [ "${1:-}" = --before ]; then before=$2; shift 2; fi
state=${1:-"$root/build/bench-galera"}
here="$root/bench/server"
cluster="$root/scripts/galera-cluster.sh"

"$cluster" start --state-dir "$state"
trap '"$cluster" stop --state-dir "$state" >/dev/null' EXIT
. "$state/server.env"
for www in "$state/www1" "$state/www2"; do
    printf '<?php\n$vote_protection = "cookie";\n$trusted_proxies = ["127.0.0.1"];\n$persistent_connections = true;\n' > "$www/polloptions.php"
    cp "$here/bare-vote.php" "$here/bare-read.php" "$www/"
done
curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
seed=$(sed -e 's/seq_1_to_10000/seq_1_to_1000/' -e '/^INSERT INTO quorvex_voters/,/seq_0_to_999999;/d' \
    -e '/sql_log_bin/d' "$here/seed-bulk.sql")
"$cluster" sql 1 "$seed" --state-dir "$state" >/dev/null
more=""
if [ -n "$before" ]; then
    "$cluster" sql 1 "CREATE DATABASE ${DB_NAME}_before CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;
        GRANT ALL PRIVILEGES ON ${DB_NAME}_before.* TO '$DB_USER'@'localhost';" --state-dir "$state"
    for www in "$state/www1" "$state/www2"; do
        mkdir -p "$www/before"
        git -C "$root" archive "$before" server | tar -x --strip-components=1 -C "$www/before"
        sed "s/\$database=\"$DB_NAME\"/\$database=\"${DB_NAME}_before\"/" "$www/pollsettings.php" > "$www/before/pollsettings.php"
        cp "$www/polloptions.php" "$www/before/"
    done
    curl -sS -o /dev/null "$URL/before/pollresults.php?poll_id=1"
    "$cluster" sql 1 "USE ${DB_NAME}_before; $(printf '%s\n' "$seed" | grep -v quorvex_counts)" --state-dir "$state" >/dev/null
    more=", \"before\": \"$URL/before\""
fi
printf '[{"stack": "Galera: HAProxy, 2 front ends (php -S, 4 workers each), 3 nodes", "url": "%s"%s}]\n' "$URL" "$more" \
    > "$state/sites.json"
echo "Load on the machine before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$here/vote-bench.mjs" "$state/sites.json"
echo "Load on the machine after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
