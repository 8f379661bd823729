#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing. With --kicad,
# also KiCad for the tests of the exported KiCad projects (kicad-cli 9), which Debian 12 has in
# its backports: the tests need it, building and running the program do not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$here/debian-packages.txt"
if [[ ${#missing[@]} -ne 0 ]]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# KiCad 9: on Debian 12 (bookworm) from bookworm-backports, whose source is added when missing;
# later releases have it in their own archive. Without its recommends (the symbol, footprint
# and 3D libraries): the tests need kicad-cli alone.
if [[ "${1:-}" == --kicad ]] && ! command -v kicad-cli >/dev/null; then
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    release=()
    if [[ "$codename" == bookworm ]]; then
        if ! grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
            echo "Adding the source of bookworm-backports"
            echo "deb http://deb.debian.org/debian bookworm-backports main" |
                "${sudo[@]}" tee /etc/apt/sources.list.d/backports.list >/dev/null
        fi
        release=(-t bookworm-backports)
    fi
    echo "Installing KiCad (kicad-cli) for the tests of the KiCad projects"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${release[@]}" kicad
fi
