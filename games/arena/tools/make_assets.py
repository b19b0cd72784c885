#!/usr/bin/env python3
"""Writes the arena's art and sounds (sprites/*.png, sounds/*.wav): the hero and the goblin side on,
facing each other, each in two frames of an idle loop; the slash, the claw marks and the healing
orb.

Run from anywhere: python3 games/arena/tools/make_assets.py. Needs only the standard library; the
output is the same on every run.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The canvas and PNG writer shared by the samples' sprite tools.
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, clamp, write_png  # noqa: E402
from sound_kit import noise, write_effects, write_wav  # noqa: E402


def knight(frame):
    """The hero, side on and facing right: a blue tunic, a plumed helmet with its face opening on
    the right, a round shield on the back arm and a sword raised in front; `frame` 1 breathes in
    (the body a pixel lower, the sword a little back)."""
    c, b = Canvas(64, 64), frame
    steel, blue, skin, dark = (175, 182, 196), (60, 100, 215), (240, 196, 160), (40, 36, 52)
    c.ellipse(19, 37 + b, 8, 10, (190, 50, 45), shade=0.35)               # shield, behind
    c.ellipse(19, 37 + b, 2.5, 2.5, (240, 200, 80))
    c.rect(25, 45, 30, 56, dark)                                           # legs
    c.rect(33, 45, 38, 56, dark)
    c.rect(24, 55, 32, 59, (95, 60, 35))                                   # boots, toes right
    c.rect(33, 55, 41, 59, (95, 60, 35))
    c.poly([(23, 30 + b), (41, 30 + b), (44, 48), (20, 48)], blue, shade=0.35)  # tunic
    c.rect(21, 42, 43, 44, (235, 195, 70), shade=0)                        # belt
    c.ellipse(32, 21 + b, 9, 9, skin)                                      # head
    c.poly([(22, 10 + b), (42, 10 + b), (43, 20 + b), (34, 20 + b), (34, 29 + b), (22, 29 + b)],
           steel, shade=0.4)                                               # helmet, open in front
    c.rect(36, 21 + b, 37, 23 + b, dark, shade=0)                          # eye
    c.poly([(28, 11 + b), (34, 8 + b), (26, 2 + b), (18, 6 + b), (20, 12 + b)], (215, 45, 45))
    c.line(35, 33 + b, 44, 39 + b, 3, steel, shade=0.2)                    # sword arm
    tip = (55, 12 + b + 2 * frame)
    c.line(46, 38 + b, tip[0], tip[1], 1.8, (235, 238, 245), shade=0.2)     # blade
    c.line(41, 35 + b, 50, 41 + b, 1.6, (235, 195, 70))                    # guard
    c.outline()
    return c.pixel


def goblin_sprite(frame):
    """A goblin, side on and facing left: hunched in brown rags, a big green head with long ears,
    yellow eyes, a hooked nose and a bone knife held out in front; `frame` 1 crouches a pixel."""
    c, b = Canvas(64, 64), frame
    skin, rag, eye = (95, 170, 70), (125, 85, 50), (255, 220, 60)
    c.poly([(38, 22 + b), (56, 10 + b), (44, 30 + b)], (80, 150, 60), shade=0.3)  # far ear
    c.line(34, 47, 38, 58, 3, skin)                                        # legs
    c.line(27, 47, 22, 58, 3, skin)
    c.rect(17, 56, 25, 60, (70, 50, 35))                                   # feet, toes left
    c.rect(33, 56, 41, 60, (70, 50, 35))
    c.poly([(22, 32 + b), (40, 28 + b), (46, 50), (41, 47), (37, 51), (32, 47), (27, 51),
            (22, 47), (18, 50)], rag, shade=0.35)                          # rags, ragged hem
    c.line(42, 33 + b, 47, 44 + b, 2.5, skin)                              # back arm
    c.ellipse(27, 24 + b, 12, 10, skin, shade=0.35)                        # head
    c.poly([(18, 21 + b), (4, 14 + b), (17, 27 + b)], skin, shade=0.2)     # near ear
    c.poly([(16, 26 + b), (8, 31 + b), (17, 30 + b)], (80, 150, 60))       # nose
    c.ellipse(20, 22 + b, 2.6, 2.6, eye, shade=0)
    c.rect(19, 22 + b, 20, 23 + b, (30, 20, 20), shade=0)
    c.rect(18, 30 + b, 25, 31 + b, (60, 30, 30), shade=0)                  # mouth
    c.rect(20, 29 + b, 21, 30 + b, (245, 245, 230), shade=0)               # a tooth
    c.line(24, 35 + b, 14, 40 + b, 2.8, skin)                              # knife arm
    c.line(13, 40 + b, 5, 34 + b, 1.6, (230, 225, 200))                    # bone knife
    c.outline()
    return c.pixel


def slash(x, y, size=64):
    """A white crescent sweeping down-right, thick in its middle and fading at both ends."""
    cx, cy = x - size / 2 + 0.5, y - size / 2 + 0.5
    d = math.hypot(cx, cy)
    angle = math.atan2(cy, cx)                     # -pi..pi, 0 to the right
    t = (angle + 2.6) / 3.4                        # 0..1 along the sweep
    if not 0 <= t <= 1:
        return (0, 0, 0, 0)
    width = size * 0.09 * math.sin(math.pi * t)
    mid = size * 0.36
    if abs(d - mid) > width:
        return (0, 0, 0, 0)
    k = 1 - abs(d - mid) / max(width, 1e-6)
    return (255, 255, clamp(200 + 55 * k), clamp(255 * min(1, 0.3 + k) * (0.4 + 0.6 * t)))


def claw(x, y, size=64):
    """Three red claw marks, curved and tapering."""
    for k in (-1, 0, 1):
        u = (y - 8) / (size - 16)
        if not 0 <= u <= 1:
            continue
        line_x = size / 2 + k * size * 0.18 + 10 * math.sin(u * math.pi) - (u - 0.5) * 18
        half = 0.6 + 2.6 * math.sin(u * math.pi)
        d = abs(x + 0.5 - line_x)
        if d < half:
            return (clamp(250 - 60 * d / half), 40, 40, 240)
        if d < half + 1:
            return (90, 10, 10, 200)
    return (0, 0, 0, 0)


def orb(x, y, size=48):
    d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
    if d > 1:
        return (0, 0, 0, 0)
    return (int(120 + 135 * (1 - d)), 255, int(120 + 100 * (1 - d)), int(255 * (1 - d * d)))


def ground(x, y):
    # Flagstones, darker at the joints.
    joint = x % 32 < 2 or y % 16 < 2
    shade = 0.6 if joint else 1.0 - 0.15 * (((x // 32) * 7 + (y // 16) * 3) % 3) / 2
    return (clamp(88 * shade), clamp(80 * shade), clamp(96 * shade), 255)


def main():
    sprites = os.path.join(ROOT, "sprites")
    sounds = os.path.join(ROOT, "sounds")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    for frame, suffix in ((0, ""), (1, "_idle1")):
        write_png(os.path.join(sprites, "hero%s.png" % suffix), 64, 64, knight(frame))
        write_png(os.path.join(sprites, "goblin%s.png" % suffix), 64, 64, goblin_sprite(frame))
    write_png(os.path.join(sprites, "slash.png"), 64, 64, slash)
    write_png(os.path.join(sprites, "claw.png"), 64, 64, claw)
    write_png(os.path.join(sprites, "orb.png"), 48, 48, orb)
    write_png(os.path.join(sprites, "ground.png"), 128, 64, ground)
    # A thud with a click on top; a falling groan; a rising chime.
    write_wav(os.path.join(sounds, "hit.wav"), 0.25,
              lambda t: math.exp(-t * 18) * (0.7 * math.sin(2 * math.pi * 140 * t) + 0.3 * noise(t)))
    write_wav(os.path.join(sounds, "die.wav"), 0.6,
              lambda t: math.exp(-t * 4) * math.sin(2 * math.pi * (260 - 250 * t) * t))
    write_wav(os.path.join(sounds, "heal.wav"), 0.4,
              lambda t: math.exp(-t * 6) * 0.6 * math.sin(2 * math.pi * (520 + 400 * t) * t))
    write_effects(sounds, 1.1, ("win", "lose"))


if __name__ == "__main__":
    main()
