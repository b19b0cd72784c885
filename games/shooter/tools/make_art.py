#!/usr/bin/env python3
"""Writes the shooter's sprites and sounds (sprites/*.png, sounds/*.wav) with the standard library
only: the hero, the gunmen and their boss seen from above, facing right, striding, firing with a
muzzle flash and a recoil, drawn at 64 pixels and enlarged for a phone; the bullets, the crates
they stop in, the floor; the shots, hits, win and loss.

Run from anywhere: python3 games/shooter/tools/make_art.py. The output is the same on every run.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The canvas and PNG writer shared by the samples' sprite tools.
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, bigger, clamp, write_png  # noqa: E402
from sound_kit import write_effects  # noqa: E402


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


def enemy_bullet(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    if d > 7:
        return (0, 0, 0, 0)
    return (255, clamp(90 + 160 * (1 - d / 7)), 60, 255 if d < 5.5 else 160)


def crate():
    c = Canvas(64, 64)
    wood, dark = (150, 105, 60), (95, 65, 35)
    c.rect(4, 4, 59, 59, wood, shade=0.35)
    c.rect(4, 4, 59, 10, dark, shade=0.2)
    c.rect(4, 53, 59, 59, dark, shade=0.2)
    c.line(8, 12, 55, 51, 3, dark, shade=0.1)
    c.line(8, 51, 55, 12, 3, dark, shade=0.1)
    c.outline()
    return c.pixel


def medkit():
    c = Canvas(64, 64)
    c.rect(8, 14, 55, 53, (235, 235, 230), shade=0.3)
    c.rect(26, 20, 37, 47, (210, 40, 40), shade=0.1)
    c.rect(17, 28, 46, 39, (210, 40, 40), shade=0.1)
    c.rect(24, 8, 39, 14, (120, 120, 120), shade=0.2)
    c.outline()
    return c.pixel


def disc(ring):
    """A white disc (or ring) for the touch controls, tinted in the scene."""
    def pixel(x, y):
        d = math.hypot(x - 63.5, y - 63.5)
        inside = d < 62 and (not ring or d > 50)
        return (255, 255, 255, clamp(255 * min(1, 62 - d)) if inside else 0)
    return pixel


def floor(x, y):
    n = ((x // 16 + y // 16) % 2) * 10
    return (70 + n, 80 + n, 70 + n, 255)


def main():
    out = os.path.join(ROOT, "sprites")
    os.makedirs(out, exist_ok=True)

    def cast(name, body, helmet, k):
        size = round(64 * k)
        poses = {"idle": (0, False, 0), "run0": (0, False, 0), "run1": (1, False, 0),
                 "shoot0": (0, True, 3), "shoot1": (0, False, 1), "shoot2": (1, False, 0),
                 "attack0": (1, False, 0), "attack1": (0, True, 3), "attack2": (1, False, 1)}
        for pose, (frame, flash, recoil) in poses.items():
            if name == "hero" and pose.startswith("attack"):
                continue
            if name != "hero" and (pose.startswith("shoot") or pose.startswith("run")):
                continue
            write_png(os.path.join(out, "%s_%s.png" % (name, pose)), size, size,
                      bigger(soldier(body, helmet, frame, flash, recoil), k))

    cast("hero", (60, 110, 220), (90, 120, 80), 1.5)
    cast("enemy", (190, 65, 55), (70, 60, 55), 1.5)
    cast("boss", (120, 40, 120), (40, 40, 45), 2.4)
    write_png(os.path.join(out, "bullet.png"), 24, 12, bigger(bullet, 1.5))
    write_png(os.path.join(out, "enemy_bullet.png"), 16, 16, enemy_bullet)
    write_png(os.path.join(out, "claw.png"), 32, 32, claw)
    write_png(os.path.join(out, "crate.png"), 96, 96, bigger(crate(), 1.5))
    write_png(os.path.join(out, "medkit.png"), 72, 72, bigger(medkit(), 1.125))
    write_png(os.path.join(out, "floor.png"), 256, 256, floor)
    write_png(os.path.join(out, "ring.png"), 128, 128, disc(True))
    write_png(os.path.join(out, "knob.png"), 128, 128, disc(False))
    write_effects(os.path.join(ROOT, "sounds"), 1.0, ("hit", "pickup", "shot", "win", "lose"))


if __name__ == "__main__":
    main()
