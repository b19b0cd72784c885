#!/usr/bin/env python3
"""Writes the campaign's pieces: the village scene (scenes/village.json, made from the arena's
managers, camera, ground, hero and screens), the level scene the title's Play loads
(scenes/levels.json), the story managers, the quest dialogue panel, the arena's quest panel, the
cinematic box and the pet choice (templates/story_*.json). Run from anywhere; the arena refers to
the templates by name."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.dirname(HERE)


def rect(size, pos, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "size": list(size), "pivot": [0.5, 0.5], "anchored": True,
        "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos)}}


def text(value, size, color=(1, 1, 1, 1), alignment=4):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": alignment,
                                       "color": list(color), "raycastTarget": False}}


def image(color, raycast=False):
    return {"type": "Image", "fields": {"color": list(color), "raycastTarget": raycast}}


def button(eid, name, size, pos, label, color, on_click=None, active=True):
    b = {"id": eid, "name": name, "active": active,
         "components": [rect(size, pos), image(color, True),
                        {"type": "Button", "fields": {"onClick": on_click or []}}],
         "children": [{"name": "Label", "components": [rect(size, (0, 0)), text(label, 28)]}]}
    return b


def call(target, component, operation, kind=None, value=None):
    listener = {"target": target, "component": component, "operation": operation}
    if kind:
        listener["argument"] = {"kind": kind, "value": value}
    return listener


def talk(agent, lines, quest=False, title="", reward="", complete=False):
    return {"_Agent": agent, "_IsQuest": quest, "_QuestTitle": title, "_Dialogs": lines,
            "_Reward": reward, "_DestinationAgent": 0, "_CustomDestination": False,
            "_CompleteCurrentQuestWhenMeet": complete}


HARRY, FARMER, NOBODY = 2, 3, 0

# Step 0: Harry asks for three goblins and lends his sword; the kills complete it and the hunt goes
# on at once. Step 1: reach the shrine in the arena, which also raises the level. Step 2: back to
# Harry, who pays in gold and closes the chain.
QUESTS = [
    {"_Conversations": [
        talk(HARRY, ["Goblins raid our fields every night.",
                     "Go through the gate to the arena and kill three of them.",
                     "Will you help us? Take my old sword for it."], quest=True,
             title="Goblin hunt: kill 3 goblins", reward="Sword"),
        talk(FARMER, ["They took my sheep! Harry needs help."])]},
    {"_Conversations": [talk(NOBODY, [], quest=True, title="Reach the shrine in the arena")]},
    {"_Conversations": [
        talk(NOBODY, [], quest=True, title="Report back to Harry"),
        talk(HARRY, ["You are back, and the shrine is lit!", "Here is your pay. Well done."],
             reward="Gold", complete=True)]},
]

MANAGERS = {"entity": {"name": "Story", "components": [
    {"type": "QuestManager", "fields": {"_QuestList": QUESTS}},
    {"type": "LevelManager"},
    {"type": "RewardManager", "fields": {"_CoinTemplate": "templates/coin.json",
                                         "_HealthTemplate": "templates/potion.json"}},
    {"type": "PetManager"},
    {"type": "CharacterManager"},
]}}

PANEL_COLOR = (0.08, 0.09, 0.14, 0.92)

QUEST_PANEL = {"entity": {
    "id": "panel", "name": "Quest dialogue",
    "components": [rect((1000, 230), (0, -220)), image(PANEL_COLOR, True)],
    "children": [
        {"id": "agent", "name": "Speaker",
         "components": [rect((400, 44), (-280, 80)), text("", 30, (1, 0.85, 0.4, 1), 3)]},
        {"id": "dialog", "name": "Line",
         "components": [rect((920, 100), (0, 10)), text("", 28, (1, 1, 1, 1), 0)]},
        button("next", "Next", (180, 60), (390, -75), "Next", (0.25, 0.4, 0.7, 1)),
        button("accept", "Accept", (180, 60), (-110, -75), "Accept", (0.25, 0.55, 0.3, 1),
               active=False),
        button("cancel", "Decline", (180, 60), (110, -75), "Decline", (0.55, 0.25, 0.25, 1),
               active=False),
        # The side panel lives in the play window; it is placed there by the scene.
    ]}}

# The panels' operator: always on, so the typewriter runs while the cinematic window shows.
SIDE_PANEL = {"entity": {
    "name": "Quest screen",
    "components": [rect((420, 60), (0, 300)), image((0.08, 0.09, 0.14, 0.7)),
                   {"type": "QuestManagerUi", "fields": {
                       "_NextButton": "#next", "_AgentName": "#agent", "_QuestDialog": "#dialog",
                       "_AcceptQuestButton": "#accept", "_CancelQuestButton": "#cancel",
                       "_QuestTitleText": "#title", "_QuestComplete": "#done",
                       "_QuestProcess": "#process"}}],
    "children": [
        {"id": "title", "name": "Title",
         "components": [rect((360, 50), (20, 0)), text("", 22, (1, 1, 1, 1), 3)]},
        {"id": "process", "name": "Under way", "active": False,
         "components": [rect((24, 24), (-185, 0)), image((1, 0.8, 0.2, 1))]},
        {"id": "done", "name": "Done", "active": False,
         "components": [rect((24, 24), (-185, 0)), image((0.3, 0.9, 0.4, 1))]},
    ]}}

# The arena's quest panel: the same side panel, whose operator also wants a dialogue panel; no
# agent speaks in the arena, so that one stays hidden. The panel shows once the hunt is taken, so
# the endless arena played on its own keeps a clear top.
QUEST_SCREEN = {"entity": {
    "name": "Quest screen holder",
    "components": [{"type": "RectTransform", "fields": {
        "size": [0, 0], "pivot": [0.5, 0.5], "anchored": True, "anchorMin": [0, 0],
        "anchorMax": [1, 1], "anchoredPosition": [0, 0]}},
        {"type": "ActiveEntityIfQuestStarted", "fields": {"_QuestIndex": 0,
                                                          "_Object": "#questScreen"}}],
    "children": [dict(SIDE_PANEL["entity"], id="questScreen", active=False,
                      children=SIDE_PANEL["entity"]["children"] + [
                          dict(QUEST_PANEL["entity"], active=False)])]}}

CINEMATIC_BOX = {"entity": {
    "id": "box", "name": "Cinematic box",
    "components": [rect((1000, 160), (0, -250)), image(PANEL_COLOR, True),
                   {"type": "CinamaticManagerUi", "fields": {"_dilogBoxWindow": "#box",
                                                             "_dialogBoxText": "#line"}}],
    "children": [{"id": "line", "name": "Line",
                  "components": [rect((920, 120), (0, 0)), text("", 30, (1, 1, 1, 1), 4)]}]}}

# The reward window's panel (inside the window, which the screen switcher shows) and its
# operator, which must run while the window is hidden; both are placed in the arena's canvas.
REWARD_QUEUE = {"name": "Reward queue",
                "components": [{"type": "RewardManagerUi", "fields": {
                    "_RewardsParent": "#storyRewards", "_AcceptButton": "#storyTake"}}]}
REWARD_PANEL = {"entity": {
    "name": "Reward panel",
    "components": [rect((560, 360), (0, 20)), image((0.1, 0.08, 0.04, 0.94), True)],
    "children": [
        {"name": "Title", "components": [rect((500, 60), (0, 130)),
                                         text("Reward", 44, (1, 0.85, 0.4, 1))]},
        {"id": "storyRewards", "name": "Rewards", "components": [rect((500, 200), (0, 10))],
         "children": [
             {"name": "Sword", "active": False, "children": [
                 {"name": "Icon", "components": [rect((96, 96), (0, 30)),
                                                 {"type": "Image", "fields": {
                                                     "sprite": "sprites/Sword.png",
                                                     "raycastTarget": False}}]},
                 {"name": "Label", "components": [rect((500, 40), (0, -50)),
                                                  text("Harry's old sword", 28)]}]},
             {"name": "Gold", "active": False, "children": [
                 {"name": "Icon", "components": [rect((96, 96), (0, 30)),
                                                 {"type": "Image", "fields": {
                                                     "sprite": "sprites/coin.png",
                                                     "raycastTarget": False}}]},
                 {"name": "Label", "components": [rect((500, 40), (0, -50)),
                                                  text("A purse of gold", 28)]}]}]},
        button("storyTake", "Take", (200, 64), (0, -130), "Take", (0.25, 0.55, 0.3, 1)),
    ]}}

def unlock_button():
    """Shown for a locked pet: buys it with coins of the player record."""
    b = button("unlock", "Unlock", (170, 40), (0, -60), "Unlock: 5 coins", (0.7, 0.6, 0.2, 1),
               on_click=[call("#unlock", "UnlockShownPet", "Unlock")], active=False)
    b["components"].append({"type": "UnlockShownPet", "fields": {"_Screen": "#petScreen",
                                                                 "_Price": 5}})
    b["children"][0]["components"][1]["fields"]["fontSize"] = 20
    return b


PET_SCREEN = {"entity": {
    "id": "petScreen", "name": "Pet choice",
    "components": [rect((330, 70), (-465, 180)), image((0.08, 0.09, 0.14, 0.7)),
                   {"type": "PetManagerUi", "fields": {"_PetsParent": "#pets",
                                                       "_BuyButton": "#unlock"}}],
    "children": [
        {"id": "pets", "name": "Pets", "components": [rect((330, 70), (0, 0))], "children": [
            button("fox", "Fox", (90, 50), (-110, 0), "Fox", (0.8, 0.45, 0.2, 1)),
            button("owl", "Owl", (90, 50), (-10, 0), "Owl", (0.5, 0.5, 0.6, 1)),
            button("wolf", "Wolf", (90, 50), (90, 0), "Wolf", (0.4, 0.4, 0.45, 1))]},
        unlock_button(),
    ]}}


def write(path, header, value):
    with open(os.path.join(GAME, path), "w") as f:
        f.write(header + "\n// Written by tools/make_story.py.\n")
        json.dump(value, f, indent=1)
        f.write("\n")


def read_jsonc(path):
    with open(os.path.join(GAME, path)) as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def village():
    arena = read_jsonc("scenes/arena.json")["entities"]
    keep = {"GameManager", "PoolManager", "InventoryManager", "SoundManager", "VfxManager",
            "EnemyManagerUi", "Screens", "Debug toggle", "Keys", "InputHub", "Camera rig",
            "Sun", "Navigation", "Ground", "Hero", "Canvas"}
    entities = [e for e in arena if e.get("name") in keep]
    # A renamed or removed arena entity would leave the village without it (no camera: no
    # conversation ever opens), so a missing one stops the tool.
    missing = keep - {e["name"] for e in entities}
    if missing:
        raise SystemExit("make_story.py: scenes/arena.json has no " + ", ".join(sorted(missing)))
    for e in entities:
        if e["name"] == "Hero":
            e["position"] = [12, 0, -3]
        if e["name"] == "Ground":
            for child in e.get("children", []):
                if child.get("name") in ("Arena", "Hall"):
                    child["active"] = False
        if e["name"] == "Canvas":
            # The village has its own quest panel, with the dialogue in the cinematic window.
            e["children"] = [c for c in e["children"]
                             if c.get("template") != "templates/story_quest_screen.json"]
            for child in e["children"]:
                if child.get("id") == "cinematicWindow":
                    child["children"] = [QUEST_PANEL["entity"]]
                if child.get("id") == "playWindow":
                    child.setdefault("children", []).append(
                        {"template": "templates/story_pet_choice.json"})
            # Before the fade, which stays in front of everything.
            fade = next(i for i, c in enumerate(e["children"]) if c.get("name") == "Fade")
            e["children"].insert(fade, SIDE_PANEL["entity"])
    story = [
        {"template": "templates/story_managers.json"},
        # Placed before the door, so an arriving hero stands here before the door first looks.
        {"name": "Arrival from the arena", "position": [12, 0, -3],
         "components": [{"type": "SetPlayerSpawnPosition"}]},
        {"name": "Gate to the arena", "position": [17, 0, -3],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/pad.json"}},
                        {"type": "MeshRenderer", "fields": {"material": "materials/pad.json"}},
                        {"type": "LevelDore", "fields": {"_Dore": 1, "_CurrentDoreName": "Arena gate",
                                                         "_LoopLocked": True}}]},
        {"name": "Harry", "position": [2, 0, 1],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                        {"type": "MeshRenderer", "fields": {"material": "materials/archer.json"}},
                        {"type": "QuestAgent", "fields": {"_Agent": HARRY}}],
         "children": [
             {"name": "Has a quest", "position": [0, 2.2, 0], "scale": [0.4, 0.4, 0.4],
              "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                             {"type": "MeshRenderer", "fields": {"material": "materials/coin.json"}},
                             {"type": "ActiveEntityIfCurrentQuestIndex",
                              "fields": {"_QuestIndex": 0, "_State": 0}}]},
             {"name": "Awaits the report", "position": [0, 2.2, 0], "scale": [0.4, 0.4, 0.4],
              "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                             {"type": "MeshRenderer", "fields": {"material": "materials/heal_pad.json"}},
                             {"type": "ActiveEntityIfCurrentQuestIndex",
                              "fields": {"_QuestIndex": 2, "_State": 1}}]}]},
        # The village's beacon, lit once the shrine in the arena has raised the level.
        {"name": "Beacon", "position": [7, 0, 4],
         "components": [{"type": "ActiveSelectedLevelObjecChild"}],
         "children": [
             {"name": "Unlit", "scale": [1.2, 0.4, 1.2],
              "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                             {"type": "MeshRenderer", "fields": {"material": "materials/wall.json"}}]},
             {"name": "Lit", "active": False, "children": [
                 {"name": "Base", "scale": [1.2, 0.4, 1.2],
                  "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                                 {"type": "MeshRenderer", "fields": {"material": "materials/wall.json"}}]},
                 {"name": "Flame", "position": [0, 0.7, 0], "scale": [0.6, 0.8, 0.6],
                  "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                                 {"type": "MeshRenderer", "fields": {"material": "materials/coin.json"}}]}]}]},
        {"name": "Farmer", "position": [-12, 0, 5],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                        {"type": "MeshRenderer", "fields": {"material": "materials/chest.json"}},
                        {"type": "QuestAgent", "fields": {"_Agent": FARMER}}]},
        {"name": "Pet", "position": [14, 0, -6],
         "components": [{"type": "Rigidbody3D", "fields": {"_FreezeRotation": True}},
                        {"type": "CapsuleCollider3D", "fields": {"_Radius": 0.3, "_Height": 0.6,
                                                                 "_Offset": [0, 0.3, 0]}},
                        {"type": "Pet"}, {"type": "ActiveChildObjectByCurrentPetIndex"}],
         "children": [
             {"name": name, "scale": [0.6, 0.6, 0.6], "position": [0, 0.3, 0],
              "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}},
                             {"type": "MeshRenderer", "fields": {"material": material}}]}
             for name, material in (("Fox", "materials/chest_open.json"),
                                    ("Owl", "materials/wall.json"), ("Wolf", "materials/outside.json"))]},
    ]
    scene = {"entities": entities + story}
    write("scenes/village.json",
          "// The village of the campaign: Harry gives the goblin hunt and, after it, the reward;\n"
          "// the gate on the right leads to the arena. The chosen pet follows the hero; the beacon burns\n"
          "// once the shrine has raised the level.", scene)


def levels():
    """The scene Play on the title loads: it reads the player record and goes on to the scene of
    the saved level, so a campaign starts again where it stopped."""
    scene = {"entities": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "fields": {"_BackgroundColor": [0.1, 0.12, 0.16, 1]}}]},
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"template": "templates/story_managers.json"},
        # Every level so far begins in the village (the last entry serves the later levels);
        # the quest step, kept with the level, says what waits there.
        {"name": "Current level",
         "components": [{"type": "LoadCurrentLevelSceneFromList", "fields": {"_SceneList": ["W0"]}}]},
    ]}
    write("scenes/levels.json",
          "// The campaign's way in from the title: loads the saved level's scene (the village).",
          scene)


write("templates/story_managers.json",
      "// The campaign's keep-alive managers: the quest chain, the level index, the reward queue,\n"
      "// the pet and character choices.", MANAGERS)
write("templates/story_quest_screen.json",
      "// The quest panel at the top of the arena: the current step's title and its mark.",
      QUEST_SCREEN)
write("templates/story_cinematic_box.json",
      "// The cinematic dialogue box, shown in the cinematic window.", CINEMATIC_BOX)
write("templates/story_pet_choice.json",
      "// The pet choice, top left of the play window; a locked pet shows Unlock, which buys it.",
      PET_SCREEN)
village()
levels()
