#!/usr/bin/env python3
"""Writes the spell sample's pictures (sprites/*.png, 48 x 48): the icon of each skill preset
(fist, pistol, blast), the slot lock, and the coin of the HUD. Simple shapes on a transparent
ground.

Run from anywhere: python3 games/spells/tools/make_skill_art.py. Needs only the standard library;
the output is the same on every run.
"""
import math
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
    return [[shape((i + 0.5) / SIZE, (j + 0.5) / SIZE) or (0, 0, 0, 0) for i in range(SIZE)]
            for j in range(SIZE)]


def in_box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def fist(x, y):
    if circle(x, y, 0.5, 0.45, 0.28):
        return (240, 190, 140, 255)
    if in_box(x, y, 0.35, 0.6, 0.65, 0.9):
        return (200, 120, 60, 255)
    return None


def pistol(x, y):
    if in_box(x, y, 0.15, 0.3, 0.85, 0.48):
        return (170, 180, 200, 255)
    if in_box(x, y, 0.2, 0.45, 0.4, 0.85):
        return (90, 70, 60, 255)
    if circle(x, y, 0.9, 0.39, 0.07):
        return (255, 230, 90, 255)
    return None


def blast(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    a = math.atan2(y - 0.5, x - 0.5)
    if r < 0.16:
        return (255, 255, 200, 255)
    if r < 0.22 + 0.16 * (0.5 + 0.5 * math.cos(a * 7)):
        return (200, 80, 255, 255)
    return None


def lock(x, y):
    if in_box(x, y, 0.25, 0.45, 0.75, 0.85):
        return (220, 200, 90, 255)
    if circle(x, y, 0.5, 0.42, 0.2) and not circle(x, y, 0.5, 0.42, 0.12) and y < 0.46:
        return (200, 200, 210, 255)
    return None


def coin(x, y):
    if circle(x, y, 0.5, 0.5, 0.4):
        return (250, 200, 60, 255) if not circle(x, y, 0.5, 0.5, 0.28) else (255, 225, 110, 255)
    return None


ICONS = {"Fist": fist, "Pistol": pistol, "Blast": blast, "Lock": lock, "coin": coin}

if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    for name, shape in ICONS.items():
        write_png(os.path.join(ROOT, "sprites", name + ".png"), draw(shape))
