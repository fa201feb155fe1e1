#!/usr/bin/env bash
# The SVG and the PNG of one run are one picture: tavrine-cli draws both for the same seed (3000
# vehicles over the sample island, its map image beneath); the SVG must be well-formed XML with
# one mark per vehicle in the map and a legend whose counts add up to its total, and, rasterised
# by librsvg, look like the PNG (compared at a quarter of the size, so that font and edge
# smoothing do not count).
#   svg_matches_png.sh <data folder> [runner, e.g. cmake/wine-run.sh] <tavrine-cli>
set -euo pipefail
data=$1
shift
cli=("$@")

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-svg-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$data/Tavrine.defaults" "$data/Tavrine.overrides" "$data/VehicleSpecs.txt" \
  "$data/dynamic_vehicles.sqf" "$data/map_mask.png" "$data/map_image.png" "$work/"
cd "$work"
count=3000
for picture in map.png map.svg; do
  "${cli[@]}" --quiet --settings Tavrine.defaults --distribution dynamic_vehicles.sqf \
    --count "$count" --seed 11 --mask map_mask.png --map-image map_image.png \
    --output rows.sql --picture "$picture" </dev/null
done

size=$(identify -format '%wx%h' map.png)
[[ "$size" == 1200x900 ]] || { echo "the PNG is $size, not 1200x900"; exit 1; }

python3 - "$count" map.svg <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

count = int(sys.argv[1])
svg = "{http://www.w3.org/2000/svg}"
root = ElementTree.parse(sys.argv[2]).getroot()  # raises on anything that is not well-formed
failures = []
if (root.get("width"), root.get("height")) != ("1200px", "900px"):
    failures.append(f"size {root.get('width')} x {root.get('height')}")
# The first clipped group is the map, the last the legend.
clipped = [g for g in root.iter(svg + "g") if g.get("clip-path")]
map_marks = len(list(clipped[0].iter(svg + "use")))
if map_marks != count:
    failures.append(f"{map_marks} marks in the map for {count} vehicles")
texts = ["".join(t.itertext()) for t in root.iter(svg + "text")]
rows = texts[texts.index("vehicles") + 1:]
# Each legend row is its count, then its label.
counts = {}
for number, label in zip(rows[0::2], rows[1::2]):
    counts[label] = int(number)
    if label == "total":
        break
total = counts.pop("total", None)
if total != count or sum(counts.values()) != count:
    failures.append(f"legend: rows {counts} add up to {sum(counts.values())}, total {total}")
if len(counts) < 5:
    failures.append(f"legend: only the rows {counts}")
for failure in failures:
    print("SVG:", failure)
sys.exit(1 if failures else 0)
PYTHON

rsvg-convert map.svg -o rasterised.png
convert map.png -scale 25% small-png.png
convert rasterised.png -scale 25% small-svg.png
# The root mean square difference, 0 to 1, of the two pictures shrunk to a quarter (compare's
# status says only whether they differ at all).
difference=$( (compare -metric RMSE small-png.png small-svg.png null: 2>&1 || true) |
  sed -n 's/.*(\(.*\)).*/\1/p')
echo "SVG against PNG at a quarter of the size: RMSE $difference"
if ! awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.06) }'; then
  echo "the rasterised SVG differs from the PNG"
  exit 1
fi
