#!/usr/bin/env bash
# Fails when the executable needs any Qt library: tavrine-cli must run where Qt is not installed.
#   links_no_qt.sh <executable>
set -euo pipefail
libraries=$(ldd "$1")
if grep -i 'qt' <<<"$libraries"; then
  echo "$1 links Qt libraries (above)"
  exit 1
fi
echo "$1 links $(wc -l <<<"$libraries") libraries, none of them Qt."
