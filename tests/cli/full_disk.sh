#!/usr/bin/env bash
# A build onto a disk that cannot take it, as a user meets one: 100,000 vehicles (about 31 MB)
# onto a 2 MB tmpfs that holds an earlier file, then onto the same disk mounted read-only. Each
# run must end with status 1 and the line that names the system's reason, keep the earlier file
# byte for byte and leave nothing else on the disk. The tmpfs is mounted in a mount namespace
# of its own, so that it goes with the test however the test ends; where mounting is not
# permitted (not root, or no namespaces in a container) the test is skipped.
#   full_disk.sh <tavrine-cli> <data folder>
set -euo pipefail

cli=$1
data=$2

if [[ -z ${FULL_DISK_IN_OWN_NAMESPACE:-} ]]; then
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "skipped: no mount namespace may be made here (this needs root)"
    exit 77
  fi
  FULL_DISK_IN_OWN_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-full-disk-XXXXXX")
disk=$work/disk
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$disk"
if ! mount -t tmpfs -o size=2m tavrine-full-disk "$disk" 2>"$work/mount.txt"; then
  echo "skipped: a tmpfs cannot be mounted here: $(cat "$work/mount.txt")"
  exit 77
fi

# The earlier file: bytes that no build writes, half a megabyte of them.
head -c 524288 /dev/urandom >"$work/earlier.sql"
cp "$work/earlier.sql" "$disk/out.sql"

failures=0
# build NAME REASON: one run onto the disk, judged.
build() {
  local name=$1 reason=$2
  local status=0
  "$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf" \
    --count 100000 --seed 5 --time "2026-12-15 10:30:00" --quiet --output "$disk/out.sql" \
    2>"$work/err.txt" || status=$?
  local expected="Error writing SQL file $disk/out.sql -- nothing was written: $reason."
  local names
  names=$(ls -A "$disk")
  if ((status != 1)); then
    echo "FAILED: $name: status $status, not 1"
    failures=$((failures + 1))
  elif [[ $(tail -n 1 "$work/err.txt") != "$expected" ]]; then
    echo "FAILED: $name: the last line is not: $expected"
    failures=$((failures + 1))
  elif ! cmp -s "$work/earlier.sql" "$disk/out.sql"; then
    echo "FAILED: $name: the earlier file changed"
    failures=$((failures + 1))
  elif [[ $names != out.sql ]]; then
    echo "FAILED: $name: the disk holds more than the earlier file:" $names
    failures=$((failures + 1))
  else
    echo "as it should: $name: $(tail -n 1 "$work/err.txt")"
    return
  fi
  cat "$work/err.txt"
}

build "a 2 MB disk" "No space left on device"
# The blocks of the failed file must have gone with it: the disk takes as much as before.
used=$(df --output=used -k "$disk" | tail -n 1 | tr -d ' ')
if ((used > 600)); then
  echo "FAILED: the disk holds ${used} KB after the failed build, the earlier file 512 KB"
  failures=$((failures + 1))
fi
mount -o remount,ro "$disk"
build "the disk mounted read-only" "Read-only file system"

((failures == 0)) || { echo "$failures runs failed"; exit 1; }
