#!/usr/bin/env bash
# Fails when the translation file is out of date or incomplete: lupdate, run over the sources
# as `make update-translations` runs it but on a copy, must change nothing (every text of the
# program is in the file, and none that the program no longer has), and every text must have
# its English translation.
#
# usage: check-translations.sh <file.ts> <lupdate command and its options...>
set -euo pipefail
ts=$1
shift
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
cp "$ts" "$copy"
"$@" -ts "$copy" >/dev/null 2>&1
if ! diff -u "$ts" "$copy" >&2; then
    echo "FAIL: the translation file is out of date; run 'make update-translations' and translate what it adds" >&2
    exit 1
fi
unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
if [[ $unfinished -ne 0 ]]; then
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' >&2
    echo "FAIL: $unfinished texts have no English translation" >&2
    exit 1
fi
echo "translation file complete: $(grep -c '<source>' "$ts") texts, each translated"
