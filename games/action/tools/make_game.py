#!/usr/bin/env python3
"""Writes the action sample's scene, its materials and its recorded play.

The scene is data; this script only saves typing and keeps the recorded taps on the spots the
camera shows the enemies at. Run it from anywhere: python3 games/action/tools/make_game.py
"""
import json
import math
import os
import sys

# The interface pieces shared by the samples' scene tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir,
                                "scripts", "art"))
from ui_kit import at_corner, safe_canvas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.dirname(HERE)
W, H = 1280, 720
CAMERA = (0.0, 12.0, -10.0)
PITCH = 50.0  # degrees down
FOV = 60.0
GROUND_LAYER = 8
HERO = (0, 0, -6)
ENEMIES = [("Brute A", (-6, 0, 5)), ("Brute B", (7, 0, 1))]


def screen_of(p):
    """Pixels (y up) of a world point, for the camera above: left-handed, y up, z forward."""
    s, c = math.sin(math.radians(PITCH)), math.cos(math.radians(PITCH))
    v = [p[i] - CAMERA[i] for i in range(3)]
    fwd, up = (0, -s, c), (0, c, s)
    x = v[0]
    y = sum(v[i] * up[i] for i in range(3))
    z = sum(v[i] * fwd[i] for i in range(3))
    t = math.tan(math.radians(FOV / 2))
    return (W / 2 + x / z / (t * W / H) * W / 2, H / 2 + y / z / t * H / 2)


def write(path, text):
    with open(os.path.join(GAME, path), "w") as f:
        f.write(text)


def asset(path, comment, body):
    write(path, "// " + comment + "\n" + json.dumps(body) + "\n")


def cube(name, position, scale, material, **extra):
    e = {
        "name": name,
        "position": list(position),
        "scale": list(scale),
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
            {"type": "MeshRenderer", "fields": {"material": "materials/" + material + ".json"}},
        ],
    }
    e.update(extra)
    return e


def block(name, position, size, material):
    return {
        "name": name,
        "position": list(position),
        "components": [
            {"type": "BoxCollider3D", "fields": {"_Size": list(size)}},
            {"type": "NavMeshObstacle", "fields": {"_Size": list(size)}},
        ],
        "children": [cube("Visual", (0, 0, 0), size, material)],
    }


def shared(kind, path):
    if kind == "float":
        return {"Mode": 1, "FloatObject": path}
    if kind == "vector":
        return {"Type": 1, "Variable": path}
    return {"Mode": 1, "Variable": path}


def enemy(name, position):
    return {
        "name": name,
        "tag": "Enemy",
        "position": list(position),
        "components": [
            {"type": "Rigidbody3D", "fields": {"_IsKinematic": True, "_UseGravity": False}},
            {"type": "BoxCollider3D", "fields": {"_Size": [1.4, 2, 1.4], "_Offset": [0, 1, 0]}},
            {"type": "Enemy", "fields": {"MaxHealth": {"FloatValue": 30}, "Health": {"FloatValue": 30}}},
            {
                "type": "FloatAdd",
                "fields": {
                    "_onDie": True,
                    "_Float1": shared("float", "values/kills.json"),
                    "_Float2": {"FloatValue": 1},
                    "_Result": shared("float", "values/kills.json"),
                },
            },
        ],
        "children": [
            cube("Body", (0, 1, 0), (1.3, 2, 1.3), "enemy"),
            cube("Eye", (0, 1.5, 0.65), (0.7, 0.25, 0.1), "eye"),
        ],
    }


