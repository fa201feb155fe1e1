#!/usr/bin/env bash
# Installs the Debian packages that building and running Tavrine and tavrine-cli need, and only
# those that are missing; each file named on the command line adds its packages (one a line,
# "#" starts a comment). Recommends are left out: the GTK platform theme that Qt recommends would
# replace Qt's own file dialog.
#
#   bash scripts/install-deps.sh [PACKAGE LIST FILE...]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libcli11-dev
  libcairo2-dev libstb-dev fonts-dejavu-core
  qt6-base-dev qt6-qpa-plugins libgl-dev
)
for list in "$@"; do
  while read -r line; do
    line=${line%%#*}
    for package in $line; do packages+=("$package"); done
  done <"$list"
done

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
