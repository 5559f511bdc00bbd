#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, ASan and UBSan in their own folder (the normal
# build is untouched) and runs each for SECONDS (default 60), starting from the corpus kept in
# fuzz/corpus/TARGET. Inputs the fuzzer finds go to BUILD/corpus/, crashes and broken properties to
# BUILD/findings/ (keep each as a regression case in fuzz/corpus/TARGET once it is fixed).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]     (targets: the names after fuzz_ in fuzz/)
# QUORVEX_FUZZ_BUILD sets the build folder (default build-fuzz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${QUORVEX_FUZZ_BUILD:-"$root/build-fuzz"}

if ! command -v clang++-14 >/dev/null; then
    echo "fuzz: clang++-14 is missing (scripts/setup.sh installs it)" >&2
    exit 1
fi
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        targets+=("${name#fuzz_}")
    done
fi

mkdir -p "$build/findings" "$build/logs"
status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    log="$build/logs/$target.log"
    # The kept corpus runs first, so every earlier finding is checked again before new inputs.
    if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "fuzz_$target: ${runs:-?} executions in ${seconds} s (${rate:-?}/s), no finding"
    else
        status=1
        echo "fuzz_$target: FINDING (log $log, input in $build/findings/)" >&2
        grep -E 'property failed|ERROR:|SUMMARY:|runtime error' "$log" | head -5 >&2 || tail -20 "$log" >&2
    fi
done
exit $status
