#!/usr/bin/env python3
"""Writes scenes/field.json, the tower-defense field, from the layout below.

Run from anywhere: python3 games/td/tools/make_scene.py. The waypoints must match those in
make_sprites.py, which draws the road along them; the build buttons sit over the build spots as the
camera (orthographic size 6, 1280x720) shows them.
"""
import json
import os

from make_sprites import FIELD_H, FIELD_W, TILE_H, TILE_W
from make_sprites import WAYPOINTS as W

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NEXT = {"W0": ["W1"], "W1": ["W2", "W3"], "W2": ["W4"], "W3": ["W4"], "W4": ["W5"], "W5": ["W6"],
        "W6": []}
SPOTS = [("Spot1", (-7.5, 1.2), "archer_tower", "Archers", 15),
         ("Spot2", (1.2, 0.0), "barracks", "Barracks", 15),
         ("Spot3", (5.8, 0.6), "archer_tower", "Archers", 15)]
HEADER = """// The field: orcs come in three waves from the left and walk random routes through the waypoint
// graph (the road forks once) to the castle on the right. The guard at the fork runs out to fight
// them and goes back to its post. Tapping a ring builds an archer tower or a barracks for 15 coins;
// each kill pays 5. Every orc that reaches the castle costs one of its five lives, and at none the
// level is lost; once the last wave is beaten the level is complete.
// Written by tools/make_scene.py.
"""


def screen(p):
    return [round(640 + 60 * p[0]), round(360 + 60 * p[1])]


def text(name, pos, size, txt, font=24, color=(1, 1, 1, 1), extra=None):
    comps = [{"type": "RectTransform", "fields": {"size": size}},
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


def window(wid, name, title, color):
    return {"id": wid, "name": name, "active": False, "position": [640, 380, 0],
            "components": [{"type": "RectTransform", "fields": {"size": [560, 220]}},
                           {"type": "Image", "fields": {"color": color}}],
            "children": [text("Title", (0, 30), [520, 60], title, 40),
                         text("Note", (0, -40), [520, 40], "The field stands still.", 22,
                              (0.9, 0.9, 0.9, 1))]}


def main():
    ents = [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"_MainCam": "#cam"}}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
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
             {"name": "Weapon", "position": [-0.13, -0.05, 0], "rotation": [0, 0, 20],
              "components": [{"type": "SpriteRenderer", "fields": {
                  "sprite": "sprites/sword.png", "sortingOrder": 4}}]},
             {"name": "Range", "components": [
             {"type": "CircleCollider2D", "fields": {"_IsTrigger": True, "_Radius": 2.0}},
             {"type": "TowerDefenseRange2D"}]}]},
        {"name": "Level", "components": [{"type": "TowerDefenseLevel", "fields": {
            "_EnemyTemplate": "templates/orc.json", "_Path": "#road", "_WaveSizes": [5, 7, 9],
            "_FirstWaveDelay": 2, "_SpawnInterval": 1.3, "_WaveGap": 6, "_KillCoins": 5,
            "_Lives": {"asset": "values/lives.json"}, "_Coins": {"asset": "values/coins.json"},
            "_Wave": {"asset": "values/wave.json"}}}]},
    ]
    for name, p, tpl, _, cost in SPOTS:
        ents.append({"id": name.lower(), "name": name, "position": [p[0], p[1], 0],
                     "components": [
                         {"type": "SpriteRenderer",
                          "fields": {"sprite": "sprites/spot.png", "sortingOrder": 1}},
                         {"type": "TowerDefenseBuildSpot",
                          "fields": {"_Tower": "templates/%s.json" % tpl, "_Cost": cost,
                                     "_Button": "#%s_button" % name.lower()}}]})
    hud = {"id": "hud", "name": "Hud", "children": [
        {"name": "Bar", "position": [640, 690, 0], "components": [
            {"type": "RectTransform", "fields": {"size": [1280, 60]}},
            {"type": "Image", "fields": {"color": [0.1, 0.08, 0.06, 0.7], "raycastTarget": False}}]},
        text("WaveLabel", (120, 690), [200, 40], "Wave", 26),
        text("WaveValue", (200, 690), [60, 40], "0", 26, (1, 0.9, 0.5, 1), shown("values/wave.json")),
        text("WaveOf", (260, 690), [80, 40], "of 3", 26),
        text("LivesLabel", (540, 690), [200, 40], "Lives", 26),
        text("LivesValue", (620, 690), [60, 40], "5", 26, (1, 0.5, 0.45, 1), shown("values/lives.json")),
        text("CoinsLabel", (920, 690), [200, 40], "Coins", 26),
        text("CoinsValue", (1000, 690), [60, 40], "30", 26, (1, 0.85, 0.3, 1),
             shown("values/coins.json")),
        text("Hint", (640, 30), [1200, 36],
             "Tap a ring to build a tower (15 coins). Hold three waves.", 22, (0.95, 0.92, 0.85, 1)),
    ]}
    for name, p, _, label, cost in SPOTS:
        bid = name.lower() + "_button"
        hud["children"].append({
            "id": bid, "name": name + "Button", "position": screen(p) + [0],
            "components": [
                {"type": "RectTransform", "fields": {"size": [76, 76]}},
                {"type": "Image", "fields": {"color": [1, 1, 1, 0.01]}},
                {"type": "Button", "fields": {"onClick": [
                    {"target": "#" + name.lower(), "component": "TowerDefenseBuildSpot",
                     "operation": "Build"}]}}],
            "children": [text("Label", (0, -52), [160, 28], "%s %d" % (label, cost), 18,
                              (1, 1, 0.85, 1))]})
    canvas = {"name": "Canvas", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
        "children": [{"name": "DynamicUiParent"}, hud,
                     window("lost", "LevelFailedWindow", "The orcs took the castle",
                            [0.45, 0.1, 0.1, 0.92]),
                     window("won", "LevelCompleteWindow", "All three waves held",
                            [0.12, 0.35, 0.15, 0.92])]}
    ents.append({"name": "Windows", "components": [{"type": "WindowManagerUi", "fields": {
        "_CurrentWindow": 0, "_List": [{"_WindowType": 6, "_WindowObject": "#lost"},
                                       {"_WindowType": 8, "_WindowObject": "#won"}]}}]})
    ents.append(canvas)
    with open(os.path.join(ROOT, "scenes", "field.json"), "w") as f:
        f.write(HEADER + json.dumps({"entities": ents}, indent=1) + "\n")


if __name__ == "__main__":
    main()
