#!/usr/bin/env bash
# The real Tavrine.exe under Wine, on its own X display with a Wine virtual desktop, driven from
# another program (drive_tavrine.exe) by caption and control id as an operator would use it:
# SELECT through the system's open-file dialog from a folder of any name, a count, Build SQL, the
# message list read back line by line, the SQL file compared byte for byte with what
# tavrine-cli.exe writes for the same form at the seed the window drew, a long build cancelled
# leaving nothing, the map window (hover, zoom, Save Picture, Escape), and DONE ending the run with the override file written back.
# Screenshots go to the artifact folder.
#   end_to_end.sh Tavrine.exe drive_tavrine.exe tavrine-cli.exe DATA_DIR ARTIFACT_DIR
set -euo pipefail
window_exe=$(realpath "$1")
driver_exe=$(realpath "$2")
cli_exe=$(realpath "$3")
data_dir=$(realpath "$4")
artifacts=$(realpath -m "$5")
here=$(dirname "$(realpath "$0")")
mkdir -p "$artifacts"

source "$here/wine_desktop.sh" 1280x1024
trap stop_wine_desktop EXIT
trap 'exit 143' TERM INT
export LANG=C.UTF-8 TZ=UTC

fail() {
  echo "FAILED: $*" >&2
  import -window root "$artifacts/tavrine-win32-failure.png" 2>/dev/null || true
  exit 1
}
check() {
  local what=$1
  shift
  "$@" || fail "$what"
}
drive() { wine "$driver_exe" "$@" 2>&1 | tr -d '\r'; }
# The driver's output, or the run fails with it.
drive_or_fail() {
  echo "drive $*" >&2
  local output
  output=$(wine "$driver_exe" "$@" 2>&1 | tr -d '\r') || fail "drive_tavrine $*: $output"
  [[ "$output" != drive_tavrine:* ]] || fail "$output"
  printf '%s' "$output"
}

# The executable's folder and a distribution in a folder of a name outside every code page.
install_dir="$WINEPREFIX/drive_c/tavrine"
mkdir -p "$install_dir"
cp "$window_exe" "$cli_exe" "$install_dir/"
for name in Tavrine.defaults Tavrine.overrides VehicleSpecs.txt dynamic_vehicles.sqf; do
  cp "$data_dir/$name" "$install_dir/"
done
fleet_dir="$WINEPREFIX/drive_c/users/Jürgen/Fahrzeuge – Übersicht"
mkdir -p "$fleet_dir"
cp "$data_dir/dynamic_vehicles.sqf" "$fleet_dir/fleet.sqf"
fleet_path='C:\users\Jürgen\Fahrzeuge – Übersicht\fleet.sqf'

(cd "$install_dir" && exec wine ./Tavrine.exe >/dev/null 2>&1) &
window_pid=$!
drive_or_fail wait-ready

check "the list starts empty" test -z "$(drive_or_fail lines)"
check "the path box shows a blank" test "$(drive_or_fail text 1002)" = " "
check "Show Map is off before a build" test "$(drive_or_fail enabled 1025)" = 0

# SELECT through the real open-file dialog. The seed of the build comes from the local time as
# the spec file is read.
select_started=$(drive_or_fail now)
drive_or_fail post-click 1001
drive_or_fail choose-file "$fleet_path"
drive_or_fail wait-last-line "Completed verifying each distribution vehicle in spec data."
select_ended=$(drive_or_fail now)
check "the path box shows the chosen path" test "$(drive_or_fail text 1002)" = "$fleet_path"
check "SELECT opened the count" test "$(drive_or_fail enabled 1004)" = 1

drive_or_fail set-text 1004 5
drive_or_fail set-text 1011 100
check "Build SQL is on" test "$(drive_or_fail enabled 1005)" = 1
drive_or_fail click 1005
drive_or_fail wait-last-line "Spawned 5 vehicles."
lines=$(drive_or_fail lines)
spawning=$(grep -c '^    Spawning ' <<<"$lines" || true)
check "five Spawning lines (got $spawning)" test "$spawning" = 5
expected_start=$'Success reading 26 vehicle data lines in type distribution file.\n \nCompleted loading vehicle specification file.'
check "the SELECT lines read back in order" test "${lines:0:${#expected_start}}" = "$expected_start"
import -window root "$artifacts/tavrine-win32-after-build.png"

# The same form through tavrine-cli.exe, at the seed the window drew in its SELECT: the file
# byte for byte.
window_sql="$install_dir/tavrine_spawn.sql"
check "the SQL file was written" test -s "$window_sql"
stamp=$(grep -m1 -o "'[0-9-]* [0-9:]*'" "$window_sql" | sed -n "1s/'//gp")
matched=""
for seed in $(drive_or_fail seeds-between "$select_started" "$select_ended" | sort -u); do
  cli_output=$(cd "$install_dir" && wine ./tavrine-cli.exe --distribution "$fleet_path" \
    --count 5 --start-id 100 --seed "$seed" --time "$stamp" --output cli.sql --quiet 2>&1) ||
    fail "tavrine-cli.exe failed at seed $seed, time \"$stamp\": $cli_output"
  if cmp -s "$window_sql" "$install_dir/cli.sql"; then matched=$seed; fi
  rm -f "$install_dir/cli.sql"
