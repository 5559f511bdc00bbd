#!/usr/bin/env bash
# The import from WP-Polls (action 40) of 1,000 polls (four answers each, a tenth closed, a seventh expired, a
# fifth with check boxes) with 1,000,000 IP rows (a thousand addresses per poll over 30 days): a dry run, the
# import, and the import again, each with its time and the PHP process's peak memory. The goal: the import under
# a minute, its memory bounded (the IP rows stream). Then the same import once more through the real action on
# the web server, timed end to end.
# Usage: bench/server/wpimport-bench.sh [STATE_DIR]      (not part of the test run)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
state=${1:-"$root/build/bench-wpimport"}
server="$root/scripts/poll-server.sh"
here="$root/bench/server"

"$server" start --state-dir "$state" --fresh >/dev/null
trap '"$server" stop --state-dir "$state" >/dev/null' EXIT
. "$state/server.env"
db() { mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" "$@"; }

curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
echo "Seeding WP-Polls' tables: 1,000 polls, 4,000 answers, 1,000,000 IP rows..."
for prefix in wp_ wq_; do
    db "$DB_NAME" <<SQL
CREATE TABLE ${prefix}pollsq (pollq_id INT NOT NULL PRIMARY KEY, pollq_question VARCHAR(200) NOT NULL,
    pollq_timestamp VARCHAR(20) NOT NULL, pollq_totalvotes INT NOT NULL, pollq_active TINYINT NOT NULL,
    pollq_expiry INT NOT NULL, pollq_multiple TINYINT NOT NULL, pollq_totalvoters INT NOT NULL) DEFAULT CHARSET=utf8mb4;
CREATE TABLE ${prefix}pollsa (polla_aid INT NOT NULL PRIMARY KEY, polla_qid INT NOT NULL,
    polla_answers VARCHAR(200) NOT NULL, polla_votes INT NOT NULL) DEFAULT CHARSET=utf8mb4;
CREATE TABLE ${prefix}pollsip (pollip_id INT NOT NULL PRIMARY KEY, pollip_qid INT NOT NULL, pollip_aid INT NOT NULL,
    pollip_ip VARCHAR(100) NOT NULL, pollip_host VARCHAR(200) NOT NULL, pollip_timestamp INT NOT NULL,
    pollip_user TINYTEXT NOT NULL, pollip_userid INT NOT NULL, KEY pollip_qid (pollip_qid)) DEFAULT CHARSET=utf8mb4;
INSERT INTO ${prefix}pollsq SELECT seq, CONCAT('Question &amp; <b>number</b> ', seq, ' (${prefix})'),
    UNIX_TIMESTAMP() - 86400 * 60, 1000, IF(seq % 10 = 0, 0, 1), IF(seq % 7 = 0, UNIX_TIMESTAMP() - 86400, 0),
    IF(seq % 5 = 0, 2, 0), 1000 FROM seq_1_to_1000;
INSERT INTO ${prefix}pollsa SELECT (q.seq - 1) * 4 + a.seq, q.seq, CONCAT('Answer &quot;', a.seq, '&quot;'), 250
    FROM seq_1_to_1000 q JOIN seq_1_to_4 a;
INSERT INTO ${prefix}pollsip SELECT seq, 1 + seq DIV 1000, 1 + seq % 4,
    CONCAT('10.', (seq DIV 65536) % 256, '.', (seq DIV 256) % 256, '.', seq % 256), 'host',
    UNIX_TIMESTAMP() - 86400 * 30 + (seq * 2591) % 2592000, 'guest', 0 FROM seq_0_to_999999;
ANALYZE TABLE ${prefix}pollsq, ${prefix}pollsa, ${prefix}pollsip;
SQL
done >/dev/null

echo "Load on the machine before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
report() {
    read -r states seconds peak < <(php -d memory_limit=512M "$here/wpimport-client.php" "$WEBROOT" "$2" "$3")
    printf '%-14s %-22s %8s s   peak memory %6.1f MB\n' "$1" "$states" "$seconds" "$(echo "$peak / 1048576" | bc -l)"
}
report "dry run" wp_ Y
report "import" wp_ N
report "import again" wp_ N
echo "Voter rows: $(db -N "$DB_NAME" -e 'SELECT COUNT(*) FROM quorvex_voters')"
# The same through the web server: the second set of tables, the action as the program sends it.
t0=$(date +%s.%N)
php -r 'require $argv[1]; $r = Qvt::action(["URL" => $argv[2], "DB_PASSWORD" => $argv[3]], "40;charset=utf-8",
    [["wp_database", ""], ["wp_prefix", "wq_"], ["dry_run", "N"]]); exit(str_ends_with($r, "OK") ? 0 : 1);' \
    "$root/tests/server/php/lib.php" "$URL" "$DB_PASSWORD"
printf '%-14s %-22s %8.2f s\n' "action 40" "(HTTP, second tables)" "$(echo "$(date +%s.%N) - $t0" | bc)"
