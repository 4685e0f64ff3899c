#!/usr/bin/env bash
# Fuzzes each reader of outside input for a bounded time with libFuzzer, under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Fails on a
# crash, a leak, a hang, an input that takes too much memory or an uncaught
# exception, and says where the input that did it was saved: it belongs in
# tests/fuzz/regressions/<target>/, which every test run replays.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${CLASSDEMO_FUZZ_SECONDS:-60}
targets=(form_text cp949)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    run=build/fuzz/runs/$target
    rm -rf "$run"
    mkdir -p "$run/corpus" "$run/artifacts"
    kept=()
    for dir in "tests/fuzz/corpus/$target" "tests/fuzz/regressions/$target"; do
        [[ -d $dir ]] && kept+=("$dir")
    done
    # The program's own layout, a seed where it is kept.
    [[ $target == form_text ]] && cp src/Unit1/Unit1.form "$run/corpus/"
    dictionary=()
    [[ -f tests/fuzz/$target.dict ]] && dictionary=("-dict=tests/fuzz/$target.dict")

    echo "=== fuzz $target for ${seconds}s ==="
    if ! "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
        "${dictionary[@]}" "$run/corpus" "${kept[@]}" >"$run/log" 2>&1; then
        tail -n 60 "$run/log" >&2
        echo "fuzz_$target failed; the input is in $run/artifacts/:" >&2
        ls "$run/artifacts" >&2
        echo "copy it into tests/fuzz/regressions/$target/ and fix what it shows" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$run/log"
done
