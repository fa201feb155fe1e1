#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tavrine need, and only those
# that are missing. Recommends are left out: the GTK platform theme that Qt recommends would
# replace Qt's own file dialog.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  libcairo2-dev
  qt6-base-dev qt6-qpa-plugins libqt6test6 libgl-dev
  xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi
  sqlite3 mariadb-server mariadb-client
)

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
