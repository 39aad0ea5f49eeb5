#!/usr/bin/env python3
"""Writes every picture the UI packages in assets/UI name as an image item: simple shapes with
soft edges, 64 x 64, RGBA. The coin, diamond and ticket icons have their own shapes; any other
picture is a rounded square in a colour of its own.

    tools/gen_ui_pictures.py        # run it again after adding an image item to a package
"""
import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"
SIZE = 64


def png(pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shape(inside, fill, rim):
    """inside(x, y) gives the distance into the shape (negative outside), in pixels."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = inside(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
            a = max(0.0, min(1.0, d + 0.5))
            c = rim if d < 5 else fill
            row.append((c[0], c[1], c[2], int(255 * a)))
        rows.append(row)
    return rows


R = SIZE / 2 - 2
KNOWN = {
    "icon_money": (lambda x, y: R - math.hypot(x, y), (250, 200, 40), (200, 140, 20)),
    "icon_diamond": (lambda x, y: (R - abs(x) - abs(y)) / math.sqrt(2), (110, 220, 255), (40, 150, 220)),
    "icon_ticket": (lambda x, y: min(R - abs(x), R * 0.6 - abs(y)), (255, 120, 160), (210, 60, 110)),
}


def rounded_square(x, y):
    k = R - 10
    dx, dy = max(abs(x) - k, 0.0), max(abs(y) - k, 0.0)
    return 10 - math.hypot(dx, dy) if dx or dy else 10 + min(k - abs(x), k - abs(y))


def colour_of(name):
    h = zlib.crc32(name.encode())
    return (80 + h % 160, 80 + (h >> 8) % 160, 80 + (h >> 16) % 160)


def main():
    for package in sorted((ROOT / "UI").glob("*.json")):
        for name, item in json.loads(package.read_text(encoding="utf-8")).get("items", {}).items():
            if item.get("type") != "image" or not item.get("file"):
                continue
            if name in KNOWN:
                inside, fill, rim = KNOWN[name]
            else:
                fill = colour_of(name)
                inside, rim = rounded_square, tuple(c * 3 // 4 for c in fill)
            target = ROOT / item["file"]
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(png(shape(inside, fill, rim)))


if __name__ == "__main__":
    main()
