#!/usr/bin/env python3
"""Writes levels that build on the layout of an earlier level, from a short description each:
the level it starts from, the map turned over left to right or moved, a tighter bay, the goods
the customers want, props added off the drive, and its record's time and stars. For each level
it writes the template Level/Level<N>.json, its record's "Time", "g3st", "g2st", "g1st" in the
data table, and its play script tests/play/level<N>.txt: the earlier level's drive (steering
turned over with the map) behind the taps that reach level N from the start of the game.

    scripts/make_levels.py          all levels of LEVELS
    scripts/make_levels.py 8 13     only these

A description (LEVELS below) holds:
  base     the level whose template and drive it starts from (its script tests/play/level<base>.txt)
  what     one line for the script's header: the level's drive in words
  mirror   turn the map over left to right about x = mirror (the drive's turns go the other way)
  shift    (dx, dz) moves the whole map; the drive is the same
  bay      (x, z) scale of the bay (`Park/FinishBay`): below 1 is tighter
  goods    the goods the selling level's customers want, in the order of the street
  props    extra props, each (kind, x, z[, yaw]) in the base level's frame before mirroring and
           shifting: "cone", "parked", "parkedred", "crate", "barrier", "lamp", "bale"
  spawn_back  moves the start and the car back along -z by so many metres
  gate     (x, z, width) a farm gate across the drive, closed, and 22 m before it a volume that
           opens it when the car drives in (`PlayerEnterEvent` starting the gate's joint sequence:
           the latch lifts, then both leaves swing away from the car); a gate counter on the screen
           fades in as the gate begins to open and counts it open when it is
  layout   candidate props off the drive, of which the level keeps a random few when the car
           arrives at its start (`LevelCreator`): {"spots": [...], "keep": n, "finals": [...]},
           props as in `props`; it keeps `keep` of the spots and one of the finals
  record   (Time, g3st, g2st, g1st)
Later levels need only a line here; a kind of level of its own (a new layout) comes from its
kind's generator (make_road.py, make_plantation.py, make_dinosaurs.py, make_lots.py) and can be
built on here."""
import copy
import json
import re
import sys

from levelkit import RES, ROOT, box, write

PROPS = {
    "cone": ((0.4, 0.7, 0.4), "Cone"),
    "parked": ((1.8, 1.5, 4.2), "ParkedCar"),
    "parkedred": ((1.8, 1.5, 4.2), "ParkedCarRed"),
    "crate": ((1.2, 1.2, 1.2), "Crate"),
    "barrier": ((3.0, 1.0, 0.4), "Barrier"),
    "lamp": ((0.25, 5.0, 0.25), "Wall"),
    "bale": ((1.6, 1.2, 1.2), "HayBale"),
}

LEVELS = {
    14: {"base": 3, "what": "the truck loaded in the yard, out past the crates to the finish",
         "shift": (-180, -200), "props": [("crate", -70, z) for z in (0, 12, 24, 36)] + [("barrier", -50, 30, 90), ("lamp", -50, 5)], "record": (45, 25, 15, 4)},
    17: {"base": 10, "what": "the plough lowered, the tractor up the farm track, through the gate that opens as it "
                             "comes, and up the strip over its three fields", "spawn_back": 30, "gate": (150, 100, 16),
         "props": [("bale", 138, 80), ("bale", 163, 85), ("lamp", 140, 96)], "record": (40, 25, 15, 5)},
    22: {"base": 16, "what": "the dinosaur steered up the long trail through the trees on the left to the bait, then the "
                             "truck past the guide point to the park's gate", "mirror": 200,
         "props": [("bale", 160, -200), ("bale", 160, -150), ("crate", 250, -180)], "record": (45, 28, 18, 6)},
    24: {"base": 7, "what": "the plough lowered, the tractor straight up the long strip of the farm with the barn on the "
                            "right", "mirror": 0, "shift": (-150, 50), "props": [("bale", 22, z) for z in (110, 130, 150)], "record": (35, 24, 15, 5)},
    27: {"base": 16, "what": "the dinosaur steered up the long trail through the trees to the bait, then the truck past "
                             "the guide point to the park's gate", "shift": (-250, 250), "record": (40, 22, 14, 5)},
    28: {"base": 14, "what": "the truck loaded in the yard, out past the crates and the barrier to the finish",
         "shift": (350, 60), "record": (38, 20, 12, 3),
         # Outside the yard's walls, clear of the drive up its middle: a new stacking each time.
         "layout": {"spots": [("crate", -47, 14), ("crate", -47, 44), ("crate", -74, 8), ("crate", -74, 30)], "keep": 2,
                    "finals": [("parked", -46, -2), ("parkedred", -75, 52)]}},
    30: {"base": 19, "what": "the laid road of level 19, with its traffic car, on less time", "record": (90, 35, 22, 8)},
    31: {"base": 10, "what": "the plough lowered, the tractor straight up the strip, the short field and the strip with "
                             "the barn on the left", "mirror": 150, "shift": (-300, -250), "record": (32, 20, 12, 4)},
    32: {"base": 22, "what": "the dinosaur steered up the long trail on the left to the bait, then the truck past the "
                             "guide point to the park's gate", "shift": (-350, 250), "record": (38, 20, 12, 4)},
    37: {"base": 16, "what": "the dinosaur steered up the long trail on the left through the trees to the bait, then "
                             "the truck past the guide point to the park's gate", "mirror": 0, "shift": (0, 270),
         "record": (36, 18, 11, 4)},
    38: {"base": 24, "what": "the plough lowered, the tractor straight up the long strip between the hay bales",
         "shift": (300, -220), "record": (30, 18, 11, 4)},
}


