#!/usr/bin/env bash
# Builds everything and runs every test: the full build, then the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Debian package (built, installed, run, removed),
# then each fuzz target for a few seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build" -DQUORVEX_WERROR=ON -DQUORVEX_BUILD_BENCH=ON
"$root/scripts/setup.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON \
    -DQUORVEX_BUILD_GUI=OFF -DQUORVEX_WERROR=ON

status=0
echo "== tests (full build)"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" || status=1
echo "== core tests under ASan and UBSan"
ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" -LE nosanitize || status=1
echo "== Debian package: build, install, run, remove"
"$root/scripts/package-check.sh" "$root/build" || status=1
echo "== fuzz targets, a short bounded run each (scripts/fuzz.sh SECONDS runs longer)"
"$root/scripts/fuzz.sh" "${QUORVEX_FUZZ_SECONDS:-10}" || status=1
exit $status
