#!/usr/bin/env python3
"""Writes the platformer's sprites (sprites/*.png) with the standard library only: the runner in
three steps, the slime in two, the bat with its wings up and down (all side on and facing right),
the tiles, the gate, the flag, the coin, the switch and the hills.

Run from anywhere: python3 games/platformer/tools/make_art.py. The output is the same on every run.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The canvas and PNG writer shared by the samples' sprite tools.
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, clamp, write_png  # noqa: E402


def hero(step):
    """The runner, side on and facing right: brown hair, a red tunic with a yellow scarf, blue
    trousers and brown boots. Step 0 passes (legs together, body a pixel up), 1 strides with the
    near leg forward, 2 with it behind; the arms swing against the legs."""
    c = Canvas(64, 64)
    skin, tunic, legs, boots = (250, 210, 170), (205, 55, 50), (55, 65, 120), (100, 62, 35)
    up = 1 if step == 0 else 0
    stride = {0: 0, 1: 7, 2: -7}[step]
    far_legs, far_skin = tuple(int(v * 0.7) for v in legs), tuple(int(v * 0.8) for v in skin)
    hip = (31, 44 - up)
    c.line(hip[0], hip[1], 31 - stride, 58, 3, far_legs)                   # far leg
    c.rect(27 - stride, 57, 35 - stride, 61, tuple(int(v * 0.7) for v in boots), shade=0)
    c.line(31, 30 - up, 31 + stride * 0.8, 42 - up, 2.6, far_skin)         # far arm
    c.poly([(24, 27 - up), (38, 27 - up), (40, 46 - up), (22, 46 - up)], tunic, shade=0.35)
    c.rect(22, 42 - up, 40, 44 - up, (80, 50, 30), shade=0)                # belt
    c.line(hip[0], hip[1], 31 + stride, 58, 3, legs)                       # near leg
    c.rect(27 + stride, 57, 35 + stride, 61, boots, shade=0)
    c.ellipse(32, 17 - up, 9, 9.5, skin, shade=0.25)                       # head
    c.poly([(22, 16 - up), (24, 8 - up), (32, 5 - up), (40, 8 - up), (41, 13 - up),
            (33, 12 - up), (29, 19 - up), (23, 21 - up)], (110, 65, 35), shade=0.3)  # hair
    c.rect(36, 15 - up, 37, 18 - up, (30, 30, 40), shade=0)                # eye
    c.rect(40, 20 - up, 41, 21 - up, (225, 170, 140), shade=0)             # nose
    c.poly([(24, 26 - up), (39, 26 - up), (38, 29 - up), (25, 29 - up)], (245, 200, 60))  # scarf
    c.poly([(25, 26 - up), (18, 30 - up + step % 2), (17, 34 - up), (25, 29 - up)],
           (235, 185, 50))                                                 # its end, flying
    c.line(33, 30 - up, 33 - stride * 0.8, 42 - up, 2.6, skin)             # near arm
    c.outline()
    return c.pixel


def slime(squash):
    """A jelly, looking right: a glossy green dome with a paler belly, a highlight and two eyes
    towards its front; `squash` flattens and widens it."""
    c = Canvas(64, 64)
    rx, ry = 25 + squash * 2, 19 - squash * 2
    cy = 60 - ry
    c.poly([(32 - rx, 60), (32 + rx, 60), (32 + rx * 0.9, cy), (32 - rx * 0.9, cy)],
           (60, 160, 70), shade=0.2)
    c.ellipse(32, cy, rx, ry, (95, 205, 95), shade=0.4)                    # dome
    c.rect(32 - rx + 2, 57, 32 + rx - 2, 60, (50, 140, 60), shade=0)       # foot
    c.ellipse(24, cy - ry * 0.45, 5, 3, (210, 255, 210), shade=0)          # highlight
    for ex in (36, 46):
        c.ellipse(ex, cy + 1, 3.2, 4, (250, 250, 250), shade=0)
        c.rect(ex + 1, cy, ex + 2, cy + 2, (20, 30, 20), shade=0)
    c.rect(38, cy + 7, 45, cy + 8, (30, 80, 40), shade=0)                  # mouth
    c.outline((25, 60, 30, 255))
    return c.pixel


def bat(wings_up):
    """A bat, side on and facing right: a dark purple body with big ears, red eyes and fangs, its
    wings up or down."""
    c = Canvas(64, 64)
    body, wing = (95, 60, 120), (70, 40, 95)
    if wings_up:
        shapes = [[(30, 30), (12, 6), (4, 12), (8, 20), (4, 26), (14, 28), (20, 34)],
                  [(36, 30), (48, 4), (58, 10), (54, 18), (60, 24), (50, 26), (42, 34)]]
    else:
        shapes = [[(30, 32), (10, 42), (4, 52), (12, 50), (16, 56), (22, 48), (26, 40)],
                  [(36, 32), (54, 42), (60, 52), (52, 50), (48, 56), (42, 48), (38, 40)]]
    c.poly(shapes[0], tuple(int(v * 0.75) for v in wing), shade=0.2)       # far wing
    c.ellipse(33, 34, 8, 9, body, shade=0.35)                              # body
    c.ellipse(37, 25, 7, 6, body, shade=0.3)                               # head
    c.poly([(32, 22), (31, 13), (36, 20)], body)                           # ears
    c.poly([(38, 21), (41, 12), (42, 21)], body)
    c.ellipse(40, 24, 1.8, 1.8, (255, 60, 50), shade=0)                    # eye
    c.rect(41, 29, 41, 31, (250, 250, 240), shade=0)                       # fangs
    c.rect(43, 29, 43, 30, (250, 250, 240), shade=0)
    c.poly(shapes[1], wing, shade=0.25)                                    # near wing
    c.outline()
    return c.pixel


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
        write_png(os.path.join(ROOT, "sprites", f"hero_run{i}.png"), 64, 64, hero(i))
    write_png(os.path.join(ROOT, "sprites", "slime0.png"), 64, 64, slime(0))
    write_png(os.path.join(ROOT, "sprites", "slime1.png"), 64, 64, slime(3))
    write_png(os.path.join(ROOT, "sprites", "bat0.png"), 64, 64, bat(True))
    write_png(os.path.join(ROOT, "sprites", "bat1.png"), 64, 64, bat(False))
    write_png(os.path.join(ROOT, "sprites", "ground.png"), 32, 32, tile((90, 180, 70), (150, 100, 60)))
    write_png(os.path.join(ROOT, "sprites", "platform.png"), 32, 8, tile((180, 140, 90), (180, 140, 90)))
    write_png(os.path.join(ROOT, "sprites", "gate.png"), 32, 64, gate)
    write_png(os.path.join(ROOT, "sprites", "flag.png"), 64, 64, flag)
    write_png(os.path.join(ROOT, "sprites", "coin.png"), 32, 32, coin)
    write_png(os.path.join(ROOT, "sprites", "spark.png"), 16, 16, spark)
    write_png(os.path.join(ROOT, "sprites", "hills_far.png"), 256, 128, hills((130, 150, 200), 50, 14))
    write_png(os.path.join(ROOT, "sprites", "hills_near.png"), 256, 128, hills((80, 150, 90), 30, 10))
    write_png(os.path.join(ROOT, "sprites", "switch_off.png"), 32, 32, switch(False))
    write_png(os.path.join(ROOT, "sprites", "switch_on.png"), 32, 32, switch(True))


if __name__ == "__main__":
    main()
