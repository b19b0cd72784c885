#!/usr/bin/env python3
"""Writes scenes/arena.json, the arena, from the waves below, and the end window.

Run from anywhere: python3 games/arena/tools/make_scene.py. The camera (orthographic size 4)
shows 14.2 by 8 units at 16:9; goblins walk in from beyond both edges.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from end_window import write_end_window  # noqa: E402
from ui_kit import (anchored, canvas, end_window, safe_layer, health_and_wave, image, label, layer,  # noqa: E402
                    stretched, top_bar, value_label, write_scene)

FLOOR_Y = -0.9
# Each wave: how many goblins come from the left and the right, and where brutes come ("L", "R").
WAVES = [(1, 0, ""), (1, 1, ""), (2, 1, ""), (2, 2, ""), (3, 2, "L"), (3, 3, ""), (3, 3, "R"), (4, 3, "L"),
         (4, 4, "LR"), (5, 5, "LR")]
HEADER = """// The arena: the knight holds the middle while ten growing waves of goblins walk in from both
// sides, brutes among the last; strike left or right, heal three times. Each kill scores ten, the
// best score is kept in the save. Written by tools/make_scene.py.
"""


def goblin(eid, x, brute):
    scale = 3.4 if brute else 2.5
    return {"id": eid, "name": "Brute" if brute else "Goblin", "position": [x, FLOOR_Y + (0.35 if brute else 0), 0],
            "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/goblin.png", "sortingOrder": 2,
                                              "color": [0.8, 0.6, 0.6, 1] if brute else [1, 1, 1, 1]}},
        {"type": "SpriteAnimation2D", "fields": {
            "_Renderer": "#" + eid, "_Sprites": ["sprites/goblin.png", "sprites/goblin_idle1.png"], "_Fps": 3}},
        {"type": "Rigidbody2D", "fields": {"_BodyType": "Kinematic"}},
        {"type": "BoxCollider2D", "fields": {"_Size": [0.5, 0.5]}},
        {"type": "Enemy", "fields": {"MaxHealth": {"FloatValue": 150 if brute else 75}}},
        {"type": "DamageNumbers"},
        {"type": "ObjectEvents", "fields": {"OnEnableCallback": [
            {"target": "#bars", "component": "EnemyManagerUi", "operation": "CreateHealthBar",
             "argument": {"kind": "object", "value": "#" + eid, "component": "Enemy"}}]}},
        {"type": "ArenaChaser2D", "fields": {
            "_Target": "#hero", "_Claw": "templates/%s.json" % ("maul" if brute else "claw"),
            "_Speed": 1.2 if brute else 2.2, "_Reach": 1.75 if brute else 1.45,
            "_AttackInterval": 2.0 if brute else 1.4, "_KnockBack": 0.25 if brute else 0.6,
            "_Score": {"asset": "values/score.json"}, "_Points": 30 if brute else 10}}]}


def strike(name, side, anchor, at, words):
    eid = name.lower()
    return image(name, anchored((230, 170), anchor, at), (0.75, 0.22, 0.18, 0.85), taps=True, eid=eid,
                 extra=[{"type": "Button", "fields": {"onClick": [
                     {"target": "#" + eid, "component": "ArenaStrike2D", "operation": "Strike"}]}},
                        {"type": "ArenaStrike2D", "fields": {
                            "_Hero": "#hero", "_Slash": "templates/slash.json", "_Side": side}},
                        {"type": "KeyDownEvent", "fields": {
                            "_Key": "LeftArrow" if side < 0 else "RightArrow", "_OnKeyDown": [
                                {"target": "#" + eid, "component": "ArenaStrike2D",
                                 "operation": "Strike"}]}}],
                 children=[label("Label", stretched(), words, 34)])


def main():
    ents = [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"_MainCam": "#cam"}}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "CharacterDamageSounds": ["sounds/hit.wav"], "CharacterDieSounds": ["sounds/die.wav"],
            "UiSound": "sounds/heal.wav"}}]},
        {"name": "VfxManager", "components": [{"type": "VfxManager"}]},
        {"id": "bars", "name": "EnemyManagerUi", "components": [{"type": "EnemyManagerUi", "fields": {
            "_EnemyHealthBarTemplate": "templates/health_bar.json",
            "_DamageTextTemplate": "templates/damage_text.json",
            "_HealTextTemplate": "templates/heal_text.json"}}]},
        {"name": "CameraRig", "position": [0, 0, -10], "children": [
            {"id": "cam", "name": "Shake", "tag": "MainCamera", "components": [
                {"type": "Camera", "fields": {"_Orthographic": True, "_OrthographicSize": 4,
                                              "_BackgroundColor": [0.16, 0.14, 0.2, 1]}},
                {"type": "CameraShake", "fields": {
                    "_SmallShakeValue": 0.12, "_SmallShakeTime": 0.12,
                    "_XCurve": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": -1}, {"time": 1, "value": 0}]},
                    "_YCurve": {"keys": [{"time": 0, "value": -0.5}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}}}]}]},
        {"name": "Ground", "position": [0, FLOOR_Y - 2.0, 0], "scale": [14, 4.2, 1], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "sprites/ground.png", "sortingOrder": -10}}]},
        {"id": "hero", "name": "Hero", "position": [0, FLOOR_Y, 0], "scale": [2.5, 2.5, 1], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "sprites/hero.png", "sortingOrder": 3}},
            {"type": "SpriteAnimation2D", "fields": {
                "_Renderer": "#hero", "_Sprites": ["sprites/hero.png", "sprites/hero_idle1.png"], "_Fps": 2.5}},
            {"type": "Rigidbody2D", "fields": {"_GravityScale": 0, "_FreezeRotation": True, "_Mass": 100}},
            {"type": "BoxCollider2D", "fields": {"_Size": [0.5, 0.5]}},
            {"type": "Player", "fields": {
                "MaxHealth": {"FloatValue": 100}, "Health": {"asset": "values/hero_health.json"},
                "OnDieEvent": [{"target": "#end", "component": "EndWindow", "operation": "Lose"}]}}]},
    ]
    waves = []
    for w, (left, right, brutes) in enumerate(WAVES):
        men = [goblin("w%dl%d" % (w, i), -8.0 - 1.8 * i, False) for i in range(left)]
        men += [goblin("w%dr%d" % (w, i), 8.0 + 1.8 * i, False) for i in range(right)]
        if "L" in brutes:
            men.append(goblin("w%dbl" % w, -8.0 - 1.8 * left - 1.0, True))
        if "R" in brutes:
            men.append(goblin("w%dbr" % w, 8.0 + 1.8 * right + 1.0, True))
        waves.append({"id": "wave%d" % w, "name": "Wave%d" % (w + 1), "active": False, "children": men})
    ents.append({"id": "waves", "name": "Waves", "children": waves, "components": [{"type": "WaveSequence", "fields": {
        "_Waves": ["#wave%d" % w for w in range(len(WAVES))], "_FirstDelay": 1.5, "_Gap": 3,
        "_Wave": {"asset": "values/wave.json"},
        "_OnAllCleared": [{"target": "#end", "component": "EndWindow", "operation": "Win"}]}}]})

    hud = safe_layer("Hud", [
        top_bar((0.05, 0.04, 0.08, 0.7), health_and_wave("values/hero_health.json", "values/wave.json", len(WAVES), 240) + [
            label("ScoreLabel", anchored((100, 40), (1, 0.5), (-260, 0)), "Score", 28),
            value_label("ScoreValue", anchored((70, 40), (1, 0.5), (-180, 0)), "values/score.json",
                        color=(1, 0.85, 0.3, 1)),
            label("BestLabel", anchored((80, 40), (1, 0.5), (-90, 0)), "Best", 28),
            value_label("BestValue", anchored((70, 40), (1, 0.5), (-20, 0)), "values/best.json",
                        color=(0.8, 0.8, 1, 1))]),
        strike("StrikeLeft", -1, (0, 0), (40, 40), "< Strike"),
        strike("StrikeRight", 1, (1, 0), (-40, 40), "Strike >"),
        image("Heal", anchored((200, 110), (0.5, 0), (0, 40)), (0.2, 0.6, 0.3, 0.85), taps=True, eid="heal",
              extra=[{"type": "Button", "fields": {"onClick": [
                  {"target": "#heal", "component": "LimitedUses", "operation": "Use"}]}},
                     {"type": "LimitedUses", "fields": {"_Uses": 3, "_Left": {"asset": "values/heals.json"},
                                                        "_OnUse": [
                         {"target": "#heal", "component": "Spawner2DAdvance", "operation": "Spawn"},
                         {"target": "SoundManager", "component": "SoundManager", "operation": "Ui"}]}},
                     {"type": "Spawner2DAdvance", "fields": {
                         "_Object": {"Constance": "templates/heal_orb.json"}, "_Count": {"FloatValue": 1},
                         "_SpawnPosition": {"Constance": "#hero"}}},
                     {"type": "KeyDownEvent", "fields": {"_Key": "H", "_OnKeyDown": [
                         {"target": "#heal", "component": "LimitedUses", "operation": "Use"}]}}],
              children=[label("Label", anchored((120, 50), (0.5, 0.5), (-15, 0)), "Heal", 32),
                        value_label("Left", anchored((40, 50), (0.5, 0.5), (55, 0)), "values/heals.json",
                                    "3", 32, (0.85, 1, 0.85, 1))]),
        label("Help", anchored((1200, 34), (0.5, 1), (0, -74)),
              "Strike the goblins as they come: left or right (arrow keys), heal three times (H).", 24,
              (0.95, 0.92, 0.85, 1)),
    ], eid="hud")
    end = end_window({
        "_Level": "arena", "_WinHeading": "The arena is yours!", "_LoseHeading": "The knight fell",
        "_Score": {"asset": "values/score.json"}, "_ScoreFromZero": True, "_ScoreName": "Score",
        "_Best": {"asset": "values/best.json"},
        "_LeftIsHealth": True, "_HealthLeft": {"asset": "values/hero_health.json"},
        "_LeftName": "Health", "_LeftForThreeStars": 70, "_StopOnEnd": ["#hud", "#waves"]})
    ents.append(canvas([hud, end]))
    write_scene(os.path.join(ROOT, "scenes", "arena.json"), HEADER, ents)
    write_end_window(ROOT, (0.28, 0.16, 0.3, 0.96))


if __name__ == "__main__":
    main()
