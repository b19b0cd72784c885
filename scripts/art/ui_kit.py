"""Interface pieces for the 2D samples' scene tools: anchored rectangles, labels, value labels,
bars and layers, as scene-file entities. An element directly under a layer (an element that
stretches over its parent) is anchored to a corner, edge or the centre of it, so the HUDs keep
to the screen's edges on portrait and wide phones and at 16:9 through the canvas scaler."""


def anchored(size, anchor, at=(0, 0), pivot=None):
    """A rectangle kept at a point of its parent (anchor in 0..1 fractions), `at` pixels off."""
    return {"type": "RectTransform", "fields": {
        "size": list(size), "anchored": True, "anchorMin": list(anchor), "anchorMax": list(anchor),
        "pivot": list(pivot or anchor), "anchoredPosition": list(at)}}


def stretched(size=(0, 0), low=(0, 0), high=(1, 1), pivot=(0.5, 0.5)):
    """A rectangle spanning its parent from `low` to `high` (fractions), plus `size`."""
    return {"type": "RectTransform", "fields": {
        "size": list(size), "anchored": True, "anchorMin": list(low), "anchorMax": list(high),
        "pivot": list(pivot)}}


def layer(name, children, eid=None, active=True):
    e = {"name": name, "components": [stretched()], "children": children}
    if eid:
        e["id"] = eid
    if not active:
        e["active"] = False
    return e


def safe_layer(name, children, eid=None, active=True):
    """A layer over the screen's safe area (SafeArea): the HUD's blocks under it keep clear of a
    phone's notch, rounded corners and bars."""
    e = layer(name, children, eid, active)
    e["components"].append({"type": "SafeArea"})
    return e


def at_corner(anchor, centre, size):
    """A rectangle kept at a point of its parent (fractions), where it stands on the 1280 x 720
    screen it was laid out for: the HUD then keeps to the same edges on any screen."""
    return {"type": "RectTransform", "fields": {
        "size": list(size), "anchored": True, "anchorMin": list(anchor), "anchorMax": list(anchor),
        "anchoredPosition": [centre[0] - anchor[0] * 1280, centre[1] - anchor[1] * 720]}}


def safe_canvas(layers, blocks):
    """The canvas, scaled from 1280 x 720, with full-screen `layers` under the `blocks` kept in the
    screen's safe area."""
    stretch = {"type": "RectTransform", "fields": {"size": [0, 0], "anchored": True,
                                                   "anchorMin": [0, 0], "anchorMax": [1, 1]}}
    return {"name": "Canvas",
            "components": [{"type": "Canvas"},
                           {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720],
                                                               "matchWidthOrHeight": 0.5}}],
            "children": layers + [{"name": "Safe area", "components": [stretch, {"type": "SafeArea"}],
                                   "children": blocks}]}


def label(name, rect, words, font=28, color=(1, 1, 1, 1), eid=None, align=4):
    e = {"name": name, "components": [rect, {"type": "Text", "fields": {
        "text": words, "fontSize": font, "alignment": align, "color": list(color),
        "raycastTarget": False}}]}
    if eid:
        e["id"] = eid
    return e


def value_label(name, rect, asset, words="0", font=28, color=(1, 1, 1, 1), kind="_Int"):
    """A label showing an int (or float) asset's value, kept up to date."""
    eid = name[0].lower() + name[1:]
    e = label(name, rect, words, font, color, eid)
    field = "_int" if kind == "_Int" else "_float"
    e["components"].append({"type": "UiTextShow", "fields": {
        "_type": kind, field: {"asset": asset}, "TextUI": "#" + eid}})
    return e


def image(name, rect, color, sprite=None, taps=False, extra=None, children=None, eid=None,
          filled=False):
    """An image; `filled` makes it a bar that fills from the left."""
    fields = {"color": list(color), "raycastTarget": taps}
    if filled:
        fields.update({"type": "Filled", "fillMethod": "Horizontal"})
    if sprite:
        fields["sprite"] = sprite
    e = {"name": name, "components": [rect, {"type": "Image", "fields": fields}] + (extra or [])}
    if children:
        e["children"] = children
    if eid:
        e["id"] = eid
    return e


def canvas(children, match=0.5):
    return {"name": "Canvas", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": match}}],
        "children": [{"name": "DynamicUiParent"}] + children}


def end_window(fields):
    """The shared end window (end_window.py) placed with the level's own fields, as "#end"."""
    return {"template": "templates/end_window.json", "id": "end",
            "components": [{"type": "EndWindow", "fields": fields}]}


def write_scene(path, header, entities):
    """A scene file: the header's comment lines, then the entities."""
    import json
    with open(path, "w") as f:
        f.write(header + json.dumps({"entities": entities}, indent=1) + "\n")


def top_bar(color, children):
    """The HUD's bar along the top of the screen; its children are anchored inside it."""
    return image("Top", stretched((0, 64), (0, 1), (1, 1), (0.5, 1)), color, children=children)


def health_and_wave(health_asset, wave_asset, waves, width=220):
    """The left and middle of a top bar: a health bar reading `health_asset` (out of 100), and
    "Wave N of M" reading `wave_asset`."""
    return [
        label("HealthLabel", anchored((110, 40), (0, 0.5), (20, 0)), "Health", 28),
        image("HealthBack", anchored((width, 26), (0, 0.5), (140, 0)), (0, 0, 0, 0.6), children=[
            image("HealthBar", stretched((-4, -4)), (0.85, 0.2, 0.2, 1), eid="healthBar", filled=True,
                  extra=[{"type": "UiProgressBar", "fields": {
                      "_CurrentValue": {"asset": health_asset}, "_MaxValue": 100,
                      "_UiBar": "#healthBar"}}])]),
        label("WaveLabel", anchored((100, 40), (0.5, 0.5), (-40, 0)), "Wave", 28),
        value_label("WaveValue", anchored((40, 40), (0.5, 0.5), (30, 0)), wave_asset,
                    color=(1, 0.9, 0.5, 1)),
        label("WaveOf", anchored((80, 40), (0.5, 0.5), (80, 0)), "of %d" % waves, 28)]
