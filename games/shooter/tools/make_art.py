#!/usr/bin/env python3
"""Writes the shooter's sprites (sprites/*.png) with the standard library only: the hero and the
gunmen seen from above, facing right, striding, firing with a muzzle flash and a recoil.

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


class Canvas:
    """A picture drawn from shapes, back to front, lit from the top left; outline() rings what is
    drawn so far with a dark line so the silhouette reads at any size."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def _fill(self, box, inside, color, shade, centre, radius):
        x0, y0, x1, y1 = (int(max(0, min(v, lim))) for v, lim in
                          zip((box[0], box[1], box[2] + 1, box[3] + 1),
                              (self.w, self.h, self.w, self.h)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                if not inside(x + 0.5, y + 0.5):
                    continue
                nx = (x + 0.5 - centre[0]) / max(radius[0], 1e-6)
                ny = (y + 0.5 - centre[1]) / max(radius[1], 1e-6)
                k = 1 - shade * (0.55 * nx + 0.8 * ny)
                c = tuple(max(0, min(255, int(v * k))) for v in color[:3])
                a = color[3] if len(color) > 3 else 255
                r, g, b, under = self.px[y][x]
                t = a / 255
                if under == 0:
                    self.px[y][x] = c + (a,)
                else:
                    self.px[y][x] = tuple(int(v * t + w * (1 - t)) for v, w in
                                          zip(c, (r, g, b))) + (int(a + under * (1 - t)),)

    def ellipse(self, cx, cy, rx, ry, color, shade=0.3):
        self._fill((cx - rx, cy - ry, cx + rx, cy + ry),
                   lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, color, shade,
                   (cx, cy), (rx, ry))

    def rect(self, x0, y0, x1, y1, color, shade=0.2):
        self._fill((x0, y0, x1, y1), lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, shade,
                   ((x0 + x1) / 2, (y0 + y1) / 2), ((x1 - x0) / 2 + 1, (y1 - y0) / 2 + 1))

    def poly(self, points, color, shade=0.2):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        def inside(x, y):
            hit, j = False, len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self._fill((min(xs), min(ys), max(xs), max(ys)), inside, color, shade,
                   ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2),
                   ((max(xs) - min(xs)) / 2 + 1, (max(ys) - min(ys)) / 2 + 1))

    def line(self, x0, y0, x1, y1, r, color, shade=0.0):
        """A stroke of half-width r with round ends."""
        dx, dy = x1 - x0, y1 - y0
        n = dx * dx + dy * dy or 1e-6
        def inside(x, y):
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / n))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r
        self._fill((min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), inside,
                   color, shade, ((x0 + x1) / 2, (y0 + y1) / 2), (abs(dx) / 2 + r, abs(dy) / 2 + r))

    def outline(self, color=(34, 26, 30, 255)):
        solid = [[a > 100 for (_, _, _, a) in row] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if solid[y][x]:
                    continue
                if any(0 <= x + i < self.w and 0 <= y + j < self.h and solid[y + j][x + i]
                       for i, j in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.px[y][x] = color

    def pixel(self, x, y):
        return self.px[y][x]

def soldier(body, helmet, frame, flash=False, recoil=0):
    """Seen from above, facing right: boots striding under the shoulders, a pack on the back,
    both arms forward to the gun, a helmet with its brim to the front; `frame` swaps the
    striding foot, `flash` fires the muzzle and `recoil` pulls the gun back a few pixels."""
    c = Canvas(64, 64)
    boots, skin, gun = (70, 50, 30), (235, 190, 150), (50, 52, 58)
    ahead = 11 if frame % 2 else -11
    c.ellipse(30 + ahead, 26, 5, 3.5, boots, shade=0.2)                    # feet, striding
    c.ellipse(30 - ahead, 38, 5, 3.5, boots, shade=0.2)
    c.rect(18, 25, 25, 39, tuple(int(v * 0.6) for v in body), shade=0.3)   # pack
    c.ellipse(30, 32, 9, 15, body, shade=0.35)                             # shoulders
    g = 42 - recoil
    c.line(32, 21, g, 31, 2.6, body, shade=0.2)                            # arms to the gun
    c.line(32, 43, g - 2, 34, 2.6, body, shade=0.2)
    c.rect(g - 4, 30, g + 14, 34, gun, shade=0.1)                          # rifle
    c.rect(g + 14, 31, g + 16, 33, (30, 30, 34), shade=0)
    c.ellipse(g - 2, 32, 2.5, 2.5, skin, shade=0)                          # hands
    c.ellipse(g + 4, 34, 2.2, 2.2, skin, shade=0)
    c.ellipse(31, 32, 7.5, 7.5, helmet, shade=0.45)                        # helmet
    c.poly([(36, 26), (40, 32), (36, 38)], tuple(int(v * 0.8) for v in helmet), shade=0)  # brim
    if flash:
        c.poly([(g + 16, 32), (g + 20, 27), (g + 21, 31), (g + 24, 32), (g + 21, 33),
                (g + 20, 37)], (255, 225, 110), shade=0)
    c.outline()
    return c.pixel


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
    hero, hero_helmet = (60, 110, 220), (90, 120, 80)
    enemy, enemy_helmet = (190, 65, 55), (70, 60, 55)
    for i in range(2):
        write_png(f"hero_run{i}.png", 64, 64, soldier(hero, hero_helmet, i))
    write_png("hero_idle.png", 64, 64, soldier(hero, hero_helmet, 0))
    write_png("hero_shoot0.png", 64, 64, soldier(hero, hero_helmet, 0, flash=True, recoil=3))
    write_png("hero_shoot1.png", 64, 64, soldier(hero, hero_helmet, 0, recoil=1))
    write_png("hero_shoot2.png", 64, 64, soldier(hero, hero_helmet, 1))
    write_png("enemy_idle.png", 64, 64, soldier(enemy, enemy_helmet, 0))
    write_png("enemy_attack0.png", 64, 64, soldier(enemy, enemy_helmet, 1))
    write_png("enemy_attack1.png", 64, 64, soldier(enemy, enemy_helmet, 0, flash=True, recoil=3))
    write_png("enemy_attack2.png", 64, 64, soldier(enemy, enemy_helmet, 1, recoil=1))
    write_png("bullet.png", 16, 8, bullet)
    write_png("claw.png", 32, 32, claw)
    write_png("floor.png", 256, 256, floor)


if __name__ == "__main__":
    main()
