#!/usr/bin/env python3
"""Draws the sample ground mask and map image of Tavrine, and the small PNGs the tests read.

The sample world fills the sample map bounds (0 to 15360 on both axes, north up): an island with
a sandy coast in the open sea, a lake in its north-west, a river from the lake to the southern
coast, and a town block that no vehicle may stand in. The mask paints what the placement reads
(white land, blue water, black nowhere); the image paints what an operator sees.

    python3 scripts/draw_sample_maps.py            # rewrites data/ and tests/placement/fixtures/

Only the standard library: PNG chunks are written with zlib and binascii.crc32.
"""
import binascii
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def png_bytes(width, height, rows, colour_type, bit_depth=8, palette=None, transparency=None):
    """A PNG of already packed rows (bytes per row as the colour type and depth say)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", binascii.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if palette is not None:
        out += chunk(b"PLTE", bytes(c for rgb in palette for c in rgb))
    if transparency is not None:
        out += chunk(b"tRNS", bytes(transparency))
    return out + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, data):
    with open(os.path.join(ROOT, path), "wb") as f:
        f.write(data)


# The world, in fractions of the map: u eastwards from the west edge, v southwards from the
# north edge.
ISLAND_CENTRE = (0.5, 0.52)
LAKE = (0.36, 0.36, 0.075, 0.05)  # centre u, centre v, half width, half height
TOWN = (0.58, 0.30, 0.70, 0.40)  # west, north, east, south
RIVER_WIDTH = 0.009
# The zones: an airfield on land east of the island's middle and a harbour in the sea off the
# east coast, each painted only where its ground is. Their colours lie nearest white and blue, so
# that a build without zones reads the same ground from the mask as before they were painted.
AIRFIELD = (0.58, 0.56, 0.78, 0.66)  # west, north, east, south
HARBOUR = (0.82, 0.36, 0.99, 0.60)
AIRFIELD_COLOUR = (200, 200, 200)  # MAP_ZONE_1 = airfield, #C8C8C8, land, ...
HARBOUR_COLOUR = (0, 90, 255)  # MAP_ZONE_2 = harbour, #005AFF, water, ...


def coast_radius(angle):
    return (0.38 + 0.05 * math.sin(3 * angle) + 0.03 * math.cos(5 * angle + 1.0)
            + 0.015 * math.sin(9 * angle + 0.5))


def inland(u, v):
    """How far inside the coast a point lies (negative: out at sea), in map fractions."""
    du, dv = u - ISLAND_CENTRE[0], v - ISLAND_CENTRE[1]
    return coast_radius(math.atan2(dv, du)) - math.hypot(du, dv)


def in_lake(u, v):
    cu, cv, hu, hv = LAKE
    return ((u - cu) / hu) ** 2 + ((v - cv) / hv) ** 2 <= 1.0


def river_centre(v):
    return 0.40 + 0.05 * math.sin(9.0 * v) + 0.02 * math.sin(23.0 * v)


def in_river(u, v):
    return v >= LAKE[1] and abs(u - river_centre(v)) <= RIVER_WIDTH


def in_town(u, v):
    west, north, east, south = TOWN
    return west <= u <= east and north <= v <= south


def ground(u, v):
    """'land', 'water' or 'nowhere'."""
    if inland(u, v) < 0 or in_lake(u, v) or in_river(u, v):
        return "water"
    return "nowhere" if in_town(u, v) else "land"


def inside(box, u, v):
    west, north, east, south = box
    return west <= u <= east and north <= v <= south


def mask_colour(u, v):
    kind = ground(u, v)
    if kind == "land" and inside(AIRFIELD, u, v):
        return AIRFIELD_COLOUR
    if kind == "water" and inside(HARBOUR, u, v):
        return HARBOUR_COLOUR
    return {"land": (255, 255, 255), "water": (0, 0, 255), "nowhere": (0, 0, 0)}[kind]


# Helipads of the sample spots file: two on the airfield, one beside the town, one by the lake.
# (x, y, direction or None), in map units of the sample bounds.
HELIPADS = [(10000, 5900, 90), (10300, 5900, 90), (8600, 9900, None), (5000, 8900, 180)]


def spots_file():
    lines = ["// Tavrine spawn spots: one place a line, where a vehicle of one of its TYPEs stands",
             "// exactly, facing the direction given (degrees clockwise from north) or a random one",
             "// when it is left empty:   <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]",
             "// The sample helipads, drawn by scripts/draw_sample_maps.py, each on land."]
    for x, y, direction in HELIPADS:
        u, v = x / 15360, 1 - y / 15360
        assert ground(u, v) == "land", (x, y)
        lines.append(f"{x}, {y}, {'' if direction is None else direction}, HELI")
    return ("\r\n".join(lines) + "\r\n").encode()


def draw_mask(side):
    rows = []
    for y in range(side):
        row = bytearray()
        for x in range(side):
            row += bytes(mask_colour((x + 0.5) / side, (y + 0.5) / side))
        rows.append(row)
    return png_bytes(side, side, rows, 2)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def image_colour(u, v):
    depth = inland(u, v)
    hills = 0.5 + 0.25 * math.sin(17 * u + 3 * v) * math.cos(13 * v - 2 * u) + 0.25 * math.sin(
        41 * u * v + 5 * u)
    if depth < 0:
        return mix((104, 170, 210), (28, 72, 130), -depth / 0.08)
    if in_lake(u, v) or in_river(u, v):
        return (64, 128, 186)
    if in_town(u, v):
        west, north, _, _ = TOWN
        road = ((u - west) % 0.03 < 0.004) or ((v - north) % 0.025 < 0.004)
        return (96, 96, 96) if road else (176, 168, 160)
    if depth < 0.012:
        return (222, 206, 150)
    return mix((120, 168, 84), (66, 110, 52), hills)


def draw_image(side):
    rows = []
    for y in range(side):
        row = bytearray()
        for x in range(side):
            row += bytes(image_colour((x + 0.5) / side, (y + 0.5) / side))
        rows.append(row)
    return png_bytes(side, side, rows, 2)


def draw_fixtures():
    """Two by two pixels, one of each ground and one left over, in every kind of PNG that an
    editor writes: left column land then water, right column nowhere then (by kind) water."""
    d = "tests/placement/fixtures/"
    # RGB 8-bit: white, black / blue, dark blue (nearest blue).
    write(d + "rgb8.png", png_bytes(2, 2, [[255, 255, 255, 0, 0, 0], [0, 0, 255, 20, 20, 200]], 2))
    # RGB 16-bit, the same colours.
    def wide(values):
        return b"".join(struct.pack(">H", v * 257) for v in values)
    write(d + "rgb16.png", png_bytes(2, 2, [wide([255, 255, 255, 0, 0, 0]),
                                            wide([0, 0, 255, 20, 20, 200])], 2, 16))
    # RGBA 8-bit: the last pixel blue but transparent, so nowhere.
    write(d + "rgba8.png", png_bytes(2, 2, [[255, 255, 255, 255, 0, 0, 0, 255],
                                            [0, 0, 255, 255, 0, 0, 255, 0]], 6))
    # RGBA 16-bit, as RGBA 8-bit.
    write(d + "rgba16.png", png_bytes(2, 2, [wide([255, 255, 255, 255, 0, 0, 0, 255]),
                                             wide([0, 0, 255, 255, 0, 0, 255, 0])], 6, 16))
    # Palette 8-bit with transparency: white, black / blue, a fourth entry blue but transparent.
    write(d + "palette8.png", png_bytes(
        2, 2, [[0, 1], [2, 3]], 3, 8,
        palette=[(255, 255, 255), (0, 0, 0), (0, 0, 255), (0, 0, 255)],
        transparency=[255, 255, 255, 0]))
    # Palette 2-bit: the same four entries packed four pixels to a byte.
    write(d + "palette2.png", png_bytes(
        2, 2, [[0b00010000], [0b10110000]], 3, 2,
        palette=[(255, 255, 255), (0, 0, 0), (0, 0, 255), (0, 0, 255)],
        transparency=[255, 255, 255, 0]))
    # Grey 8-bit: white, black / dark grey (nearest black), light grey (nearest white). Grey has
    # no blue: a grey mask holds land and nowhere only.
    write(d + "grey8.png", png_bytes(2, 2, [[255, 0], [60, 200]], 0))
    # Grey 16-bit, as grey 8-bit.
    write(d + "grey16.png", png_bytes(2, 2, [wide([255, 0]), wide([60, 200])], 0, 16))
    # Grey with alpha 8-bit: white, black / white but transparent, white half opaque or more.
    write(d + "greyalpha8.png", png_bytes(2, 2, [[255, 255, 0, 255], [255, 0, 255, 128]], 4))


if __name__ == "__main__":
    write("data/map_mask.png", draw_mask(512))
    write("data/spawn_spots.txt", spots_file())
    write("data/map_image.png", draw_image(1024))
    draw_fixtures()
