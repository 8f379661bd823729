#!/usr/bin/env bash
# Checks that none of the given programs and modules carries a library search path of its own
# (DT_RPATH or DT_RUNPATH): they need none, and an empty entry in one makes the loader look in
# the working folder, so that a library placed there would run inside the program.
#
# usage: check-search-paths.sh <program or module>...
set -euo pipefail
failures=0
for file in "$@"; do
    if paths=$(readelf --dynamic --wide "$file" | grep -E '\((RPATH|RUNPATH)\)'); then
        echo "FAIL: $file carries a library search path: $paths" >&2
        failures=$((failures + 1))
    fi
done
if ((failures)); then exit 1; fi
echo "no library search paths in: $*"
