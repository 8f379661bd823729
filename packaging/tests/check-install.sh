#!/usr/bin/env bash
# Installs the built project into a throw-away prefix and checks that a freedesktop desktop
# would find everything: the program, its desktop entry, its icon, its AppStream metadata and
# the file type of its design files, each accepted by the validators of the desktop, AppStream
# and shared-mime-info tool chains, and each pointing at the others by the names that are
# actually installed.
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
mime=$prefix/share/mime/packages/$app_id.xml
design_type=application/x-ferolan-design

[[ -x $program ]] || fail "program not installed as executable bin/ferolan"
[[ -s $prefix/lib/ferolan/ferolan-window.so ]] || fail "window module not installed in lib/ferolan"
[[ -s $prefix/lib/ferolan/ferolan-print.so ]] || fail "print module not installed in lib/ferolan"
for file in "$desktop" "$icon" "$metainfo" "$mime"; do
    [[ -s $file ]] || fail "missing or empty: ${file#"$prefix"/}"
done
if ((failures)); then exit 1; fi
"$(dirname "$0")"/check-search-paths.sh "$program" "$prefix"/lib/ferolan/*.so >/dev/null ||
    fail "installed program or modules carry a library search path"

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

# Design files: the installed type, built into a database as Debian's shared-mime-info does on
# installation, gives a .ferolan file its type, a sub-class of JSON; with the applications'
# index that desktop-file-utils builds likewise, GIO, which file managers ask, finds the desktop
# entry that opens such a file (GIO lists only entries whose program is on the PATH).
export XDG_DATA_HOME=$prefix/share XDG_DATA_DIRS=$prefix/share:/usr/share
if ! report=$(update-mime-database "$prefix/share/mime" 2>&1) || [[ -n $report ]]; then
    fail "update-mime-database does not take the installed type cleanly:"$'\n'"$report"
fi
update-desktop-database "$prefix/share/applications"
printf '{"format": "ferolan-design", "version": 1}\n' >"$prefix/buck.ferolan"
found=$(gio info -a standard::content-type "$prefix/buck.ferolan" 2>&1 |
    sed -n 's/^ *standard::content-type: //p')
[[ $found == "$design_type" ]] || fail "a .ferolan file is of type '$found', not $design_type"
grep -qx "$design_type application/json" "$prefix/share/mime/subclasses" ||
    fail "$design_type is no sub-class of application/json"
handlers=$(PATH=$prefix/bin:$PATH gio mime "$design_type" 2>&1)
sed -n '/^Registered applications:/,/^[^'$'\t'']/p' <<<"$handlers" | grep -qx $'\t'"$app_id.desktop" ||
    fail "the installed desktop entry does not open $design_type:"$'\n'"$handlers"
unset XDG_DATA_HOME XDG_DATA_DIRS
[[ $(desktop_key Exec) == "$exec_program %f" ]] ||
    fail "desktop entry runs '$(desktop_key Exec)', which is not handed the file to open"
grep -q "<mediatype>$design_type</mediatype>" "$metainfo" ||
    fail "metainfo does not name $design_type among what the application provides"

# The installed program finds its installed window module: the window runs until it is stopped.
if status=0 && QT_QPA_PLATFORM=offscreen timeout 5 "$program" >"$prefix/window.log" 2>&1 || status=$?
   [[ $status -ne 124 ]]; then
    fail "the installed program did not keep its window open (exit $status):"$'\n'"$(cat "$prefix/window.log")"
fi

if ((failures)); then exit 1; fi
echo "install tree complete and valid: bin/ferolan, $app_id .desktop, .svg, .metainfo.xml, mime type"