def mirror_x(o, about=0.0):
    """Turns an object and its children over left to right about x = about (its children about
    their parent's own x = 0: turning the parent's yaw the other way keeps them in place)."""
    t = o.setdefault("transform", {})
    p = t.setdefault("position", [0, 0, 0])
    p[0] = 2 * about - p[0]
    r = t.get("rotation")
    if r and len(r) == 3:
        r[1], r[2] = -r[1], -r[2]
    elif r:
        r[1], r[2] = -r[1], -r[2]  # a quaternion (x, y, z, w)
    for c in o.get("children", []):
        mirror_x(c)


def shift(o, dx, dz):
    t = o.setdefault("transform", {})
    p = t.setdefault("position", [0, 0, 0])
    p[0] += dx
    p[2] += dz


def gate(x, z, width):
    """Two leaves hinged at the posts, a latch between them and the sequence that opens them."""
    half = width / 2

    def leaf(name, side, limits):
        return {"name": name, "transform": {"position": [side * half, 0, 0]}, "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "JointItems.RotateLocalItem", "id": f"{name}_joint",
             "fields": {"yAxis": True, "actionLimit": list(limits), "actionSpeed": 120}}],
            "children": [box("Bars", (-side * half / 2, 0.8, 0), (half, 1.2, 0.15), "Fence"),
                         box("Brace", (-side * half / 2, 0.8, 0), (half * 1.1, 0.12, 0.1), "Fence", solid=False,
                             rot=(0, 0, side * 8))]}

    def step(item, percent, seconds):
        return {"item": {"ref": item}, "targetPercent": percent, "targetTime": seconds}

    return {"name": "FarmGate", "transform": {"position": [x, 0, z]}, "children": [
        box("PostWest", (-half - 0.25, 1, 0), (0.4, 2, 0.4), "Wall"),
        box("PostEast", (half + 0.25, 1, 0), (0.4, 2, 0.4), "Wall"),
        box("FenceWest", (-half - 6.5, 0.6, 0), (12, 1.2, 0.2), "Fence"),
        box("FenceEast", (half + 6.5, 0.6, 0), (12, 1.2, 0.2), "Fence"),
        # Closed, the west leaf stands at the top of its range and the east one at the bottom;
        # open, both have swung 90 degrees away from the car.
        leaf("LeafWest", -1, (-90, 0)),
        leaf("LeafEast", 1, (0, 90)),
        {"name": "Latch", "transform": {"position": [0, 0.8, 0]}, "components": [
            {"type": "MoveLocalItem", "id": "Latch_joint", "fields": {"yAxis": True, "actionLimit": [0.8, 1.4], "actionSpeed": 3}}],
         "children": [box("Bolt", (0, 0, 0), (0.5, 0.3, 0.3), "Wall", solid=False)]},
        {"name": "Opener", "components": [{"type": "JointItems.JointItemSequenceAction", "id": "gate_opener", "fields": {
            "begineEvent": calls(("gate_counter_fade", "Show"), ("gate_counter", "SumNode")),
            "finishEvent": calls(("gate_counter", "NodeChange")),
            "sequenceAction": [step("Latch_joint", 100, 0.2), step("LeafWest_joint", 0, 0.8)],
            "sequenceActionSynchronization": [{"sequenceAction": None, "parallelAction": []},
                                              {"sequenceAction": None, "parallelAction": [step("LeafEast_joint", 100, 0.8)]}]}}]},
        {"name": "GateTrigger", "transform": {"position": [0, 1.5, -22]}, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [width, 3, 4]}},
            {"type": "PlayerEnterEvent", "fields": {"onEnter": calls(("gate_opener", "BeginSequenceAction"))}}]},
    ]}


def calls(*targets):
    """A scene event's bound calls, each (object id, method) with no argument."""
    return {"calls": [{"target": {"ref": i}, "method": m, "argument": "None"} for i, m in targets]}


