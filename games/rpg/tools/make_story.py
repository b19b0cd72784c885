#!/usr/bin/env python3
"""Writes the campaign's pieces: the village scene (scenes/village.json, made from the arena's
managers, camera, ground, hero and screens), the level scene the title's Play loads
(scenes/levels.json), the story managers, the quest dialogue panel, the arena's quest panel, the
cinematic box, the pet choice and the character choice (templates/story_*.json). The village's
people, pets, props, beacon, gate arch and ground are the models of tools/make_village_models.py
(run that first). Run from anywhere; the arena refers to the templates by name."""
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

def unlock_button(eid, kind, screen, price):
    """Shown for a locked choice: buys the one its screen shows with coins of the player record."""
    b = button(eid, "Unlock", (170, 40), (0, -60), "Unlock: %d coins" % price, (0.7, 0.6, 0.2, 1),
               on_click=[call("#" + eid, kind, "Unlock")], active=False)
    b["components"].append({"type": kind, "fields": {"_Screen": "#" + screen, "_Price": price}})
    b["children"][0]["components"][1]["fields"]["fontSize"] = 20
    return b


PET_SCREEN = {"entity": {
    "id": "petScreen", "name": "Pet choice",
    # Under the HUD at the top left, where it stands on a 1280 x 720 screen.
    "components": [rect((330, 70), (175, -180), (0, 1)), image((0.08, 0.09, 0.14, 0.7)),
                   {"type": "PetManagerUi", "fields": {"_PetsParent": "#pets",
                                                       "_BuyButton": "#unlock"}}],
    "children": [
        {"id": "pets", "name": "Pets", "components": [rect((330, 70), (0, 0))], "children": [
            button("fox", "Fox", (90, 50), (-110, 0), "Fox", (0.8, 0.45, 0.2, 1)),
            button("owl", "Owl", (90, 50), (-10, 0), "Owl", (0.5, 0.5, 0.6, 1)),
            button("wolf", "Wolf", (90, 50), (90, 0), "Wolf", (0.4, 0.4, 0.45, 1))]},
        unlock_button("unlock", "UnlockShownPet", "petScreen", 5),
    ]}}

# The character choice, under the pet choice: the hero's look (its Body's children, the knight
# first). A locked character shows Unlock, which buys it; leaving the village with a character
# still locked goes back to the knight.
CHARACTER_PRICE = 5


def character_button(eid, name, x, color):
    b = button(eid, name, (100, 50), (x, 0), name, color)
    b["children"][0]["components"][1]["fields"]["fontSize"] = 24
    return b


CHARACTER_SCREEN = {"entity": {
    "id": "characterScreen", "name": "Character choice",
    "components": [rect((330, 70), (175, -310), (0, 1)), image((0.08, 0.09, 0.14, 0.7)),
                   {"type": "CharacterManagerUi", "fields": {"_CharactersParent": "#characters",
                                                             "_BuyButton": "#characterUnlock"}}],
    "children": [
        {"id": "characters", "name": "Characters", "components": [rect((330, 70), (0, 0))],
         "children": [
             character_button("knight", "Knight", -107, (0.2, 0.4, 0.85, 1)),
             character_button("ranger", "Ranger", 0, (0.22, 0.48, 0.25, 1)),
             character_button("mage", "Mage", 107, (0.42, 0.22, 0.62, 1))]},
        unlock_button("characterUnlock", "UnlockShownCharacter", "characterScreen",
                      CHARACTER_PRICE),
    ]}}


def write(path, header, value):
    with open(os.path.join(GAME, path), "w") as f:
        f.write(header + "\n// Written by tools/make_story.py.\n")
        json.dump(value, f, indent=1)
        f.write("\n")


