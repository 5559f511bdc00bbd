# Shared by run.sh and screenshots.sh: the local poll server, the program's settings for it, and
# a virtual display. Source it; it expects $root.

state_dir="$root/.run/poll-server"
program="$root/build/app/quorvex"
xvfb_pid=""

# Starts the local poll server with sample polls and stops it when the calling script exits.
start_poll_server() {
    "$root/scripts/poll-server.sh" start --state-dir "$state_dir" --seed
    trap cleanup EXIT
    server_url=$(sed -n 's/^URL=//p' "$state_dir/server.env")
    server_password=$(sed -n 's/^DB_PASSWORD=//p' "$state_dir/server.env")
}

cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    "$root/scripts/poll-server.sh" stop --state-dir "$state_dir" >/dev/null 2>&1 || true
}

# pollsettings.dat beside the program. The password goes in clear; the program keeps it in
# protected form from its next save on.
write_program_settings() {
    local file
    file="$(dirname "$program")/pollsettings.dat"
    (
        umask 077
        printf '[Settings]\r\nwebserver=%s\r\ndbhostname=127.0.0.1\r\ndbdatabase=quorvex\r\ndbusername=quorvex\r\ndbpassword=%s\r\n' \
            "$server_url" "$server_password" > "$file"
    )
}

# A virtual display for a machine without one; sets DISPLAY.
start_xvfb() {
    local n
    for n in $(seq 90 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$n"
            return 0
        fi
    done
    echo "No free display for Xvfb" >&2
    return 1
}

# The X window id of the first window with this exact title, waiting up to 30 s for it.
window_id() {
    local title=$1 id
    for _ in $(seq 300); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\"" 'index($0, t) { print $1; exit }')
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