def gate_counter():
    """The gates opened of those begun, left on the screen below the clock and the coins and
    above the steering buttons, under the HUD's panels (a lower sorting order): hidden until a
    gate begins to open."""
    # A UI object's position is read against its parent's rectangle as loaded (the canvas
    # 960 x 540, the panel 210 x 52 from its top left corner) and its anchors keep it there
    # once the canvas takes the screen's size: the panel stays 16 units in from the left edge
    # and 186 down from the top, the coins' bar ending 172 down.
    return {"name": "GateCounter", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [960, 540]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 4}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [960, 540],
                                             "screenMatchMode": "Expand"}}],
        "children": [{"name": "Panel", "transform": {"position": [-480 + 16, 270 - 186, 0]}, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                 "sizeDelta": [210, 52]}},
            {"type": "Image", "fields": {"sprite": {"resource": "UI/panel"}, "type": "Sliced", "raycastTarget": False}},
            {"type": "CanvasGroup", "fields": {"alpha": 0, "interactable": False, "blocksRaycasts": False}},
            {"type": "Tessaly.Widget.UITween", "id": "gate_counter_fade", "fields": {
                "tweenName": "GateCounterFade", "tweenType": "CanvasGroupAlpha", "showTime": 0.3,
                "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0}},
            {"type": "NodeCalculate", "id": "gate_counter", "fields": {"showtext": {"ref": "gate_counter_text"}}}],
            "children": [
                {"name": "Label", "transform": {"position": [74, -26, 0]}, "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [120, 44]}},
                    {"type": "Text", "fields": {"text": "Gates", "fontSize": 28, "alignment": "MiddleLeft",
                                                "raycastTarget": False}}]},
                {"name": "Count", "transform": {"position": [158, -26, 0]}, "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [80, 44]}},
                    {"type": "Text", "id": "gate_counter_text", "fields": {
                        "text": "0/0", "fontSize": 28, "alignment": "MiddleRight", "color": [1, 0.85, 0.3, 1],
                        "raycastTarget": False}}]}]}]}


def prop(i, kind, x, z, yaw=0):
    size, material = PROPS[kind]
    return box(f"Extra{i}{kind.capitalize()}", (x, size[1] / 2, z), size, material, rot=(0, yaw, 0))


def level(n, desc):
    base = json.loads((RES / "Level" / f"Level{desc['base']}.json").read_text())
    t = copy.deepcopy(base["$template"])
    t["name"] = f"Level{n}"
    holder = next(c for c in t["components"] if c["type"] == "EasyPrefabNode")
    holder["fields"]["assetName"] = f"Level/Level{n}"
    nodes = holder["fields"]["nodeList"]
    if desc.get("props") or "gate" in desc or "layout" in desc:  # a road level has no "Map": its ground is the laid road
        mapobj = next(c for c in t["children"] if c["name"] == "Map")
        props = next(c for c in mapobj["children"] if c["name"] == "Props")
        props["children"] += [prop(i, *p) for i, p in enumerate(desc.get("props", []))]
        if "gate" in desc:
            props["children"].append(gate(*desc["gate"]))
        if "layout" in desc:
            car = next(e for e in nodes if e["depth"] == 0 and e["name"] == "Nodes/LoaderCar")["position"]
            origin = mapobj.get("transform", {}).get("position", [0, 0, 0])
            props["children"].append(layout(desc["layout"], (car[0] - origin[0], car[2] - origin[2])))
    if "spawn_back" in desc:
        for e in nodes:
            if e["depth"] == 0 and e["name"] in ("Nodes/NodeStart", "Nodes/LoaderCar"):
                e["position"][2] -= desc["spawn_back"]
    if "bay" in desc:
        bay = next(e for e in nodes if e["name"] == "Park/FinishBay")
        bay["scale"] = [desc["bay"][0], 1, desc["bay"][1]]
    if "goods" in desc:
        sell = next(c for c in t["children"] if c["name"] == "SellLevel")
        customers = [c for c in sell["children"] if c["name"] != "CarCreatPoint"]
        for c, good in zip(customers, desc["goods"]):
            changer = next(k for k in c["components"] if k["type"] == "SellMissionChanger")
            changer["fields"]["good"] = good
    if "mirror" in desc:
        about = desc["mirror"]
        for c in t["children"]:
            mirror_x(c, about)
        for e in nodes:
            if e["depth"] == 0:
                e["position"][0] = 2 * about - e["position"][0]
            else:
                e["position"][0] = -e["position"][0]
            e["angle"][1] = -e["angle"][1]
    if "shift" in desc:
        dx, dz = desc["shift"]
        for c in t["children"]:
            shift(c, dx, dz)
        for e in nodes:
            if e["depth"] == 0:
                e["position"][0] += dx
                e["position"][2] += dz
    if "gate" in desc:
        t["children"].append(gate_counter())
    return {"$template": t}


