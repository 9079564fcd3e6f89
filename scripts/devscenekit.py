"""The building blocks of the development host's bench scenes (content/dev/scenes/): a screen
canvas laid out for a reference size, the scene around a bench object, and the widgets the
benches share (buttons calling a bench method, text fields, switches, dropdowns), plus the
step that lists new scenes in content/dev/build.json. The ad test scenes are laid out for a
960x540 screen, the promotion benches for 1280x720: the size is each scene's own."""
import json
from pathlib import Path

from make_rewards import button, call, image, label, obj, rect, stretch, text

DEV = Path(__file__).resolve().parent.parent / "content" / "dev"
BACKGROUND = [0.12, 0.14, 0.2, 1]


def canvas(children, size):
    """An overlay canvas scaled from `size` (width, height) to the screen, between its width and height."""
    return obj("Canvas", [
        {"type": "RectTransform", "fields": {"sizeDelta": list(size)}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": list(size),
                                            "matchWidthOrHeight": 0.5}},
    ], children)


def scene(title, bench, children, size):
    """A camera, the event system, the bench object and a canvas of `size` with a background and
    `title` (the scene's name) at the top."""
    width, height = size
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]}},
        obj("EventSystem", [{"type": "EventSystem"}]),
        bench,
        canvas([obj("Background", [stretch(), image(color=BACKGROUND, raycast=False)]),
                label("Title", title, 30, (0, height // 2 - 30), (width * 5 // 8, 44)), *children], size),
    ]}


def action(name, target, method, pos, size=(200, 48), font=20, **arg):
    """A button named and labelled `name` that calls `method` on `target` (with a Bool argument `b`)."""
    c = call(target, method)
    if "b" in arg:
        c.update({"argument": "Bool", "boolArgument": arg["b"]})
    return obj(name, [rect(size, pos), image("UI/button"), button(c)], [label("Text", name, font, (0, 0), size)])


def field(name, pos, fid, size=(220, 44), font=22, align=None, value=None, on_end=None):
    """A text field with its text inset in the box; `on_end` a bench method the finished edit calls."""
    shown = text("", font, cid=fid + "Text")
    if align:
        shown["fields"]["alignment"] = align
    fields = {"textComponent": {"ref": fid + "Text"}}
    if value is not None:
        fields["text"] = value
    if on_end:
        fields["onEndEdit"] = {"calls": [call(on_end[0], on_end[1])]}
    return obj(name, [rect(size, pos), image("UI/panel"), {"type": "InputField", "id": fid, "fields": fields}],
               [obj("Text", [rect((size[0] - 20, size[1] - 8)), shown])])


def toggle(name, pos, tid, on=False, call_to=None, size=(200, 40), font=20, caption=None):
    """A switch showing its state by an on and an off picture beside its label (`caption`, else
    its name); `call_to` (target, method) receives each new state, else code wires it."""
    fields = {"isOn": on}
    if call_to:
        fields["onValueChanged"] = {"calls": [{"target": {"ref": call_to[0]}, "method": call_to[1], "argument": "Dynamic"}]}
    knob = -size[0] // 2 + 30
    return obj(name, [rect(size, pos), image(color=[1, 1, 1, 0]), {"type": "Toggle", "id": tid, "fields": fields},
                      {"type": "ONOFF", "fields": {"on": {"ref": tid + "On"}, "off": {"ref": tid + "Off"}}}], [
        obj("Off", [rect((56, 28), (knob, 0)), image("UI/toggle_off", raycast=False, cid=tid + "Off")]),
        obj("On", [rect((56, 28), (knob, 0)), image("UI/toggle_on", raycast=False, cid=tid + "On")]),
        label("Text", caption or name, font, (30, 0), (size[0] - 60, size[1])),
    ])


def dropdown(name, pos, did, screen, width=220):
    """A dropdown whose menu opens below it over a dimming mask the size of the `screen` canvas;
    an entry (named after its text once filled) picks itself and folds the menu. The folded menu
    is see-through, so no squashed entry shows under the box."""
    pick = call(did, "OnElementToggle") | {"argument": "Object", "objectArgument": {"ref": did + "Item"}}
    return obj(name, [rect((width, 46), pos), {"type": "DropDownItem", "id": did, "fields": {
        "selectValue": {"ref": did + "Select"}, "itemPrefab": {"ref": did + "Item"},
        "itemButtonRoot": {"ref": did + "Menu"}, "menuBgMask": {"ref": did + "Mask"}, "interval": [0, 4, 0]}}], [
        obj("Select", [rect((width, 46)), image("UI/button"), button(call(did, "ToggleFold")),
                       {"type": "DropDownItemElement", "id": did + "Select", "fields": {
                           "elementText": {"ref": did + "SelectText"}}}],
            [obj("Text", [rect((width, 46)), text("", 22, cid=did + "SelectText")])]),
        obj("Mask", [{"type": "RectTransform", "id": did + "Mask", "fields": {"sizeDelta": list(screen)}},
                     image(color=[0, 0, 0, 0.3])], active=False),
        obj("Menu", [{"type": "RectTransform", "id": did + "Menu", "fields": {"pivot": [0.5, 1], "sizeDelta": [width, 0]}},
                     {"type": "CanvasGroup", "fields": {"alpha": 0}}],
            [obj("Item", [rect((width, 42)), {"type": "Image", "fields": {"sprite": {"resource": "UI/panel"}, "type": "Sliced"}},
                          button(pick, call(did, "ToggleFold")),
                          {"type": "DropDownItemElement", "id": did + "Item", "fields": {
                              "elementText": {"ref": did + "ItemText"}, "checkImage": {"ref": did + "Check"}}}],
                 [obj("Text", [rect((width - 40, 42)), text("", 20, cid=did + "ItemText")]),
                  obj("Check", [rect((20, 20), (width // 2 - 15, 0)), image("UI/dot_on", raycast=False, cid=did + "Check")])])])
        | {"transform": {"position": [0, -28, 0]}},
    ])


def list_dev_scenes(scenes):
    """Adds the scenes not yet listed to the end of content/dev/build.json."""
    path = DEV / "build.json"
    build = json.loads(path.read_text())
    build["scenes"] += [s for s in scenes if s not in build["scenes"]]
    path.write_text('{\n  "scenes": ' + json.dumps(build["scenes"]) + "\n}\n")
