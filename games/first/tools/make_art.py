#!/usr/bin/env python3
"""Writes the first game's four sprites (sprites/*.png) with the standard library only: the hero
and a goblin seen from above, facing right, the hero's bullet and the goblins' dart. Each is
64 pixels across, so at the default 100 pixels per unit a character is about two thirds of a unit.

Run from anywhere: python3 games/first/tools/make_art.py. The output is the same on every run.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, write_png  # noqa: E402


def character(body, head):
    c = Canvas(64, 64)
    c.ellipse(30, 32, 12, 18, body, shade=0.35)   # shoulders
    c.rect(40, 29, 56, 35, (60, 60, 66), shade=0.1)  # what it holds, to the front
    c.ellipse(31, 32, 9, 9, head, shade=0.45)     # head
    c.outline()
    return c.pixel


def dot(colour, radius):
    c = Canvas(16, 16)
    c.ellipse(8, 8, radius, radius, colour, shade=0.2)
    return c.pixel


SPRITES = {
    "hero.png": (64, 64, character((50, 90, 200), (235, 195, 150))),
    "goblin.png": (64, 64, character((60, 140, 60), (120, 190, 90))),
    "bullet.png": (16, 16, dot((255, 220, 90), 4)),
    "dart.png": (16, 16, dot((230, 70, 60), 3)),
}

if __name__ == "__main__":
    for name, (w, h, pixel) in SPRITES.items():
        write_png(os.path.join(ROOT, "sprites", name), w, h, pixel)
