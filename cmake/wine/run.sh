#!/bin/sh
# The build's emulator for Windows programs: run.sh PREFIX PROGRAM [ARGUMENTS...]
# runs PROGRAM under Wine in PREFIX, making the prefix first if need be.
set -eu
prefix=$1
shift
"$(dirname "$0")/make-prefix.sh" "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
exec wine "$@"
