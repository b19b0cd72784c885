#!/usr/bin/env python3
"""Writes scenes/field.json, the tower-defense field, from the layout below.

Run from anywhere: python3 games/td/tools/make_scene.py. The waypoints must match those in
make_sprites.py, which draws the road along them; the build buttons sit over the build spots as the
camera (orthographic size 6, 1280x720) shows them.
"""
import json
import os
import sys

from make_sprites import FIELD_H, FIELD_W, TILE_H, TILE_W
from make_sprites import WAYPOINTS as W

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "..", "..", "scripts", "art"))
from end_window import write_end_window  # noqa: E402
from sound_kit import write_effects  # noqa: E402
from ui_kit import anchored  # noqa: E402
NEXT = {"W0": ["W1"], "W1": ["W2", "W3"], "W2": ["W4"], "W3": ["W4"], "W4": ["W5"], "W5": ["W6"],
        "W6": []}
# Every ring offers both towers; each can be upgraded once, and sold for half of what it cost.
SPOTS = [("Spot1", (-7.5, 1.2)), ("Spot2", (1.2, 0.0)), ("Spot3", (5.8, 0.6)),
         ("Spot4", (-0.6, 2.5)), ("Spot5", (8.0, -1.4))]
CHOICES = [("Archers", "archer_tower", 15, "archer_tower_2", 25),
           ("Barracks", "barracks", 20, "barracks_2", 25)]
WAVES = [5, 7, 9, 11, 13, 16]
BRUTES = [0, 0, 1, 2, 4, 7]
HEADER = """// The field: orcs come in six rising waves from the left, brutes among them from the third, and
// walk random routes through the waypoint graph (the road forks once) to the castle on the right.
// The guard at the fork runs out to fight them and goes back to its post. Each ring builds an
// archer tower (15 coins) or a barracks (20), upgraded once for 25 or sold for half; each kill
// pays 3. Every orc that reaches the castle costs one of its ten lives, and at none the level is
// lost; once the last wave is beaten it is won. The speed button runs the field twice as fast.
// Written by tools/make_scene.py.
"""


def on_field(p):
    # The canvas follows the screen's height as the camera does (60 pixels a unit at 720), so a
    # rectangle anchored at the centre this many pixels off stays over the field point.
    return [round(60 * p[0]), round(60 * p[1])]


def text(name, pos, size, txt, font=24, color=(1, 1, 1, 1), extra=None, rect=None):
    comps = [rect or {"type": "RectTransform", "fields": {"size": size}},
             {"type": "Text", "fields": {"text": txt, "fontSize": font, "alignment": 4,
                                           "color": list(color), "raycastTarget": False}}]
    entity = {"name": name, "position": [pos[0], pos[1], 0], "components": comps}
    if extra:
        comps.append(extra)
        entity["id"] = extra["fields"]["TextUI"][1:]
    return entity


def shown(asset):
    label = "#" + os.path.splitext(os.path.basename(asset))[0] + "_label"
    return {"type": "UiTextShow",
            "fields": {"_type": "_Int", "_int": {"asset": asset}, "TextUI": label}}


def spot_button(name, x, y, label, colour, target, operation, argument=None):
    listener = {"target": target, "component": "TowerDefenseBuildSpot", "operation": operation}
    if argument is not None:
        listener["argument"] = {"kind": "int", "value": argument}
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "RectTransform", "fields": {"size": [132, 62]}},
        {"type": "Image", "fields": {"color": list(colour)}},
        {"type": "Button", "fields": {"onClick": [listener]}}],
        "children": [text("Label", (0, 0), [132, 62], label, 24, (1, 1, 0.9, 1))]}


