#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Safe to run again: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  # compiler, build system, test and benchmark libraries
  g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev
  # Qt Widgets and Qt Help with its tools
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
  libqt6sql6-sqlite libgl-dev
  # Japanese faces and a Times-metric serif
  fonts-ipafont fonts-ipaexfont fonts-liberation fontconfig
  # a real window for the window tests and screenshots
  xvfb xauth xdotool imagemagick
  # the X server's key repeat for the held-key test (xset)
  x11-xserver-utils
  # Qt's own Japanese texts (standard buttons, context menus)
  qt6-translations-l10n
  # lupdate and lrelease, which build the English translation
  qt6-l10n-tools
  # the Adwaita-Dark style of GNOME desktops, for the tests of a dark scheme
  adwaita-qt6
  # accessibility switched on offscreen in the announcer's test
  qt6-base-private-dev
  # the walking-frames benchmark counts damage on an X server
  pkg-config libxcb-damage0-dev
  # the peak-memory benchmark
  time
  # a screen reader's view of the boxes: the accessibility bus, its Python
  # client and a window manager
  dbus at-spi2-core python3-pyatspi openbox
  # the game under a headless Wayland compositor in the display tests
  weston qt6-wayland
  # checks of the installed files and the Debian package
  desktop-file-utils appstream lintian dpkg-dev file man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
