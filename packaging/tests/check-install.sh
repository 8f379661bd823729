#!/usr/bin/env bash
# Installs the built project into a throw-away prefix and checks that a freedesktop desktop
# would find everything: the program, its desktop entry, its icon and its AppStream metadata,
# each accepted by the validators of the desktop and AppStream tool chains, and each pointing
# at the others by the names that are actually installed.
#
# usage: check-install.sh <build dir> <application id> <project version>
set -euo pipefail
build_dir=$1 app_id=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

program=$prefix/bin/ferolan
desktop=$prefix/share/applications/$app_id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

[[ -x $program ]] || fail "program not installed as executable bin/ferolan"
[[ -s $prefix/lib/ferolan/ferolan-window.so ]] || fail "window module not installed in lib/ferolan"
[[ -s $prefix/lib/ferolan/ferolan-print.so ]] || fail "print module not installed in lib/ferolan"
for file in "$desktop" "$icon" "$metainfo"; do
    [[ -s $file ]] || fail "missing or empty: ${file#"$prefix"/}"
done
if ((failures)); then exit 1; fi

# desktop-file-validate exits non-zero only on errors; its warnings are faults here too.
# Hints stay allowed: the entry is deliberately listed under Education and Science alike.
if ! report=$(desktop-file-validate "$desktop" 2>&1); then
    fail "desktop-file-validate rejects the desktop entry:"$'\n'"$report"
elif grep -qE ': (error|warning): ' <<<"$report"; then
    fail "desktop-file-validate warns about the desktop entry:"$'\n'"$report"
fi

# appstreamcli fails on warnings as well as errors. validate-tree also checks the metainfo
# against the installed tree, e.g. that its launchable desktop entry exists.
appstreamcli validate --no-net "$metainfo" >/dev/null 2>&1 ||
    fail "appstreamcli rejects the metainfo:"$'\n'"$(appstreamcli validate --no-net "$metainfo" 2>&1)"
appstreamcli validate-tree --no-net "$prefix" >/dev/null 2>&1 ||
    fail "appstreamcli rejects the install tree:"$'\n'"$(appstreamcli validate-tree --no-net "$prefix" 2>&1)"

# The three files name each other; a renamed file breaks the chain without any validator noticing.
desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_program=$(desktop_key Exec | awk '{print $1}')
[[ -x $prefix/bin/$exec_program ]] ||
    fail "desktop entry runs '$exec_program', which is not an installed program"
[[ $(desktop_key Icon) == "$app_id" ]] ||
    fail "desktop entry names icon '$(desktop_key Icon)', installed icon is '$app_id'"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"

# The newest release listed first must be the version being installed.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[[ $newest == "$version" ]] ||
    fail "metainfo lists release '$newest' first, project version is $version"

grep -q '<svg[ >]' "$icon" || fail "icon is not an SVG document"

# The installed program finds its installed window module: the window runs until it is stopped.
if status=0 && QT_QPA_PLATFORM=offscreen timeout 5 "$program" >"$prefix/window.log" 2>&1 || status=$?
   [[ $status -ne 124 ]]; then
    fail "the installed program did not keep its window open (exit $status):"$'\n'"$(cat "$prefix/window.log")"
fi

if ((failures)); then exit 1; fi
echo "install tree complete and valid: bin/ferolan, $app_id .desktop, .svg, .metainfo.xml"
