#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop takes from it: the
# programs, the desktop entry, the icons and the metainfo, each passed by its validator.
#
#   check_install.sh <cmake> <build-dir> <app-id> <program>...
set -euo pipefail
cmake=$1 build=$2 id=$3
shift 3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f | sort)

for program in "$@"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/crc8" --version) ||
    fail "crc8 --version failed"
echo "$version"

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "the desktop entry $id.desktop is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    # Width and height stand in the PNG header as big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "the ${size}x$size icon is ${w}x$h"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "the metainfo $id.metainfo.xml is missing"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo"
echo "install tree checked"
