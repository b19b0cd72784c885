#!/usr/bin/env python3
"""Writes the RPG's item pictures (sprites/*.png, 48 x 48): one per item preset, named as the
preset, plus the coin icon of the HUD. Simple shapes on a transparent ground.

Run from anywhere: python3 games/rpg/tools/make_item_icons.py. Needs only the standard library; the
output is the same on every run.
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = 48


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(shape):
    """shape(x, y) -> (r, g, b, a) or None, with x, y in [0, 1] and y growing downwards."""
    rows = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            c = shape((i + 0.5) / SIZE, (j + 0.5) / SIZE)
            row.append(c if c else (0, 0, 0, 0))
        rows.append(row)
    return rows


def in_box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def sword(x, y):
    # A blade along the diagonal, a cross guard and a grip.
    d = abs((x - (1 - y)))  # distance from the anti-diagonal
    along = x + (1 - y)
    if d < 0.07 and 0.55 < along < 1.85:
        return (210, 220, 235, 255)
    if abs(along - 0.55) < 0.05 and d < 0.22:
        return (200, 160, 60, 255)
    if d < 0.05 and 0.25 < along < 0.55:
        return (120, 70, 40, 255)
    return None


def staff(x, y):
    if circle(x, y, 0.72, 0.25, 0.14):
        return (170, 90, 255, 255) if not circle(x, y, 0.68, 0.21, 0.05) else (240, 220, 255, 255)
    d = abs((x - (1 - y)))
    along = x + (1 - y)
    if d < 0.05 and 0.2 < along < 1.3:
        return (130, 85, 50, 255)
    return None


def helm(x, y):
    if circle(x, y, 0.5, 0.55, 0.34) and y < 0.72:
        if in_box(x, y, 0.3, 0.5, 0.7, 0.6):
            return (40, 40, 50, 255)
        return (150, 160, 175, 255)
    if in_box(x, y, 0.14, 0.7, 0.86, 0.78):
        return (120, 130, 145, 255)
    return None


def boots(x, y):
    for ox in (0.0, 0.36):
        if in_box(x, y, 0.14 + ox, 0.22, 0.36 + ox, 0.72) or in_box(x, y, 0.14 + ox, 0.62, 0.5 + ox, 0.8):
            return (130, 80, 45, 255)
    return None


def amulet(x, y):
    ring = circle(x, y, 0.5, 0.32, 0.28) and not circle(x, y, 0.5, 0.32, 0.23)
    if ring and y < 0.45:
        return (220, 190, 80, 255)
    if circle(x, y, 0.5, 0.66, 0.17):
        return (60, 200, 170, 255) if not circle(x, y, 0.46, 0.62, 0.05) else (220, 255, 250, 255)
    return None


def coin(x, y):
    if circle(x, y, 0.5, 0.5, 0.4):
        return (250, 205, 60, 255) if not circle(x, y, 0.5, 0.5, 0.28) else (235, 180, 40, 255)
    return None


ICONS = {
    "RougeSpell": staff,
    "Sword": sword,
    "Helm": helm,
    "Boots": boots,
    "Amulet": amulet,
    "coin": coin,
}

if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    for name, shape in ICONS.items():
        write_png(os.path.join(ROOT, "sprites", name + ".png"), draw(shape))