def read_jsonc(path):
    with open(os.path.join(GAME, path)) as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def village_side_panel():
    """The side panel as the village shows it: its operator runs from the start (it types the
    conversation out), but its backdrop shows only once the hunt is taken, as in the arena, so no
    empty panel sits at the top before there is a quest title to show."""
    panel = dict(SIDE_PANEL["entity"])
    backdrop = [c for c in panel["components"] if c["type"] == "Image"]
    panel["components"] = [c for c in panel["components"] if c["type"] != "Image"] + [
        {"type": "ActiveEntityIfQuestStarted", "fields": {"_QuestIndex": 0,
                                                          "_Object": "#sideBackdrop"}}]
    panel["children"] = [{"id": "sideBackdrop", "name": "Backdrop", "active": False,
                          "components": [rect((420, 60), (0, 0))] + backdrop}] + panel["children"]
    return panel


def model(name, mesh, material="materials/model.json", **place):
    """A drawn part: a mesh of tools/make_village_models.py coloured per corner."""
    return dict({"name": name, "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"material": material}}]}, **place)


def marker(name, mesh, step, state):
    """A sign over a quest giver, shown at one step and state, bobbing and turning."""
    return {"name": name, "position": [0, 2.5, 0],
            "components": [{"type": "Animator", "fields": {"_Controller": "animation/village_mark.json"}},
                           {"type": "ActiveEntityIfCurrentQuestIndex",
                            "fields": {"_QuestIndex": step, "_State": state}}],
            "children": [model("Sign", mesh, scale=[1.5, 1.5, 1.5])]}


def villager(name, position, agent, mesh, markers=()):
    """A quest giver: the entity keeps the unit box it is seen on screen by (no triangles); its
    model stands on the ground under Model, idling, and turns with it towards the hero."""
    return {"name": name, "position": position,
            "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/village_bounds.json"}},
                           {"type": "MeshRenderer", "fields": {"material": "materials/model.json"}},
                           {"type": "QuestAgent", "fields": {"_Agent": agent}},
                           {"type": "Animator", "fields": {"_Controller": "animation/village_folk.json"}}],
            "children": [{"name": "Model", "children": [
                {"name": "Shadow", "components": [{"type": "BlobShadow", "fields": {
                    "radius": 0.6, "groundHeight": 0.03}}]},
                model("Body", mesh)]}] + list(markers)}


# The village round the road from the gate (x 17) west: houses, a well, fences along its edge and
# the farmer's field with haystacks. None has a collider, so no walk of the hero or the pet
# changes; they stand off the roads the plays take.
def _fences():
    rows = []
    # The village's edge by the gate, up to the arch's posts (z -5.3 and -0.7) on either side.
    for z in (-19, -15, -11, -7, 1, 5, 9, 13):
        rows.append(model("Fence", "meshes/village_fence.json", position=[16.5, 0, z],
                          rotation=[0, 90, 0]))
    for x in range(-18, -5, 4):        # round the field
        rows.append(model("Fence", "meshes/village_fence.json", position=[x + 2, 0, 14]))
    return rows


