#!/usr/bin/env python3
"""Writes the drive sample's two scenes, its materials and values, and its recorded play.

Run it from anywhere: python3 games/drive/tools/make_game.py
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
LAPS = 2


def track_points():
    """A rounded loop with a kink on each long side, driven anticlockwise seen from above."""
    pts = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        r = 1 + (0.18 if i in (2, 7) else 0)
        pts.append([round(32 * math.sin(a) * r, 2), 0.0, round(-20 * math.cos(a) * r, 2)])
    return pts


def curve(points, steps):
    """The Bezier chain the curved travel drives through the points, sampled `steps` per piece."""
    n = len(points)

    def lerp(a, b, f):
        return [a[k] + (b[k] - a[k]) * f for k in range(3)]

    def unit(v):
        m = math.sqrt(sum(c * c for c in v))
        return [c / m for c in v] if m > 1e-5 else [0, 0, 0]

    out = []
    for i in range(n - 1):
        p, q = points[i], points[i + 1]
        d = math.dist(p, q)
        a, b = points[(i - 1) % n], points[(i + 2) % n]
        c1 = [p[k] + unit([q[j] - a[j] for j in range(3)])[k] * d * 0.33 for k in range(3)]
        c2 = [q[k] + unit([p[j] - b[j] for j in range(3)])[k] * d * 0.33 for k in range(3)]
        for s in range(steps):
            f = s / steps
            x, y, z = lerp(p, c1, f), lerp(c1, c2, f), lerp(c2, q, f)
            out.append([round(c, 3) for c in lerp(lerp(x, y, f), lerp(y, z, f), f)])
    out.append(points[-1])
    return out


def write(path, text):
    with open(os.path.join(GAME, path), "w") as f:
        f.write(text)


def asset(path, comment, body):
    write(path, "// " + comment + "\n" + json.dumps(body) + "\n")


def cube(name, position, scale, material, rotation=None, components=(), **extra):
    e = {
        "name": name,
        "position": list(position),
        "scale": list(scale),
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
            {"type": "MeshRenderer", "fields": {"material": "materials/" + material + ".json"}},
        ]
        + list(components),
    }
    if rotation:
        e["rotation"] = list(rotation)
    e.update(extra)
    return e


def value(path):
    return {"Mode": 1, "FloatObject": path}


def vector(path):
    return {"Type": 1, "Variable": path}


def summed(*paths):
    """A number read as the sum of shared values: the stick's and the keys' share of one control."""
    return {"Advanced": True, "Type": "Add", "FloatValue": 0,
            "AddList": [{"Type": False, "Variable": p} for p in paths]}


def axis(name, axis_name, out):
    return {
        "name": name,
        "components": [
            {
                "type": "AxisInput",
                "fields": {"InputName": axis_name, "Value": value(out),
                           "Sensitive": {"FloatValue": 6}, "Gravity": {"FloatValue": 8}},
            }
        ],
    }


def ground(width, depth, tile=10):
    """The ground as tiles: the renderer drops a triangle that reaches behind the camera, so a
    low chase camera needs small pieces."""
    tiles = []
    for i in range(int(width // tile)):
        for j in range(int(depth // tile)):
            x = -width / 2 + tile * (i + 0.5)
            z = -depth / 2 + tile * (j + 0.5)
            tiles.append(cube("Tile %d %d" % (i, j), (x, 0, z), (tile, 1, tile),
                              "grass" if (i + j) % 2 else "grass_dark"))
    return {"name": "Ground", "position": [0, -0.5, 0], "children": tiles}


def road(samples, width=6):
    """The asphalt under the drawn centre line: one flat slab per piece of the sampled curve."""
    slabs = []
    for i in range(len(samples) - 1):
        a, b = samples[i], samples[i + 1]
        length = math.dist(a, b)
        if length < 1e-3:
            continue
        yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        mid = [(a[0] + b[0]) / 2, 0.02, (a[2] + b[2]) / 2]
        slabs.append(cube("Slab %d" % i, mid, (width, 0.04, length + 0.6), "road", rotation=(0, round(yaw, 3), 0)))
    return {"name": "Road", "children": slabs}


def managers():
    return [
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "fields": {"intensity": 1}}]},
    ]


def scene_switch(name, scene, key):
    return {
        "id": "switch",
        "name": name,
        "components": [
            {"type": "SceneSwitch", "fields": {"_SceneName": scene}},
            {"type": "KeyEvents", "fields": {"Key": key, "OnKeyDown": [
                {"target": "#switch", "component": "SceneSwitch", "operation": "Load"}]}},
        ],
    }


def stick(name, centre, size, out_x, out_y):
    """The on-screen pointer joystick: a translucent pad the finger or the mouse presses."""
    return {
        "name": name,
        "components": [
            at_corner((0, 0), centre, size),
            {"type": "Image", "fields": {"color": [1, 1, 1, 0.06]}},
            {"type": "Selectable"},
            {"type": "UiBehaviourEvents"},
            {"type": "UiJoyStick", "fields": {"_MaxDistance": 70, "_OutputHorizontal": value(out_x),
                                              "_outputVirtical": value(out_y)}},
        ],
    }


def switch_button(label_colour):
    return {
        "name": "Switch button",
        "components": [
            at_corner((1, 1), (1190, 660), (140, 80)),
            {"type": "Image", "fields": {"color": label_colour}},
            {"type": "Selectable"},
            {"type": "UiBehaviourEvents"},
            {"type": "UiButton", "fields": {"OnButtonUp": [
                {"target": "#switch", "component": "SceneSwitch", "operation": "Load"}]}},
        ],
    }


def track_scene():
    pts = track_points()
    # The drawn line follows the curve the car drives, a little above the ground, in short pieces.
    markers = [{"name": "Mark %d" % i, "position": [p[0], 0.05, p[2]]}
               for i, p in enumerate(curve(pts + [pts[0]], 12))]
    car = {
        "id": "car",
        "name": "Car",
        "position": pts[0],
        "components": [
            {
                "type": "SimplePathFollowControlVehicle",
                "fields": {
                    "_PathObject": {"Constance": "#track"},
                    "_Laps": {"FloatValue": LAPS},
                    "_AccInput": summed("values/stick_y.json", "values/key_throttle.json"),
                    "_Accelaration": {"FloatValue": 6},
                    "_MaxSpeed": {"FloatValue": 16},
                    "_SteeringInput": summed("values/stick_x.json", "values/key_steer.json"),
                    "_SteeringValue": {"FloatValue": 3},
                    "_MaxSteeringValue": {"FloatValue": 1.2},
                    "_VehicelModel": "#carModel",
                    "_SlidingValue": {"FloatValue": 0.01},
                },
            }
        ],
        "children": [
            {
                "id": "carModel",
                "name": "Model",
                "children": [
                    cube("Body", (0, 0.6, 0), (1.8, 0.8, 3.6), "car"),
                    cube("Cabin", (0, 1.25, -0.3), (1.5, 0.6, 1.8), "glass"),
                ],
            }
        ],
    }
    dressing = []
    for i, (x, z) in enumerate([(-44, 0), (44, 4), (0, 34)]):
        dressing.append(
            cube("Windmill %d" % i, (x, 4, z), (1, 8, 1), "tower", children=[
                cube("Blades", (0, 0.45, -0.8), (0.15, 0.9, 0.2), "blade",
                     components=[{"type": "Rotate", "fields": {"_Z": {"FloatValue": 120}}}],
                     children=[cube("Cross", (0, 0, 0), (8, 0.12, 0.5), "blade")]),
            ]))
    for i, (x, z) in enumerate([(-20, -30), (22, -29), (40, -14), (-40, 14)]):
        dressing.append(cube("Sign %d" % i, (x, 3, z), (4, 2.4, 0.2), "sign",
                             components=[{"type": "LookToCamera"}]))
    dressing.append(cube(
        "Drone", (pts[0][0], 5, pts[0][2] - 4), (1.2, 0.4, 1.6), "drone",
        components=[
            {"type": "FollowObjectAdvance", "fields": {
                "Object": {"Constance": "#drone"}, "TargetObject": {"Constance": "#car"},
                "Offset": {"Constance": {"x": 0, "y": 4, "z": 0}}, "Smooth": {"FloatValue": 1.5}}},
            {"type": "LookMovingDirection"},
        ], id="drone"))
    dressing.append({
        "name": "Wander", "components": [
            {"type": "SineInput", "fields": {"_Output": vector("values/wander.json"),
                                             "_Amount": {"x": 1, "y": 1, "z": 0}, "_Rate": 0.7}}]})
    dressing.append(cube(
        "Roller", (0, 0.8, 0), (1.6, 1.6, 1.6), "roller",
        components=[
            {"type": "Rigidbody3D", "fields": {"_UseGravity": False, "_FreezeRotation": True}},
            {"type": "VelocityMove"},
            {"type": "VelocityMoveDriver", "fields": {"_Direction": vector("values/wander.json"), "_Speed": 5}},
        ]))
    dressing.append(cube(
        "Helicopter", (pts[0][0] + 8, 9, pts[0][2] + 6), (3, 1.2, 1.2), "heli",
        components=[
            {"type": "Rigidbody3D", "fields": {"_UseGravity": False, "_FreezeRotation": True}},
            {"type": "SideScrollHelicpterControl", "fields": {
                "ControlMode": "Velocity", "JoysticInput": vector("values/wander.json"),
                "Speed": {"FloatValue": 3}, "Smooth": {"FloatValue": 2}}},
        ],
        children=[cube("Rotor", (0, 0.7, 0), (2.4, 0.08, 0.25), "blade",
                       components=[{"type": "Rotate", "fields": {"_Y": {"FloatValue": 720}}}])]))
    entities = managers() + [
        {
            "name": "Main Camera",
            "tag": "MainCamera",
            "position": [pts[0][0], 6, pts[0][2] - 10],
            "components": [
                {"type": "Camera", "fields": {"_FieldOfView": 60, "_BackgroundColor": [0.45, 0.62, 0.82, 1]}},
                {"type": "SetMainCamera"},
                {"type": "CarCameraFollower", "fields": {
                    "_Target": {"Constance": "#car"}, "_Distance": {"FloatValue": 10},
                    "_Hight": {"FloatValue": 5}, "_LookYOffset": {"FloatValue": 1.5}}},
            ],
        },
        ground(140, 110),
        {
            "id": "track",
            "name": "Track",
            "components": [
                {"type": "Path3D", "fields": {"Points": [{"x": p[0], "y": p[1], "z": p[2]} for p in pts],
                                              "ClosePath": True}},
                {"type": "LineRenderer", "fields": {"startWidth": 0.25, "endWidth": 0.25,
                                                    "startColor": [0.95, 0.95, 0.9, 1],
                                                    "endColor": [0.95, 0.95, 0.9, 1]}},
                {"type": "VisualPath"},
            ],
            "children": markers,
        },
        road(curve(pts + [pts[0]], 12)),
        car,
        axis("Throttle keys", "Vertical", "values/key_throttle.json"),
        axis("Steering keys", "Horizontal", "values/key_steer.json"),
        scene_switch("To the walk", "Walk", "Tab"),
    ] + dressing + [
        safe_canvas([], [
            stick("Drive stick", (260, 300), (520, 600), "values/stick_x.json", "values/stick_y.json"),
            switch_button([0.3, 0.8, 0.5, 0.8]),
        ])
    ]
    text = (
        "// The drive sample's track: the car drives %d laps of the curved route under the stick (left;\n"
        "// push up to accelerate, sideways to steer) or the arrow keys, with the chase camera behind it.\n"
        "// A drone follows it and faces its motion, windmills spin, signs turn to the camera, a roller\n"
        "// wanders under a velocity mover and a helicopter bobs side to side. The green button (or Tab)\n"
        "// goes to the first-person walk. Written by tools/make_game.py.\n" % LAPS
    )
    write("scenes/track.json", text + json.dumps({"entities": entities}, indent=1) + "\n")


def walk_scene():
    boxes = []
    for i, (x, z, h) in enumerate([(-6, 8, 2), (5, 12, 4), (9, 3, 1.5), (-10, -4, 3), (0, 18, 6), (-3, 4, 1)]):
        boxes.append({
            "name": "Crate %d" % i,
            "position": [x, h / 2, z],
            "components": [{"type": "BoxCollider3D", "fields": {"_Size": [2, h, 2]}}],
            "children": [cube("Visual", (0, 0, 0), (2, h, 2), "crate" if i % 2 else "tower")],
        })
    walker = {
        "id": "walker",
        "name": "Walker",
        "position": [0, 1, -6],
        "components": [
            {"type": "Rigidbody3D", "fields": {"_FreezeRotation": True}},
            {"type": "CapsuleCollider3D", "fields": {"_Radius": 0.4, "_Height": 1.8}},
            {"type": "FPSMove", "fields": {
                "_speed": {"FloatValue": 4},
                "_input": {"Type": 2,
                           "X": summed("values/walk_x.json", "values/key_steer.json"),
                           "Y": summed("values/walk_y.json", "values/key_throttle.json")},
                "MoveRB": "#walker"}},
            {"type": "FPSLook", "fields": {
                "_lookSensivity": {"FloatValue": 0.25}, "_input": vector("values/look.json"),
                "XLookObject": "#walker", "YLookObject": "#head"}},
        ],
        "children": [
            {
                "id": "head",
                "name": "Head",
                "position": [0, 0.7, 0],
                "components": [
                    {"type": "Camera", "fields": {"_FieldOfView": 70, "_BackgroundColor": [0.55, 0.7, 0.85, 1]}},
                    {"type": "SetMainCamera"},
                    {"type": "FPSLookClamp", "fields": {"LookObject": "#head", "_maxYAngle": 45, "_maxXAngle": 40}},
                ],
            }
        ],
    }
    entities = managers() + [
        dict(ground(60, 60, 5), components=[{"type": "BoxCollider3D", "fields": {"_Size": [60, 1, 60]}}]),
        walker,
        axis("Walk keys", "Vertical", "values/key_throttle.json"),
        axis("Strafe keys", "Horizontal", "values/key_steer.json"),
        scene_switch("To the track", "Track", "Tab"),
    ] + boxes + [
        safe_canvas([], [
            stick("Walk stick", (260, 300), (520, 600), "values/walk_x.json", "values/walk_y.json"),
            {
                "name": "Look pad",
                "components": [
                    at_corner((1, 0), (900, 260), (760, 520)),
                    {"type": "Image", "fields": {"color": [1, 1, 1, 0.05]}},
                    {"type": "Selectable"},
                    {"type": "UiBehaviourEvents"},
                    {"type": "UiPad", "fields": {"_Output": vector("values/look.json")}},
                ],
            },
            switch_button([0.9, 0.6, 0.2, 0.8]),
        ]),
    ]
    text = (
        "// The drive sample's second scene, a first-person walk: the stick (left) or the arrow keys walk,\n"
        "// dragging on the right half looks about, with the pitch held within 40 degrees. The orange\n"
        "// button (or Tab) goes back to the track. Written by tools/make_game.py.\n"
    )
    write("scenes/walk.json", text + json.dumps({"entities": entities}, indent=1) + "\n")


def materials():
    colours = {
        "grass": [0.36, 0.55, 0.3, 1], "grass_dark": [0.33, 0.51, 0.28, 1], "car": [0.9, 0.25, 0.15, 1], "glass": [0.25, 0.35, 0.5, 1],
        "tower": [0.85, 0.83, 0.78, 1], "blade": [0.3, 0.3, 0.32, 1], "sign": [0.95, 0.8, 0.2, 1],
        "drone": [0.2, 0.2, 0.25, 1], "roller": [0.6, 0.3, 0.8, 1], "heli": [0.2, 0.5, 0.3, 1],
        "crate": [0.6, 0.45, 0.25, 1], "road": [0.3, 0.3, 0.33, 1],
    }
    for name, colour in colours.items():
        write("materials/%s.json" % name,
              json.dumps({"type": "Material", "fields": {"color": colour, "lit": True}}) + "\n")


def values():
    floats = {
        "stick_x": "The drive stick's horizontal deflection", "stick_y": "The drive stick's vertical deflection",
        "key_throttle": "The up and down arrow keys, eased", "key_steer": "The left and right arrow keys, eased",
        "walk_x": "The walk stick's horizontal deflection", "walk_y": "The walk stick's vertical deflection",
    }
    for name, text in floats.items():
        asset("values/%s.json" % name, text, {"type": "FloatVariable", "fields": {"Description": text, "Value": 0}})
    asset("values/wander.json", "The unmanned movers' figure-of-eight input", {"type": "Vector3Variable", "fields": {}})
    asset("values/look.json", "Pixels the look pad was dragged this frame", {"type": "Vector3Variable", "fields": {}})


def recording():
    lines = [
        "velmora-input 1",
        "# The drive sample's recorded play: the stick (finger 1) floors the throttle for the first lap",
        "# with a few steering nudges, then the up arrow key drives the second; the car finishes both laps.",
        "# Written by tools/make_game.py at 60 frames a second.",
        "# It starts in the game scene: play it from games/drive/scenes/track.json.",
        "0 delta 0.016666668",
        "20 finger-down 1 200 200",
        "21 finger-move 1 200 240",
        "22 finger-move 1 200 275",
    ]
    for f, dx in [(200, 40), (260, 0), (420, -50), (470, 0), (700, 30), (740, 0)]:
        lines.append("%d finger-move 1 %d 275" % (f, 200 + dx))
    lines += ["900 finger-up 1 200 275", "900 key-down UpArrow", "960 key-down RightArrow",
              "1000 key-up RightArrow", "2100 key-up UpArrow"]
    write("input/track.input", "\n".join(lines) + "\n")


def game():
    write("game.json", """// The drive sample: an arcade car lapping a curved track, and a first-person walk.
// It starts on its title screen; velmora-play games/drive/scenes/track.json goes straight in.
{
  "name": "Drive",
  "orientations": ["landscape"],
  "firstScene": "Title",
  "scenes": {"Title": "scenes/title.json", "Track": "scenes/track.json", "Walk": "scenes/walk.json"}
}
""")


if __name__ == "__main__":
    game()
    track_scene()
    walk_scene()
    materials()
    values()
    recording()
