#!/usr/bin/env python3
"""Writes the shooter's sprites (sprites/*.png) with the standard library only: the hero and the
gunmen seen from above, facing right, striding, firing with a muzzle flash and a recoil.

Run from anywhere: python3 games/shooter/tools/make_art.py. The output is the same on every run.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The canvas and PNG writer shared by the samples' sprite tools.
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, clamp, write_png  # noqa: E402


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
        write_png(os.path.join(ROOT, "sprites", f"hero_run{i}.png"), 64, 64, soldier(hero, hero_helmet, i))
    write_png(os.path.join(ROOT, "sprites", "hero_idle.png"), 64, 64, soldier(hero, hero_helmet, 0))
    write_png(os.path.join(ROOT, "sprites", "hero_shoot0.png"), 64, 64, soldier(hero, hero_helmet, 0, flash=True, recoil=3))
    write_png(os.path.join(ROOT, "sprites", "hero_shoot1.png"), 64, 64, soldier(hero, hero_helmet, 0, recoil=1))
    write_png(os.path.join(ROOT, "sprites", "hero_shoot2.png"), 64, 64, soldier(hero, hero_helmet, 1))
    write_png(os.path.join(ROOT, "sprites", "enemy_idle.png"), 64, 64, soldier(enemy, enemy_helmet, 0))
    write_png(os.path.join(ROOT, "sprites", "enemy_attack0.png"), 64, 64, soldier(enemy, enemy_helmet, 1))
    write_png(os.path.join(ROOT, "sprites", "enemy_attack1.png"), 64, 64, soldier(enemy, enemy_helmet, 0, flash=True, recoil=3))
    write_png(os.path.join(ROOT, "sprites", "enemy_attack2.png"), 64, 64, soldier(enemy, enemy_helmet, 1, recoil=1))
    write_png(os.path.join(ROOT, "sprites", "bullet.png"), 16, 8, bullet)
    write_png(os.path.join(ROOT, "sprites", "claw.png"), 32, 32, claw)
    write_png(os.path.join(ROOT, "sprites", "floor.png"), 256, 256, floor)


if __name__ == "__main__":
    main()