VILLAGE_PROPS = [
    model("House", "meshes/village_house.json", position=[12, 0, 10], rotation=[0, 200, 0]),
    model("House", "meshes/village_house.json", position=[-3, 0, 10], rotation=[0, 170, 0]),
    model("Cottage", "meshes/village_cottage.json", position=[11, 0, -11], rotation=[0, -15, 0]),
    model("Cottage", "meshes/village_cottage.json", position=[-6, 0, -9], rotation=[0, 20, 0]),
    model("Well", "meshes/village_well.json", position=[10, 0, 3]),
    model("Field", "meshes/village_field.json", position=[-14, 0, 10]),
    model("Haystack", "meshes/village_haystack.json", position=[-8, 0, 11], rotation=[0, 30, 0]),
    model("Haystack", "meshes/village_haystack.json", position=[-19, 0, 6], rotation=[0, 75, 0]),
    model("Haystack", "meshes/village_haystack.json", position=[8, 0, 8], rotation=[0, 10, 0]),
] + _fences()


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
            # The village's grass and roads (tools/make_village_models.py), over the dark field.
            e["children"].append(model("Village", "meshes/village_ground.json",
                                       "materials/village_ground.json", position=[0, 0.01, 0]))
        if e["name"] == "Canvas":
            # The village has its own quest panel, with the dialogue in the cinematic window.
            e["children"] = [c for c in e["children"]
                             if c.get("template") != "templates/story_quest_screen.json"]
            for child in e["children"]:
                if child.get("id") == "cinematicWindow":
                    child["children"] = [QUEST_PANEL["entity"]]
                if child.get("id") == "playWindow":
                    child.setdefault("children", []).extend(
                        [{"template": "templates/story_pet_choice.json"},
                         {"template": "templates/story_character_choice.json"}])
            # Before the fade, which stays in front of everything.
            fade = next(i for i, c in enumerate(e["children"]) if c.get("name") == "Fade")
            e["children"].insert(fade, village_side_panel())
    story = [
        {"template": "templates/story_managers.json"},
        # Placed before the door, so an arriving hero stands here before the door first looks.
        {"name": "Arrival from the arena", "position": [12, 0, -3],
         "components": [{"type": "SetPlayerSpawnPosition"}]},
        {"name": "Gate to the arena", "position": [17, 0, -3],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/pad.json"}},
                        {"type": "MeshRenderer",
                         "fields": {"material": "materials/village_threshold.json"}},
                        {"type": "LevelDore", "fields": {"_Dore": 1, "_CurrentDoreName": "Arena gate",
                                                         "_LoopLocked": True}}],
         "children": [model("Arch", "meshes/village_gate.json")]},
        villager("Harry", [2, 0, 1], HARRY, "meshes/village_harry.json", [
            marker("Has a quest", "meshes/village_mark_quest.json", 0, 0),
            marker("Awaits the report", "meshes/village_mark_report.json", 2, 1)]),
        # The village's beacon, lit once the shrine in the arena has raised the level.
        {"name": "Beacon", "position": [7, 0, 4],
         "components": [{"type": "ActiveSelectedLevelObjecChild"}],
         "children": [
             {"name": "Unlit", "children": [model("Brazier", "meshes/village_brazier.json")]},
             {"name": "Lit", "active": False, "children": [
                 model("Base", "meshes/village_brazier.json"),
                 {"name": "Flame", "position": [0, 1.2, 0],
                  "components": [{"type": "Animator",
                                  "fields": {"_Controller": "animation/village_flame.json"}}],
                  "children": [model("Fire", "meshes/village_flame.json",
                                     "materials/village_flame.json")]}]}]},
        villager("Farmer", [-12, 0, 5], FARMER, "meshes/village_farmer.json"),
        {"name": "Pet", "position": [14, 0, -6],
         "components": [{"type": "Rigidbody3D", "fields": {"_FreezeRotation": True}},
                        {"type": "CapsuleCollider3D", "fields": {"_Radius": 0.3, "_Height": 0.6,
                                                                 "_Offset": [0, 0.3, 0]}},
                        {"type": "Pet"}, {"type": "ActiveChildObjectByCurrentPetIndex"},
                        {"type": "Animator", "fields": {"_Controller": "animation/village_pet.json"}}],
         # One child a pet, in the pet list's order; the Pet's clips move each one's Body.
         "children": [
             {"name": name, "scale": [1.4, 1.4, 1.4], "children": [
                 {"name": "Shadow", "components": [{"type": "BlobShadow", "fields": {
                     "radius": radius, "groundHeight": 0.03}}]},
                 model("Body", "meshes/village_%s.json" % name.lower())]}
             for name, radius in (("Fox", 0.4), ("Owl", 0.3), ("Wolf", 0.5))]},
        {"name": "Village props", "children": VILLAGE_PROPS},
    ]
    scene = {"entities": entities + story}
    write("scenes/village.json",
          "// The village of the campaign: Harry gives the goblin hunt and, after it, the reward;\n"
          "// the gate on the right leads to the arena. The chosen pet follows the hero, who wears the\n"
          "// chosen character's look; the beacon burns once the shrine has raised the level.", scene)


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
write("templates/story_character_choice.json",
      "// The character choice, under the pet choice: the hero's look; a locked character shows\n"
      "// Unlock, which buys it.", CHARACTER_SCREEN)
village()
levels()
