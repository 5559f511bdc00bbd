#!/usr/bin/env bash
# Votes and show pages per second through HAProxy on the private Galera cluster (three nodes, two PHP
# front ends with 4 workers each), beside the bare PDO scripts through the same path. 1,000 polls; votes
# go to one poll; visitors told apart by cookie.  Usage: bench/server/cluster-bench.sh [STATE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
state=${1:-"$root/build/bench-galera"}
here="$root/bench/server"
cluster="$root/scripts/galera-cluster.sh"

"$cluster" start --state-dir "$state"
trap '"$cluster" stop --state-dir "$state" >/dev/null' EXIT
. "$state/server.env"
for www in "$state/www1" "$state/www2"; do
    printf '<?php\n$vote_protection = "cookie";\n$trusted_proxies = ["127.0.0.1"];\n' > "$www/polloptions.php"
    cp "$here/bare-vote.php" "$here/bare-read.php" "$www/"
done
curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
"$cluster" sql 1 "$(sed -e 's/seq_1_to_10000/seq_1_to_1000/' -e '/^INSERT INTO quorvex_voters/,/seq_0_to_999999;/d' \
    -e '/sql_log_bin/d' "$here/seed-bulk.sql")" --state-dir "$state" >/dev/null
printf '[{"stack": "Galera: HAProxy, 2 front ends (php -S, 4 workers each), 3 nodes", "url": "%s"}]\n' "$URL" > "$state/sites.json"
echo "Load on the machine before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$here/vote-bench.mjs" "$state/sites.json"
echo "Load on the machine after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
