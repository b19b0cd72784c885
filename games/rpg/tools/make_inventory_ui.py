#!/usr/bin/env python3
"""Writes templates/inventory_ui.json, the inventory screen and its HUD, laid out for 1280 x 720 and
anchored to the screen's middle and top right corner for other sizes.

Run from anywhere: python3 games/rpg/tools/make_inventory_ui.py. The output is the same on every run.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = "#screen"
SLOT_NAMES = ["Weapon", "Helmet", "Chest", "Pants", "Boots", "Gloves", "Shoulders", "Ring", "Neck"]
PICTURES = ["RougeSpell", "Sword", "Helm", "Boots", "Amulet"]


def rt(w, h):
    return {"type": "RectTransform", "fields": {"size": [w, h]}}


def anchored(w, h, anchor, offset):
    """A rectangle kept at `offset` pixels from a point of the screen (anchor in [0, 1] each way)."""
    return {"type": "RectTransform", "fields": {
        "size": [w, h], "pivot": [0.5, 0.5], "anchored": True, "anchorMin": anchor,
        "anchorMax": anchor, "anchoredPosition": offset}}


def img(color, ray=True, sprite=None):
    f = {"color": color}
    if not ray:
        f["raycastTarget"] = False
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(s, size=18, color=(1, 1, 1, 1), align=4):
    return {"type": "Text", "fields": {"text": s, "fontSize": size, "color": list(color),
                                       "alignment": align, "raycastTarget": False}}


def ent(name, pos, comps, children=None, id=None, active=None):
    e = {}
    if id:
        e["id"] = id
    e["name"] = name
    if active is not None:
        e["active"] = active
    e["position"] = [pos[0], pos[1], 0]
    e["components"] = comps
    if children:
        e["children"] = children
    return e


def label(name, pos, s, size=18, color=(1, 1, 1, 1), w=200, h=30, align=4, id=None):
    return ent(name, pos, [rt(w, h), text(s, size, color, align)], id=id)


def button(name, pos, w, h, color, caption, onclick, id=None):
    return ent(name, pos, [rt(w, h), img(color), {"type": "Button", "fields": {"onClick": onclick}}],
               [label("Caption", (0, 0), caption, 18, (1, 1, 1, 1), w, h)], id=id)


def screen_call(operation):
    return [{"target": SCREEN, "component": "InventoryManagerUi", "operation": operation}]


def build():
    slots, slot_list = [], []
    for i, n in enumerate(SLOT_NAMES):
        x, y = 15 + 80 * (i % 3), 200 - 95 * (i // 3)
        # A slot keeps no children of its own: the screen replaces its first child.
        slots.append(ent(n + " slot", (x, y), [rt(64, 64), img([0.32, 0.27, 0.18, 1], False)],
                         id="slot%d" % i))
        slots.append(label(n + " label", (x, y - 42), n, 12, (0.8, 0.8, 0.85, 1), 80, 18))
        slot_list.append({"_type": i, "_parent": "#slot%d" % i})
    totals = []
    for i, (n, idv) in enumerate([("Damage", "totalDamage"), ("Armor", "totalArmor"),
                                  ("Max Health", "totalHealth"), ("Regen", "totalRegen")]):
        x = -420 + 250 * i
        totals.append(label(n + " total label", (x, -230), n, 16, (0.75, 0.78, 0.85, 1), 140, 26))
        totals.append(label(n + " total", (x + 100, -230), "0", 22, (1, 0.9, 0.5, 1), 80, 30, id=idv))
    window = ent("Inventory window", (0, 0),
                 [anchored(1080, 600, [0.5, 0.5], [0, -20]), img([0.08, 0.09, 0.12, 0.95])], [
        label("Title", (-360, 262), "Inventory", 28, (1, 1, 1, 1), 300, 40),
        ent("Grid", (-490, 200),
            [{"type": "UiGridLayout", "fields": {"_Columns": 7, "_CellSpacing": [70, 70]}}], id="grid"),
        label("Equipped heading", (95, 262), "Equipped", 22, (1, 1, 1, 1), 240, 34),
        *slots,
        ent("Item highlight", (-100, -100), [rt(74, 74), img([1, 0.85, 0.3, 0.35], False)],
            id="itemHighlight"),
        ent("Slot highlight", (-100, -100), [rt(74, 74), img([1, 0.85, 0.3, 0.35], False)],
            id="slotHighlight"),
        ent("Stats", (385, 60), [rt(300, 330), img([0.14, 0.15, 0.2, 1])], [
            label("Item name", (0, 135), "", 22, (1, 1, 1, 1), 280, 34, id="itemName"),
            label("Gains", (0, 55), "", 18, (0.45, 0.95, 0.45, 1), 260, 110, align=0, id="gains"),
            label("Losses", (0, -45), "", 18, (1, 0.45, 0.4, 1), 260, 80, align=0, id="losses"),
            button("Equip", (-72, -130), 124, 46, [0.2, 0.55, 0.3, 1], "Equip", [], id="equip"),
            button("Throw away", (72, -130), 124, 46, [0.6, 0.22, 0.2, 1], "Throw away", [],
                   id="trash"),
        ], id="stats", active=False),
        *totals,
        button("Close", (505, 265), 56, 56, [0.5, 0.2, 0.2, 1], "X", screen_call("CloseInventory")),
    ], id="window", active=False)
    hud = [
        # Under the pause button, in the top right corner on any screen.
        ent("Inventory button", (0, 0),
            [anchored(90, 90, [1, 1], [-61, -172]), img([0.2, 0.24, 0.32, 0.9]),
             {"type": "Button", "fields": {"onClick": screen_call("OpenInventory")}}], [
                ent("Weapon icon", (0, 10),
                    [rt(56, 56), img([1, 1, 1, 1], False),
                     {"type": "UiRPGInventoryButton",
                      "fields": {"_ShowInventoryItemIcon": "#weaponIcon", "_Type": 0}}],
                    id="weaponIcon"),
                label("Caption", (0, -29), "Bag", 24, (1, 1, 1, 1), 90, 36),
            ], id="invButton"),
        ent("Bag full", (0, 0), [anchored(140, 34, [1, 1], [-61, -238]),
                                 text("Bag full", 24, (1, 0.35, 0.3, 1))], id="fullSign"),
    ]
    fields = {
        "_Window": "#window", "_InventoryButton": "#invButton", "_InventoryFullSign": "#fullSign",
        "_InventoryGridParent": "#grid", "_SlotList": slot_list,
        "_ItemSlotTemplate": "templates/inventory_cell.json", "_SlotHighlight": "#slotHighlight",
        "_ItemTemplate": "templates/inventory_icon.json", "_ItemHiglight": "#itemHighlight",
        "_StatsWindow": "#stats", "_ItemNameText": "#itemName", "_PositiveStatsText": "#gains",
        "_NegativeStatsText": "#losses", "_EquipButton": "#equip", "_TrashButton": "#trash",
        "_SpritList": ["sprites/%s" % p for p in PICTURES],
        "_TotalWeaponDamageText": "#totalDamage", "_TotalArmorText": "#totalArmor",
        "_TotalMaxHealthText": "#totalHealth", "_TotalHealthRegenText": "#totalRegen",
    }
    # The whole screen's safe area, so that its children keep to its corners and its middle clear of
    # a phone's notch and bars.
    screen = {"type": "RectTransform", "fields": {
        "size": [0, 0], "pivot": [0.5, 0.5], "anchored": True, "anchorMin": [0, 0],
        "anchorMax": [1, 1], "anchoredPosition": [0, 0]}}
    return {"entity": {"id": "screen", "name": "Inventory UI",
                       "components": [screen, {"type": "SafeArea"},
                                      {"type": "InventoryManagerUi", "fields": fields}],
                       "children": hud + [window]}}


HEADER = """// The inventory screen and its HUD: the bag button (under the pause button, showing the worn
// weapon; picked-up items fly into it), the "Bag full" sign, and the window with the grid of the bag,
// the nine equipment slots, the comparison panel with Equip and Throw away, and the four totals.
// Written by tools/make_inventory_ui.py.
"""

if __name__ == "__main__":
    with open(os.path.join(ROOT, "templates", "inventory_ui.json"), "w") as f:
        f.write(HEADER + json.dumps(build(), indent=1) + "\n")