def layout(desc, start):
    """Candidate props and the randomiser that keeps some of them, run the first time the
    player's car stands in the volume round its start (`start`, in the map's frame): the car is
    dropped there when the level starts. The randomiser moves no start point: the level's start
    stays where its drive begins."""
    spots = [dict(prop(i, *p), name=f"Spot{i}", id=f"layout_spot{i}") for i, p in enumerate(desc["spots"])]
    finals = [dict(prop(i, *p), name=f"Final{i}", id=f"layout_final{i}") for i, p in enumerate(desc["finals"])]
    return {"name": "Layout", "components": [
        {"type": "LevelCreator", "id": "layout", "fields": {
            "missionlist": [{"ref": s["id"]} for s in spots], "finallist": [{"ref": f["id"]} for f in finals],
            "number": desc["keep"]}}],
        "children": spots + finals + [
            {"name": "StartArea", "transform": {"position": [start[0], 1.5, start[1]]}, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [6, 3, 8]}},
                {"type": "PlayerEnterEvent", "fields": {"onEnter": calls(("layout", "CreartLevel"))}}]}]}


def panel_taps(n):
    """The menu taps to level n for a player who last won level n - 1: the level panel opens on
    the page of the last level won, ten levels to a page; a swipe turns to the next page."""
    lines = ["scene Cover", "1.0 tapobject Canvas/Play", "scene SceneSelect", "1.0 tapobject Canvas/Next",
             "scene Garage", "1.0 tapobject Canvas/Play"]
    if n > 1 and (n - 1) % 10 == 0:
        lines += ["# the panel opens on the page before: a swipe to the left turns to level " + str(n),
                  "3.0 touch down 1000 360", "3.05 touch move 800 360", "3.1 touch move 500 360",
                  "3.15 touch move 250 360", "3.2 touch up", f"5.0 tapobject Canvas/LevelPanel(Clone)/Pager/Content/Tile_{n - 1}"]
    else:
        lines.append(f"2.0 tapobject Canvas/LevelPanel(Clone)/Pager/Content/Tile_{n - 1}")
    return lines


def drive(base, mirrored):
    """The lines under the base script's "scene ingame", the steering turned over with the map."""
    text = (ROOT / "tests" / "play" / f"level{base}.txt").read_text().splitlines()
    out = text[text.index("scene ingame") + 1:]
    if mirrored:
        swap = {"right": "left", "left": "right"}
        out = [re.sub(r"\b(right|left)\b", lambda m: swap[m[1]], l) if l.startswith("#") else l for l in out]
        out = [re.sub(r"^(\S+) axis (Horizontal\S*) (-?[\d.]+)$",
                      lambda m: f"{m[1]} axis {m[2]} {-float(m[3]):g}" if float(m[3]) else m[0], l) for l in out]
    return out


GOOD_OF_MARKER = {9: "good3", 3: "good1", 5: "good2"}  # Level 4's customers: milk, apples, bananas


def sell_taps(lines, goods):
    """The taps of the goods, in the order of the street, for the customers' wishes."""
    wanted = iter(GOOD_OF_MARKER[g] for g in goods)
    return [re.sub(r"Sell_good\d+", lambda m: "Sell_" + next(wanted), l) if "tapobject SellCanvas" in l else l
            for l in lines]


def script(n, desc):
    head = [f"# Level {n}: {desc['what']}.",
            f"# Built on level {desc['base']}'s layout by scripts/make_levels.py, which writes this script too.",
            f"# From the start of the game: the splash, the cover, the map choice, the garage's Play and tile {n}."]
    lines = drive(desc["base"], "mirror" in desc)
    if "goods" in desc:
        lines = sell_taps(lines, desc["goods"])
    return "\n".join(head + panel_taps(n) + ["scene ingame"] + lines) + "\n"


def set_record(n, record):
    path = RES / "vex_data.json"
    text = path.read_text()
    line = re.search(rf'^  "level{n}": \{{.*\}},?$', text, re.M)
    new = line[0]
    for key, value in zip(("Time", "g3st", "g2st", "g1st"), record):
        new = re.sub(rf'"{key}": [\d.]+', f'"{key}": {value}', new)
    path.write_text(text.replace(line[0], new))


def main():
    only = [int(a) for a in sys.argv[1:]]
    for n, desc in LEVELS.items():
        if only and n not in only:
            continue
        write(RES / "Level" / f"Level{n}.json", level(n, desc))
        (ROOT / "tests" / "play" / f"level{n}.txt").write_text(script(n, desc))
        if "record" in desc:
            set_record(n, desc["record"])


if __name__ == "__main__":
    main()
