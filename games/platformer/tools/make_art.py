#!/usr/bin/env python3
"""Writes the platformer's sprites (sprites/*.png) with the standard library only.

Run from anywhere: python3 games/platformer/tools/make_art.py. The output is the same on every run.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y from the top."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(os.path.join(ROOT, "sprites", name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def clamp(c):
    return max(0, min(255, int(c)))


def hero(step):
    """A round-headed runner in a red tunic; `step` swings the legs (0, 1, 2)."""
    def pixel(x, y):
        cx = x - 31.5
        if math.hypot(cx, y - 16) < 11:  # head
            if math.hypot(cx - 5, y - 14) < 2.2:
                return (30, 30, 40, 255)
            return (250, 214, 170, 255)
        if abs(cx) < 10 and 26 <= y < 46:  # tunic
            return (clamp(200 - (y - 26) * 2), 50, 50, 255)
        swing = (-6, 0, 6)[step]
        for leg, sign in ((-4, 1), (4, -1)):
            lx = cx - leg - sign * swing * (y - 46) / 16.0
            if 46 <= y < 62 and abs(lx) < 3.5:
                return (60, 60, 110, 255)
        return (0, 0, 0, 0)
    return pixel


def slime(squash):
    def pixel(x, y):
        cx, cy = x - 31.5, y - 40 - squash
        rx, ry = 26 + squash * 2, 20 - squash
        d = (cx / rx) ** 2 + (cy / ry) ** 2
        if d > 1 or y > 60:
            return (0, 0, 0, 0)
        for ex in (-8, 8):
            if math.hypot(cx - ex, cy + 4) < 3.5:
                return (20, 20, 20, 255)
        light = 1.1 - 0.5 * d
        return (clamp(90 * light), clamp(200 * light), clamp(90 * light), 255)
    return pixel


def tile(top, body):
    def pixel(x, y):
        if y < 8:
            return top + (255,)
        n = ((x * 7 + y * 13) % 11) * 3
        return tuple(clamp(c - n) for c in body) + (255,)
    return pixel


def gate(x, y):
    if x % 16 < 3 or y % 32 < 3:
        return (70, 60, 60, 255)
    return (130, 110, 95, 255)


def flag(x, y):
    if 4 <= x < 8:
        return (220, 220, 220, 255)
    if 8 <= x < 56 and 4 <= y < 34:
        return (250, 200, 40, 255) if (x // 8 + y // 8) % 2 else (230, 60, 60, 255)
    return (0, 0, 0, 0)


def coin(x, y):
    d = math.hypot(x - 15.5, y - 15.5)
    if d > 14:
        return (0, 0, 0, 0)
    return (255, clamp(210 - d * 4), 40, 255) if d < 11 else (200, 150, 20, 255)


def spark(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    return (255, 240, 180, clamp(255 * (1 - d / 8))) if d < 8 else (0, 0, 0, 0)


def hills(colour, height, wave):
    def pixel(x, y):
        top = 128 - height - wave * math.sin(x / 256.0 * 2 * math.pi * 3)
        return colour + (255,) if y > top else (0, 0, 0, 0)
    return pixel


def switch(on):
    def pixel(x, y):
        if y >= 24:
            return (90, 90, 100, 255)
        if 10 <= x < 22 and y >= 8:
            return (60, 220, 90, 255) if on else (220, 70, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def main():
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    for i in range(3):
        write_png(f"hero_run{i}.png", 64, 64, hero(i))
    write_png("slime0.png", 64, 64, slime(0))
    write_png("slime1.png", 64, 64, slime(3))
    write_png("ground.png", 32, 32, tile((90, 180, 70), (150, 100, 60)))
    write_png("platform.png", 32, 8, tile((180, 140, 90), (180, 140, 90)))
    write_png("gate.png", 32, 64, gate)
    write_png("flag.png", 64, 64, flag)
    write_png("coin.png", 32, 32, coin)
    write_png("spark.png", 16, 16, spark)
    write_png("hills_far.png", 256, 128, hills((130, 150, 200), 50, 14))
    write_png("hills_near.png", 256, 128, hills((80, 150, 90), 30, 10))
    write_png("switch_off.png", 32, 32, switch(False))
    write_png("switch_on.png", 32, 32, switch(True))


if __name__ == "__main__":
    main()
