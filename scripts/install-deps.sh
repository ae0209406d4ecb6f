#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs, and only those that are missing,
# so a machine that has them is left alone.
#
#   install-deps.sh build run          what `make run` needs
#   install-deps.sh build run test     what `make test` needs
#   install-deps.sh clang              a further list, or package names
#
# Each argument names one of the lists below or is a package name of its own.
# Without arguments every list is installed.
set -euo pipefail

# Compiling and linking the program (dpkg-buildflags: Debian's hardening flags).
build=(cmake make g++ pkgconf qt6-base-dev qt6-base-private-dev libpulse-dev dpkg-dev)
# Running it: the metric-compatible faces the fixed layouts are drawn for.
run=(fonts-liberation2)
# The test suite: the X and Wayland servers, window managers, sound server,
# accessibility bus and print queue the real paths run on, the tools that
# read prints, the validators of the desktop files, and the tools that build
# and check the Debian package.
test=(
  fonts-urw-base35 qt6ct
  xvfb xauth xdotool openbox fluxbox x11-utils
  weston qt6-wayland
  pulseaudio pulseaudio-utils
  dbus-daemon at-spi2-core python3-pyatspi
  poppler-utils cups-daemon cups-client cups-filters
  desktop-file-utils appstream
  file lintian
)
# `make package`: CPack's DEB generator runs dpkg-shlibdeps and file.
package=(dpkg-dev file)
# The second compiler: the sanitizer build and the fuzz harnesses.
clang=(clang libclang-rt-14-dev)
# scripts/make-screenshot.sh: the program on a private X server, and xwd
# with netpbm to turn its window into a PNG.
screenshot=(xvfb xauth xdotool openbox x11-utils x11-apps netpbm)

groups=(build run test package clang screenshot)
[ $# -eq 0 ] && set -- "${groups[@]}"

packages=()
for name in "$@"; do
  case "$name" in
    build) packages+=("${build[@]}") ;;
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    clang) packages+=("${clang[@]}") ;;
    screenshot) packages+=("${screenshot[@]}") ;;
    *) packages+=("$name") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "Missing Debian packages. Run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
