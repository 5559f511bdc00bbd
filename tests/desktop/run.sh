#!/usr/bin/env bash
# Runs the desktop suite: the program, installed from a build with `cmake --install` into a fresh
# prefix and started through its bin/ link as a user starts it, on a private X display with its
# own session and accessibility bus, driven by drive.py.
# Usage: run.sh BUILD_FOLDER SERVER_ENV [SHOTS_FOLDER]
# SERVER_ENV describes the local poll server (scripts/poll-server.sh); screenshots of failed steps
# go to SHOTS_FOLDER. DESKTOP_SCALE=2 runs at 200 %; DESKTOP_SNAP_ALL=1 keeps a picture of every
# window as it opens.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
server_env=$2
shots=${3:-$PWD/desktop-shots}

for tool in Xvfb xdotool import dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "desktop: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -f "$server_env" ] || { echo "desktop: no poll server ($server_env)" >&2; exit 1; }

work=$(mktemp -d /tmp/quorvex-desktop.XXXXXX)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
rm -f "$shots"/*.png

mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null

# DESKTOP_SCALE=2 runs the same steps at 200 % on a screen twice as large.
scale=${DESKTOP_SCALE:-1}
screen="$((1280 * scale))x$((1024 * scale))x24"
if [ "$scale" != 1 ]; then export QT_SCALE_FACTOR=$scale; fi

# The first free display number; Xvfb's lock file says who has one.
for n in $(seq 140 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        export DISPLAY=":$n"
        break
    fi
    xvfb_pid=""
done
[ -n "$xvfb_pid" ] || { echo "desktop: no free display for Xvfb" >&2; exit 1; }

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The steps find controls by their English names, whatever this machine's language; one step
# starts the program with LANGUAGE=de itself.
export LANGUAGE=en
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
export DESKTOP_SHOTS="$shots" DESKTOP_PROGRAM="$work/prefix/bin/quorvex" DESKTOP_SERVER_ENV="$server_env"
export DESKTOP_EDITION_TOOL="$work/prefix/bin/quorvex-edition"
unset QT_QPA_PLATFORM

# Its own session bus: the accessibility bus is started on it by D-Bus activation. The driver's
# complaints pass line by line, to stay in order with its steps.
dbus-run-session -- /usr/bin/python3 "${DESKTOP_DRIVER:-$here/drive.py}" 2> >(grep --line-buffered -v "fd limit" >&2)
