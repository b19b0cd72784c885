#!/usr/bin/env python3
"""Writes the arena's placeholder art and sounds (sprites/*.png, sounds/*.wav).

Run from anywhere: python3 games/arena/tools/make_assets.py. Needs only the standard library; the
output is the same on every run.
"""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y from the top."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def blob(body, eye=None, size=64):
    """A round creature: a shaded disc with two eyes."""
    def pixel(x, y):
        cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = math.hypot(cx, cy / 1.1)
        if d > size * 0.45:
            return (0, 0, 0, 0)
        if eye is not None:
            for ex in (-size * 0.14, size * 0.14):
                if math.hypot(cx - ex, cy + size * 0.08) < size * 0.07:
                    return eye
        light = 1.0 - 0.45 * (d / (size * 0.45)) - 0.15 * (cy / size)
        return tuple(max(0, min(255, int(c * light))) for c in body) + (255,)
    return pixel


def slash(x, y, size=64):
    cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
    d = math.hypot(cx, cy)
    if size * 0.32 < d < size * 0.44 and cy < size * 0.1:
        return (255, 255, 240, 230)
    return (0, 0, 0, 0)


def claw(x, y, size=64):
    for k in (-1, 0, 1):
        if abs((x - size / 2) - (y - size / 2) * 0.5 - k * size * 0.18) < 2.5 and 8 < y < size - 8:
            return (220, 40, 40, 240)
    return (0, 0, 0, 0)


def orb(x, y, size=48):
    d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
    if d > 1:
        return (0, 0, 0, 0)
    return (int(120 + 135 * (1 - d)), 255, int(120 + 100 * (1 - d)), int(255 * (1 - d * d)))


def write_wav(path, seconds, sample):
    rate = 22050
    frames = b"".join(
        struct.pack("<h", int(max(-1.0, min(1.0, sample(i / rate))) * 32000))
        for i in range(int(seconds * rate)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def noise(t):
    # A fixed pseudo-random sequence, so the file is the same on every run.
    n = int(t * 22050)
    n = (n * 1103515245 + 12345) & 0x7FFFFFFF
    return (n / 0x3FFFFFFF) - 1.0


def main():
    sprites = os.path.join(ROOT, "sprites")
    sounds = os.path.join(ROOT, "sounds")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    write_png(os.path.join(sprites, "goblin.png"), 64, 64, blob((90, 170, 60), (250, 230, 60, 255)))
    write_png(os.path.join(sprites, "hero.png"), 64, 64, blob((70, 110, 220), (255, 255, 255, 255)))
    write_png(os.path.join(sprites, "slash.png"), 64, 64, slash)
    write_png(os.path.join(sprites, "claw.png"), 64, 64, claw)
    write_png(os.path.join(sprites, "orb.png"), 48, 48, orb)
    # A thud with a click on top; a falling groan; a rising chime.
    write_wav(os.path.join(sounds, "hit.wav"), 0.25,
              lambda t: math.exp(-t * 18) * (0.7 * math.sin(2 * math.pi * 140 * t) + 0.3 * noise(t)))
    write_wav(os.path.join(sounds, "die.wav"), 0.6,
              lambda t: math.exp(-t * 4) * math.sin(2 * math.pi * (260 - 250 * t) * t))
    write_wav(os.path.join(sounds, "heal.wav"), 0.4,
              lambda t: math.exp(-t * 6) * 0.6 * math.sin(2 * math.pi * (520 + 400 * t) * t))


if __name__ == "__main__":
    main()
