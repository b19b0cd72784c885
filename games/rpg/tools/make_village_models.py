#!/usr/bin/env python3
"""Writes the campaign village's models, clips, materials and ground texture:

  meshes/village_harry.json, village_farmer.json          the quest givers, origin at the feet
  meshes/village_fox.json, village_owl.json, village_wolf.json   the pets
  meshes/village_house.json, village_cottage.json, village_fence.json, village_well.json,
         village_haystack.json, village_field.json        the village's props
  meshes/village_gate.json                                the arch over the gate to the arena
  meshes/village_brazier.json, village_flame.json         the beacon, unlit and burning
  meshes/village_mark_quest.json, village_mark_report.json   "!" and "?" over a quest giver
  meshes/village_ground.json, village_bounds.json         the ground; a triangle-less unit box
  animation/village_folk.json, village_pet.json, village_mark.json, village_flame.json   clips
  materials/village_ground.json, village_flame.json, village_threshold.json
  textures/village_grass.png                              the ground's grass and dirt

Characters face +z (faces, tools and snouts in front). The mesh pieces come from make_models.py.
Run from anywhere: python3 games/rpg/tools/make_village_models.py. Standard library only; the
output is the same on every run.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_models import ROOT, Mesh, face, keys, png, rgb  # noqa: E402

TOOL = "tools/make_village_models.py"


def save(m, name, comment):
    fields = {"vertices": m.v, "triangles": m.t, "normals": m.n, "colors": m.c}
    if any(any(uv) for uv in m.uv):
        fields["uv"] = m.uv
    with open(os.path.join(ROOT, "meshes", name), "w") as f:
        f.write("// " + comment + " Written by " + TOOL + ".\n")
        json.dump({"type": "Mesh", "fields": fields}, f, separators=(",", ":"))
        f.write("\n")


def write_json(folder, name, comment, value):
    with open(os.path.join(ROOT, folder, name), "w") as f:
        f.write("// " + comment + "\n// Written by " + TOOL + ".\n")
        json.dump(value, f, indent=1)
        f.write("\n")


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def panel(m, corners, outward, color):
    """A flat face of three or four corners (a triangle repeats its last), wound to face
    `outward` whichever order the corners come in."""
    corners = list(corners) + ([corners[-1]] if len(corners) == 3 else [])
    n = cross(sub(corners[1], corners[0]), sub(corners[2], corners[0]))
    if sum(n[i] * outward[i] for i in range(3)) < 0:
        corners.reverse()
        n = [-x for x in n]
    length = sum(x * x for x in n) ** 0.5 or 1
    m.quad(corners, [round(x / length, 4) for x in n], color)


def shade(color, k):
    return [color[0] * k, color[1] * k, color[2] * k, 1]


# ---- The quest givers

def harry():
    m = Mesh()
    robe, rope, skin, beard = rgb(.55, .4, .7), rgb(.8, .7, .45), rgb(.93, .76, .62), rgb(.88, .88, .9)
    hat, wood, eye = rgb(.4, .3, .55), rgb(.5, .34, .18), rgb(.15, .15, .2)
    m.box((-0.13, 0.06, 0.04), (0.2, 0.12, 0.3), rgb(.3, .2, .12))          # boots
    m.box((0.13, 0.06, 0.04), (0.2, 0.12, 0.3), rgb(.3, .2, .12))
    m.box((0, 0.6, 0), (0.7, 1.0, 0.5), robe, taper=(0.72, 0.8))          # long robe, wide hem
    m.box((0, 0.78, 0), (0.56, 0.07, 0.44), rope)                           # rope belt
    m.box((0.12, 0.66, 0.22), (0.05, 0.24, 0.04), rope, shade=False)        # its knot
    m.box((-0.36, 0.9, 0.04), (0.16, 0.48, 0.2), robe)                      # sleeves
    m.box((0.36, 0.9, 0.04), (0.16, 0.48, 0.2), robe)
    m.box((-0.36, 0.62, 0.08), (0.12, 0.1, 0.12), skin)                     # hands
    m.box((0.36, 0.62, 0.12), (0.12, 0.1, 0.12), skin)
    m.box((0, 1.32, 0), (0.4, 0.38, 0.38), skin)                            # head
    face(m, 1.36, 0.19, skin, eye, w=0.42)
    m.box((0, 1.1, 0.16), (0.38, 0.34, 0.1), beard, taper=(1.1, 1))         # long white beard
    m.box((0, 1.42, 0.2), (0.3, 0.04, 0.02), beard, shade=False)            # bushy brows
    m.box((0, 1.53, 0), (0.84, 0.05, 0.84), hat)                            # wide brim
    m.box((0, 1.76, -0.04), (0.42, 0.42, 0.42), hat, taper=(0.25, 0.25))    # pointed crown
    m.box((0, 1.6, 0), (0.44, 0.06, 0.44), rgb(.85, .7, .3))                # hat band
    m.box((0.4, 0.95, 0.14), (0.07, 1.9, 0.07), wood)                       # staff
    m.box((0.4, 1.92, 0.14), (0.16, 0.14, 0.16), rgb(.4, .26, .14))         # its knob
    save(m, "village_harry.json",
         "Harry, the village elder: purple robe, white beard, pointed hat, staff, facing +z; 2 high.")


def farmer():
    m = Mesh()
    shirt, overalls, skin, straw = rgb(.8, .28, .22), rgb(.25, .38, .62), rgb(.9, .7, .55), rgb(.92, .8, .42)
    wood, iron, eye = rgb(.55, .38, .2), rgb(.6, .62, .66), rgb(.15, .15, .2)
    m.box((-0.15, 0.3, 0), (0.22, 0.6, 0.26), overalls)                     # legs
    m.box((0.15, 0.3, 0), (0.22, 0.6, 0.26), overalls)
    m.box((-0.15, 0.05, 0.04), (0.24, 0.1, 0.32), rgb(.28, .2, .12))        # boots
    m.box((0.15, 0.05, 0.04), (0.24, 0.1, 0.32), rgb(.28, .2, .12))
    m.box((0, 0.88, 0), (0.62, 0.58, 0.4), shirt, taper=(1.05, 1))          # shirt
    m.box((0, 0.8, 0.19), (0.42, 0.42, 0.04), overalls)                     # bib
    m.box((-0.15, 1.08, 0.0), (0.07, 0.1, 0.42), overalls)                  # straps
    m.box((0.15, 1.08, 0.0), (0.07, 0.1, 0.42), overalls)
    m.box((0, 0.64, 0), (0.64, 0.1, 0.42), overalls)
    m.box((-0.4, 0.9, 0.06), (0.17, 0.5, 0.2), shirt)                       # arms
    m.box((0.4, 0.9, 0.06), (0.17, 0.5, 0.2), shirt)
    m.box((-0.4, 0.62, 0.12), (0.13, 0.1, 0.13), skin)
    m.box((0.4, 0.62, 0.08), (0.13, 0.1, 0.13), skin)
    m.box((0, 1.36, 0), (0.42, 0.4, 0.4), skin)                             # head
    face(m, 1.38, 0.2, skin, eye, w=0.44)
    m.box((0, 1.24, 0.2), (0.26, 0.06, 0.04), rgb(.45, .28, .15), shade=False)  # moustache
    m.box((0, 1.57, 0), (0.96, 0.04, 0.96), straw)                          # broad straw hat
    m.box((0, 1.66, 0), (0.46, 0.16, 0.46), straw, top=rgb(.95, .86, .5))
    m.box((0, 1.61, 0), (0.48, 0.05, 0.48), rgb(.7, .2, .15))
    m.box((-0.42, 1.0, 0.16), (0.06, 2.0, 0.06), wood)                      # pitchfork handle
    m.box((-0.42, 2.0, 0.16), (0.06, 0.05, 0.36), iron)                     # its crossbar
    for z in (0.0, 0.16, 0.32):
        m.box((-0.42, 2.14, z), (0.04, 0.26, 0.04), iron, taper=(0.4, 0.4))  # tines
    save(m, "village_farmer.json",
         "The farmer: red shirt, blue overalls, straw hat, pitchfork, facing +z; 2.2 high.")


# ---- The pets: small, on four legs or winged, facing +z

def fox():
    m = Mesh()
    fur, white, dark, eye = rgb(.92, .48, .15), rgb(.96, .94, .9), rgb(.22, .14, .1), rgb(.1, .1, .1)
    for x, z in ((-0.1, 0.16), (0.1, 0.16), (-0.1, -0.16), (0.1, -0.16)):
        m.box((x, 0.09, z), (0.07, 0.18, 0.07), dark)                       # legs
    m.box((0, 0.26, 0), (0.26, 0.2, 0.5), fur)                              # body
    m.box((0, 0.23, 0.18), (0.18, 0.14, 0.14), white)                       # chest
    m.box((0, 0.4, 0.28), (0.24, 0.2, 0.2), fur)                            # head
    m.box((0, 0.35, 0.42), (0.1, 0.08, 0.12), white)                        # snout
    m.box((0, 0.37, 0.49), (0.04, 0.04, 0.03), dark, shade=False)           # nose
    m.box((-0.06, 0.43, 0.38), (0.04, 0.04, 0.02), eye, shade=False)
    m.box((0.06, 0.43, 0.38), (0.04, 0.04, 0.02), eye, shade=False)
    m.box((-0.08, 0.55, 0.26), (0.08, 0.12, 0.05), fur, taper=(0.2, 0.4))   # pointed ears
    m.box((0.08, 0.55, 0.26), (0.08, 0.12, 0.05), fur, taper=(0.2, 0.4))
    m.box((0, 0.32, -0.38), (0.16, 0.16, 0.32), fur, taper=(1.2, 1))        # bushy tail
    m.box((0, 0.34, -0.57), (0.12, 0.12, 0.08), white)                      # white tip
    save(m, "village_fox.json", "The fox: orange, white-chested, bushy white-tipped tail, facing +z.")


def owl():
    m = Mesh()
    feather, belly, dark, eye = rgb(.55, .42, .3), rgb(.85, .76, .6), rgb(.3, .22, .15), rgb(1, .8, .1)
    m.box((0, 0.3, 0), (0.34, 0.4, 0.3), feather, taper=(0.9, 0.9))         # body
    m.box((0, 0.27, 0.15), (0.24, 0.28, 0.04), belly)                       # pale breast
    m.box((-0.2, 0.3, -0.02), (0.06, 0.32, 0.24), dark)                     # folded wings
    m.box((0.2, 0.3, -0.02), (0.06, 0.32, 0.24), dark)
    m.box((0, 0.6, 0.01), (0.34, 0.22, 0.28), feather)                      # head
    m.box((-0.08, 0.62, 0.15), (0.1, 0.1, 0.02), eye, shade=False)          # big round eyes
    m.box((0.08, 0.62, 0.15), (0.1, 0.1, 0.02), eye, shade=False)
    m.box((-0.08, 0.62, 0.165), (0.04, 0.04, 0.01), rgb(.05, .05, .05), shade=False)
    m.box((0.08, 0.62, 0.165), (0.04, 0.04, 0.01), rgb(.05, .05, .05), shade=False)
    m.box((0, 0.55, 0.17), (0.05, 0.06, 0.04), rgb(.9, .7, .2))             # beak
    m.box((-0.13, 0.75, 0), (0.06, 0.1, 0.06), feather, taper=(0.2, 0.2))   # ear tufts
    m.box((0.13, 0.75, 0), (0.06, 0.1, 0.06), feather, taper=(0.2, 0.2))
    m.box((-0.06, 0.08, 0.06), (0.05, 0.06, 0.08), rgb(.9, .7, .2))         # talons
    m.box((0.06, 0.08, 0.06), (0.05, 0.06, 0.08), rgb(.9, .7, .2))
    save(m, "village_owl.json", "The owl: brown, big yellow eyes, ear tufts, facing +z.")


def wolf():
    m = Mesh()
    fur, pale, dark, eye = rgb(.5, .52, .56), rgb(.78, .78, .8), rgb(.25, .25, .28), rgb(.95, .85, .3)
    for x, z in ((-0.12, 0.22), (0.12, 0.22), (-0.12, -0.22), (0.12, -0.22)):
        m.box((x, 0.13, z), (0.09, 0.26, 0.09), fur)                        # legs
    m.box((0, 0.38, 0.02), (0.32, 0.26, 0.66), fur, taper=(1.1, 1))         # body
    m.box((0, 0.34, 0.26), (0.26, 0.2, 0.16), pale)                         # ruff
    m.box((0, 0.54, 0.4), (0.28, 0.24, 0.24), fur)                          # head
    m.box((0, 0.47, 0.58), (0.14, 0.12, 0.18), pale)                        # long snout
    m.box((0, 0.5, 0.67), (0.05, 0.05, 0.03), dark, shade=False)            # nose
    m.box((-0.07, 0.58, 0.52), (0.05, 0.04, 0.02), eye, shade=False)
    m.box((0.07, 0.58, 0.52), (0.05, 0.04, 0.02), eye, shade=False)
    m.box((-0.09, 0.71, 0.38), (0.08, 0.12, 0.06), fur, taper=(0.2, 0.4))   # ears
    m.box((0.09, 0.71, 0.38), (0.08, 0.12, 0.06), fur, taper=(0.2, 0.4))
    m.box((0, 0.36, -0.46), (0.12, 0.12, 0.34), dark, taper=(0.6, 1))       # tail, low
    save(m, "village_wolf.json", "The wolf: grey, pale ruff, long snout, low tail, facing +z.")


# ---- Props

def house(name, width, depth, wall, roof, comment):
    """Plaster walls with timber corners, a door and windows in front (+z), a pitched roof
    along x with overhanging eaves and gables, and a chimney."""
    m = Mesh()
    timber, glass = rgb(.38, .25, .14), rgb(.45, .6, .75)
    hw, hd, h, ridge = width / 2, depth / 2, 2.2, 3.6
    m.box((0, h / 2, 0), (width, h, depth), wall)
    for x in (-hw, hw):
        for z in (-hd, hd):
            m.box((x, h / 2, z), (0.18, h, 0.18), timber)                   # corner posts
    m.box((0, h - 0.06, 0), (width + 0.06, 0.14, depth + 0.06), timber)     # top beam
    m.box((0, 0.12, 0), (width + 0.1, 0.24, depth + 0.1), rgb(.5, .48, .45))  # stone footing
    m.box((-hw * 0.45, 0.6, hd + 0.02), (0.8, 1.2, 0.06), timber)           # door
    m.box((-hw * 0.45 + 0.25, 0.6, hd + 0.06), (0.06, 0.06, 0.04), rgb(.9, .8, .3))
    for x in (hw * 0.4,):
        m.box((x, 1.3, hd + 0.02), (0.6, 0.5, 0.04), glass, shade=False)    # window
        m.box((x, 1.3, hd + 0.04), (0.66, 0.06, 0.04), timber)
        m.box((x, 1.3, hd + 0.04), (0.06, 0.56, 0.04), timber)
    for z in (-hd, hd):                                                     # gables
        s = 1 if z > 0 else -1
        panel(m, [(-hw, h, z), (hw, h, z), (0, ridge, z)], (0, 0, s), wall)
    e, o = 0.35, 0.3                                                        # eaves, overhang
    dark = shade(roof, 0.85)
    for s in (1, -1):
        a, b = (-hw - e, h - 0.2, s * (hd + o)), (hw + e, h - 0.2, s * (hd + o))
        c, d = (hw + e, ridge + 0.05, 0), (-hw - e, ridge + 0.05, 0)
        # the roof runs along x here: its slopes face +-z
        panel(m, [a, b, c, d], (0, 1, s), roof if s > 0 else dark)
        panel(m, [(a[0], a[1] - 0.12, a[2]), (b[0], b[1] - 0.12, b[2]), c, d], (0, -1, 0), dark)
    for x in (-hw - e, hw + e):
        for s in (1, -1):                                                   # roof ends
            panel(m, [(x, h - 0.2, s * (hd + o)), (x, h - 0.32, s * (hd + o)),
                      (x, ridge + 0.05, 0)], (1 if x > 0 else -1, 0, 0), dark)
    m.box((hw * 0.5, ridge, -hd * 0.3), (0.4, 1.2, 0.4), rgb(.55, .5, .48))  # chimney
    save(m, name, comment)


def fence():
    m = Mesh()
    wood, dark = rgb(.6, .43, .25), rgb(.45, .32, .18)
    for x in (-2, 0, 2):
        m.box((x, 0.5, 0), (0.16, 1.0, 0.16), dark, top=rgb(.5, .36, .2))
    for y in (0.4, 0.78):
        m.box((0, y, 0), (4.1, 0.1, 0.07), wood)
    save(m, "village_fence.json", "A fence section 4 long along x: three posts and two rails.")


def well():
    m = Mesh()
    stone, wood, roof, water = rgb(.6, .58, .55), rgb(.5, .34, .18), rgb(.65, .25, .18), rgb(.2, .35, .6)
    m.box((0, 0.35, 0.5), (1.3, 0.7, 0.3), stone, top=rgb(.7, .68, .64))   # the ring of stones
    m.box((0, 0.35, -0.5), (1.3, 0.7, 0.3), stone, top=rgb(.7, .68, .64))
    m.box((0.5, 0.35, 0), (0.3, 0.7, 0.7), stone, top=rgb(.7, .68, .64))
    m.box((-0.5, 0.35, 0), (0.3, 0.7, 0.7), stone, top=rgb(.7, .68, .64))
    m.box((0, 0.5, 0), (0.72, 0.04, 0.72), water, shade=False)
    m.box((-0.58, 1.1, 0), (0.1, 1.6, 0.1), wood)                           # posts
    m.box((0.58, 1.1, 0), (0.1, 1.6, 0.1), wood)
    m.box((0, 1.45, 0), (1.2, 0.08, 0.08), wood)                            # winch
    m.box((0, 1.1, 0), (0.02, 0.7, 0.02), rgb(.8, .75, .6))                 # rope
    m.box((0, 0.78, 0), (0.2, 0.2, 0.2), wood, taper=(1.2, 1.2))           # bucket
    panel(m, [(-0.8, 1.8, 0.7), (0.8, 1.8, 0.7), (0.8, 2.2, 0), (-0.8, 2.2, 0)], (0, 1, 1), roof)
    panel(m, [(-0.8, 1.8, -0.7), (0.8, 1.8, -0.7), (0.8, 2.2, 0), (-0.8, 2.2, 0)], (0, 1, -1),
          shade(roof, 0.85))
    save(m, "village_well.json", "The village well: a stone ring, a winch and bucket, a small roof.")


def haystack():
    m = Mesh()
    hay = rgb(.9, .76, .35)
    m.box((0, 0.4, 0), (1.6, 0.8, 1.4), hay, taper=(0.85, 0.85), top=rgb(.95, .82, .42))
    m.box((0, 1.0, 0), (1.3, 0.5, 1.1), hay, taper=(0.6, 0.6), top=rgb(.95, .82, .42))
    m.box((0, 1.35, 0), (0.7, 0.3, 0.6), hay, taper=(0.3, 0.3), top=rgb(.95, .85, .45))
    m.box((0.3, 0.45, 0.62), (0.05, 0.9, 0.05), rgb(.5, .34, .18))          # a rake leaning on it
    save(m, "village_haystack.json", "A haystack, about 1.5 high.")


def field():
    """A ploughed patch 8 x 6: rows of soil along x, a crop of green and ripe wheat on each."""
    m = Mesh()
    soil, ridge = rgb(.42, .3, .18), rgb(.5, .36, .22)
    rng = random.Random(11)
    m.box((0, 0.03, 0), (8, 0.06, 6), soil, shade=False)
    for j in range(6):
        z = -2.5 + j
        m.box((0, 0.1, z), (7.6, 0.1, 0.4), ridge)
        for i in range(10):
            x = -3.5 + i * 0.78 + rng.random() * 0.1
            ripe = rng.random() < 0.4
            color = rgb(.85, .75, .3) if ripe else rgb(.35 + .1 * rng.random(), .6, .22)
            h = 0.3 + 0.25 * rng.random()
            m.box((x, 0.15 + h / 2, z), (0.22, h, 0.22), color, taper=(0.4, 0.4))
    save(m, "village_field.json", "The farmer's field, 8 x 6: six rows of green and ripe crops.")


def gate():
    """The arch over the road to the arena, the road running along x through it: stone posts
    at z -2.3 and 2.3, a timber lintel with a small roof and a hanging shield sign."""
    m = Mesh()
    stone, wood, roof = rgb(.62, .6, .56), rgb(.45, .3, .16), rgb(.6, .22, .16)
    for z in (-2.3, 2.3):
        m.box((0, 0.2, z), (0.9, 0.4, 0.9), shade(stone, 0.85))             # plinths
        m.box((0, 1.9, z), (0.6, 3.2, 0.6), stone, top=rgb(.7, .68, .64))
        m.box((0, 3.55, z), (0.8, 0.2, 0.8), stone)
    m.box((0, 3.75, 0), (0.5, 0.3, 5.6), wood)                              # lintel
    m.box((0, 3.4, -1.7), (0.3, 0.5, 0.3), wood, taper=(1, 0.3))            # braces
    m.box((0, 3.4, 1.7), (0.3, 0.5, 0.3), wood, taper=(1, 0.3))
    panel(m, [(-0.6, 3.9, -3.0), (-0.6, 3.9, 3.0), (0, 4.4, 3.0), (0, 4.4, -3.0)], (-1, 1, 0), roof)
    panel(m, [(0.6, 3.9, -3.0), (0.6, 3.9, 3.0), (0, 4.4, 3.0), (0, 4.4, -3.0)], (1, 1, 0),
          shade(roof, 0.85))
    for x in (-0.28, 0.28):                                                 # the sign, both sides
        m.box((x, 3.05, 0), (0.06, 0.7, 0.9), rgb(.7, .15, .15))
        m.box((x * 1.1, 3.1, 0), (0.04, 0.36, 0.12), rgb(.95, .8, .3), shade=False)
        m.box((x * 1.1, 3.15, 0), (0.04, 0.08, 0.4), rgb(.95, .8, .3), shade=False)
    save(m, "village_gate.json", "The gate arch over the road to the arena, 4.4 high, 6 wide along z.")


def brazier():
    m = Mesh()
    stone, iron, log = rgb(.55, .53, .5), rgb(.3, .3, .33), rgb(.42, .28, .14)
    m.box((0, 0.15, 0), (1.3, 0.3, 1.3), shade(stone, 0.9))                 # steps
    m.box((0, 0.6, 0), (0.5, 0.6, 0.5), stone)                              # pillar
    m.box((0, 1.05, 0), (0.7, 0.3, 0.7), iron, taper=(1.6, 1.6))            # the iron bowl
    for x, z in ((-0.38, -0.38), (0.38, -0.38), (-0.38, 0.38), (0.38, 0.38)):
        m.box((x, 1.3, z), (0.08, 0.22, 0.08), iron)                        # rim spikes
    m.box((0, 1.24, 0), (0.7, 0.1, 0.14), log)                              # firewood
    m.box((0, 1.28, 0), (0.14, 0.1, 0.7), log)
    save(m, "village_brazier.json", "The beacon: a stone pillar with an iron fire bowl; 1.3 high.")


def flame():
    m = Mesh()
    m.box((0, 0.25, 0), (0.62, 0.5, 0.62), rgb(.95, .35, .08), taper=(0.7, 0.7), shade=False)
    m.box((0.04, 0.6, -0.02), (0.42, 0.5, 0.42), rgb(1, .6, .12), taper=(0.5, 0.5), shade=False)
    m.box((-0.03, 0.9, 0.03), (0.22, 0.4, 0.22), rgb(1, .9, .4), taper=(0.2, 0.2), shade=False)
    save(m, "village_flame.json", "The beacon's flame, red at the foot to yellow at the tip; 1.1 high.")


def mark_quest():
    m = Mesh()
    gold, edge = rgb(1, .85, .15), rgb(1, .95, .55)
    # square in section, so it reads as it turns
    m.box((0, 0.5, 0), (0.2, 0.6, 0.2), gold, taper=(1.35, 1.35), top=edge)  # the bar, wider up
    m.box((0, 0.08, 0), (0.2, 0.16, 0.2), gold, top=edge)                   # the dot
    save(m, "village_mark_quest.json", "The \"!\" over a quest giver with a quest; 0.8 high.")


def mark_report():
    m = Mesh()
    blue = rgb(.35, .8, 1)
    m.box((0, 0.08, 0), (0.2, 0.16, 0.14), blue)                            # the dot
    m.box((0, 0.34, 0), (0.16, 0.2, 0.14), blue)                            # the stem
    m.box((0.1, 0.5, 0), (0.16, 0.16, 0.14), blue)                          # the hook
    m.box((0.16, 0.66, 0), (0.16, 0.2, 0.14), blue)
    m.box((0.02, 0.8, 0), (0.3, 0.14, 0.14), blue)
    m.box((-0.16, 0.7, 0), (0.14, 0.14, 0.14), blue)
    save(m, "village_mark_report.json", "The \"?\" over a quest giver awaiting a report; 0.9 high.")


def bounds():
    """No triangles: the unit box the quest givers have always been seen by."""
    v = [[x, y, z] for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
    with open(os.path.join(ROOT, "meshes", "village_bounds.json"), "w") as f:
        f.write("// A unit box with no triangles: a quest giver's model draws it, and this keeps the"
                " box its\n// on-screen test has always used. Written by " + TOOL + ".\n")
        json.dump({"type": "Mesh", "fields": {"vertices": v, "triangles": []}},
                  f, separators=(", ", ": "))
        f.write("\n")


# ---- The ground: grass with dirt roads, in world units for an entity at the origin

VILLAGE_X, VILLAGE_Z, TILE = (-31, 41), (-30, 30), 3


def dirt(x, z):
    """How much of a road or a yard the point is: the road from the gate west along z = -3, a
    lane up to Harry's yard, the yard round the beacon and the path to the farmer's field."""
    def segment(px, pz, ax, az, bx, bz):
        dx, dz = bx - ax, bz - az
        t = max(0, min(1, ((px - ax) * dx + (pz - az) * dz) / (dx * dx + dz * dz)))
        return ((px - ax - t * dx) ** 2 + (pz - az - t * dz) ** 2) ** 0.5
    d = min(segment(x, z, -16, -3, 26, -3) - 1.6,
            segment(x, z, 4, -3, 4, 2) - 1.4,
            ((x - 4.5) ** 2 + (z - 2.5) ** 2) ** 0.5 - 4.2,
            segment(x, z, -10, -3, -12, 4) - 1.2)
    return max(0.0, min(1.0, 0.5 - d / 1.5))


def ground_mesh():
    m = Mesh()
    rng = random.Random(13)
    grass, earth = (0.5, 0.72, 0.3), (0.72, 0.56, 0.36)
    for x0 in range(VILLAGE_X[0], VILLAGE_X[1], TILE):
        for z0 in range(VILLAGE_Z[0], VILLAGE_Z[1], TILE):
            x1, z1 = x0 + TILE, z0 + TILE
            k = 0.9 + 0.1 * rng.random()
            flip = rng.random() < 0.5
            uvs = ((0, 0), (0, 1), (1, 1), (1, 0)) if flip else ((1, 0), (1, 1), (0, 1), (0, 0))
            corners = [(x0, 0.5, z0), (x0, 0.5, z1), (x1, 0.5, z1), (x1, 0.5, z0)]
            base = len(m.v)
            m.quad(corners, (0, 1, 0), [0, 0, 0, 1], uvs)
            for i, (x, _, z) in enumerate(corners):                  # blend per corner
                t = dirt(x, z)
                m.c[base + i] = [round(k * (grass[c] * (1 - t) + earth[c] * t), 3) for c in range(3)] + [1]
    save(m, "village_ground.json",
         "The village ground, grass with dirt roads, in world units (entity at the origin, its top"
         " at y 0.5 like the unit box below it).")


def grass_texture():
    rng = random.Random(17)
    noise = [[rng.random() for _ in range(32)] for _ in range(32)]
    blades = {(rng.randrange(32), rng.randrange(32)) for _ in range(70)}
    def pixel(x, y):
        n = noise[y][x] * 0.6 + noise[(y + 1) % 32][(x + 3) % 32] * 0.4
        k = 0.78 + 0.2 * n
        if (x, y) in blades or (x, (y + 1) % 32) in blades:
            k += 0.16                                                # light tufts and pebbles
        if (x, (y - 1) % 32) in blades:
            k -= 0.14
        v = int(255 * max(0, min(1, k)))
        return (v, v, int(v * 0.96), 255)
    png("village_grass.png", 32, 32, pixel)


# ---- Clips, materials

def curve(child, prop, *points):
    return {"_Child": child, "_Property": prop, "_Curve": keys(*points)}


def state(name, clip, length, curves, loop=True):
    return {"_Name": name, "_Clip": clip, "_Length": length, "_Loop": loop, "_Curves": curves}


def controller(name, comment, states):
    write_json("animation", name, comment,
               {"type": "AnimatorController", "fields": {"_Layers": [{"_States": states}]}})


def clips():
    body = "Model/Body"
    controller("village_folk.json",
               "A villager's idle, on the quest giver: a slow breath and a sway of the body.",
               [state("Idle", "idle", 2.4, [
                   curve(body, "position.y", (0, 0), (0.5, 0.03), (1, 0)),
                   curve(body, "rotation.z", (0, -2), (0.5, 2), (1, -2)),
                   curve(body, "rotation.x", (0, 0), (0.25, 3), (0.5, 0), (0.75, 3), (1, 0))])])
    # The pet's clips on the Pet entity move each pet's body (only the chosen one is shown).
    idle, run = [], []
    for pet, hop in (("Fox", 0.06), ("Owl", 0.0), ("Wolf", 0.05)):
        b = pet + "/Body"
        if pet == "Owl":   # hovers: bobs at rest, flies higher and leans in the run
            idle += [curve(b, "position.y", (0, 0), (0.5, 0.06), (1, 0)),
                     curve(b, "rotation.y", (0, -15), (0.5, 15), (1, -15))]
            run += [curve(b, "position.y", (0, 0.5), (0.5, 0.65), (1, 0.5)),
                    curve(b, "rotation.x", (0, 20), (1, 20))]
            continue
        idle += [curve(b, "scale.y", (0, 1), (0.5, 1.05), (1, 1)),
                 curve(b, "rotation.y", (0, 0), (0.3, 8), (0.6, -8), (1, 0))]
        run += [curve(b, "position.y", (0, 0), (0.25, hop * 2), (0.5, 0), (0.75, hop * 2), (1, 0)),
                curve(b, "rotation.x", (0, -8), (0.25, 8), (0.5, -8), (0.75, 8), (1, -8))]
    controller("village_pet.json",
               "The pets' idle (a breath and a look about) and run (a bounding lope, the owl in\n"
               "// flight), on the Pet entity for the body of each of its pets.",
               [state("Idle", "idle", 1.6, idle), state("Run", "run", 0.5, run)])
    controller("village_mark.json", "A quest marker bobbing and turning over its quest giver.",
               [state("Idle", "spin", 2.0, [
                   curve("Sign", "rotation.y", (0, 0), (1, 360)),
                   curve("Sign", "position.y", (0, 0), (0.5, 0.15), (1, 0))])])
    controller("village_flame.json", "The beacon's flame flickering.",
               [state("Idle", "flicker", 0.6, [
                   curve("Fire", "scale.y", (0, 1), (0.3, 1.18), (0.6, 0.92), (1, 1)),
                   curve("Fire", "scale.x", (0, 1), (0.3, 0.92), (0.6, 1.06), (1, 1)),
                   curve("Fire", "rotation.y", (0, 0), (1, 90))])])


def materials():
    def material(name, comment, fields):
        with open(os.path.join(ROOT, "materials", name), "w") as f:
            f.write("// " + comment + " Written by " + TOOL + ".\n")
            json.dump({"type": "Material", "fields": fields}, f)
            f.write("\n")
    material("village_ground.json", "The village ground: grass and dirt coloured per corner.",
             {"color": [1, 1, 1, 1], "mainTexture": "textures/village_grass.png", "lit": True})
    material("village_flame.json", "The beacon's flame: its own colours, unlit, so it glows.",
             {"color": [1, 1, 1, 1], "lit": False})
    material("village_threshold.json", "The worn stones of the road under the gate arch.",
             {"color": [0.55, 0.5, 0.44, 1], "lit": True})


if __name__ == "__main__":
    for make in (harry, farmer, fox, owl, wolf, fence, well, haystack, field, gate, brazier,
                 flame, mark_quest, mark_report, bounds, ground_mesh, grass_texture, clips,
                 materials):
        make()
    house("village_house.json", 4.0, 3.2, rgb(.9, .86, .76), rgb(.62, .24, .16),
          "A timber-framed house with a red tiled roof, its door facing +z; 4 wide, 4 high.")
    house("village_cottage.json", 3.0, 2.6, rgb(.86, .8, .66), rgb(.75, .6, .3),
          "A small cottage with a thatched roof, its door facing +z; 3 wide.")
