#!/usr/bin/env bash
# Builds and runs every test: unit, in-process GUI and end-to-end, once in the
# release build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

presets=("$@")
if ((${#presets[@]} == 0)); then
    presets=(default asan)
fi

for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
scripts/lint.sh "build/${presets[0]}"
if [[ " ${presets[*]} " == *" default "* ]]; then scripts/test-desktop.sh; fi

# The full run also fuzzes the readers of outside input, builds the release files twice to
# show they come out the same, and cross-builds the Windows program and tests it under Wine.
# The two release builds run while the fuzzers, which take one core each, have their minutes.
if (($# == 0)); then
    mkdir -p build
    scripts/test-reproducible.sh >build/test-reproducible.log 2>&1 &
    reproducible=$!
    fuzzing=0
    scripts/test-fuzz.sh || fuzzing=$?
    same=0
    wait "$reproducible" || same=$?
    cat build/test-reproducible.log
    ((fuzzing == 0 && same == 0)) || exit 1
    scripts/test-win64.sh
fi
