#!/usr/bin/env python3
"""Writes every picture the UI shows: the image items the packages in assets/UI name, and the
pictures the code builds paths to from the design tables (task icons from the conditions' kinds,
the homeland's farm, building and farmer icons from their ids, the reward icons, every egg kind's
and spawner's sprite and the gold badge). Each is a simple
shape, or a short glyph on a coloured plate, RGBA with soft edges, readable at phone size.

    tools/gen_ui_pictures.py        # run it again after adding an image item or a table row
"""
import json
import math
import pathlib
import re
import struct
import zlib

import gen_egg_prefabs as egg_prefabs

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"

# A 5 x 7 pixel font for the glyphs on the plates.
FONT = {
    "A": ".###.#...##...#######...##...##...#", "B": "####.#...#####.#...##...##...#####.",
    "C": ".####.#...#....#....#....#.....####", "D": "####.#...##...##...##...##...#####.",
    "E": "######....####.#....#....#....#####", "F": "######....####.#....#....#....#....",
    "G": ".####.#....#..###...##...##...#.###", "H": "#...##...#######...##...##...##...#",
    "I": "#####..#....#....#....#....#..#####", "K": "#...##..#.#.#..##...#.#..#..#.#...#",
    "L": "#....#....#....#....#....#....#####", "M": "#...###.###.#.##...##...##...##...#",
    "N": "#...###..##.#.##..###...##...##...#", "O": ".###.#...##...##...##...##...#.###.",
    "P": "####.#...##...#####.#....#....#....", "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".#####....#.....###.....#....#####.", "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.", "V": "#...##...##...##...#.#.#..#.#...#..",
    "W": "#...##...##...##.#.##.#.###.###...#", "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..", "Z": "#####....#...#...#...#...#....#####",
    "0": ".###.#...##..###.#.###..##...#.###.", "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#...#...#...#...#####", "3": "####.....#....#.###.....#....#####.",
    "4": "...#...##..#.#.#..#.#####...#....#.", "5": "######....####.....#....##...#.###.",
    "6": ".###.#....#....####.#...##...#.###.", "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.", "9": ".###.#...##...#.####....#....#.###.",
    "$": "..#...####.#.#..###...#.#.####...#.", "+": ".......#....#..#####..#....#.......",
    "!": "..#....#....#....#....#.........#..", "?": ".###.#...#....#...#...#.........#..",
    "/": "....#....#...#...#...#...#....#....", "%": "##...##..#...#...#...#...#..##...##",
    "<": "...#...#...#...#.....#.....#.....#.", ">": ".#.....#.....#.....#...#...#...#...",
    " ": "." * 35,
}


assert all(len(bits) == 35 for bits in FONT.values())


def png(width, height, pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def blend(under, over):
    """`over` (r, g, b, a in 0..255, a as a float) on top of `under`."""
    a = over[3] / 255.0
    if a <= 0:
        return under
    ua = under[3] / 255.0
    oa = a + ua * (1 - a)
    if oa <= 0:
        return (0, 0, 0, 0)
    rgb = [(over[i] * a + under[i] * ua * (1 - a)) / oa for i in range(3)]
    return (int(rgb[0]), int(rgb[1]), int(rgb[2]), int(round(oa * 255)))


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, inside, colour, rim=None, rim_width=0.0):
        """inside(x, y) gives the distance into the shape (negative outside), in pixels, with
        x, y from the picture's centre."""
        for y in range(self.h):
            row = self.px[y]
            for x in range(self.w):
                d = inside(x + 0.5 - self.w / 2, y + 0.5 - self.h / 2)
                a = max(0.0, min(1.0, d + 0.5))
                if a <= 0:
                    continue
                c = rim if rim is not None and d < rim_width else colour
                row[x] = blend(row[x], (c[0], c[1], c[2], 255 * a * (c[3] / 255 if len(c) > 3 else 1)))

    def text(self, text, colour, height_share=0.5, shadow=True):
        """The glyphs centred, as large as fit `height_share` of the height and 86% of the width."""
        text = text.upper()
        cols = len(text) * 6 - 1
        scale = min(self.h * height_share / 7, self.w * 0.86 / cols)
        left = self.w / 2 - cols * scale / 2
        top = self.h / 2 - 7 * scale / 2

        def inside(x, y):
            gx, gy = (x + self.w / 2 - left) / scale, (y + self.h / 2 - top) / scale
            best = -1e9
            ci = int(gx // 6)
            for c in (ci - 1, ci, ci + 1):
                if c < 0 or c >= len(text):
                    continue
                bits = FONT.get(text[c], FONT["?"])
                for r in range(7):
                    for k in range(5):
                        if bits[r * 5 + k] != "#":
                            continue
                        cx, cy = c * 6 + k + 0.5, r + 0.5
                        d = (0.55 - max(abs(gx - cx), abs(gy - cy))) * scale
                        best = max(best, d)
            return best

        if shadow:
            off = max(1.0, scale * 0.25)
            self.fill(lambda x, y: inside(x - off, y - off), (0, 0, 0, 110))
        self.fill(inside, colour)

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(self.w, self.h, self.px))


