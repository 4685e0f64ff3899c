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

# The full run also fuzzes the readers of outside input, and cross-builds the
# Windows program and tests it under Wine.
if (($# == 0)); then
    scripts/test-fuzz.sh
    scripts/test-win64.sh
fi