done
check "tavrine-cli.exe writes the window's file at the window's seed" test -n "$matched"
echo "the window's file is tavrine-cli.exe's at seed $matched"

# Show Map opens the map window of the build. The pointer resting on a mark tells the vehicle
# that the SQL file holds; the wheel zooms about the pointer, so the vehicle stays under it;
# Save Picture writes a PNG through the system's save dialog; Escape closes the window.
map="Vehicle Tavrine map"
picture_id=300 save_id=303 status_id=304
check "Show Map is on after a build" test "$(drive_or_fail enabled 1025)" = 1
drive_or_fail click 1025
drive_or_fail wait-window "$map"
sleep 1
import -window root "$artifacts/tavrine-win32-map.png"
read -r hover_x hover_y told <<<"$(drive_or_fail find-hover "$map" "$picture_id")"
echo "the pointer at $hover_x, $hover_y tells: $told"
import -window root "$artifacts/tavrine-win32-map-hover.png"
[[ "$told" =~ ^(.+),\ object\ ID\ ([0-9]+),\ at\ ([0-9.-]+),\ ([0-9.-]+),\ direction\ ([0-9]+)$ ]] ||
  fail "the tooltip does not tell a vehicle: $told"
row="(${BASH_REMATCH[2]}, "
placement="'[${BASH_REMATCH[5]},[${BASH_REMATCH[3]},${BASH_REMATCH[4]},0.0]]'"
check "the SQL file holds the vehicle the tooltip tells, its class, place and direction" \
  bash -c 'test "$(grep -F -e "$1" "$2" | grep -F -e "$3" | grep -cF -e "$4")" -gt 0' _ "$row" "$window_sql" \
  "'${BASH_REMATCH[1]}'" "$placement"
drive_or_fail wheel "$map" "$picture_id" "$hover_x" "$hover_y" 4
sleep 1
import -window root "$artifacts/tavrine-win32-map-zoomed.png"
changed=$(compare -metric AE "$artifacts/tavrine-win32-map-hover.png" \
  "$artifacts/tavrine-win32-map-zoomed.png" null: 2>&1 || true)
check "the wheel zoomed the picture ($changed pixels changed)" test "${changed%%.*}" -gt 1000
check "the vehicle stays under the pointer" \
  test "$(drive_or_fail hover "$map" "$picture_id" "$hover_x" "$hover_y")" = "$told"
drive_or_fail press "$map" "$save_id"
drive_or_fail choose-file 'C:\tavrine\Karte – Übersicht.png'
drive_or_fail wait-child-text "$map" "$status_id" 'Saved C:\tavrine\Karte – Übersicht.png'
saved_size=$(identify -format '%wx%h' "$install_dir/Karte – Übersicht.png") ||
  fail "the saved picture does not read as PNG"
echo "the saved picture is $saved_size"
rm "$install_dir/Karte – Übersicht.png"
drive_or_fail escape "$map"
drive_or_fail wait-no-window "$map"

# A build far too long, cancelled: the earlier file stays as it was, nothing new in the folder.
before=$(ls "$install_dir" | sort)
earlier=$(sha256sum <"$window_sql")
drive_or_fail set-text 1004 50000000
drive_or_fail post-click 1005
drive_or_fail wait-window "Building SQL"
import -window root "$artifacts/tavrine-win32-progress.png"
drive_or_fail press "Building SQL" 2
drive_or_fail wait-last-line 'Cancelled writing SQL file C:\tavrine\tavrine_spawn.sql -- nothing was written.'
drive_or_fail wait-no-window "Building SQL"
check "the earlier SQL file is as it was" test "$(sha256sum <"$window_sql")" = "$earlier"
check "nothing new in the folder" test "$(ls "$install_dir" | sort)" = "$before"

# The form as the README shows it.
drive_or_fail set-text 1004 5
import -window root "$artifacts/tavrine-win32-form.png"

# DONE ends the run; the override file is written back.
drive_or_fail post-click 1
for _ in $(seq 1 100); do
  kill -0 "$window_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$window_pid" 2>/dev/null && fail "DONE did not end Tavrine.exe"
wait "$window_pid" || fail "Tavrine.exe ended with a failure status"
check "the override file was written back" \
  test "$(cat "$install_dir/Tavrine.overrides")" = $'[DEFAULT_OUTPUT_FILENAME] = tavrine_spawn\r\n[END]\r'
echo "end-to-end run of Tavrine.exe passed"
