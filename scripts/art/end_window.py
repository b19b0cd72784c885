"""The end window every 2D sample shows when a level is won or lost: the heading, three stars,
what happened, and Try again, Next and Title. write_end_window(game_folder, colour) writes the
game's templates/end_window.json (and sprites/star.png); the scene places it under its canvas as

    {"template": "templates/end_window.json", "id": "end", "components": [{"type": "EndWindow",
     "fields": {...the level's own: _Level, _NextScene, _Score, _Left, _StopOnEnd...}}]}

and the window opens itself when the level ends (no window manager lists it). Anchored to the screen's centre, it fits a
portrait phone, a wide one and 16:9 through the canvas scaler."""
import json
import math
import os

from sprite_canvas import write_png


def star_pixel(size):
    c = (size - 1) / 2

    def pixel(x, y):
        dx, dy = x - c, c - y
        r = math.hypot(dx, dy) / c
        a = math.atan2(dx, dy) % (2 * math.pi / 5) - math.pi / 5
        # A five-pointed star: the edge runs between the tips (radius 1) and the notches (0.45).
        edge = 0.45 / (math.cos(a) * 0.45 + abs(math.sin(a)) * 0.62)
        edge = min(1.0, edge)
        if r > edge:
            return (0, 0, 0, 0)
        if r > edge - 0.12:
            return (60, 40, 10, 255)
        return (255, 255, 255, 255)
    return pixel


def text(name, pos, size, words, font, color=(1, 1, 1, 1), eid=None):
    e = {"name": name, "position": [pos[0], pos[1], 0], "components": [
        {"type": "RectTransform", "fields": {"size": list(size)}},
        {"type": "Text", "fields": {"text": words, "fontSize": font, "alignment": 4,
                                    "color": list(color), "raycastTarget": False}}]}
    if eid:
        e["id"] = eid
    return e


def button(name, x, label, scene, colour, eid=None):
    e = {"name": name, "position": [x, -150, 0], "components": [
        {"type": "RectTransform", "fields": {"size": [190, 84]}},
        {"type": "Image", "fields": {"color": list(colour)}},
        {"type": "Button", "fields": {"onClick": [
            {"target": "#" + (eid or name.lower()), "component": "FadeOutAndLoadScene",
             "operation": "Load"}]}},
        {"type": "FadeOutAndLoadScene", "fields": {"_SceneName": scene}}],
        "children": [text("Label", (0, 0), (190, 84), label, 30)]}
    e["id"] = eid or name.lower()
    return e


def end_window(colour):
    dark = [colour[0] * 0.55, colour[1] * 0.55, colour[2] * 0.55, 1]
    stars = [{"id": "star%d" % i, "name": "Star%d" % i, "position": [(i - 1) * 84, 100, 0],
              "components": [{"type": "RectTransform", "fields": {"size": [72, 72]}},
                             {"type": "Image", "fields": {"sprite": "sprites/star.png",
                                                          "raycastTarget": False}}]}
             for i in range(3)]
    box = {"name": "Box", "components": [
        {"type": "RectTransform", "fields": {"size": [660, 430], "anchored": True,
                                             "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}},
        {"type": "Image", "fields": {"color": list(colour)}}],
        "children": [text("Heading", (0, 168), (640, 80), "Level complete!", 46, eid="heading")]
        + stars + [text("Details", (0, 10), (640, 110), "", 25, (1, 0.97, 0.88, 1), "details"),
                   button("TryAgain", -215, "Try again", "", dark, "again"),
                   button("Next", 0, "Next", "", dark, "next"),
                   button("Title", 215, "Title", "Title", dark, "title")]}
    panel = {"id": "panel", "name": "Panel", "active": False, "components": [
        {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True,
                                             "anchorMin": [0, 0], "anchorMax": [1, 1]}},
        # Dims the field and takes the taps meant for it.
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}],
        "children": [box]}
    return {"id": "end", "name": "EndWindow", "components": [
        {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True,
                                             "anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"type": "EndWindow", "fields": {
            "_Panel": "#panel", "_Heading": "#heading", "_Details": "#details",
            "_Stars": ["#star0", "#star1", "#star2"], "_NextButton": "#next",
            "_WinSound": "sounds/win.wav", "_LoseSound": "sounds/lose.wav"}}],
        "children": [panel]}


def write_end_window(game_folder, colour):
    os.makedirs(os.path.join(game_folder, "templates"), exist_ok=True)
    os.makedirs(os.path.join(game_folder, "sprites"), exist_ok=True)
    write_png(os.path.join(game_folder, "sprites", "star.png"), 72, 72, star_pixel(72))
    with open(os.path.join(game_folder, "templates", "end_window.json"), "w") as f:
        f.write("// The end window: written by scripts/art/end_window.py, the same in every 2D "
                "sample\n// but for its colour.\n")
        f.write(json.dumps({"entity": end_window(colour)}, indent=1) + "\n")
