#!/usr/bin/env bash
# Builds the Debian package from the built tree, as `make package` does, into
# a temporary folder, and reads it back: its name and control fields, the
# dependencies dpkg-shlibdeps computed, and the files a desktop needs inside.
set -uo pipefail
# Usage: check_package.sh BUILD_DIR VERSION
build_dir=$1
version=$2

app_id=example.tolvane.Puzzle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/tolvane-puzzle_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)" >&2
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tolvane-puzzle ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -q '@[a-z.]*\.example>$' || fail "Maintainer is '$(field Maintainer)'"

# Depends: the libraries the binary links, as shlibdeps found them with their
# versions, and the fonts no library names.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
               libqt6network6 libpulse0 fonts-liberation2; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$package\\b" || fail "Depends lacks $package: $depends"
done
echo "$depends" | grep -q 'libqt6core6 (>= 6' || fail "Depends carries no Qt version: $depends"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/files"
for path in /usr/bin/tolvane-puzzle /usr/share/tolvane-puzzle/keyclick.wav \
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
file -b "$work/root/usr/bin/tolvane-puzzle" | grep -q ', stripped' \
  || fail "the packaged binary is not stripped: $(file -b "$work/root/usr/bin/tolvane-puzzle")"

[ "$failures" = 0 ] || exit 1
echo "PASS: $(basename "$deb"), $(echo "$depends" | tr ',' '\n' | wc -l) dependencies, Installed-Size $(field Installed-Size) KiB"
