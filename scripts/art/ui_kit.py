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
    """The shared end window (end_window.py) placed with the level's own fields."""
    return {"template": "templates/end_window.json",
            "components": [{"type": "EndWindow", "fields": fields}]}
