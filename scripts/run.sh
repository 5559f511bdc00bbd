#!/usr/bin/env bash
# Builds Quorvex and starts it against a local poll server with sample polls.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
echo "Built $root/build/app/quorvex (the program's window is still to come)."