def main():
    ents = [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"_MainCam": "#cam"}}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "CharacterDamageSounds": ["sounds/hit.wav"], "CharacterDieSounds": ["sounds/pickup.wav"]}}]},
        {"name": "VfxManager", "components": [{"type": "VfxManager"}]},
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"_Orthographic": True, "_OrthographicSize": 6,
                                                       "_BackgroundColor": [0.2, 0.35, 0.18, 1]}}]},
        {"name": "Field", "children": [
            {"name": "Tile%d_%d" % (c, r),
             "position": [-32 / 3 + (c + 0.5) * TILE_W / 30, 6 - (r + 0.5) * TILE_H / 30, 1],
             "scale": [10 / 3, 10 / 3, 1],
             "components": [{"type": "SpriteRenderer",
                             "fields": {"sprite": "sprites/field_%d_%d.png" % (c, r),
                                        "sortingOrder": -10}}]}
            for c in range(FIELD_W // TILE_W) for r in range(FIELD_H // TILE_H)]},
        {"id": "road", "name": "Road",
         "components": [{"type": "Path2D", "fields": {"_Waypoints": [
             {"_StartPoint": "#" + k.lower(), "_EndPoints": ["#" + n.lower() for n in NEXT[k]]}
             for k in W]}}],
         "children": [{"id": k.lower(), "name": k, "position": [x, y, 0]} for k, (x, y) in W.items()]},
        {"name": "Castle", "position": [W["W6"][0] - 0.1, W["W6"][1] + 0.45, 0],
         "components": [{"type": "SpriteRenderer",
                         "fields": {"sprite": "sprites/base.png", "sortingOrder": 1}}]},
        {"name": "Guard", "position": [-3.8, 2.6, 0],
         "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "sprites/guard.png", "sortingOrder": 3}},
             {"type": "Animator", "fields": {"_Controller": "animation/defender.json"}},
             {"type": "TowerDefensePlayer2D",
              "fields": {"MaxHealth": {"FloatValue": 400}, "_Speed": 3, "_AttackPower": 10}}],
         "children": [
             {"name": "Legs", "components": [{"type": "SpriteRenderer", "fields": {
                 "sprite": "sprites/defender_legs0.png", "sortingOrder": 2}}]},
             {"name": "Weapon", "position": [-0.2, -0.08, 0], "rotation": [0, 0, 20],
              "components": [{"type": "SpriteRenderer", "fields": {
                  "sprite": "sprites/sword.png", "sortingOrder": 4}}]},
             {"name": "Range", "components": [
             {"type": "CircleCollider2D", "fields": {"_IsTrigger": True, "_Radius": 2.0}},
             {"type": "TowerDefenseRange2D"}]}]},
        {"name": "Level", "components": [{"type": "TowerDefenseLevel", "fields": {
            "_EnemyTemplate": "templates/orc.json", "_Path": "#road", "_WaveSizes": WAVES,
            "_BruteTemplate": "templates/brute.json", "_WaveBrutes": BRUTES,
            "_FirstWaveDelay": 4, "_SpawnInterval": 1.3, "_WaveGap": 7, "_KillCoins": 3,
            "_StartLives": 10, "_StartCoins": 35,
            "_Lives": {"asset": "values/lives.json"}, "_Coins": {"asset": "values/coins.json"},
            "_Wave": {"asset": "values/wave.json"}}}]},
    ]
    for name, p in SPOTS:
        ents.append({"id": name.lower(), "name": name, "position": [p[0], p[1], 0],
                     "components": [
                         {"type": "SpriteRenderer",
                          "fields": {"sprite": "sprites/spot.png", "sortingOrder": 1}},
                         {"type": "TowerDefenseBuildSpot", "fields": {
                             "_Button": "#%s_build" % name.lower(),
                             "_Manage": "#%s_manage" % name.lower(),
                             "_UpgradeButton": "#%s_upgrade" % name.lower(),
                             "_Choices": [{"_Tower": "templates/%s.json" % tpl, "_Cost": cost,
                                           "_Upgrade": "templates/%s.json" % up,
                                           "_UpgradeCost": up_cost}
                                          for _, tpl, cost, up, up_cost in CHOICES]}}]})
    # The HUD keeps to the screen's edges: the bar along the top, the speed button at its right.
    hud = {"id": "hud", "name": "Hud", "components": [
        {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True, "anchorMin": [0, 0],
                                             "anchorMax": [1, 1]}}, {"type": "SafeArea"}],
        "children": [
        {"name": "Bar", "components": [
            {"type": "RectTransform", "fields": {"size": [0, 60], "anchored": True,
                                                 "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                 "pivot": [0.5, 1]}},
            {"type": "Image", "fields": {"color": [0.1, 0.08, 0.06, 0.75], "raycastTarget": False}}],
         "children": [
             text("WaveLabel", (0, 0), None, "Wave", 28, rect=anchored([90, 40], [0, 0.5], [20, 0])),
             text("WaveValue", (0, 0), None, "0", 28, (1, 0.9, 0.5, 1), shown("values/wave.json"),
                  rect=anchored([50, 40], [0, 0.5], [110, 0])),
             text("WaveOf", (0, 0), None, "of %d" % len(WAVES), 28,
                  rect=anchored([80, 40], [0, 0.5], [160, 0])),
             text("LivesLabel", (0, 0), None, "Lives", 28, rect=anchored([90, 40], [0.5, 0.5], [-40, 0])),
             text("LivesValue", (0, 0), None, "10", 28, (1, 0.5, 0.45, 1), shown("values/lives.json"),
                  rect=anchored([60, 40], [0.5, 0.5], [40, 0])),
             text("CoinsLabel", (0, 0), None, "Coins", 28, rect=anchored([90, 40], [1, 0.5], [-110, 0])),
             text("CoinsValue", (0, 0), None, "35", 28, (1, 0.85, 0.3, 1), shown("values/coins.json"),
                  rect=anchored([70, 40], [1, 0.5], [-30, 0]))]},
        {"name": "Speed", "components": [
            anchored([96, 76], [1, 1], [-20, -70]),
            {"type": "Image", "fields": {"color": [0.25, 0.35, 0.6, 0.95]}},
            {"type": "Button", "fields": {"onClick": [
                {"target": "#speed", "component": "GameSpeedButton", "operation": "Toggle"}]}},
            {"type": "GameSpeedButton", "fields": {"_Label": "#speed_label"}}],
         "id": "speed",
         "children": [{"id": "speed_label", "name": "Label", "components": [
             {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True,
                                                  "anchorMin": [0, 0], "anchorMax": [1, 1]}},
             {"type": "Text", "fields": {"text": "x1", "fontSize": 34, "alignment": 4,
                                         "color": [1, 1, 1, 1], "raycastTarget": False}}]}]},
        text("Hint", (0, 0), None,
             "Build archers or barracks on the rings, upgrade or sell them. Hold six waves.", 24,
             (0.95, 0.92, 0.85, 1), rect=anchored([1200, 36], [0.5, 0], [0, 12])),
    ]}
    for name, p in SPOTS:
        sid = name.lower()
        build = {"id": sid + "_build", "name": name + "Build", "components": [
            anchored([270, 62], [0.5, 0.5], on_field((p[0], p[1] - 0.95)), [0.5, 0.5])],
            "children": [spot_button("Archers", -68, 0, "Archers 15", (0.45, 0.32, 0.18, 0.92),
                                     "#" + sid, "BuildChoice", 0),
                         spot_button("Barracks", 68, 0, "Barracks 20", (0.35, 0.36, 0.45, 0.92),
                                     "#" + sid, "BuildChoice", 1)]}
        manage = {"id": sid + "_manage", "name": name + "Manage", "active": False, "components": [
            anchored([270, 62], [0.5, 0.5], on_field((p[0], p[1] - 0.95)), [0.5, 0.5])],
            "children": [dict(spot_button("Upgrade", -68, 0, "Upgrade 25", (0.2, 0.45, 0.25, 0.92),
                                          "#" + sid, "Upgrade"), id=sid + "_upgrade"),
                         spot_button("Sell", 68, 0, "Sell", (0.5, 0.2, 0.18, 0.92),
                                     "#" + sid, "Sell")]}
        hud["children"] += [build, manage]
    end = {"template": "templates/end_window.json", "components": [{"type": "EndWindow", "fields": {
        "_Level": "td", "_WinHeading": "The castle holds!", "_LoseHeading": "The orcs took the castle",
        "_Left": {"asset": "values/lives.json"}, "_LeftName": "Lives", "_LeftForThreeStars": 10,
        "_ScoreName": "Coins", "_Score": {"asset": "values/coins.json"},
        "_StopOnEnd": ["#hud"]}}]}
    canvas = {"name": "Canvas", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 1}}],
        "children": [{"name": "DynamicUiParent"}, hud, end]}
    ents.append({"name": "Windows", "components": [{"type": "WindowManagerUi", "fields": {
        "_CurrentWindow": 0, "_List": []}}]})
    ents.append(canvas)
    write_end_window(ROOT, (0.3, 0.22, 0.12, 0.96))
    write_effects(os.path.join(ROOT, "sounds"), 0.9, ("hit", "pickup", "win", "lose"))
    with open(os.path.join(ROOT, "scenes", "field.json"), "w") as f:
        f.write(HEADER + json.dumps({"entities": ents}, indent=1) + "\n")


if __name__ == "__main__":
    main()
