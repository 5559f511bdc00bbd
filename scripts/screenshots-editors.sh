#!/usr/bin/env bash
# Draws the poll editor and the theme editor under Xvfb into docs/screenshots/.
# Usage: scripts/screenshots-editors.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target EditorScreenshots -j"$(nproc)"
mkdir -p "$root/docs/screenshots"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/editors/EditorScreenshots" "$root/docs/screenshots"
