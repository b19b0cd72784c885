#!/usr/bin/env python3
"""Writes the tower-defense sample's pictures (sprites/*.png): the orcs, the guard and the soldiers
side on (an upper body, legs in five steps and a weapon apiece), the towers, the castle and the
field.

Run from anywhere: python3 games/td/tools/make_sprites.py. Needs only the standard library; the
output is the same on every run. The field picture draws the road along the waypoints of
scenes/field.json (make_scene.py reads WAYPOINTS and the tile size from here).
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The canvas and PNG writer shared by the samples' sprite tools.
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from sprite_canvas import Canvas, bigger, write_png  # noqa: E402

# World positions of the waypoints and the road's links between them.
WAYPOINTS = {
    "W0": (-11.5, 3.0), "W1": (-6.0, 3.0), "W2": (-2.0, 4.6), "W3": (-2.0, 0.4),
    "W4": (3.0, 2.4), "W5": (6.5, -2.6), "W6": (10.2, -2.6),
}
LINKS = [("W0", "W1"), ("W1", "W2"), ("W1", "W3"), ("W2", "W4"), ("W3", "W4"), ("W4", "W5"),
         ("W5", "W6")]
FIELD_W, FIELD_H, PX_PER_UNIT = 640, 360, 30.0
TILE_W, TILE_H = 160, 180


def shade(color, light):
    return tuple(max(0, min(255, int(c * light))) for c in color) + (255,)


# The fighters are side on, the orcs facing right (the way they march), the defenders left. Each
# is an upper body on the entity itself (the part a hit flashes red), a child with the legs the
# clips step through, and a child with the weapon the clips swing, its grip at the picture's
# centre so it turns in the hand.
def orc_body():
    c = Canvas(64, 64)
    skin, hide, iron = (85, 140, 60), (110, 75, 45), (120, 120, 130)
    c.line(22, 30, 18, 42, 4, (70, 118, 50))                               # back arm
    c.poly([(18, 24), (42, 22), (44, 44), (20, 44)], skin, shade=0.35)     # broad torso
    c.poly([(18, 36), (44, 34), (45, 46), (19, 46)], hide, shade=0.25)     # hide kilt
    c.line(22, 24, 40, 42, 1.5, (70, 45, 30))                              # strap
    c.ellipse(37, 17, 9, 8, skin, shade=0.35)                              # head, thrust forward
    c.poly([(28, 12), (46, 12), (44, 8), (36, 4), (29, 7)], iron, shade=0.3)  # iron cap
    c.ellipse(41, 15, 1.8, 1.8, (240, 50, 30), shade=0)                    # red eye
    c.rect(41, 20, 46, 22, (50, 30, 30), shade=0)                          # jaw
    c.rect(44, 18, 45, 20, (245, 240, 220), shade=0)                       # tusk
    c.line(38, 28, 45, 37, 3.5, skin, shade=0.2)                           # front arm to the hand
    c.outline()
    return c.pixel


def defender_body(tunic, helmet, plume=None):
    c = Canvas(64, 64)
    skin, steel = (240, 196, 160), (175, 182, 196)
    c.poly([(40, 24), (50, 26), (48, 42), (42, 46), (37, 40)], (150, 40, 40), shade=0.3)  # shield
    c.poly([(22, 24), (42, 24), (44, 44), (20, 44)], tunic, shade=0.35)    # tunic
    c.rect(20, 38, 44, 40, (90, 60, 35), shade=0)                          # belt
    c.ellipse(30, 16, 8, 8, skin, shade=0.3)                               # head
    c.poly([(21, 8), (39, 8), (40, 16), (30, 16), (30, 22), (39, 22), (38, 14)], helmet,
           shade=0.35)                                                     # helmet, face left
    c.poly([(22, 8), (38, 8), (39, 16), (40, 22), (31, 22), (31, 15), (22, 15)], helmet,
           shade=0.35)
    if plume:
        c.poly([(28, 8), (36, 3), (44, 6), (38, 10)], plume)
    c.rect(24, 14, 25, 16, (30, 30, 40), shade=0)                          # eye
    c.line(26, 28, 19, 37, 3.2, steel, shade=0.2)                          # sword arm to the hand
    c.outline()
    return c.pixel


def legs(step, colour, boots, facing):
    """The legs, side on: step 0 stands, 1 and 3 pass, 2 and 4 stride (the near leg in front,
    then behind); `facing` is +1 for right."""
    c = Canvas(64, 64)
    far = tuple(int(v * 0.7) for v in colour)
    swing = {0: 0, 1: 2, 2: 6, 3: -2, 4: -6}[step] * facing
    for leg, sign, col in ((-3, -1, far), (3, 1, colour)):
        hip = (32 + leg * 0.6, 44)
        foot = (32 + leg * 0.6 + sign * swing, 58)
        c.line(hip[0], hip[1], foot[0], foot[1], 3.4, col)
        c.rect(foot[0] - 3 + 2 * facing, 57, foot[0] + 3 + 2 * facing, 60, boots, shade=0)
    c.outline()
    return c.pixel


def axe(x, y):
    """The orc's axe, upright from its grip at the centre, the blade to the right."""
    if 30 <= x <= 33 and 4 <= y <= 40:
        return (120, 80, 45, 255) if 31 <= x <= 32 else (60, 40, 25, 255)
    if 33 < x <= 46 and 5 <= y <= 19 and (x - 33) * 0.5 <= min(y - 4, 20 - y) + 3:
        edge = x >= 44 or y in (5, 19)
        return (220, 225, 235, 255) if edge else (140, 145, 155, 255)
    return (0, 0, 0, 0)


