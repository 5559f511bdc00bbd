#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks it (lintian, AppStream), installs it with
# apt-get, starts the installed program offscreen against a local poll server (Apache) and checks that
# it loads the poll list, then removes the package again. Needs root (or sudo) for apt-get.
# Usage: scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi

work=$(mktemp -d /tmp/quorvex-package.XXXXXX)
chmod 755 "$work" # the web server runs PHP as www-data when started as root
state="$work/poll-server"
app=""
installed=0
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
    "$root/scripts/poll-server.sh" stop --state-dir "$state" >/dev/null 2>&1 || true
    [ "$installed" = 1 ] && DEBIAN_FRONTEND=noninteractive $sudo apt-get remove --purge -y -qq quorvex >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

echo "== package: build"
(cd "$build" && rm -f quorvex_*.deb && cpack -G DEB -B "$build" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/quorvex_*.deb)
echo "$deb"

echo "== package: lintian and AppStream"
lintian --fail-on error "$deb" | tee "$work/lintian.log" || fail "lintian reports errors"
mkdir -p "$work/extract"
dpkg-deb -x "$deb" "$work/extract"
appstreamcli validate --no-net "$work"/extract/usr/share/metainfo/*.metainfo.xml || fail "AppStream metainfo invalid"
# The sheet of voting codes draws its QR codes with libqrencode: the package must bring it.
dpkg-deb -f "$deb" Depends | grep -q "libqrencode" || fail "the package does not depend on libqrencode"
# Listed once into a file: grep -q stops reading early, and 7zz, cut off, would fail the pipe.
7zz l "$build"/quorvex-server-*.zip >"$work/server-zip.txt" || fail "server zip cannot be listed"
7zz l "$build"/quorvex-polls-wordpress-*.zip >"$work/wordpress-zip.txt" || fail "WordPress plugin zip cannot be listed"
grep -q "INSTALL.txt" "$work/server-zip.txt" || fail "server zip lacks its install guide"
grep -q "quorvex-polls/quorvex-polls.php" "$work/wordpress-zip.txt" || fail "WordPress plugin zip lacks its main file"
for f in pollactions.php pollshow.php pollresults.php pollhealth.php pollwp.php pollwork.js pollheight.js pollinc/restore.php \
    lang/en.php lang/cldr.php lang/cldr/ar.php; do
    grep -q "$f" "$work/server-zip.txt" || fail "server zip lacks $f"
done

echo "== package: install"
(cd "$build" && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq ./quorvex_*.deb) >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install failed"; }
installed=1
for tool in quorvex quorvex-edition quorvex-sign-release quorvex-site /usr/lib/quorvex/Updater; do
    "$tool" --version | grep -q "2\." || fail "$tool --version"
    "$tool" --help | grep -qi "usage" || fail "$tool --help"
done
shipped=$(ls -A /usr/lib/quorvex)

echo "== package: the installed program loads the poll list"
"$root/scripts/poll-server.sh" start --web apache --state-dir "$state" --seed >/dev/null
url=$(sed -n 's/^URL=//p' "$state/server.env")
password=$(sed -n 's/^DB_PASSWORD=//p' "$state/server.env")
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/quorvex"
# The installed copy's folder is read-only: its settings live in the user's configuration folder.
printf '[Settings]\r\nwebserver=%s\r\ndbhostname=localhost\r\ndbdatabase=quorvex\r\ndbusername=quorvex\r\ndbpassword=%s\r\n' \
    "$url" "$password" >"$XDG_CONFIG_HOME/quorvex/pollsettings.dat"
access="$state/logs/apache-access.log"
: >"$access"
QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 quorvex >"$work/quorvex.log" 2>&1 &
app=$!
loaded=0
for _ in $(seq 300); do
    # The connection test answers "OK" (2 bytes); the list of the sample polls is far longer.
    if awk '$2 == "\"POST" && $3 == "/pollactions.php" && $5 == 200 && $6 > 100 { found = 1 } END { exit !found }' \
        "$access"; then
        loaded=1
        break
    fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null || { cat "$work/quorvex.log"; fail "the installed program ended early"; }
kill "$app"
wait "$app" 2>/dev/null || true
app=""
[ "$loaded" = 1 ] || { cat "$access" "$work/quorvex.log"; fail "the installed program did not load the poll list"; }
[ "$(ls -A /usr/lib/quorvex)" = "$shipped" ] || fail "the program wrote into its installed folder"
echo "poll list loaded by /usr/bin/quorvex"

echo "== package: the installed command line works on the program's site"
# Installed under /usr/bin, it finds the settings the program keeps in the user's configuration folder.
quorvex-site check >"$work/site.log" 2>&1 || { cat "$work/site.log"; fail "quorvex-site check"; }
[ "$(quorvex-site list | wc -l)" -gt 0 ] || fail "quorvex-site list shows no polls"
quorvex-site backup "$work/backup.json" >/dev/null || fail "quorvex-site backup"
grep -q '"format":"quorvex-backup"' "$work/backup.json" || fail "the backup is no backup"
[ -e /usr/share/man/man1/quorvex-site.1.gz ] || fail "no manual page for quorvex-site"
echo "quorvex-site checked, listed and backed up the program's site"

echo "== package: remove"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove --purge -y -qq quorvex >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get remove failed"; }
installed=0
[ ! -e /usr/bin/quorvex ] && [ ! -e /usr/lib/quorvex ] || fail "files left after removal"
echo "package: built, installed, ran and removed cleanly"