# --- shapes (distance into the shape; x, y from the centre)

def circle(r):
    return lambda x, y: r - math.hypot(x, y)


def rounded_rect(hw, hh, radius):
    def inside(x, y):
        kx, ky = hw - radius, hh - radius
        dx, dy = max(abs(x) - kx, 0.0), max(abs(y) - ky, 0.0)
        if dx or dy:
            return radius - math.hypot(dx, dy)
        return radius + min(kx - abs(x), ky - abs(y))
    return inside


def diamond(r):
    return lambda x, y: (r - abs(x) - abs(y)) / math.sqrt(2)


def star(r, inner=0.45, points=5):
    verts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        verts.append((rr * math.cos(a), rr * math.sin(a)))
    return polygon(verts)


def polygon(verts):
    def inside(x, y):
        # Signed distance to a simple polygon: the edge distance, negative outside.
        d = float("inf")
        sign = False
        n = len(verts)
        for i in range(n):
            ax, ay = verts[i]
            bx, by = verts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            d = min(d, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                sign = not sign
        return d if sign else -d
    return inside


def union(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: min(a(x, y), -b(x, y))


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def gear(r):
    def inside(x, y):
        tooth = 1.0 if math.cos(math.atan2(y, x) * 8) > 0 else 0.0
        return min(r * (0.76 + 0.24 * tooth) - math.hypot(x, y), math.hypot(x, y) - r * 0.3)
    return inside


def darker(c, k=0.72):
    return tuple(int(v * k) for v in c[:3]) + (255,)


WHITE = (255, 255, 255, 255)


def plate(size, colour, label=None, text_colour=WHITE, shape=None, share=0.46, rim=None):
    """A button plate fills its picture to the edges (the button under it does not show through
    its corners); a panel is stretched over a window, so its rim stays thin."""
    w, h = size
    c = Canvas(w, h)
    c.fill(shape or rounded_rect(w / 2, h / 2, min(w, h) * 0.08), colour + (255,), darker(colour),
           min(w, h) * 0.07 if rim is None else rim)
    if label:
        c.text(label, text_colour, share)
    return c


def icon(shape, colour, size=96, label=None, label_colour=WHITE, share=0.4):
    c = Canvas(size, size)
    c.fill(shape, colour + (255,), darker(colour), size * 0.06)
    if label:
        c.text(label, label_colour, share)
    return c


R = 44  # the radius of a 96 x 96 icon's shape

MONEY = lambda: icon(circle(R), (250, 200, 40), label="$", share=0.5)
DIAMOND = lambda: icon(diamond(R), (110, 220, 255))

# The package items by name; an item not here is a rounded square in a colour of its own.
PACKAGE_PICTURES = {
    "icon_money": MONEY,
    "icon_diamond": DIAMOND,
    "icon_ticket": lambda: icon(rounded_rect(R, R * 0.62, 10), (255, 120, 160), label="AD", share=0.42),
    "icon_red_point": lambda: icon(circle(R), (230, 40, 40), label="!", share=0.6),
    "icon_achievement": lambda: icon(star(R), (255, 190, 30)),
    "icon_daily": lambda: icon(rounded_rect(R, R, 14), (70, 170, 90), label="DAY", share=0.34),
    "icon_setting": lambda: icon(gear(R), (150, 160, 175)),
    "icon_gm": lambda: icon(rounded_rect(R, R, 14), (120, 70, 170), label="GM", share=0.42),
    "icon_close": lambda: icon(circle(R), (210, 60, 60), label="X", share=0.46),
    "icon_star": lambda: icon(star(R), (255, 205, 40)),
    # A padlock: the shackle's ring stands on the body.
    "icon_lock": lambda: icon(union(moved(rounded_rect(R * 0.8, R * 0.5, 8), 0, R * 0.4),
                                    moved(minus(circle(R * 0.55), circle(R * 0.32)), 0, -R * 0.2)), (120, 120, 130)),
    "icon_done": lambda: icon(circle(R), (60, 180, 80), label="OK", share=0.42),
    "icon_arrow": lambda: icon(polygon([(-R, -R * 0.3), (R * 0.1, -R * 0.3), (R * 0.1, -R * 0.8), (R, 0),
                                        (R * 0.1, R * 0.8), (R * 0.1, R * 0.3), (-R, R * 0.3)]), (255, 220, 60)),
    "icon_arrow_down": lambda: icon(polygon([(-R * 0.3, -R), (R * 0.3, -R), (R * 0.3, -R * 0.1), (R * 0.8, -R * 0.1), (0, R),
                                             (-R * 0.8, -R * 0.1), (-R * 0.3, -R * 0.1)]), (255, 220, 60)),
    # Points down: the guide hangs it above its target.
    "icon_finger": lambda: icon(polygon([(-R * 0.2, R), (R * 0.2, R), (R * 0.2, R * 0.1), (R * 0.8, 0),
                                         (R * 0.8, -R), (-R * 0.6, -R), (-R * 0.2, -R * 0.1)]), (255, 225, 190)),
    "icon_refresh": lambda: icon(minus(circle(R), circle(R * 0.5)), (60, 150, 230), label="R", share=0.3),
    "icon_buy": lambda: icon(rounded_rect(R, R, 14), (240, 170, 30), label="BUY", share=0.34),
    "icon_put": lambda: icon(rounded_rect(R, R, 14), (90, 170, 230), label="PUT", share=0.34),
    "icon_incubate": lambda: icon(circle(R), (245, 235, 210), label="EGG", label_colour=(200, 110, 40, 255), share=0.3),
    "icon_swap": lambda: icon(rounded_rect(R, R, 14), (170, 110, 210), label="<>", share=0.4),
    "icon_get": lambda: icon(rounded_rect(R, R, 14), (60, 180, 80), label="GET", share=0.34),
    "icon_upgrade": lambda: icon(polygon([(0, -R), (R, 0), (R * 0.4, 0), (R * 0.4, R), (-R * 0.4, R), (-R * 0.4, 0),
                                          (-R, 0)]), (60, 190, 90)),
    "icon_video": lambda: icon(rounded_rect(R, R * 0.7, 12), (230, 60, 90), label=">", share=0.5),
    "icon_toggle_on": lambda: plate((160, 80), (60, 180, 80), "ON"),
    "icon_toggle_off": lambda: plate((160, 80), (140, 140, 150), "OFF"),
    "plate_blue": lambda: plate((240, 96), (40, 120, 220)),
    "plate_green": lambda: plate((240, 96), (50, 170, 80)),
    "plate_yellow": lambda: plate((240, 96), (240, 180, 30)),
    "plate_red": lambda: plate((240, 96), (210, 60, 60)),
    "plate_grey": lambda: plate((240, 96), (130, 130, 140)),
    "panel_light": lambda: plate((400, 400), (245, 240, 228), shape=rounded_rect(198, 198, 18), rim=5),
    "panel_dark": lambda: plate((400, 400), (40, 46, 62), shape=rounded_rect(198, 198, 18), rim=5),
    "bar_slot": lambda: plate((240, 80), (30, 34, 44), shape=rounded_rect(118, 38, 12), rim=3),
    "tip_plate": lambda: plate((400, 60), (30, 34, 44), shape=rounded_rect(198, 28, 12), rim=3),
}

# Task icons, by condition kind (the kind's class name less "ConditionData"): a glyph each.
TASK_GLYPHS = {
    "BuyEgg": ("BUY", (240, 170, 30)),
    "PutEggToWorkbench": ("PUT", (90, 170, 230)),
    "SellEggSpawner": ("SEL", (60, 180, 80)),
    "UpgradeEggSpawner": ("UP", (60, 190, 90)),
    "EggShopUpgrade": ("SHP", (200, 120, 60)),
    "UnlockWorkbench": ("NEW", (120, 90, 200)),
    "EarnMoney": ("$", (250, 200, 40)),
    "TotalMoney": ("$$", (230, 170, 20)),
    "PlayerGetMoneyPerSecond": ("$/S", (240, 140, 40)),
    "EarnMoneyBySecond": ("$+", (200, 160, 30)),
    "TotalSpawnedEgg": ("EGG", (230, 120, 150)),
    "PlayTime": ("T", (80, 150, 200)),
    "TotalPlayTime": ("TT", (60, 110, 170)),
    "EggShopRefreshCount": ("REF", (60, 150, 230)),
    "SwapSpawnerOnWorkbench": ("SWP", (170, 110, 210)),
}


def task_kinds():
    kinds = set()
    for table in ("tbtask", "tbachievement", "tbdailytask"):
        text = (ROOT / "Configs" / (table + ".json")).read_text(encoding="utf-8")
        kinds.update(re.findall(r'"\$type"\s*:\s*"(\w+)ConditionData"', text))
    return sorted(kinds)


def table_ids(table):
    return [row["id"] for row in json.loads((ROOT / "Configs" / (table + ".json")).read_text(encoding="utf-8"))]


def colour_of(name):
    h = zlib.crc32(name.encode())
    return (80 + h % 160, 80 + (h >> 8) % 160, 80 + (h >> 16) % 160)


def egg(r):
    """An egg standing up: narrower at the top."""
    def inside(x, y):
        half_width = r * 0.74 * (1.0 + 0.12 * y / r)
        return (1.0 - math.hypot(x / half_width, y / r)) * half_width
    return inside


def egg_picture(rgb, gold, nest=False):
    c = Canvas(96, 96)
    body, rim = (rgb, darker(rgb)) if not gold else (GOLD, darker(rgb))
    if nest:
        # A spawner: the egg sits in a straw nest.
        c.fill(moved(egg(R * 0.72), 0, -R * 0.18), body + (255,), rim, 96 * 0.06)
        bowl = minus(rounded_rect(R, R * 0.36, 14), moved(circle(R * 0.9), 0, -R * 0.95))
        c.fill(moved(bowl, 0, R * 0.58), NEST + (255,), darker(NEST), 96 * 0.05)
    else:
        c.fill(egg(R), body + (255,), rim, 96 * 0.06)
    # A highlight, so a round egg does not read as a flat blob.
    c.fill(moved(circle(R * 0.14), -R * 0.28, -R * (0.55 if nest else 0.4)), (255, 255, 255, 150))
    return c


GOLD = (245, 200, 50)
NEST = (170, 120, 60)


def write_egg_sprites(sprites):
    """The pictures of every egg kind and of its spawner, in the egg's own colour (gold ones gold)."""
    for row in json.loads((ROOT / "Configs" / "tbegg.json").read_text()):
        t, a = row["type"], row["addition"]
        rgb = tuple(int(round(v * 255)) for v in egg_prefabs.colour(t, 0)[:3])
        name = egg_prefabs.kind_name(t, a)
        egg_picture(rgb, a != 0).save(sprites / "Egg" / (name + ".png"))
        egg_picture(rgb, a != 0, nest=True).save(sprites / "EggSpawner" / (name + ".png"))
    icon(star(R), GOLD).save(sprites / "Addition" / "Gold.png")


def main():
    for package in sorted((ROOT / "UI").glob("*.json")):
        for name, item in json.loads(package.read_text(encoding="utf-8")).get("items", {}).items():
            if item.get("type") != "image" or not item.get("file"):
                continue
            make = PACKAGE_PICTURES.get(name) or (lambda n=name: icon(rounded_rect(R, R, 14), colour_of(n)))
            make().save(ROOT / item["file"])

    sprites = ROOT / "Sprites"
    for kind in task_kinds():
        label, colour = TASK_GLYPHS.get(kind, (kind[:3], colour_of(kind)))
        icon(rounded_rect(R, R, 16), colour, label=label, share=0.36).save(sprites / "Task" / (kind + ".png"))
    for i in table_ids("homeland_tbfarm"):
        icon(rounded_rect(R, R, 16), (90, 170, 60), label="F" + str(i), share=0.42).save(
            sprites / "Homeland" / "Farm" / "Spawner" / (str(i) + ".png"))
    for i in table_ids("homeland_tbbuilding"):
        icon(polygon([(0, -R), (R, -R * 0.1), (R * 0.8, -R * 0.1), (R * 0.8, R), (-R * 0.8, R), (-R * 0.8, -R * 0.1),
                      (-R, -R * 0.1)]), (170, 110, 70), label="B" + str(i), share=0.36).save(
            sprites / "Homeland" / "Building" / (str(i) + ".png"))
    for i in table_ids("homeland_tbfarmer"):
        icon(circle(R), (230, 150, 80), label="W" + str(i), share=0.42).save(
            sprites / "Homeland" / "Farmer" / (str(i) + ".png"))
    write_egg_sprites(sprites)
    MONEY().save(sprites / "Reward" / "Money.png")
    DIAMOND().save(sprites / "Reward" / "Diamond.png")


if __name__ == "__main__":
    main()
