#!/usr/bin/env python3
"""Writes the dungeon sample's generated inputs: the designer's drawing of the keep and its props
mask (drawings/*.png), the terrain's height map and forest placement map (textures/*.png) and the
flat grid mesh the terrain is raised from (meshes/grid.json).

Run from anywhere: python3 games/dungeon/tools/make_assets.py. Needs only the standard library; the
output is the same on every run.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
import sprite_canvas  # noqa: E402


def write_png(path, width, height, pixel):
    """pixel(u, v) -> (r, g, b, a) in 0..255, v counted from the bottom row."""
    sprite_canvas.write_png(path, width, height, lambda x, y: pixel(x, height - 1 - y))


# The keep, as a designer would draw it: three rooms joined by corridors three cells wide. Each
# rectangle is (u0, v0, u1, v1), both corners included, v from the bottom.
KEEP_SIZE = (28, 20)
KEEP = [
    (2, 2, 9, 8),     # the gate hall, where the hero starts
    (17, 2, 25, 9),   # the armoury
    (6, 12, 20, 17),  # the great hall
    (10, 4, 16, 6),   # gate hall to armoury
    (6, 9, 8, 11),    # gate hall to great hall
    (18, 10, 20, 11), # armoury to great hall
]
# Crates and barrels, in the rooms' far corners.
PROPS = [(3, 7), (8, 3), (24, 8), (24, 3), (18, 8), (7, 16), (19, 16), (13, 16)]


def in_keep(u, v):
    return any(u0 <= u <= u1 and v0 <= v <= v1 for (u0, v0, u1, v1) in KEEP)


def keep_pixel(u, v):
    # Stone grey where there is floor; see-through elsewhere (only alpha is read).
    return (150, 140, 125, 255) if in_keep(u, v) else (0, 0, 0, 0)


def props_pixel(u, v):
    return (200, 120, 40, 255) if (u, v) in PROPS else (0, 0, 0, 0)


HEIGHT_SIZE = 64


def hill(u, v):
    """0 in the valley round the centre, rising to rolling hills towards the edges."""
    x = (u + 0.5) / HEIGHT_SIZE * 2 - 1
    y = (v + 0.5) / HEIGHT_SIZE * 2 - 1
    r = math.hypot(x, y)
    rise = min(1.0, max(0.0, (r - 0.35) / 0.45))
    rise = rise * rise * (3 - 2 * rise)
    roll = 0.65 + 0.35 * math.sin(5.1 * x + 1.3) * math.cos(4.3 * y - 0.7)
    return rise * roll


def height_pixel(u, v):
    g = int(round(255 * hill(u, v)))
    return (g, g, g, 255)


FOREST_SIZE = 32


def forest_pixel(u, v):
    # A fixed scatter on the slopes: bright where a tree may stand.
    h = hill(u * HEIGHT_SIZE // FOREST_SIZE, v * HEIGHT_SIZE // FOREST_SIZE)
    noise = ((u * 73856093) ^ (v * 19349663)) % 100
    bright = 0.15 < h < 0.8 and noise < 22
    return (255, 255, 255, 255) if bright else (0, 0, 0, 255)


def grid_mesh(n=33, half=5.0):
    """A flat grid in the x-y plane from -half to half, n vertices a side, with uv."""
    vertices, uv, triangles = [], [], []
    for j in range(n):
        for i in range(n):
            vertices.append([round(-half + 2 * half * i / (n - 1), 5),
                             round(-half + 2 * half * j / (n - 1), 5), 0])
            uv.append([round(i / (n - 1), 5), round(j / (n - 1), 5)])
    for j in range(n - 1):
        for i in range(n - 1):
            a = j * n + i
            triangles += [a, a + 1, a + n, a + 1, a + n + 1, a + n]
    return {"type": "Mesh", "fields": {"vertices": vertices, "triangles": triangles, "uv": uv}}


def main():
    write_png(os.path.join(ROOT, "drawings", "keep.png"), KEEP_SIZE[0], KEEP_SIZE[1], keep_pixel)
    write_png(os.path.join(ROOT, "drawings", "props.png"), KEEP_SIZE[0], KEEP_SIZE[1], props_pixel)
    write_png(os.path.join(ROOT, "textures", "heights.png"), HEIGHT_SIZE, HEIGHT_SIZE, height_pixel)
    write_png(os.path.join(ROOT, "textures", "forest.png"), FOREST_SIZE, FOREST_SIZE, forest_pixel)
    with open(os.path.join(ROOT, "meshes", "grid.json"), "w") as f:
        f.write("// A flat 33 x 33 grid in the x-y plane from -5 to 5: the terrain's sample mesh.\n")
        f.write("// Written by tools/make_assets.py.\n")
        json.dump(grid_mesh(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
