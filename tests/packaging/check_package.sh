#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads back the Debian package that `make package` makes: its name and
# control fields, the dependencies dpkg-shlibdeps computed, the files a
# desktop and a distribution need inside, and the changelog's version.
set -uo pipefail
# Usage: check_package.sh DEB VERSION SOURCE_DIR
deb=$1
version=$2
source_dir=$3

app_id=org.tolvane.puzzle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

arch=$(dpkg --print-architecture)
if [ "$(basename "$deb")" != "tolvane-puzzle_${version}_${arch}.deb" ] || [ ! -f "$deb" ]; then
  echo "FAIL: no tolvane-puzzle_${version}_${arch}.deb; the build made: $(basename "$deb")" >&2
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tolvane-puzzle ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -q '<[a-z]*@[a-z.]*>$' || fail "Maintainer is '$(field Maintainer)'"

# Depends: the libraries the binary links, as shlibdeps found them with their
# versions, and the fonts no library names.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
               libqt6network6 libpulse0 fonts-liberation2; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$package\\b" || fail "Depends lacks $package: $depends"
done
echo "$depends" | grep -q 'libqt6core6 (>= 6' || fail "Depends carries no Qt version: $depends"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/files"
for path in /usr/games/tolvane-puzzle /usr/share/tolvane-puzzle/keyclick.wav \
            /usr/share/man/man6/tolvane-puzzle.6.gz /usr/share/doc/tolvane-puzzle/copyright \
            /usr/share/doc/tolvane-puzzle/changelog.gz \
            /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
  grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
for size in 16 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$work/files" \
    || fail "the package lacks the ${size} px icon"
done
grep -v '^/usr/' "$work/files" | grep -v '^/$' | grep -q . && fail "files outside /usr: $(grep -v '^/usr/' "$work/files")"

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/games/tolvane-puzzle
file -b "$binary" | grep -q ', stripped' || fail "the packaged binary is not stripped: $(file -b "$binary")"

# The changelog's latest entry names the version the package carries.
changelog_version=$(dpkg-parsechangelog -l "$source_dir/doc/changelog" -S Version)
[ "$changelog_version" = "$version" ] \
  || fail "doc/changelog's latest entry is $changelog_version, the project is $version: add an entry"

[ "$failures" = 0 ] || exit 1
echo "PASS: $(basename "$deb"), $(echo "$depends" | tr ',' '\n' | wc -l) dependencies, Installed-Size $(field Installed-Size) KiB"
