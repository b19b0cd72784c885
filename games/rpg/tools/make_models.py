#!/usr/bin/env python3
"""Writes the RPG's models and generated textures:

  meshes/hero.json, ranger.json, mage.json                               the hero's looks, origin at the feet
  meshes/goblin.json, goblin_archer.json, goblin_chief.json              enemies, origin at the feet
  meshes/ogre.json, ogre_arm.json, ogre_club.json, ogre_bounds.json      the boss and its club
  animation/ogre.json                                                    the ogre's clips
  meshes/sword.json, bow.json, staff.json                                the looks' weapons
  meshes/chest_box.json, crate.json                                      props
  meshes/ground.json, wall_box.json                                      the floor and wall blocks
  textures/flagstones.png, wall.png                                      ground and wall textures

Characters are built from boxes with colours per corner, facing +z (eyes, nose and weapon in front),
each with its own silhouette: the hero a broad-shouldered knight with a helmet crest (or, as the
player chooses, a slim hooded ranger with a quiver, or a robed mage in a tall pointed hat), the goblin
small with big ears, the archer hooded with a quiver, the chief large with horns and a crown, the
ogre huge and hunched with a small tusked head, a spiked pauldron and a studded club.

Run from anywhere: python3 games/rpg/tools/make_models.py. Standard library only; the output is the
same on every run.
"""
import json
import os
import random
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Mesh:
    def __init__(self):
        self.v, self.n, self.c, self.uv, self.t = [], [], [], [], []

    def quad(self, corners, normal, color, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        # corners run clockwise seen from outside (the renderer's front side)
        base = len(self.v)
        for p, uv in zip(corners, uvs):
            self.v.append([round(x, 4) for x in p])
            self.n.append(list(normal))
            self.c.append(list(color))
            self.uv.append(list(uv))
        self.t += [base, base + 1, base + 2, base, base + 2, base + 3]

    def box(self, center, size, color, top=None, taper=(1.0, 1.0), shade=True):
        """A box; `taper` scales the top face in x and z (a frustum), `top` colours the top face."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        tx, tz = hx * taper[0], hz * taper[1]
        b = [(cx - hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz + hz),
             (cx - hx, cy - hy, cz + hz)]
        u = [(cx - tx, cy + hy, cz - tz), (cx + tx, cy + hy, cz - tz), (cx + tx, cy + hy, cz + tz),
             (cx - tx, cy + hy, cz + tz)]
        dark = [color[0] * 0.85, color[1] * 0.85, color[2] * 0.85, 1] if shade else color
        self.quad([u[0], u[3], u[2], u[1]], (0, 1, 0), top or color)            # top
        self.quad([b[0], b[1], b[2], b[3]], (0, -1, 0), dark)                   # bottom
        self.quad([b[3], b[2], u[2], u[3]], (0, 0, 1), color)             # front (+z)
        self.quad([b[0], u[0], u[1], b[1]], (0, 0, -1), dark)             # back
        self.quad([b[1], u[1], u[2], b[2]], (1, 0, 0), dark)              # right
        self.quad([b[0], b[3], u[3], u[0]], (-1, 0, 0), dark)             # left

    def write(self, name, comment):
        path = os.path.join(ROOT, "meshes", name)
        fields = {"vertices": self.v, "triangles": self.t, "normals": self.n, "colors": self.c}
        if any(any(uv) for uv in self.uv):
            fields["uv"] = self.uv
        with open(path, "w") as f:
            f.write("// " + comment + " Written by tools/make_models.py.\n")
            json.dump({"type": "Mesh", "fields": fields}, f, separators=(",", ":"))
            f.write("\n")


def rgb(r, g, b):
    return [r, g, b, 1]


def face(m, y, z, skin, eye, nose=True, w=0.5):
    """Eyes (and a nose) on the front of a head whose front face is at z."""
    m.box((-w * 0.28, y, z + 0.02), (0.1, 0.1, 0.04), eye, shade=False)
    m.box((w * 0.28, y, z + 0.02), (0.1, 0.1, 0.04), eye, shade=False)
    if nose:
        m.box((0, y - 0.1, z + 0.06), (0.1, 0.12, 0.12), [s * 0.9 for s in skin[:3]] + [1])


def hero():
    m = Mesh()
    steel, blue, skin, dark = rgb(.72, .75, .8), rgb(.2, .4, .85), rgb(.95, .78, .62), rgb(.15, .15, .2)
    gold = rgb(.95, .78, .25)
    m.box((-0.18, 0.3, 0), (0.22, 0.6, 0.26), dark)                  # legs
    m.box((0.18, 0.3, 0), (0.22, 0.6, 0.26), dark)
    m.box((0, 0.85, 0), (0.7, 0.55, 0.4), blue, taper=(1.2, 1.0))    # tunic, wider at the shoulders
    m.box((0, 0.64, 0.0), (0.74, 0.08, 0.44), gold)                   # belt
    m.box((-0.48, 0.95, 0), (0.2, 0.5, 0.24), steel)                  # arms
    m.box((0.48, 0.95, 0), (0.2, 0.5, 0.24), steel)
    m.box((-0.45, 1.18, 0), (0.3, 0.14, 0.34), steel)                 # pauldrons
    m.box((0.45, 1.18, 0), (0.3, 0.14, 0.34), steel)
    m.box((0, 1.4, 0), (0.46, 0.42, 0.42), skin)                      # head
    m.box((0, 1.62, -0.02), (0.52, 0.14, 0.48), steel)                # helmet
    m.box((0, 1.76, -0.04), (0.08, 0.16, 0.42), rgb(.85, .2, .2))    # crest
    face(m, 1.42, 0.21, skin, dark)
    m.box((0, 0.9, -0.24), (0.56, 0.7, 0.06), rgb(.6, .12, .15))     # cape
    m.write("hero.json", "The hero: a knight in blue with a red-crested helmet, facing +z; 1.8 high.")


def ranger():
    """The second look: slimmer than the knight, in a green hooded cloak with a quiver on the back and
    a short shoulder cape; the same height and feet, so it stands where the knight stands."""
    m = Mesh()
    green, leaf, skin, dark = rgb(.22, .48, .25), rgb(.35, .62, .3), rgb(.92, .76, .6), rgb(.3, .22, .14)
    leather = rgb(.55, .36, .18)
    m.box((-0.14, 0.3, 0), (0.18, 0.6, 0.22), dark)                   # legs
    m.box((0.14, 0.3, 0), (0.18, 0.6, 0.22), dark)
    m.box((0, 0.88, 0), (0.52, 0.6, 0.34), green, taper=(1.05, 1.0))  # jerkin, narrow
    m.box((0, 0.66, 0), (0.56, 0.07, 0.38), leather)                  # belt
    m.box((-0.36, 0.92, 0.02), (0.14, 0.54, 0.18), leaf)              # arms
    m.box((0.36, 0.92, 0.02), (0.14, 0.54, 0.18), leaf)
    m.box((0, 1.38, 0.02), (0.4, 0.38, 0.38), skin)                   # head
    m.box((0, 1.56, -0.04), (0.5, 0.4, 0.5), green, taper=(0.25, 0.35))  # pointed hood
    m.box((0, 1.3, -0.2), (0.44, 0.5, 0.1), green)                    # hood's back
    face(m, 1.4, 0.21, skin, rgb(.15, .35, .15), w=0.42)
    m.box((0, 1.12, 0), (0.62, 0.12, 0.4), leaf)                      # shoulder cape
    m.box((-0.14, 1.0, -0.24), (0.16, 0.66, 0.16), leather, taper=(1.2, 1.2))  # quiver
    for x in (-0.18, -0.12, -0.06):
        m.box((x, 1.4, -0.24), (0.04, 0.14, 0.04), rgb(.95, .95, .9), shade=False)  # fletching
    m.write("ranger.json", "The ranger: slim, hooded in green, quiver on its back, facing +z; 1.8 high.")


def mage():
    """The third look: a long flaring robe to the feet (no legs seen), wide sleeves, a white beard
    and a tall pointed hat with a broad brim; the same height as the knight without the hat."""
    m = Mesh()
    robe, trim, skin, beard = rgb(.42, .22, .62), rgb(.95, .78, .25), rgb(.95, .8, .66), rgb(.93, .93, .95)
    m.box((0, 0.5, 0), (0.72, 1.0, 0.56), robe, taper=(0.72, 0.7))    # robe, wider at the hem
    m.box((0, 0.04, 0), (0.74, 0.08, 0.58), trim)                     # hem
    m.box((0, 1.1, 0), (0.54, 0.42, 0.36), robe)                      # chest
    m.box((0, 0.92, 0.19), (0.1, 0.6, 0.02), trim, shade=False)       # the robe's front trim
    m.box((-0.38, 1.0, 0.04), (0.2, 0.5, 0.26), robe, taper=(0.7, 0.8))  # wide sleeves
    m.box((0.38, 1.0, 0.04), (0.2, 0.5, 0.26), robe, taper=(0.7, 0.8))
    m.box((0, 1.46, 0.02), (0.4, 0.38, 0.38), skin)                   # head
    m.box((0, 1.24, 0.2), (0.34, 0.3, 0.1), beard, taper=(1.3, 1))    # beard
    face(m, 1.5, 0.21, skin, rgb(.2, .2, .5), w=0.42)
    m.box((0, 1.68, 0.0), (0.8, 0.06, 0.8), robe)                     # brim
    m.box((0, 1.98, -0.04), (0.46, 0.56, 0.46), robe, taper=(0.1, 0.1))  # tall hat
    m.box((0, 1.74, 0.0), (0.48, 0.08, 0.48), trim)                   # hat band
    m.write("mage.json", "The mage: robed in purple, bearded, in a tall pointed hat, facing +z; 2.2 high.")


def goblin():
    m = Mesh()
    skin, tunic, eye = rgb(.45, .7, .25), rgb(.6, .25, .15), rgb(1, .9, .2)
    m.box((-0.14, 0.22, 0), (0.16, 0.44, 0.2), skin)
    m.box((0.14, 0.22, 0), (0.16, 0.44, 0.2), skin)
    m.box((0, 0.7, 0.02), (0.56, 0.55, 0.42), tunic, taper=(0.8, 0.9))   # hunched body
    m.box((-0.38, 0.62, 0.12), (0.14, 0.5, 0.16), skin)                  # long arms
    m.box((0.38, 0.62, 0.12), (0.14, 0.5, 0.16), skin)
    m.box((0, 1.18, 0.08), (0.5, 0.4, 0.44), skin)                       # big head
    m.box((-0.38, 1.26, 0.04), (0.3, 0.1, 0.1), skin, taper=(0.3, 1))    # pointed ears
    m.box((0.38, 1.26, 0.04), (0.3, 0.1, 0.1), skin, taper=(0.3, 1))
    face(m, 1.22, 0.3, skin, eye)
    m.box((0, 1.04, 0.31), (0.3, 0.05, 0.04), rgb(.95, .95, .9), shade=False)  # teeth
    m.write("goblin.json", "A goblin: green, hunched, big-eared, in a rust tunic, facing +z; 1.5 high.")


def goblin_archer():
    m = Mesh()
    skin, hood, eye = rgb(.4, .62, .3), rgb(.25, .35, .2), rgb(1, .5, .2)
    m.box((-0.13, 0.24, 0), (0.16, 0.48, 0.2), hood)
    m.box((0.13, 0.24, 0), (0.16, 0.48, 0.2), hood)
    m.box((0, 0.78, 0), (0.5, 0.62, 0.36), hood, taper=(0.75, 0.8))      # cloak
    m.box((-0.33, 0.78, 0.1), (0.12, 0.46, 0.14), skin)
    m.box((0.33, 0.78, 0.1), (0.12, 0.46, 0.14), skin)
    m.box((0, 1.28, 0.04), (0.42, 0.38, 0.4), skin)
    m.box((0, 1.5, -0.02), (0.5, 0.34, 0.5), hood, taper=(0.2, 0.2))     # pointed hood
    face(m, 1.3, 0.24, skin, eye)
    m.box((0.16, 0.95, -0.24), (0.14, 0.6, 0.14), rgb(.45, .3, .15))    # quiver
    m.box((0.16, 1.3, -0.24), (0.18, 0.1, 0.18), rgb(.9, .9, .85))
    m.box((-0.42, 0.8, 0.22), (0.05, 0.9, 0.05), rgb(.5, .32, .15))     # bow
    m.write("goblin_archer.json",
            "A goblin archer: hooded in green, quiver on its back, bow in hand, facing +z; 1.7 high.")


def goblin_chief():
    m = Mesh()
    skin, armour, eye, bone = rgb(.35, .55, .2), rgb(.35, .3, .3), rgb(1, .2, .1), rgb(.92, .88, .75)
    m.box((-0.3, 0.35, 0), (0.32, 0.7, 0.36), armour)
    m.box((0.3, 0.35, 0), (0.32, 0.7, 0.36), armour)
    m.box((0, 1.15, 0), (1.1, 0.95, 0.7), armour, taper=(1.25, 1.1))
    m.box((0, 1.0, 0.36), (0.5, 0.4, 0.05), rgb(.75, .15, .1))           # war paint plate
    m.box((-0.8, 1.1, 0.1), (0.34, 0.9, 0.36), skin)
    m.box((0.8, 1.1, 0.1), (0.34, 0.9, 0.36), skin)
    m.box((0, 1.9, 0.06), (0.7, 0.56, 0.6), skin)
    m.box((-0.45, 2.25, 0), (0.14, 0.4, 0.14), bone, taper=(0.2, 0.2))   # horns
    m.box((0.45, 2.25, 0), (0.14, 0.4, 0.14), bone, taper=(0.2, 0.2))
    m.box((0, 2.22, 0.04), (0.5, 0.12, 0.5), rgb(.95, .78, .25))        # crown
    face(m, 1.95, 0.37, skin, eye, w=0.7)
    m.write("goblin_chief.json",
            "The goblin chief: broad, horned, crowned, red-eyed, facing +z; 2.4 high.")


OGRE_SKIN, OGRE_HIDE = rgb(.58, .47, .62), rgb(.42, .28, .16)
OGRE_SHOULDER = (0.86, 1.86, 0.05)   # where the arms hang from, in the model's space


def ogre():
    """The body without its arms (they swing as children from the shoulders): stumpy legs, a hide
    loincloth, a barrel chest and belly, a small head thrust forward with a heavy brow, yellow
    eyes and tusks, a spiked pauldron on the left shoulder."""
    m = Mesh()
    skin, hide, eye, bone = OGRE_SKIN, OGRE_HIDE, rgb(1, .85, .15), rgb(.93, .9, .78)
    pale, dark, iron = rgb(.68, .58, .7), rgb(.2, .14, .16), rgb(.45, .45, .5)
    m.box((-0.36, 0.38, 0), (0.46, 0.76, 0.52), skin)                      # legs
    m.box((0.36, 0.38, 0), (0.46, 0.76, 0.52), skin)
    m.box((-0.36, 0.06, 0.08), (0.54, 0.12, 0.66), dark)                   # feet
    m.box((0.36, 0.06, 0.08), (0.54, 0.12, 0.66), dark)
    m.box((0, 0.86, 0.02), (1.12, 0.36, 0.76), hide, top=rgb(.5, .34, .2))  # loincloth
    m.box((0, 1.04, 0.02), (1.16, 0.1, 0.8), rgb(.3, .2, .12))             # belt
    m.box((0, 1.06, 0.42), (0.2, 0.16, 0.04), rgb(.8, .75, .6), shade=False)  # buckle, a bone
    m.box((0, 1.5, 0.02), (1.4, 0.9, 0.92), skin, taper=(1.18, 1.05))     # chest, wider up
    m.box((0, 1.3, 0.44), (0.92, 0.56, 0.18), pale)                        # belly
    m.box((0, 2.0, 0.08), (0.7, 0.24, 0.7), skin)                          # hunched neck
    m.box((0, 2.18, 0.3), (0.56, 0.46, 0.52), skin)                        # head, forward
    m.box((0, 2.36, 0.57), (0.6, 0.1, 0.1), dark)                          # brow
    m.box((-0.15, 2.25, 0.57), (0.1, 0.08, 0.04), eye, shade=False)        # eyes
    m.box((0.15, 2.25, 0.57), (0.1, 0.08, 0.04), eye, shade=False)
    m.box((0, 2.13, 0.6), (0.14, 0.14, 0.12), pale)                        # nose
    m.box((0, 1.98, 0.52), (0.58, 0.16, 0.2), skin)                        # underbite jaw
    m.box((-0.19, 2.09, 0.6), (0.07, 0.16, 0.07), bone, taper=(0.3, 0.3))  # tusks
    m.box((0.19, 2.09, 0.6), (0.07, 0.16, 0.07), bone, taper=(0.3, 0.3))
    m.box((-0.33, 2.22, 0.26), (0.1, 0.16, 0.1), skin, taper=(0.4, 0.4))  # small ears
    m.box((0.33, 2.22, 0.26), (0.1, 0.16, 0.1), skin, taper=(0.4, 0.4))
    m.box((0, 2.45, 0.22), (0.16, 0.14, 0.3), dark)                        # topknot
    m.box((-0.82, 2.0, 0.05), (0.62, 0.22, 0.66), iron)                    # pauldron
    for z in (-0.15, 0.25):
        m.box((-0.86, 2.2, z), (0.12, 0.22, 0.12), bone, taper=(0.15, 0.15))
    m.box((0.35, 1.62, 0.47), (0.34, 0.06, 0.02), rgb(.42, .3, .45), shade=False)  # a scar
    m.write("ogre.json", "The ogre without its arms: hunched, tusked, facing +z; 2.5 high.")


def ogre_arm():
    m = Mesh()
    m.box((0, -0.3, 0), (0.42, 0.64, 0.46), OGRE_SKIN)                     # upper arm
    m.box((0, -0.72, 0.02), (0.46, 0.36, 0.48), rgb(.3, .2, .12))          # leather bracer
    m.box((0, -1.0, 0.04), (0.44, 0.3, 0.44), OGRE_SKIN)                   # fist
    m.write("ogre_arm.json", "An ogre's arm hanging from its shoulder at the origin; fist at y -1.")


def ogre_club():
    m = Mesh()
    wood, dark, iron = rgb(.5, .33, .17), rgb(.32, .2, .1), rgb(.7, .7, .75)
    m.box((0, 0, 0.12), (0.12, 0.12, 0.56), dark)                          # grip
    m.box((0, 0, 0.82), (0.28, 0.28, 0.9), wood, taper=(1.5, 1.5))        # head, thicker out
    m.box((0, 0, 1.29), (0.4, 0.4, 0.06), wood)
    for x, y, z in ((0.18, 0, 0.9), (-0.18, 0, 1.1), (0, 0.18, 1.0), (0, -0.18, 0.8),
                    (0.2, 0.1, 1.2), (-0.16, -0.12, 0.7)):
        m.box((x, y, z), (0.09, 0.09, 0.09), iron)                         # studs
    m.write("ogre_club.json", "The ogre's club, its head along +z from the grip; 1.3 long.")


def ogre_bounds():
    """No triangles: the unit box the ogre's scaled entity has always been seen by."""
    v = [[x, y, z] for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
    with open(os.path.join(ROOT, "meshes", "ogre_bounds.json"), "w") as f:
        f.write("// The ogre's unit box with no triangles: its model draws the body, and this keeps"
                " the box the\n// camera's visibility test has always used for the ogre. Written by"
                " tools/make_models.py.\n")
        json.dump({"type": "Mesh", "fields": {"vertices": v, "triangles": []}}, f,
                  separators=(", ", ": "))
        f.write("\n")


def keys(*points):
    return {"keys": [{"time": t, "value": v} for t, v in points]}


def ogre_controller():
    """The ogre's states. Its steps keep their names, clips, lengths and loops on the base layer,
    the clips moving Model/Pose/Body and its arms: Roar rears back with both arms up, Charge
    leans in at a stomp, Slam lifts the club over its head and brings it down once, Walk sways
    home; Die falls onto its back (for a death that leaves the body: this ogre is switched off as
    it dies). A reaction layer above rests until a hit plays its flinch, which rocks Model/Pose,
    so the step below plays on through it."""
    pose = "Model/Pose"
    body, left, right = pose + "/Body", pose + "/Body/ArmL", pose + "/Body/ArmR"
    rest = -50      # the club arm held forward
    def curve(child, prop, *points):
        return {"_Child": child, "_Property": prop, "_Curve": keys(*points)}
    states = [
        ("Roar", "roar", 1, True, [
            curve(body, "rotation.x", (0, 0), (0.3, -14), (0.7, -14), (1, 0)),
            curve(body, "scale.y", (0, 1), (0.3, 1.05), (0.7, 1.05), (1, 1)),
            curve(left, "rotation.x", (0, 0), (0.3, -150), (0.45, -135), (0.6, -150), (1, 0)),
            curve(right, "rotation.x", (0, rest), (0.3, -160), (0.45, -145), (0.6, -160),
                  (1, rest))]),
        ("Charge", "charge", 0.5, True, [
            curve(body, "rotation.x", (0, 22), (1, 22)),
            curve(body, "position.y", (0, 0), (0.25, 0.12), (0.5, 0), (0.75, 0.12), (1, 0)),
            curve(body, "rotation.z", (0, -5), (0.5, 5), (1, -5)),
            curve(left, "rotation.x", (0, 30), (0.5, -40), (1, 30)),
            curve(right, "rotation.x", (0, -70), (0.5, -40), (1, -70))]),
        ("Slam", "slam", 1.2, False, [
            curve(body, "rotation.x", (0, 0), (0.35, -16), (0.5, 24), (0.75, 24), (1, 0)),
            curve(body, "position.y", (0, 0), (0.35, 0.06), (0.5, -0.08), (0.75, -0.08), (1, 0)),
            curve(left, "rotation.x", (0, 0), (0.35, -60), (0.5, -10), (1, 0)),
            curve(right, "rotation.x", (0, rest), (0.35, -200), (0.5, -20), (0.75, -20),
                  (1, rest))]),
        ("Walk", "walk", 0.8, True, [
            curve(body, "rotation.z", (0, -6), (0.5, 6), (1, -6)),
            curve(body, "position.y", (0, 0), (0.25, 0.06), (0.5, 0), (0.75, 0.06), (1, 0)),
            curve(left, "rotation.x", (0, 20), (0.5, -20), (1, 20)),
            curve(right, "rotation.x", (0, rest + 10), (0.5, rest - 10), (1, rest + 10))]),
        ("Die", "fall", 1.2, False, [
            curve(body, "rotation.x", (0, 0), (0.2, 12), (0.75, -90), (0.85, -82), (1, -90)),
            curve(body, "position.y", (0, 0), (0.75, 0.3), (1, 0.3)),
            curve(left, "rotation.x", (0, 0), (0.75, -170), (1, -170)),
            curve(right, "rotation.x", (0, rest), (0.75, -160), (1, -160))]),
    ]
    reactions = [
        ("Rest", "rest", 1, True, []),
        ("Hit", "flinch", 0.4, False, [
            curve(pose, "rotation.x", (0, 0), (0.25, -14), (1, 0)),
            curve(pose, "position.z", (0, 0), (0.25, -0.2), (1, 0)),
            curve(pose, "scale.y", (0, 1), (0.25, 0.92), (1, 1))]),
    ]
    def layer(name, rows):
        return {"_Name": name, "_States": [
            {"_Name": n, "_Clip": c, "_Length": length, "_Loop": loop, "_Curves": curves}
            for n, c, length, loop, curves in rows]}
    layers = [layer("Steps", states), layer("Reaction", reactions)]
    with open(os.path.join(ROOT, "animation", "ogre.json"), "w") as f:
        f.write("// The ogre's steps: a roar, a charge at where the hero stood, a slam that plays"
                " through once, and\n// the walk back to its place, and a fall; above them a flinch"
                " at each hit. The clips move its\n// body and arms. Written by"
                " tools/make_models.py.\n")
        f.write('{\n  "type": "AnimatorController",\n  "fields": {\n    "_Layers": [\n')
        f.write(",\n".join(
            '      {\n        "_Name": %s,\n        "_States": [\n%s\n        ]\n      }' % (
                json.dumps(l["_Name"]),
                ",\n".join("          " + json.dumps(st) for st in l["_States"]))
            for l in layers))
        f.write("\n    ]\n  }\n}\n")


def sword():
    m = Mesh()
    m.box((0, 0, 0.55), (0.08, 0.03, 0.9), rgb(.85, .88, .95))           # blade along +z
    m.box((0, 0, 0.08), (0.34, 0.06, 0.06), rgb(.95, .78, .25))          # guard
    m.box((0, 0, -0.06), (0.06, 0.06, 0.22), rgb(.35, .2, .1))           # grip
    m.write("sword.json", "The hero's sword, its blade along +z from the hand.")


def bow():
    m = Mesh()
    wood, string = rgb(.5, .32, .15), rgb(.9, .9, .85)
    m.box((0, 0, 0.12), (0.06, 0.06, 0.18), rgb(.3, .2, .1))          # grip
    m.box((0, 0.3, 0.18), (0.05, 0.45, 0.06), wood, taper=(0.6, 0.6))  # upper limb
    m.box((0, -0.3, 0.18), (0.05, 0.45, 0.06), wood)                  # lower limb
    m.box((0, 0, 0.03), (0.015, 1.1, 0.015), string, shade=False)      # string
    m.box((0, 0, 0.45), (0.03, 0.03, 0.7), rgb(.85, .85, .8))         # a nocked arrow along +z
    m.write("bow.json", "The ranger's bow, held upright with an arrow along +z from the hand.")


def staff():
    m = Mesh()
    m.box((0, 0, 0.5), (0.06, 0.06, 1.2), rgb(.45, .3, .15))          # shaft along +z
    m.box((0, 0, 1.15), (0.18, 0.18, 0.18), rgb(.35, .8, 1.0), shade=False)  # glowing gem
    m.box((0, 0, 1.02), (0.14, 0.14, 0.06), rgb(.95, .78, .25))       # its setting
    m.write("staff.json", "The mage's staff, its gem along +z from the hand.")


def chest_box():
    m = Mesh()
    wood, band = rgb(.55, .33, .15), rgb(.75, .7, .55)
    m.box((0, 0, 0), (1, 1, 1), wood, top=rgb(.62, .38, .18))
    for x in (-0.3, 0.3):
        m.box((x, 0, 0), (0.08, 1.02, 1.02), band)
    m.box((0, 0.1, 0.5), (0.14, 0.2, 0.04), rgb(.95, .8, .3))            # lock
    m.write("chest_box.json", "A wooden chest with iron bands and a lock in front, one unit a side.")


def crate():
    m = Mesh()
    m.box((0, 0, 0), (1, 1, 1), rgb(.6, .45, .25), top=rgb(.68, .52, .3))
    m.write("crate.json", "A crate, one unit a side.")


def ground():
    """The arena floor: 44 x 28 units of two-unit flagstones, each its own quad over the whole
    texture, shades varying from stone to stone. The top is at y = 0.5 like the unit box it
    replaces, so the ground entity keeps its place."""
    m = Mesh()
    rng = random.Random(7)
    for i in range(22):
        for j in range(14):
            x0, z0 = -0.5 + i / 22, -0.5 + j / 14
            x1, z1 = x0 + 1 / 22, z0 + 1 / 14
            k = 0.85 + 0.15 * rng.random()
            flip = rng.random() < 0.5
            uvs = ((0, 0), (0, 1), (1, 1), (1, 0)) if flip else ((1, 0), (1, 1), (0, 1), (0, 0))
            m.quad([(x0, 0.5, z0), (x0, 0.5, z1), (x1, 0.5, z1), (x1, 0.5, z0)], (0, 1, 0),
                   [k, k, k * 0.97, 1], uvs)
    m.write("ground.json",
            "The arena floor for a 44 x 28 entity scale: a flagstone quad every two units.")


def wall_box():
    """A unit box for the wall blocks: courses of stone up its sides (the texture's rows run
    round the block, so scaling a block longer keeps them level), a plain capstone on top."""
    m = Mesh()
    lo, hi = -0.5, 0.5
    def side(corners, normal):
        # corners: bottom-left, bottom-right, top-right, top-left seen from outside
        m.quad(corners, normal, rgb(1, 1, 1), ((0, 0), (1, 0), (1, 1), (0, 1)))
    side([(lo, lo, hi), (hi, lo, hi), (hi, hi, hi), (lo, hi, hi)], (0, 0, 1))
    m.quad([(lo, hi, lo), (lo, hi, hi), (hi, hi, hi), (hi, hi, lo)], (0, 1, 0), rgb(1, 1, 1),
           ((0.5, 0.99),) * 4)
    side([(hi, lo, lo), (lo, lo, lo), (lo, hi, lo), (hi, hi, lo)], (0, 0, -1))
    side([(hi, lo, hi), (hi, lo, lo), (hi, hi, lo), (hi, hi, hi)], (1, 0, 0))
    side([(lo, lo, lo), (lo, lo, hi), (lo, hi, hi), (lo, hi, lo)], (-1, 0, 0))
    m.write("wall_box.json", "A unit box for walls, its sides textured in courses of stone.")


def png(name, w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(ROOT, "textures", name), "wb") as f:
        f.write(data)


def flagstones():
    rng = random.Random(3)
    noise = [[rng.random() for _ in range(32)] for _ in range(32)]
    def pixel(x, y):
        edge = min(x, y, 31 - x, 31 - y)
        n = noise[y][x]
        if edge == 0:
            return (58, 62, 50, 255)          # mortar
        k = 0.88 + 0.12 * n - (0.08 if edge == 1 else 0)
        return (int(128 * k), int(132 * k), int(112 * k), 255)
    png("flagstones.png", 32, 32, pixel)


def wall():
    # Rows of stone courses, the top row the pale capstone; only the rows matter, as a block is
    # stretched along its length.
    rng = random.Random(5)
    shades = [0.8 + 0.2 * rng.random() for _ in range(8)]
    def pixel(x, y):
        if y < 3:
            return (172, 164, 150, 255)   # capstone (the top rows of the picture)
        if y % 6 == 2:
            return (66, 60, 54, 255)      # mortar
        k = shades[(y // 6) % 8] * (0.96 + 0.04 * ((x * 7 + y) % 3))
        return (int(142 * k), int(128 * k), int(112 * k), 255)
    png("wall.png", 4, 32, pixel)


if __name__ == "__main__":
    for make in (hero, ranger, mage, goblin, goblin_archer, goblin_chief, ogre, ogre_arm, ogre_club, ogre_bounds,
                 ogre_controller, sword, bow, staff, chest_box, crate, ground, wall_box, flagstones, wall):
        make()
