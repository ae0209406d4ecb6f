#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need, and
# only those that are missing, so a machine that has them is left alone.
# Extra packages named on the command line are added to the list.
set -euo pipefail

packages=(
  cmake make g++ pkgconf
  qt6-base-dev qt6-base-private-dev libpulse-dev
  fonts-liberation2 fonts-urw-base35
  qt6ct
  xvfb xauth xdotool openbox fluxbox x11-utils
  weston qt6-wayland
  pulseaudio pulseaudio-utils
  poppler-utils
  dbus-daemon at-spi2-core python3-pyatspi
  cups-daemon cups-client cups-filters
  desktop-file-utils appstream dpkg-dev file
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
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
