#!/usr/bin/env bash
# The layer check itself, on a small tree that breaks each rule once beside includes and file
# calls that keep them: it must fail and name exactly the breaking lines, each with its file and
# line.
set -uo pipefail
here=$(dirname "$0")

output=$(python3 "$here/check_layers.py" "$here/fixture")
status=$?
if [[ $status -ne 1 ]]; then
  echo "expected exit status 1, got $status"
  exit 1
fi

expected=(
  "app/dialog.cpp:2: app/ includes \"app/qt/window.h\""
  "app/dialog.cpp:3: \"../cli/cli_options.h\" climbs out of its folder"
  "bench/bench.cpp:2: bench/ includes the test helper \"tests/support/temp_folder.h\""
  "cli/cli_options.cpp:3: cli/ includes \"app/control_values.h\" of app/"
  "cli/cli_options.cpp:5: cli/ includes \"placement/placement_plan.h\" of placement/"
  "commands/select.cpp:2: commands/ includes \"session/build_session.h\" of session/"
  "config/clock.h:4: config/ includes \"cli/cli_options.h\" of cli/"
  "config/picture_time.cpp:2: config/ includes GDI+ header <GdiPlus.h>"
  "map/png.cpp:2: map/ includes <fstream>; only config/ opens files"
  "map/png.cpp:6: map/ declares names outside namespace tavrine"
  "map/png.cpp:6: map/ opens a file with fopen"
  "map/png.cpp:7: map/ opens a file with open("
  "map/png.cpp:8: map/ opens a file with ifstream"
  "picture/painter.cpp:5: picture/ includes \"app/tavrine_dlg.h\" of app/"
  "picture/painter.cpp:6: picture/ includes Qt header <QImage>"
  "placement/mask.cpp:2: placement/ includes Cairo header <cairo.h>"
  "placement/mask.cpp:4: placement/ includes \"commands/build_sql_command.h\" of commands/"
  "session/build_session.cpp:4: session/ includes \"cli/cli_options.h\" of cli/"
  "vehicles/fleet_size.cpp:4: vehicles/ declares names outside namespace tavrine"
)
mapfile -t reported < <(grep -E '^[a-z/_]+\.(h|cpp):[0-9]+: ' <<<"$output")

failed=0
if [[ ${#reported[@]} -ne ${#expected[@]} ]]; then
  echo "expected ${#expected[@]} breaks, the check reported ${#reported[@]}"
  failed=1
fi
for i in "${!expected[@]}"; do
  if [[ "${reported[i]:-}" != "${expected[i]}"* ]]; then
    echo "break $((i + 1)): expected '${expected[i]}...', got '${reported[i]:-(none)}'"
    failed=1
  fi
done
((failed)) && printf 'output of the check:\n%s\n' "$output"
exit "$failed"
