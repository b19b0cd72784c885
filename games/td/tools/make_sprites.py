#!/usr/bin/env python3
"""Writes the tower-defense sample's placeholder pictures (sprites/*.png).

Run from anywhere: python3 games/td/tools/make_sprites.py. Needs only the standard library; the
output is the same on every run. The field picture draws the road along the waypoints of
scenes/field.json (make_scene.py reads WAYPOINTS and the tile size from here).
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# World positions of the waypoints and the road's links between them.
WAYPOINTS = {
    "W0": (-11.5, 3.0), "W1": (-6.0, 3.0), "W2": (-2.0, 4.6), "W3": (-2.0, 0.4),
    "W4": (3.0, 2.4), "W5": (6.5, -2.6), "W6": (10.2, -2.6),
}
LINKS = [("W0", "W1"), ("W1", "W2"), ("W1", "W3"), ("W2", "W4"), ("W3", "W4"), ("W4", "W5"),
         ("W5", "W6")]
FIELD_W, FIELD_H, PX_PER_UNIT = 640, 360, 30.0
TILE_W, TILE_H = 160, 180


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def shade(color, light):
    return tuple(max(0, min(255, int(c * light))) for c in color) + (255,)


def blob(body, size=64, helmet=None):
    """A round creature with two eyes, and a helmet band if given."""
    def pixel(x, y):
        cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = math.hypot(cx, cy / 1.1)
        if d > size * 0.42:
            return (0, 0, 0, 0)
        for ex in (-size * 0.13, size * 0.13):
            if math.hypot(cx - ex, cy + size * 0.05) < size * 0.06:
                return (20, 20, 24, 255)
        if helmet is not None and cy < -size * 0.18:
            return shade(helmet, 1.0 - 0.2 * (d / (size * 0.42)))
        return shade(body, 1.0 - 0.4 * (d / (size * 0.42)) - 0.15 * (cy / size))
    return pixel


def tower(wall, roof, size=80):
    def pixel(x, y):
        if size * 0.2 <= x < size * 0.8 and size * 0.35 <= y < size * 0.95:
            brick = 0.85 if (y // 8 + (x // 10) % 2) % 2 else 1.0
            return shade(wall, brick)
        half = (y - size * 0.05) * 0.55
        if size * 0.05 <= y < size * 0.35 and abs(x - size / 2) < half + 2:
            return shade(roof, 1.0 - 0.3 * y / size)
        return (0, 0, 0, 0)
    return pixel


def castle(size=96):
    def pixel(x, y):
        if size * 0.1 <= x < size * 0.9 and size * 0.35 <= y < size * 0.95:
            if size * 0.4 <= x < size * 0.6 and y > size * 0.65:
                return (60, 35, 20, 255)
            return shade((170, 60, 55), 0.9 if (y // 10) % 2 else 1.0)
        if size * 0.15 <= y < size * 0.35 and (x // 12) % 2 == 0 and size * 0.1 <= x < size * 0.9:
            return shade((150, 50, 45), 1.0)
        return (0, 0, 0, 0)
    return pixel


def arrow(x, y, w=32, h=8):
    # Tip on the left: the picture lies along the flight when the arrow is turned to its target.
    cy = h / 2 - 0.5
    if x < 8 and abs(y - cy) <= (8 - x) * 0.45:
        return (230, 230, 235, 255)
    if 8 <= x < 28 and abs(y - cy) < 1.2:
        return (150, 105, 60, 255)
    if x >= 26 and abs(y - cy) < 3:
        return (235, 235, 235, 255)
    return (0, 0, 0, 0)


def spot(x, y, size=48):
    d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
    if size * 0.36 < d < size * 0.46:
        return (235, 225, 170, 220)
    return (0, 0, 0, 0)


def field():
    def to_px(p):
        return (p[0] * PX_PER_UNIT + FIELD_W / 2, FIELD_H / 2 - p[1] * PX_PER_UNIT)
    segments = [(to_px(WAYPOINTS[a]), to_px(WAYPOINTS[b])) for a, b in LINKS]

    def road_distance(x, y):
        best = 1e9
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best

    def pixel(x, y):
        d = road_distance(x + 0.5, y + 0.5)
        if d < 13:
            return shade((196, 170, 120), 1.0 - 0.15 * (d / 13))
        if d < 15:
            return (140, 120, 80, 255)
        noise = ((x * 73856093) ^ (y * 19349663)) % 17
        return shade((78, 132, 64), 0.92 + noise / 170)
    return pixel


def main():
    out = os.path.join(ROOT, "sprites")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "orc.png"), 64, 64, blob((90, 150, 70)))
    write_png(os.path.join(out, "soldier.png"), 64, 64, blob((80, 120, 200), helmet=(170, 170, 180)))
    write_png(os.path.join(out, "guard.png"), 64, 64, blob((220, 180, 60), helmet=(200, 60, 50)))
    write_png(os.path.join(out, "archer_tower.png"), 80, 80, tower((150, 110, 70), (70, 110, 160)))
    write_png(os.path.join(out, "barracks.png"), 80, 80, tower((140, 140, 150), (170, 70, 60)))
    write_png(os.path.join(out, "base.png"), 96, 96, castle())
    write_png(os.path.join(out, "arrow.png"), 32, 8, arrow)
    write_png(os.path.join(out, "spot.png"), 48, 48, spot)
    # The field in tiles of 160x180 pixels, field_<column>_<row>.png with row 0 at the top: one
    # large picture is drawn with its lower-right half out of place.
    picture = field()
    for col in range(FIELD_W // TILE_W):
        for row in range(FIELD_H // TILE_H):
            write_png(os.path.join(out, "field_%d_%d.png" % (col, row)), TILE_W, TILE_H,
                      lambda x, y, c=col, r=row: picture(x + c * TILE_W, y + r * TILE_H))


if __name__ == "__main__":
    main()
