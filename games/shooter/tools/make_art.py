#!/usr/bin/env python3
"""Writes the shooter's sprites (sprites/*.png) with the standard library only.

Run from anywhere: python3 games/shooter/tools/make_art.py. The output is the same on every run.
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


def soldier(body, frame, flash=False):
    """Seen from above, facing right: a round body, a gun to the right; `frame` bobs the feet."""
    def pixel(x, y):
        cx, cy = x - 31.5, y - 31.5
        if flash and 44 <= x < 56 and abs(cy) < 6:
            return (255, 230, 120, 255)
        if 30 <= x < 46 and abs(cy) < 3:
            return (60, 60, 60, 255)
        foot = 4 if frame % 2 else -4
        for fy in (-9, 9):
            if math.hypot(cx + foot * (1 if fy > 0 else -1), cy - fy) < 5:
                return (70, 50, 30, 255)
        d = math.hypot(cx, cy)
        if d < 14:
            light = 1.1 - d / 30
            return tuple(clamp(c * light) for c in body) + (255,)
        return (0, 0, 0, 0)
    return pixel


def bullet(x, y):
    d = math.hypot((x - 7.5) / 2, y - 3.5)
    return (255, 220, 90, clamp(255 * (1 - d / 4))) if d < 4 else (0, 0, 0, 0)


def claw(x, y):
    for k in (-8, 0, 8):
        if abs((x - 16) - (y - 16) - k) < 2 and 4 < x < 28:
            return (240, 60, 60, 255)
    return (0, 0, 0, 0)


def floor(x, y):
    n = ((x // 16 + y // 16) % 2) * 10
    return (70 + n, 80 + n, 70 + n, 255)


def main():
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    for i in range(2):
        write_png(f"hero_run{i}.png", 64, 64, soldier((60, 110, 220), i))
    write_png("hero_idle.png", 64, 64, soldier((60, 110, 220), 0))
    write_png("hero_shoot0.png", 64, 64, soldier((60, 110, 220), 0, True))
    write_png("hero_shoot1.png", 64, 64, soldier((60, 110, 220), 0))
    write_png("hero_shoot2.png", 64, 64, soldier((60, 110, 220), 1))
    write_png("enemy_idle.png", 64, 64, soldier((200, 70, 60), 0))
    write_png("enemy_attack0.png", 64, 64, soldier((200, 70, 60), 1))
    write_png("enemy_attack1.png", 64, 64, soldier((230, 90, 60), 0, True))
    write_png("enemy_attack2.png", 64, 64, soldier((200, 70, 60), 1))
    write_png("bullet.png", 16, 8, bullet)
    write_png("claw.png", 32, 32, claw)
    write_png("floor.png", 256, 256, floor)


if __name__ == "__main__":
    main()