def scene():
    hero = {
        "id": "hero",
        "name": "Hero",
        "tag": "Player",
        "position": list(HERO),
        "components": [
            {"type": "Rigidbody3D", "fields": {"_IsKinematic": True, "_UseGravity": False}},
            {"type": "CapsuleCollider3D", "fields": {"_Radius": 0.5, "_Height": 1.8, "_Offset": [0, 0.9, 0]}},
            {
                "type": "ARPGPlayer",
                "fields": {
                    "MaxHealth": {"FloatValue": 100},
                    "Health": {"FloatValue": 100},
                    "_MoveSpeed": shared("float", "values/hero_speed.json"),
                    "_anim": "#heroModel",
                    "_Target": shared("entity", "values/target.json"),
                    "_TargetPos": shared("vector", "values/target_pos.json"),
                },
            },
            {
                "type": "ObjectEvents",
                "fields": {
                    "OnEnableCallback": [
                        {"target": "#weapon", "operation": "SetActive", "argument": {"kind": "bool", "value": False}}
                    ]
                },
            },
        ],
        "children": [
            dict(
                cube("Model", (0, 0.9, 0), (0.9, 1.8, 0.9), "hero"),
                id="heroModel",
                components=[
                    {"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                    {"type": "MeshRenderer", "fields": {"material": "materials/hero.json"}},
                    {"type": "Animator", "fields": {"_Controller": "animation/hero.json"}},
                    {
                        "type": "ForLoop",
                        "fields": {
                            "OnLoopEndEvent": [
                                {"target": "#weapon", "operation": "SetActive", "argument": {"kind": "bool", "value": True}}
                            ]
                        },
                    },
                    {
                        "type": "GameEventListener",
                        "fields": {
                            "Event": "events/swing_end.json",
                            "Response": [
                                {"target": "#weapon", "operation": "SetActive", "argument": {"kind": "bool", "value": False}}
                            ],
                        },
                    },
                ],
            ),
            cube("Nose", (0, 1.4, 0.5), (0.3, 0.3, 0.3), "blade"),
            {
                "id": "weapon",
                "name": "Weapon",
                "active": False,
                "position": [0, 0.9, 1.2],
                "components": [
                    {"type": "BoxCollider3D", "fields": {"_IsTrigger": True, "_Size": [2.2, 1.6, 1.8]}},
                    {"type": "DamageBox3D", "fields": {"_damageValue": {"FloatValue": 10}}},
                ],
                "children": [cube("Slash", (0, 0, 0), (2.0, 0.12, 1.3), "blade")],
            },
        ],
    }
    ui = safe_canvas([
        {
            # The whole screen takes taps on the ground.
            "name": "Tap area",
            "components": [
                {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True,
                                                     "anchorMin": [0, 0], "anchorMax": [1, 1]}},
                {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
                {"type": "Selectable"},
                {
                    "type": "ARPGTargetPoint",
                    "fields": {
                        "_Mask": 1 << GROUND_LAYER,
                        "_TargetPos": shared("vector", "values/target_pos.json"),
                        "_OnClick": [{"target": "#picker", "component": "TapTargetPicker", "operation": "Pick"}],
                    },
                },
            ],
        }], [
        {
            # A panel over the field: a tap on it belongs to the interface, not to the ground.
            "name": "Menu button",
            "components": [
                at_corner((1, 1), (1190, 660), (140, 80)),
                {"type": "Image", "fields": {"color": [0.95, 0.8, 0.3, 0.8]}},
                {"type": "Selectable"},
            ],
        }])
    entities = [
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
        {"name": "VfxManager", "components": [{"type": "VfxManager"}]},
        {
            "name": "Main Camera",
            "tag": "MainCamera",
            "position": list(CAMERA),
            "rotation": [PITCH, 0, 0],
            "components": [
                {"type": "Camera", "fields": {"_FieldOfView": FOV, "_BackgroundColor": [0.12, 0.1, 0.16, 1]}},
                {"type": "SetMainCamera"},
            ],
        },
        {"name": "Sun", "rotation": [55, -30, 0], "components": [{"type": "Light", "fields": {"intensity": 1}}]},
        {
            "name": "Navigation",
            "components": [
                {"type": "NavMeshSettings", "fields": {"_CellSize": 0.3, "_CellHeight": 0.1, "_AgentRadius": 0.5}}
            ],
        },
        {
            "name": "Ground",
            "layer": GROUND_LAYER,
            "position": [0, -0.5, 0],
            "components": [
                {"type": "BoxCollider3D", "fields": {"_Size": [30, 1, 30]}},
                {"type": "NavMeshSurface", "fields": {"_Size": [30, 1, 30]}},
            ],
            "children": [cube("Visual", (0, 0, 0), (30, 1, 30), "ground")],
        },
        block("Wall", (-1, 1, 0), (8, 2, 1), "wall"),
        block("Pillar", (4, 1, -2), (1.5, 2, 1.5), "wall"),
        hero,
        {
            "id": "picker",
            "name": "Target picker",
            "components": [
                {
                    "type": "TapTargetPicker",
                    "fields": {
                        "_Hero": "#hero",
                        "_TargetPos": shared("vector", "values/target_pos.json"),
                        "_Target": shared("entity", "values/target.json"),
                        "_Radius": 1.6,
                        "_StandOff": 1.5,
                    },
                }
            ],
        },
    ]
    entities += [enemy(n, p) for n, p in ENEMIES]
    entities.append(ui)
    text = (
        "// The action sample's field: tap (or click) the ground and the hero runs there over the\n"
        "// navigation mesh, round the wall and the pillar; tap an enemy and it runs up to it and strikes\n"
        "// until it falls. The yellow panel top right is interface: a tap on it moves nothing. Kills are\n"
        "// counted in values/kills.json. Written by tools/make_game.py.\n"
    )
    write("scenes/field.json", text + json.dumps({"entities": entities}, indent=1) + "\n")


def materials():
    colours = {
        "ground": [0.32, 0.4, 0.3, 1],
        "wall": [0.5, 0.48, 0.45, 1],
        "hero": [0.2, 0.45, 0.9, 1],
        "blade": [0.95, 0.95, 0.85, 1],
        "enemy": [0.75, 0.22, 0.2, 1],
        "eye": [1, 0.9, 0.2, 1],
    }
    for name, colour in colours.items():
        write("materials/%s.json" % name, json.dumps({"type": "Material", "fields": {"color": colour, "lit": True}}) + "\n")


def values():
    asset("values/kills.json", "Enemies killed in this run",
          {"type": "FloatVariable", "fields": {"Description": "Enemies killed in this run", "Value": 0}})
    asset("values/hero_speed.json", "The hero's running speed, units per second",
          {"type": "FloatVariable", "fields": {"Description": "The hero's running speed", "Value": 6}})
    asset("values/target_pos.json", "The tapped ground point, written by the tap area", {"type": "Vector3Variable", "fields": {}})
    asset("values/target.json", "The enemy the hero attacks on arrival; none for a plain move", {"type": "EntityVariable", "fields": {}})
    write("animation/hero.json", """// The hero's states. Each swing switches the blade's damage volume on a little after it starts and
// off again before it ends; the attack loops while the hero stays in it.
{
  "type": "AnimatorController",
  "fields": {
    "_Layers": [
      {
        "_States": [
          {"_Name": "Idle", "_Clip": "idle", "_Length": 1.2, "_Loop": true},
          {"_Name": "Run", "_Clip": "run", "_Length": 0.6, "_Loop": true},
          {
            "_Name": "Attack", "_Clip": "swing", "_Length": 0.5, "_Loop": true,
            "_Events": [
              {"_Time": 0.12, "_Operation": "_StartEvent", "_Argument": "0"},
              {"_Time": 0.36, "_Operation": "OnEventRaised"}
            ]
          }
        ]
      }
    ]
  }
}
""")


def recording():
    lines = [
        "velmora-input 1",
        "# The action sample's recorded play: a tap on the menu panel (ignored), a tap on open ground,",
        "# then a tap on each enemy; the hero runs round the wall and strikes each until it falls.",
        "# Written by tools/make_game.py at 60 frames a second.",
        "# It starts in the game scene: play it from games/action/scenes/field.json.",
        "0 delta 0.016666668",
    ]
    taps = [(30, (1190, 660)), (60, screen_of((3, 0, -5)))]
    frame = 160
    for _, p in ENEMIES:
        taps.append((frame, screen_of(p)))
        frame += 420
    for f, (x, y) in taps:
        lines.append("%d finger-down 1 %.1f %.1f" % (f, x, y))
        lines.append("%d finger-up 1 %.1f %.1f" % (f + 6, x, y))
    write("input/field.input", "\n".join(lines) + "\n")


def game():
    write("game.json", """// The action-RPG sample: a tap-to-move hero on a small walled field with two enemies.
// It starts on its title screen; velmora-play games/action/scenes/field.json goes straight in.
{
  "name": "Action RPG",
  "orientations": ["landscape"],
  "firstScene": "Title",
  "scenes": {"Title": "scenes/title.json", "Field": "scenes/field.json"}
}
""")


if __name__ == "__main__":
    game()
    scene()
    materials()
    values()
    recording()