def sword(x, y):
    """The defenders' sword, upright from its grip at the centre."""
    if 31 <= x <= 32 and 32 <= y <= 38:
        return (110, 70, 40, 255)
    if 27 <= x <= 36 and 30 <= y <= 31:
        return (230, 190, 70, 255)
    if 30 <= x <= 33 and 6 <= y < 30:
        return (235, 238, 245, 255) if x <= 31 else (170, 175, 190, 255)
    if 31 <= x <= 32 and y == 5:
        return (235, 238, 245, 255)
    return (0, 0, 0, 0)


def tower(wall, roof, size=80):
    def pixel(x, y):
        if size * 0.2 <= x < size * 0.8 and size * 0.35 <= y < size * 0.95:
            brick = 0.85 if (y // 8 + (x // 10) % 2) % 2 else 1.0
            return shade(wall, brick)
        half = (y - size * 0.05) * 0.55
        if size * 0.05 <= y < size * 0.35 and abs(x - size / 2) < half + 2:
            return shade(roof, 1.0 - 0.3 * y / size)
        return (0, 0, 0, 0)
    return pixel


def castle(size=96):
    def pixel(x, y):
        if size * 0.1 <= x < size * 0.9 and size * 0.35 <= y < size * 0.95:
            if size * 0.4 <= x < size * 0.6 and y > size * 0.65:
                return (60, 35, 20, 255)
            return shade((170, 60, 55), 0.9 if (y // 10) % 2 else 1.0)
        if size * 0.15 <= y < size * 0.35 and (x // 12) % 2 == 0 and size * 0.1 <= x < size * 0.9:
            return shade((150, 50, 45), 1.0)
        return (0, 0, 0, 0)
    return pixel


def arrow(x, y, w=32, h=8):
    # Tip on the left: the picture lies along the flight when the arrow is turned to its target.
    cy = h / 2 - 0.5
    if x < 8 and abs(y - cy) <= (8 - x) * 0.45:
        return (230, 230, 235, 255)
    if 8 <= x < 28 and abs(y - cy) < 1.2:
        return (150, 105, 60, 255)
    if x >= 26 and abs(y - cy) < 3:
        return (235, 235, 235, 255)
    return (0, 0, 0, 0)


def spot(x, y, size=48):
    d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
    if size * 0.36 < d < size * 0.46:
        return (235, 225, 170, 220)
    return (0, 0, 0, 0)


def field():
    def to_px(p):
        return (p[0] * PX_PER_UNIT + FIELD_W / 2, FIELD_H / 2 - p[1] * PX_PER_UNIT)
    segments = [(to_px(WAYPOINTS[a]), to_px(WAYPOINTS[b])) for a, b in LINKS]

    def road_distance(x, y):
        best = 1e9
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best

    def pixel(x, y):
        d = road_distance(x + 0.5, y + 0.5)
        if d < 13:
            return shade((196, 170, 120), 1.0 - 0.15 * (d / 13))
        if d < 15:
            return (140, 120, 80, 255)
        noise = ((x * 73856093) ^ (y * 19349663)) % 17
        return shade((78, 132, 64), 0.92 + noise / 170)
    return pixel


def main():
    out = os.path.join(ROOT, "sprites")
    os.makedirs(out, exist_ok=True)
    for prefix, k in (("", 1.5), ("brute_", 2.6)):
        size = round(64 * k)
        write_png(os.path.join(out, prefix + "orc.png"), size, size, bigger(orc_body(), k))
        for step in range(5):
            write_png(os.path.join(out, prefix + "orc_legs%d.png" % step), size, size,
                      bigger(legs(step, (85, 140, 60), (60, 40, 25), 1), k))
        write_png(os.path.join(out, prefix + "axe.png"), size, size, bigger(axe, k))
    write_png(os.path.join(out, "soldier.png"), 96, 96,
              bigger(defender_body((70, 110, 200), (170, 175, 185)), 1.5))
    write_png(os.path.join(out, "veteran.png"), 96, 96,
              bigger(defender_body((150, 60, 160), (220, 190, 80), plume=(240, 240, 240)), 1.5))
    write_png(os.path.join(out, "guard.png"), 96, 96,
              bigger(defender_body((215, 170, 50), (200, 200, 210), plume=(210, 50, 45)), 1.5))
    for step in range(5):
        write_png(os.path.join(out, "defender_legs%d.png" % step), 96, 96,
                  bigger(legs(step, (60, 55, 75), (95, 60, 35), -1), 1.5))
    write_png(os.path.join(out, "sword.png"), 96, 96, bigger(sword, 1.5))
    write_png(os.path.join(out, "archer_tower.png"), 112, 112,
              tower((150, 110, 70), (70, 110, 160), 112))
    write_png(os.path.join(out, "barracks.png"), 112, 112,
              tower((140, 140, 150), (170, 70, 60), 112))
    write_png(os.path.join(out, "base.png"), 96, 96, castle())
    write_png(os.path.join(out, "arrow.png"), 32, 8, arrow)
    write_png(os.path.join(out, "spot.png"), 72, 72, lambda x, y: spot(x, y, 72))
    # The field in tiles of 160x180 pixels, field_<column>_<row>.png with row 0 at the top: one
    # large picture is drawn with its lower-right half out of place.
    picture = field()
    for col in range(FIELD_W // TILE_W):
        for row in range(FIELD_H // TILE_H):
            write_png(os.path.join(out, "field_%d_%d.png" % (col, row)), TILE_W, TILE_H,
                      lambda x, y, c=col, r=row: picture(x + c * TILE_W, y + r * TILE_H))


if __name__ == "__main__":
    main()
