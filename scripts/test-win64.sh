#!/usr/bin/env bash
# Builds the Windows program and its tests with mingw-w64 and runs them under
# Wine, each Windows process in the build's own prefix (build/win64/wine).
set -euo pipefail
cd "$(dirname "$0")/.."

echo "=== win64 ==="
cmake --preset win64 >/dev/null
cmake --build --preset win64
ctest --preset win64 -j "$(nproc)"
