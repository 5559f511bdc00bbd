#!/usr/bin/env bash
# Backup (action 34) and restore (action 35, in pieces of at most 2 MB as the program sends them) of 10,000
# polls holding 1,000,000 votes' counts (four answers, ten days of ballots, a third with schedules), each
# beside mysqldump of the same tables and the load of that dump, in the same run on the same database. The
# goal is within 2x of the dump. Each is timed a few times and the best kept.
# Usage: bench/server/backup-bench.sh [STATE_DIR]      (not part of the test run)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
state=${1:-"$root/build/bench-backup"}
server="$root/scripts/poll-server.sh"
here="$root/bench/server"

"$server" start --state-dir "$state" --fresh >/dev/null
trap '"$server" stop --state-dir "$state" >/dev/null' EXIT
. "$state/server.env"
db() { mariadb --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" "$@"; }
now() { date +%s.%N; }
seconds() { echo "$2 - $1" | bc; }

curl -sS -o /dev/null "$URL/pollresults.php?poll_id=1"
echo "Seeding 10,000 polls and 1,000,000 votes..."
db "$DB_NAME" < "$here/seed-bulk.sql" >/dev/null
db "$DB_NAME" -e "SET SESSION sql_log_bin = 0;
    INSERT INTO quorvex_daily (poll_id, day, slot, votes)
    SELECT p.poll_id, DATE_FORMAT(CURDATE() - INTERVAL d.seq DAY, '%Y%m%d'), 0, 10 FROM quorvex_polls p JOIN seq_0_to_9 d;
    INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results)
    SELECT poll_id, UNIX_TIMESTAMP() - 86400, UNIX_TIMESTAMP() + 86400 * 30, 'always' FROM quorvex_polls WHERE poll_id % 3 = 0;
    ANALYZE TABLE quorvex_daily, quorvex_schedules;" >/dev/null
tables="quorvex_themes quorvex_polls quorvex_answers quorvex_counts quorvex_schedules quorvex_integrity quorvex_daily"
work=$(mktemp -d)

echo "Load on the machine before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
# The best of a few runs each: this machine is shared, and the best is the least disturbed.
best() { printf '%s\n' "$@" | sort -g | head -1; }
runs=()
for _ in 1 2 3; do
    t0=$(now)
    mysqldump --no-defaults --socket="$DB_SOCKET" -u "$(id -un)" --single-transaction --skip-lock-tables "$DB_NAME" \
        $tables > "$work/dump.sql"
    runs+=("$(seconds "$t0" "$(now)")")
done
dump=$(best "${runs[@]}")
runs=()
for _ in 1 2 3; do runs+=("$(php "$here/backup-client.php" backup "$URL" "$DB_PASSWORD" "$work/backup.json")"); done
backup=$(best "${runs[@]}")
runs=()
for _ in 1 2; do
    t0=$(now)
    db "$DB_NAME" < "$work/dump.sql"
    runs+=("$(seconds "$t0" "$(now)")")
done
load=$(best "${runs[@]}")
# The restore's replace moves the live polls to the trash; an emptied site is what the dump's load starts from.
runs=()
for _ in 1 2; do
    php -r 'require $argv[1]; $s = ["URL" => $argv[2], "DB_PASSWORD" => $argv[3]];
        Qvt::action($s, 4, [["polldeleteids", "all"]]); Qvt::action($s, 32, [["poll_id", "all"]]);' \
        "$root/tests/server/php/lib.php" "$URL" "$DB_PASSWORD"
    read -r seconds pieces < <(php "$here/backup-client.php" restore "$URL" "$DB_PASSWORD" "$work/backup.json")
    runs+=("$seconds")
done
restore=$(best "${runs[@]}")
echo "Load on the machine after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
polls=$(db -N "$DB_NAME" -e "SELECT COUNT(*) FROM quorvex_polls")
votes=$(db -N "$DB_NAME" -e "SELECT SUM(votes) FROM quorvex_answers")

printf 'backup (34):          %6.2f s  %6.1f MB\n' "$backup" "$(echo "$(stat -c %s "$work/backup.json") / 1000000" | bc -l)"
printf 'mysqldump:            %6.2f s  %6.1f MB   backup / mysqldump = %.2f\n' "$dump" \
    "$(echo "$(stat -c %s "$work/dump.sql") / 1000000" | bc -l)" "$(echo "$backup / $dump" | bc -l)"
printf 'restore (35, %2d pieces): %6.2f s\n' "$pieces" "$restore"
printf 'load of the dump:     %6.2f s              restore / load = %.2f\n' "$load" "$(echo "$restore / $load" | bc -l)"
echo "after the restore: $polls polls, $votes votes"
rm -rf "$work"
