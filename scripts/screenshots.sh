#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: the main window with the sample polls
# (docs/screenshots/main.png) and the preview of the first poll (docs/screenshots/preview.png).
# Expects a build in build/ (scripts/setup.sh makes one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/run-lib.sh"
out="$root/docs/screenshots"
mkdir -p "$out"

[ -x "$program" ] || "$root/scripts/setup.sh" "$root/build"
start_poll_server
write_program_settings
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-$([ "$(id -u)" -eq 0 ] && echo 1 || echo 0)}
start_xvfb

"$program" &
app=$!
main=$(window_id "Quorvex")
sleep 3
import -window "$main" "$out/main.png"

# Highlight the first poll (below the command, banner and site bars and the list header), then press
# "Preview Poll" (its place in the command bar is fixed).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + 300)) $((Y + 43 + 65 + 32 + 36)) click 1
sleep 0.5
xdotool mousemove --sync $((X + 149 + 49)) $((Y + 16)) click 1
window_id "Preview Poll" >/dev/null
sleep 6 # the embedded browser starts and loads the page
# Looked up again: adding the browser can make Qt replace the window's native window.
import -window "$(window_id "Preview Poll")" "$out/preview.png"

kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "Screenshots: $out/main.png $out/preview.png"
