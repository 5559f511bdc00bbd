#!/usr/bin/env bash
# Builds Quorvex, starts a local poll server with sample polls, writes the program's settings for
# it, and runs the program. Without a display the window runs under Xvfb: a screenshot of it is
# saved and its path printed. The server stops when the program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/run-lib.sh"

"$root/scripts/setup.sh" "$root/build"
start_poll_server
write_program_settings
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-$([ "$(id -u)" -eq 0 ] && echo 1 || echo 0)}

if [ -n "${DISPLAY:-}" ]; then
    echo "Quorvex runs against $server_url; close its window to stop the poll server."
    "$program"
    exit 0
fi

start_xvfb
"$program" &
app=$!
shot="$root/.run/quorvex-main.png"
if id=$(window_id "Quorvex"); then
    sleep 3 # the start-up tasks load the list about 100 ms after the window shows
    import -window "$id" "$shot"
    echo "No display here: Quorvex ran under Xvfb against $server_url. Screenshot of its window: $shot"
else
    echo "The Quorvex window did not appear under Xvfb." >&2
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
