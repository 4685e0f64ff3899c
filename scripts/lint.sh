#!/usr/bin/env bash
# Holds the sources to the written style (CONTRIBUTING.md): clang-format's layout and
# clang-tidy's naming checks, over the files the build compiles. Takes the build directory whose
# compile_commands.json to use; build/default by default.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "lint: no $build/compile_commands.json; run 'cmake --preset default' first" >&2
    exit 1
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"

# The layering: no module includes one above it, and no circle inside one.
scripts/check-includes.py

# clang knows no execution character set but UTF-8, and the names do not depend on it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed 's/ -fexec-charset=CP949//g' "$build/compile_commands.json" >"$work/compile_commands.json"

# Our own sources only: not the generated ones in the build tree, nor the file that must fail
# to compile to prove the module boundary.
here=$(pwd)
if ! run-clang-tidy -p "$work" -quiet -j "$(nproc)" \
    "^$here/(?!tests/unit/boundary/)(src|platform|tools|tests|bench)/" \
    >"$work/tidy.log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$work/tidy.log" | grep -E 'error:|warning:' -A3 >&2 ||
        cat "$work/tidy.log" >&2
    echo "lint: names break the style in .clang-tidy (see CONTRIBUTING.md)" >&2
    exit 1
fi
