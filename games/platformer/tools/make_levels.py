#!/usr/bin/env python3
"""Writes the platformer's three levels (scenes/level.json, level2.json, level3.json), the end
window and the sounds, from the layouts below.

Run from anywhere: python3 games/platformer/tools/make_levels.py. Ground tops are at y 0 unless
given; the hero jumps about 2.2 units, twice in the air, and dashes 3.5. A pit is a gap in the
ground: falling below y -4 costs a life, as does the slimes' and bats' biting down to nothing.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, os.pardir, os.pardir, "scripts", "art"))
from end_window import write_end_window  # noqa: E402
from sound_kit import write_effects, write_wav, pickup  # noqa: E402
from ui_kit import (anchored, canvas, end_window, safe_layer, image, label, layer, stretched,  # noqa: E402
                    value_label, write_scene)

# Each level: ground spans (x0, x1, top), one-way platforms (x, y, width), slimes (x, patrol),
# bats (x, y, wake x), coins (x, y), checkpoints (x), the flag (x), and the sky's colour.
LEVELS = [
    {"scene": "level", "name": "Level", "title": "Meadow", "next": "Level2",
     "ground": [(-8, 14, 0), (16.5, 40, 0), (43, 62, 0)],
     "platforms": [(25, 2.0, 4), (31, 3.6, 3)],
     "slimes": [(8, 3.0), (35, 3.0)], "bats": [(52, 4, 47)],
     "coins": [(4, 1), (15.2, 2.6), (25, 3), (26, 3), (31, 4.6), (41.5, 2.6), (50, 1), (51, 1)],
     "checkpoints": [21, 44], "flag": 58, "sky": [0.55, 0.75, 0.95, 1]},
    {"scene": "level2", "name": "Level2", "title": "Cliffs", "next": "Level3",
     "ground": [(-8, 9, 0), (12, 18, 0), (20.5, 27, 1.0), (30, 44, 0), (47.5, 66, 0)],
     "platforms": [(35, 2.2, 3), (39, 3.8, 3), (45.7, 1.8, 2)],
     "slimes": [(14, 2.5), (25, 1.5), (37, 3.0), (55, 3.0)], "bats": [(40, 6, 33), (60, 5, 56)],
     "coins": [(10.5, 2.4), (19.5, 3.5), (24, 2.5), (29, 3.6), (39, 4.8), (45.7, 2.8), (52, 1),
               (58, 1)],
     "checkpoints": [24, 49], "flag": 62, "sky": [0.95, 0.72, 0.55, 1]},
    {"scene": "level3", "name": "Level3", "title": "Night", "next": "",
     "ground": [(-8, 8, 0), (11, 16, 0), (19.5, 24, 0), (29, 38, 0), (40.5, 44, 0.8), (47, 57.5, 0),
                (60.5, 80, 0)],
     "platforms": [(26.5, 2.0, 2.5), (59, 2.4, 3)],
     "slimes": [(13, 2.0), (34, 2.0), (51, 3.0), (67, 3.0)],
     "bats": [(22, 5, 18), (45, 6, 40), (70, 5, 64)],
     "coins": [(9.5, 2.4), (17.7, 2.4), (26.5, 3), (33, 1), (39.5, 3.2), (45.5, 3.0), (59, 3.4),
               (68, 1), (72, 1)],
     "checkpoints": [30, 48, 63], "flag": 76, "sky": [0.18, 0.2, 0.35, 1]},
]
FALL_Y = -4
HEADER = """// Level %d of the platformer, "%s": pits to jump, slimes and bats that bite, checkpoints to come
// back at, coins, and the flag at the end. Three lives for the level. Written by
// tools/make_levels.py.
"""


def sprite(name, sprite_path, scale=(1, 1), position=(0, 0), order=0, color=None, active=True):
    fields = {"sprite": sprite_path, "sortingOrder": order}
    if color:
        fields["color"] = color
    e = {"name": name, "position": [position[0], position[1], 0], "scale": [scale[0], scale[1], 1],
         "components": [{"type": "SpriteRenderer", "fields": fields}]}
    if not active:
        e["active"] = False
    return e


def block(name, x0, x1, top, layer=0, tile="sprites/ground.png", height=4):
    w = x1 - x0
    # The ground sprite is 32 pixels a side at 100 to the unit: 3.125 of them to a unit.
    return {"name": name, "layer": layer, "position": [(x0 + x1) / 2, top - height / 2, 0],
            "components": [{"type": "Rigidbody2D", "fields": {"_BodyType": "Static"}},
                           {"type": "BoxCollider2D", "fields": {"_Size": [w, height]}}],
            "children": [sprite("Art", tile, (w * 3.125, height * 3.125))]}


def platform(i, x, y, w):
    return {"name": "Platform%d" % i, "layer": 9, "position": [x, y, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"_BodyType": "Static"}},
        {"type": "BoxCollider2D", "fields": {"_Size": [w, 0.2]}}],
        "children": [sprite("Art", "sprites/platform.png", (w * 3.125, 2.5))]}


def slime(i, x, patrol, top):
    sid = "slime%d" % i
    half = patrol / 2
    state = lambda name, comp, fields: {"id": sid + name, "name": name, "components": [
        {"type": comp, "fields": fields}]}
    return {"id": sid, "name": "Slime%d" % i, "layer": 10, "position": [x - half, top + 0.3, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"_BodyType": "Kinematic"}},
        {"type": "BoxCollider2D", "fields": {"_Size": [0.9, 0.6]}},
        {"type": "Enemy", "fields": {"MaxHealth": 20}},
        {"type": "StateMachine", "fields": {"CurrentState": "#%sRest" % sid}},
        {"type": "DamageParticleEffect2D", "fields": {
            "_EmitOnDamage": True, "_EmitOnDie": True, "_LifeTime": 0.5, "_ParticleCount": 10,
            "_VelocityValue": 1.5, "_RotateValue": 10, "_ScaleValue": 0.2, "_SortingOrder": 20,
            "_Sprites": ["sprites/spark.png"]}}],
        "children": [
            {"name": "Art", "position": [0, 0.15, 0], "scale": [1.6, 1.6, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/slime0.png", "sortingOrder": 10}},
                {"type": "SpriteAnimation2D", "fields": {
                    "_Renderer": "#%sArt" % sid, "_Sprites": ["sprites/slime0.png", "sprites/slime1.png"],
                    "_Fps": 4}},
                {"type": "Flip2DCharacterToMoveDir"}], "id": sid + "Art"},
            {"name": "Bite", "layer": 10, "components": [
                {"type": "BoxCollider2D", "fields": {"_Size": [1.0, 0.7], "_IsTrigger": True}},
                {"type": "HurtBox2D", "fields": {"_damageValue": 25}}]},
            state("Rest", "WaitState", {"MaxTime": 1, "RandomTimeAdd": 0.5, "NextState": "#%sRight" % sid}),
            state("Right", "MoveAddState", {"Object": "#" + sid, "AddValue": [patrol, 0, 0], "Speed": 1.5,
                                            "NextState": "#%sRest2" % sid}),
            state("Rest2", "WaitState", {"MaxTime": 1, "RandomTimeAdd": 0.5, "NextState": "#%sLeft" % sid}),
            state("Left", "MoveAddState", {"Object": "#" + sid, "AddValue": [-patrol, 0, 0], "Speed": 1.5,
                                           "NextState": "#%sRest" % sid})]}


def bat(i, x, y):
    bid = "bat%d" % i
    return {"id": bid, "name": "Bat%d" % i, "layer": 10, "active": False, "position": [x, y, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"_BodyType": "Kinematic"}},
        {"type": "CircleCollider2D", "fields": {"_Radius": 0.4, "_IsTrigger": True}},
        {"type": "Enemy", "fields": {"MaxHealth": 20}},
        {"type": "HurtBox2D", "fields": {"_damageValue": 25}},
        {"type": "StateMachine", "fields": {"CurrentState": "#%sFollow" % bid}},
        {"type": "DamageParticleEffect2D", "fields": {
            "_EmitOnDie": True, "_LifeTime": 0.5, "_ParticleCount": 10, "_VelocityValue": 1.5,
            "_RotateValue": 10, "_ScaleValue": 0.2, "_SortingOrder": 20, "_Sprites": ["sprites/spark.png"]}}],
        "children": [
            {"id": bid + "Art", "name": "Art", "scale": [1.2, 1.2, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/bat0.png", "sortingOrder": 10}},
                {"type": "SpriteAnimation2D", "fields": {
                    "_Renderer": "#%sArt" % bid, "_Sprites": ["sprites/bat0.png", "sprites/bat1.png"], "_Fps": 8}},
                {"type": "Flip2DCharacterToObjectDir", "fields": {"Flip": True, "_Object": "#hero"}}]},
            {"id": bid + "Follow", "name": "Follow", "components": [{"type": "FollowObject2DState", "fields": {
                "Object": "#" + bid, "TargetObject": "#hero", "MaxDistance": 1.2, "Speed": 3.2,
                "NextState": "#%sWait" % bid}}]},
            {"id": bid + "Wait", "name": "Wait", "components": [{"type": "WaitState", "fields": {
                "MaxTime": 0.6, "RandomTimeAdd": 0.4, "NextState": "#%sFollow" % bid}}]}]}


def waker(i, x):
    return {"name": "BatWaker%d" % i, "position": [x, 2, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"_Size": [1, 14], "_IsTrigger": True}},
        {"type": "TriggerType2D", "fields": {"_TargetType": "Player", "OnTrggierEnter": [
            {"target": "#bat%d" % i, "operation": "SetActive", "argument": {"kind": "bool", "value": True}}]}}]}


def coin(i, x, y):
    cid = "coin%d" % i
    return {"id": cid, "name": "Coin%d" % i, "position": [x, y, 0], "components": [
        {"type": "CircleCollider2D", "fields": {"_Radius": 0.4, "_IsTrigger": True}},
        {"type": "TriggerType2D", "fields": {"_TargetType": "Player", "OnTrggierEnter": [
            {"target": "#rules", "component": "PlatformerLives", "operation": "Coin",
             "argument": {"kind": "object", "value": "#" + cid}}]}}],
        "children": [{"name": "Art", "scale": [1.6, 1.6, 1], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "sprites/coin.png", "sortingOrder": 5}},
            {"type": "LocalRotationAnimation", "fields": {
                "_Loop": True, "_StartOnEnable": True, "_Value": [0, 360, 0], "_Time": 1.5,
                "_Curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1}]}}}]}]}


def checkpoint(i, x, top):
    kid = "check%d" % i
    # The volume reaches high, so a hero jumping past still counts as passing.
    return {"id": kid, "name": "Checkpoint%d" % i, "position": [x, top + 1, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"_Size": [1, 14], "_IsTrigger": True}},
        {"type": "TriggerType2D", "fields": {"_TargetType": "Player", "OnTrggierEnter": [
            {"target": "#rules", "component": "PlatformerLives", "operation": "SetCheckpoint",
             "argument": {"kind": "object", "value": "#" + kid}},
            {"target": "#%sLit" % kid, "operation": "SetActive", "argument": {"kind": "bool", "value": True}}]}}],
        "children": [sprite("Pole", "sprites/flag.png", (1.4, 1.4), (0.3, 0.2), 4, [0.55, 0.55, 0.6, 1]),
                     dict(sprite("Lit", "sprites/flag.png", (1.4, 1.4), (0.3, 0.2), 5, [0.4, 1, 0.5, 1],
                                 active=False), id=kid + "Lit")]}


def touch_button(name, anchor, at, words, target_down, target_up, size=(150, 150)):
    return image(name, anchored(size, anchor, at), (1, 1, 1, 0.22), taps=True, extra=[
        {"type": "Selectable"},
        {"type": "UiTouchButton", "fields": {
            "_OnTouch": [{"target": target_down, "component": "FloatAdd", "operation": "_Add"}],
            "_OnTouchEnd": [{"target": target_up, "component": "FloatAdd", "operation": "_Add"}]}}],
        children=[label("Label", stretched(), words, 34, (1, 1, 1, 0.9))])


def setter(eid, name, value, asset):
    return {"id": eid, "name": name, "components": [{"type": "FloatAdd", "fields": {
        "_Float1": value, "_Float2": 0, "_Result": {"asset": asset}}}]}


def level(n, spec):
    tops = {}
    ents = [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"_MainCam": "#cam"}}]},
        {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "CharacterDamageSounds": ["sounds/hit.wav"], "CharacterDieSounds": ["sounds/hit.wav"]}}]},
        {"name": "VfxManager", "components": [{"type": "VfxManager"}]},
        {"name": "InputHub", "components": [{"type": "EasyInputManager"}]},
        {"id": "keys", "name": "Keys", "components": [
            {"type": "AxisInput", "fields": {"InputName": "Horizontal", "Value": {"asset": "values/move_x.json"},
                                            "Sensitive": 1000, "Gravity": 1000}},
            {"type": "AxisInput", "fields": {"InputName": "Vertical", "Value": {"asset": "values/move_y.json"},
                                            "Sensitive": 1000, "Gravity": 1000}}] + [
            {"type": "KeyEvents", "fields": {"Key": key, "OnKeyDown": [
                {"target": "#%sDown" % what, "component": "FloatAdd", "operation": "_Add"}], "OnKeyUp": [
                {"target": "#%sUp" % what, "component": "FloatAdd", "operation": "_Add"}]}}
            for key, what in (("Space", "jump"), ("X", "attack"), ("C", "dash"))],
         "children": [setter(what + "Down", what + " pressed", 1, "values/%s.json" % what)
                      for what in ("jump", "attack", "dash")] +
                     [setter(what + "Up", what + " released", 0, "values/%s.json" % what)
                      for what in ("jump", "attack", "dash")] +
                     [setter("leftDown", "left pressed", -1, "values/touch_x.json"),
                      setter("rightDown", "right pressed", 1, "values/touch_x.json"),
                      setter("sideUp", "side released", 0, "values/touch_x.json")]},
        {"id": "rig", "name": "CameraRig", "position": [0, 1.5, 0], "components": [
            {"type": "CopyTransformUpdate", "fields": {"_Object": "#rig", "_TargetObject": "#hero"}}],
         "children": [{"id": "cam", "name": "Camera", "tag": "MainCamera", "position": [0, 1.5, -10],
                       "components": [{"type": "Camera", "fields": {
                           "_Orthographic": True, "_OrthographicSize": 4.5, "_BackgroundColor": spec["sky"]}}]}]},
        {"name": "Backgrounds", "children": [
            dict(sprite("HillsFar", "sprites/hills_far.png", (4, 4), (-6 + 10.2 * i, 2.6), -20,
                        [0.6, 0.6, 0.8, 1] if n == 3 else None),
                 components=[{"type": "SpriteRenderer", "fields": dict(
                     {"sprite": "sprites/hills_far.png", "sortingOrder": -20},
                     **({"color": [0.45, 0.45, 0.65, 1]} if n == 3 else {}))}, {"type": "Parallax2D"}])
            for i in range(9)] + [
            dict(sprite("HillsNear", "sprites/hills_near.png", (4, 4), (-6 + 7.6 * i, 1.8), -15),
                 components=[{"type": "SpriteRenderer", "fields": dict(
                     {"sprite": "sprites/hills_near.png", "sortingOrder": -15},
                     **({"color": [0.5, 0.55, 0.7, 1]} if n == 3 else {}))}, {"type": "Parallax2D"}])
            for i in range(12)]},
    ]
    for i, (x0, x1, top) in enumerate(spec["ground"]):
        ents.append(block("Ground%d" % i, x0, x1, top))
        for x in range(int(x0), int(x1) + 1):
            tops[x] = top
    last = spec["ground"][-1][1]
    ents.append(block("LeftWall", -9, -8, 10, height=14))
    ents.append(block("RightWall", last, last + 1, 10, height=14))
    ents += [platform(i, *p) for i, p in enumerate(spec["platforms"])]
    ents.append({"id": "hero", "name": "Hero", "tag": "Player", "layer": 8, "position": [0, 0.55, 0], "components": [
        {"type": "Rigidbody2D", "fields": {"_FreezeRotation": True}},
        {"type": "CapsuleCollider2D", "fields": {"_Size": [0.6, 1.0], "_Friction": 0}},
        {"type": "PlatformerPlayer2D", "fields": {
            "MaxHealth": 100, "DisableOnDie": False, "_States": "Idle", "RaycastDistance": 0.6, "Mask": 513,
            "_MoveInput": {"Advanced": True, "Type": "Add", "AddList": [
                {"Type": False, "Variable": "values/move_x.json"},
                {"Type": False, "Variable": "values/touch_x.json"}]},
            "_MoveSpeed": 5, "_JumpInput": {"asset": "values/jump.json"}, "_JumpSpeed": 7, "_MaxJump": 2.2,
            "_DashInput": {"asset": "values/dash.json"}, "_DashSpeed": 14, "_MaxDash": 3.5,
            "_AttackInput": {"asset": "values/attack.json"}, "_PlatformRaycastDistance": 0.6,
            "_PlatformMask": 512, "_VerticleInput": {"asset": "values/move_y.json"}, "_Collider": "#hero",
            "_DamageForceValue": 4, "_DamageBox": "#sword"}},
        {"type": "DamageParticleEffect2D", "fields": {
            "_EmitOnDamage": True, "_LifeTime": 0.4, "_ParticleCount": 6, "_VelocityValue": 1.2,
            "_RotateValue": 8, "_ScaleValue": 0.3, "_SortingOrder": 20, "_Sprites": ["sprites/spark.png"]}}],
        "children": [
            {"id": "heroArt", "name": "Art", "scale": [1.7, 1.7, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/hero_run0.png", "sortingOrder": 10}},
                {"type": "SpriteAnimation2D", "fields": {
                    "_Renderer": "#heroArt", "_Sprites": ["sprites/hero_run0.png", "sprites/hero_run1.png",
                                                          "sprites/hero_run0.png", "sprites/hero_run2.png"],
                    "_Fps": 8}}]},
            {"id": "sword", "name": "Sword", "layer": 8, "active": False, "position": [0.7, 0, 0], "components": [
                {"type": "BoxCollider2D", "fields": {"_Size": [0.9, 0.9], "_IsTrigger": True}},
                {"type": "DamageBox2D", "fields": {"_damageValue": 10}}],
             "children": [sprite("Art", "sprites/spark.png", (3, 3), order=15)]}]})
    enemies = [slime(i, x, patrol, tops.get(int(x), 0)) for i, (x, patrol) in enumerate(spec["slimes"])]
    enemies += [bat(i, x, y) for i, (x, y, _) in enumerate(spec["bats"])]
    ents.append({"id": "enemies", "name": "Enemies", "children": enemies})
    ents += [waker(i, wake) for i, (_, _, wake) in enumerate(spec["bats"])]
    ents += [coin(i, x, y) for i, (x, y) in enumerate(spec["coins"])]
    ents += [checkpoint(i, x, tops.get(int(x), 0)) for i, x in enumerate(spec["checkpoints"])]
    fx = spec["flag"]
    ents.append({"id": "flag", "name": "Flag", "position": [fx, tops.get(int(fx), 0) + 1, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"_Size": [1, 14], "_IsTrigger": True}},
        {"type": "TriggerType2D", "fields": {"_TargetType": "Player", "OnTrggierEnter": [
            {"target": "#flag", "operation": "Emit", "component": "DamageParticleEffect2D"},
            {"target": "#end", "component": "EndWindow", "operation": "Win"}]}},
        {"type": "DamageParticleEffect2D", "fields": {
            "_LifeTime": 0.8, "_ParticleCount": 16, "_VelocityValue": 2.5, "_RotateValue": 6, "_ScaleValue": 0.5,
            "_SortingOrder": 20, "_Sprites": ["sprites/coin.png", "sprites/spark.png"]}}],
        "children": [sprite("Art", "sprites/flag.png", (2.2, 2.2), (0.5, 0.3), 5)]})
    ents.append({"id": "rules", "name": "Rules", "components": [{"type": "PlatformerLives", "fields": {
        "_Hero": "#hero", "_Lives": {"asset": "values/lives.json"}, "_StartLives": 3,
        "_Coins": {"asset": "values/coins.json"}, "_FallY": FALL_Y, "_RespawnDelay": 1,
        "_OnOutOfLives": [{"target": "#end", "component": "EndWindow", "operation": "Lose"}],
        "_CheckpointSound": "sounds/checkpoint.wav", "_CoinSound": "sounds/pickup.wav",
        "_DownSound": "sounds/hit.wav"}}]})

    dark = [0.1, 0.1, 0.2, 1] if n < 3 else [0.9, 0.9, 1, 1]
    hud = safe_layer("Hud", [
        image("Top", stretched((0, 64), (0, 1), (1, 1), (0.5, 1)), (1, 1, 1, 0.35) if n < 3 else (0, 0, 0, 0.35),
              children=[
                  label("LivesLabel", anchored((90, 40), (0, 0.5), (20, 0)), "Lives", 28, dark),
                  value_label("LivesValue", anchored((40, 40), (0, 0.5), (110, 0)), "values/lives.json", "3",
                              28, (0.85, 0.15, 0.15, 1)),
                  label("LevelName", anchored((420, 40), (0.5, 0.5)), "%d of 3: %s" % (n, spec["title"]), 28, dark),
                  image("CoinIcon", anchored((40, 40), (1, 0.5), (-110, 0)), (1, 1, 1, 1), "sprites/coin.png"),
                  value_label("CoinsValue", anchored((40, 40), (1, 0.5), (-60, 0)), "values/coins.json", "0",
                              28, (0.7, 0.5, 0, 1) if n < 3 else (1, 0.85, 0.3, 1)),
                  label("CoinsOf", anchored((50, 40), (1, 0.5), (-10, 0)), "/%d" % len(spec["coins"]), 28, dark)]),
        touch_button("Left", (0, 0), (30, 30), "<", "#leftDown", "#sideUp"),
        touch_button("Right", (0, 0), (200, 30), ">", "#rightDown", "#sideUp"),
        touch_button("Attack", (1, 0), (-200, 30), "Hit", "#attackDown", "#attackUp"),
        touch_button("Jump", (1, 0), (-30, 30), "Jump", "#jumpDown", "#jumpUp"),
        label("Help", anchored((1000, 34), (0.5, 1), (0, -72)),
              "Arrows run, Space jumps (twice), X hits, C dashes, Down drops", 24, dark),
    ], eid="hud")
    end = end_window({
        "_Level": "platformer %d" % n, "_NextScene": spec["next"],
        "_WinHeading": "Level %d done!" % n if spec["next"] else "All three levels done!",
        "_LoseHeading": "Out of lives",
        "_Left": {"asset": "values/lives.json"}, "_LeftName": "Lives", "_LeftForThreeStars": 3,
        "_Score": {"asset": "values/coins.json"}, "_ScoreName": "Coins",
        "_StopOnEnd": ["#hud", "#hero", "#keys", "#enemies"]})
    ents.append(canvas([hud, end]))
    write_scene(os.path.join(ROOT, "scenes", spec["scene"] + ".json"), HEADER % (n, spec["title"]), ents)


def main():
    for n, spec in enumerate(LEVELS, 1):
        level(n, spec)
    write_end_window(ROOT, (0.2, 0.35, 0.55, 0.96))
    sounds = os.path.join(ROOT, "sounds")
    write_effects(sounds, 1.2, ("hit", "pickup", "win", "lose"))
    seconds, sample = pickup(0.7)
    write_wav(os.path.join(sounds, "checkpoint.wav"), seconds, sample)


if __name__ == "__main__":
    main()
