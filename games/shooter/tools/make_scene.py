#!/usr/bin/env python3
"""Writes scenes/arena.json, the shooter's arena, from the layout below, and the end window.

Run from anywhere: python3 games/shooter/tools/make_scene.py. The camera (orthographic size 4)
shows 14.2 by 8 units at 16:9; the walls keep the fight inside.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from end_window import write_end_window  # noqa: E402
from ui_kit import (anchored, canvas, end_window, safe_layer, health_and_wave, image, label, layer,  # noqa: E402
                    stretched, top_bar, value_label, write_scene)

HERO_START = (-6, 0)
# Each wave's gunmen (x, y, health); the last is the boss's, who fires a fan of three.
WAVES = [
    [(-1.6, 1.8, 40), (-1.0, -2.0, 40)],
    [(2.0, 2.4, 40), (3.4, -2.5, 40), (0.6, 0.2, 40)],
    [(5.6, 2.6, 40), (5.6, -2.6, 40), (3.2, 0.9, 40)],
    [(-1.0, 2.6, 40), (-1.0, -2.6, 40), (4.8, 1.4, 40), (4.8, -2.0, 40)],
    [(5.8, 0.0, 40), (2.0, 2.8, 40), (2.0, -2.8, 40)],
    [(5.4, 0.0, 300), (3.4, 2.6, 40), (3.4, -2.6, 40)],
]
# A medkit comes with each wave from the second on (where it lies, x y), healing 30.
MEDKITS = [[], [(-5.6, 2.8)], [(-5.6, -2.8)], [(-5.6, 0.0)], [(-5.6, 2.8)], [(-2.0, 2.8), (-2.0, -2.8)]]
CRATES = [(-3.6, 1.25), (-3.6, -1.25), (2.6, -1.5)]
HEADER = """// The arena: the hero on the left, six waves of gunmen to the right (the last with their boss),
// crates that stop bullets from both sides, and the HUD of health, ammunition and wave. A gunman
// fires at the hero while it is within five units; the hero's bullets carry about six.
// Written by tools/make_scene.py.
"""
ANIM = {"_Idle": ["sprites/enemy_idle.png"],
        "_Attack": ["sprites/enemy_attack0.png", "sprites/enemy_attack1.png",
                    "sprites/enemy_attack2.png", "sprites/enemy_attack0.png"]}


def gunman(wave, i, x, y, health):
    boss = health > 100
    eid = "w%dg%d" % (wave, i)
    kind = "boss" if boss else "enemy"
    return {"id": eid, "name": "Boss" if boss else "Gunman%d" % i, "position": [x, y, 0],
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/%s_idle.png" % kind,
                                                      "sortingOrder": 10}},
                {"type": "Rigidbody2D", "fields": {"_GravityScale": 0, "_FreezeRotation": True,
                                                   "_Mass": 50}},
                {"type": "CircleCollider2D", "fields": {"_Radius": 0.75 if boss else 0.45}},
                {"type": "TopdownSimpleEnemy2D", "fields": {
                    "MaxHealth": health,
                    "_Idle": ["sprites/%s_idle.png" % kind],
                    "_Attack": [s.replace("enemy", kind) for s in ANIM["_Attack"]],
                    "_AttackEvent": [{"target": "#" + eid, "component": "ShootAtHero2D",
                                      "operation": "Shoot"}]}},
                {"type": "ShootAtHero2D", "fields": {
                    "_Bullet": "templates/enemy_bullet.json", "_Shots": 3 if boss else 1,
                    "_Spread": 14, "_Sound": "sounds/shot.wav"}},
                {"type": "DamageParticleEffect2D", "fields": {
                    "_EmitOnDamage": True, "_EmitOnDie": True, "_LifeTime": 0.4,
                    "_ParticleCount": 8, "_VelocityValue": 1.2, "_RotateValue": 8,
                    "_ScaleValue": 0.7, "_SortingOrder": 25,
                    "_Sprites": ["sprites/bullet.png", "sprites/claw.png"]}}]}


def medkit(wave, i, x, y):
    eid = "w%dm%d" % (wave, i)
    return {"id": eid, "name": "Medkit%d" % i, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/medkit.png", "sortingOrder": 4}},
        {"type": "CircleCollider2D", "fields": {"_IsTrigger": True, "_Radius": 0.45}},
        {"type": "HealBox2D", "fields": {"_healValue": {"FloatValue": 30}}},
        {"type": "TriggerType2D", "fields": {"_TargetType": "Player", "OnTrggierEnter": [
            {"target": "SoundManager", "component": "SoundManager", "operation": "Ui"},
            {"target": "#" + eid, "operation": "SetActive", "argument": {"kind": "bool", "value": False}}]}},
        {"type": "LocalPositionAnimation", "fields": {
            "_StartOnEnable": True, "_IsLoop": True, "_Value": [0, 0.15, 0], "_Time": 1.2,
            "_Curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                {"time": 1, "value": 0}]}}}]}


def block(name, x, y, w, h, sprite=None):
    e = {"name": name, "position": [x, y, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"_BodyType": "Static"}},
        {"type": "BoxCollider2D", "fields": {"_Size": [w, h]}},
        {"type": "BulletCover2D"}]}
    if sprite:
        e["components"].append({"type": "SpriteRenderer", "fields": {"sprite": sprite,
                                                                     "sortingOrder": 5}})
    return e


def main():
    ents = [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"_MainCam": "#cam"}}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "CharacterDamageSounds": ["sounds/hit.wav"], "CharacterDieSounds": ["sounds/hit.wav"],
            "UiSound": "sounds/pickup.wav"}}]},
        {"name": "VfxManager", "components": [{"type": "VfxManager"}]},
        {"name": "EnemyManagerUi", "components": [{"type": "EnemyManagerUi", "fields": {
            "_EnemyHealthBarTemplate": "templates/health_bar.json",
            "_DamageTextTemplate": "templates/damage_text.json",
            "_HealTextTemplate": "templates/heal_text.json"}}]},
        {"name": "InputHub", "components": [{"type": "EasyInputManager"}, {"type": "KeyboardInputHub"}]},
        {"id": "cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"_Orthographic": True, "_OrthographicSize": 4,
                                                       "_BackgroundColor": [0.2, 0.22, 0.2, 1]}}]},
        {"name": "Floor", "scale": [8, 8, 1], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "sprites/floor.png", "sortingOrder": -10}}]},
        {"id": "hero", "name": "Hero", "tag": "Player", "position": [HERO_START[0], HERO_START[1], 0],
         "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "sprites/hero_idle.png", "sortingOrder": 10}},
             {"type": "Rigidbody2D", "fields": {"_GravityScale": 0, "_FreezeRotation": True}},
             {"type": "CircleCollider2D", "fields": {"_Radius": 0.4}},
             {"type": "TopdownPlayer2D", "fields": {
                 "MaxHealth": 100, "Health": {"asset": "values/hero_health.json"},
                 "_Idle": ["sprites/hero_idle.png"],
                 "_Run": ["sprites/hero_run0.png", "sprites/hero_run1.png"],
                 "_Shoot": ["sprites/hero_shoot0.png", "sprites/hero_shoot1.png",
                            "sprites/hero_shoot2.png"],
                 "_Bullet": "templates/bullet.json", "_ShootPoint": "Hero/Muzzle"}},
             {"type": "DamageParticleEffect2D", "fields": {
                 "_EmitOnDamage": True, "_LifeTime": 0.3, "_ParticleCount": 5, "_VelocityValue": 0.8,
                 "_ScaleValue": 0.6, "_SortingOrder": 25, "_Sprites": ["sprites/enemy_bullet.png"]}}],
         "children": [{"name": "Muzzle", "position": [0.75, 0, 0]}]},
        # The walls round the arena, under the HUD's bar at the top.
        block("WallTop", 0, 3.75, 16, 0.5), block("WallBottom", 0, -4.25, 16, 0.5),
        block("WallLeft", -7.35, 0, 0.5, 9), block("WallRight", 7.35, 0, 0.5, 9),
    ]
    ents += [block("Crate%d" % i, x, y, 0.9, 0.9, "sprites/crate.png") for i, (x, y) in enumerate(CRATES)]
    waves = [{"id": "wave%d" % w, "name": "Wave%d" % (w + 1), "active": False,
              "children": [gunman(w, i, *g) for i, g in enumerate(men)] +
              [medkit(w, i, *m) for i, m in enumerate(MEDKITS[w])]} for w, men in enumerate(WAVES)]
    ents.append({"id": "waves", "name": "Waves", "children": waves, "components": [{"type": "WaveSequence", "fields": {
        "_Waves": ["#wave%d" % w for w in range(len(WAVES))], "_FirstDelay": 1, "_Gap": 2.5,
        "_Wave": {"asset": "values/wave.json"},
        "_OnAllCleared": [{"target": "#end", "component": "EndWindow", "operation": "Win"}]}}]})
    # The window manager is told of the hero's fall (the level-failed window), which ends the level.
    ents.append({"name": "Windows", "components": [{"type": "WindowManagerUi", "fields": {
        "_CurrentWindow": 5, "_List": []}}]})

    hud = safe_layer("Hud", [
        top_bar((0.05, 0.06, 0.05, 0.7), health_and_wave("values/hero_health.json", "values/wave.json", len(WAVES)) + [
            {"id": "ammo", "name": "Ammo", "components": [
                anchored((260, 40), (1, 0.5), (-20, 0)),
                {"type": "UiGunBulletsCountShow", "fields": {"_NumberText": "#ammoText", "_Bar": "#ammoBar"}}],
             "children": [
                 label("AmmoLabel", anchored((90, 40), (0, 0.5)), "Ammo", 28),
                 image("AmmoBack", anchored((120, 24), (0, 0.5), (95, 0)), (0, 0, 0, 0.6)),
                 dict(image("Bar", anchored((116, 20), (0, 0.5), (97, 0)), (1, 0.85, 0.3, 1), filled=True),
                      id="ammoBar"),
                 label("Count", anchored((40, 40), (1, 0.5)), "10", 28, eid="ammoText")]}]),
        # The thumb controls: the stick's area bottom left, the fire button bottom right.
        image("StickArea", anchored((480, 460), (0, 0)), (1, 1, 1, 0.03), taps=True, extra=[
            {"type": "Selectable"},
            {"type": "UiTouchJoystickAdvanced", "fields": {
                "_JoyStickUiParent": "#stickBase", "_JoyStickUi": "#stickKnob", "_MaxDistance": 70,
                "_JoystickIndex": 0}}], children=[
            dict(image("StickBase", {"type": "RectTransform", "fields": {"size": [200, 200]}},
                  (1, 1, 1, 0.35), "sprites/ring.png", eid="stickBase", children=[
                      image("StickKnob", {"type": "RectTransform", "fields": {"size": [90, 90]}},
                            (1, 1, 1, 0.6), "sprites/knob.png", eid="stickKnob")]),
                 position=[240, 230, 0])]),
        image("Fire", anchored((160, 160), (1, 0), (-40, 40)), (1, 0.55, 0.3, 0.55), "sprites/knob.png",
              taps=True, extra=[
            {"type": "Selectable"}, {"type": "UiTouchButton", "fields": {"_ButtonIndex": 0}}],
            children=[label("Label", stretched(), "Fire", 32)]),
        # Under the top bar, clear of the thumbs' corners.
        label("Help", anchored((700, 36), (0.5, 1), (0, -84)),
              "Stick or arrows walk, Fire or Space shoots. Take cover!", 24, (0.95, 0.95, 0.9, 1)),
    ], eid="hud")
    end = end_window({
        "_Level": "shooter", "_WinHeading": "Arena cleared!", "_LoseHeading": "The hero fell",
        "_LeftIsHealth": True, "_HealthLeft": {"asset": "values/hero_health.json"},
        "_LeftName": "Health", "_LeftForThreeStars": 70, "_StopOnEnd": ["#hud", "#waves"]})
    ents.append(canvas([hud, end]))
    write_scene(os.path.join(ROOT, "scenes", "arena.json"), HEADER, ents)
    write_end_window(ROOT, (0.18, 0.22, 0.3, 0.96))


if __name__ == "__main__":
    main()
