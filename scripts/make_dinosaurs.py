#!/usr/bin/env python3
"""Writes the dinosaur content: the seven steerable dinosaurs Dinosaur/Dinosaur0..6 with their
animator controllers, the bait Dinosaur/Meat, the node templates Nodes/DinosaurLoader and
Nodes/EatEventComplete, the idle clips of the farm animals, the park's sounds, the cage on the
player cars (written into car1, then copied to the others by make_cars.py) and the dinosaur
transport levels Level/Level11 and Level/Level16 with their parks.
Run again after changing a template or a level below."""
import json
import math
import random
import subprocess
import sys

from levelkit import RES, ROOT, box, empty, entry, ex, mat, ref, res, tree, wav, write

DINO_LAYER = 20           # the steered dinosaur: what the bait and the cage answer to
TREE_LAYER = 22           # trees a dinosaur knocks down (they fall onto layer 21)
TREE_MASK = 1 << TREE_LAYER
SPECIES = [  # name, body length, height, colour
    ("Triceratops", 2.4, 1.3, [0.45, 0.55, 0.3, 1]),
    ("Stegosaurus", 2.6, 1.5, [0.5, 0.45, 0.3, 1]),
    ("Raptor", 1.8, 1.2, [0.6, 0.4, 0.25, 1]),
    ("Ankylosaurus", 2.4, 1.0, [0.4, 0.38, 0.3, 1]),
    ("Parasaurolophus", 2.4, 1.6, [0.35, 0.5, 0.55, 1]),
    ("Pachycephalosaurus", 2.0, 1.4, [0.55, 0.5, 0.45, 1]),
    ("Brachiosaurus", 2.6, 1.8, [0.45, 0.5, 0.45, 1]),
]


# ---- materials
MATERIALS = {
    "CageBar": [0.25, 0.25, 0.28, 1],
    "Ramp": [0.55, 0.5, 0.42, 1],
    "Meat": [0.7, 0.15, 0.12, 1],
    "BaitMark": [1.0, 0.75, 0.1, 0.8],
    "ParkFence": [0.5, 0.36, 0.22, 1],
    "Cow": [0.92, 0.9, 0.86, 1],
    "Sheep": [0.95, 0.95, 0.9, 1],
    "Pig": [0.95, 0.68, 0.68, 1],
    "Wing": [0.45, 0.3, 0.25, 1],
    "Dirt": [0.5, 0.4, 0.28, 1],
}
for i, (species, _, _, colour) in enumerate(SPECIES):
    MATERIALS[species] = colour
for name, colour in MATERIALS.items():
    write(RES / "LevelMat" / f"{name}.json", {"shader": "Standard", "color": colour})


# ---- sounds: 16-bit mono waves
def crash(seed):
    noise = random.Random(seed)
    return lambda t: noise.uniform(-1, 1) * math.exp(-t / 0.35) * 0.8 + math.sin(2 * math.pi * 60 * t) * math.exp(-t / 0.5) * 0.5


def cry(f0, f1, seconds):
    def sample(t):
        f = f0 + (f1 - f0) * t / seconds
        return math.sin(2 * math.pi * f * t + 3 * math.sin(2 * math.pi * 7 * t)) * math.sin(math.pi * t / seconds) * 0.7
    return sample


wav("TreeFall", 1.2, crash(11))
wav("ReptileCry", 0.9, cry(900, 600, 0.9))
wav("CowMoo", 1.1, cry(140, 110, 1.1))
wav("SheepBaa", 0.7, cry(420, 380, 0.7))


# ---- the steerable dinosaurs: a blend of walking by "speed" and turning by "direction", and
# four idle clips for the park
def controller(species):
    return {"parameters": [{"name": "speed", "type": "Float"}, {"name": "direction", "type": "Float"}],
            "layers": [{"name": "Base Layer", "defaultState": "idle_01", "states": [
                {"name": "idle_01", "length": 2.0, "loop": True},
                {"name": "idle_02", "length": 2.4, "loop": True},
                {"name": "idle_03", "length": 1.8, "loop": True},
                {"name": "idle_eat", "length": 3.0, "loop": True},
                {"name": "walk", "length": 1.0, "loop": True},
                {"name": "walk_back", "length": 1.2, "loop": True}],
                "transitions": [
                    {"from": "Any", "to": "walk", "duration": 0.2,
                     "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.2}]},
                    {"from": "walk", "to": "idle_01", "duration": 0.3,
                     "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.2},
                                    {"parameter": "speed", "mode": "Greater", "threshold": -0.05}]},
                    {"from": "Any", "to": "walk_back", "duration": 0.2,
                     "conditions": [{"parameter": "speed", "mode": "Less", "threshold": -0.05}]},
                    {"from": "walk_back", "to": "idle_01", "duration": 0.3,
                     "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": -0.05}]}]}]}


def dino_body(species, length, height):
    """The model: body, neck and head, tail and four legs (no colliders of their own)."""
    h = height
    return [
        box("Body", (0, h * 0.55, 0), (length * 0.35, h * 0.45, length * 0.55), species, solid=False),
        box("Neck", (0, h * 0.75, length * 0.3), (length * 0.15, h * 0.3, length * 0.18), species, solid=False),
        box("Head", (0, h * 0.88, length * 0.42), (length * 0.18, h * 0.2, length * 0.2), species, solid=False),
        box("Tail", (0, h * 0.5, -length * 0.4), (length * 0.12, h * 0.15, length * 0.35), species, solid=False),
    ] + [box(f"Leg{i}", (x * length * 0.12, h * 0.17, z * length * 0.18), (length * 0.1, h * 0.34, length * 0.1),
             species, solid=False) for i, (x, z) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1)))]


def dinosaur(index):
    species, length, height, _ = SPECIES[index]
    ctrl = f"Dinosaur/{species}Controller"
    write(RES / f"{ctrl}.json", controller(species))
    radius = 0.6
    return {"$template": {"name": f"Dinosaur{index}", "layer": DINO_LAYER, "components": [
        {"type": "CharacterController", "id": "cc", "fields": {
            "center": [0, height / 2 + 0.05, 0], "radius": radius, "height": max(height, 2 * radius),
            "stepOffset": 0.3}},
        {"type": "Animator", "id": "animator", "fields": {"runtimeAnimatorController": res(ctrl)}},
        {"type": "DinosaursContral", "fields": {"animator": ref("animator"), "cc": ref("cc")}},
        {"type": "DinosaurAI", "enabled": False, "fields": {"animator": ref("animator"), "cc": ref("cc")}},
        {"type": "DinosaurFootSound"}],
        "children": dino_body(species, length, height) + [
            {"name": "Knocker", "layer": DINO_LAYER, "transform": {"position": [0, height * 0.6, length * 0.35]},
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.6, height * 0.6, 1.4]}},
                            {"type": "DinosaurTrigger", "fields": {"triggerLayer": TREE_MASK,
                                                                   "clip": res("Audio/TreeFall")}}]}]}}


for i in range(len(SPECIES)):
    write(RES / "Dinosaur" / f"Dinosaur{i}.json", dinosaur(i))


# ---- the bait: a joint of meat turning over a glowing mark; the dinosaur eats on touching it
write(RES / "Dinosaur" / "Meat.json", {"$template": {"name": "Meat", "components": [
    {"type": "EasyPrefabNode", "fields": {"assetName": "Dinosaur/Meat"}}], "children": [
    {"name": "Bait", "transform": {"position": [0, 1, 0]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 3]}},
        {"type": "DinosaurMeatTrigger"}]},
    box("Joint", (0, 1.0, 0), (0.9, 0.5, 0.5), "Meat", solid=False, extra=[{"type": "RotateMeat"}]),
    box("Mark", (0, 0.02, 0), (3, 0.02, 3), "BaitMark", solid=False)]}})


# ---- the node templates
write(RES / "Nodes" / "DinosaurLoader.json", {"$template": {"name": "DinosaurLoader", "components": [
    {"type": "EasyPrefabNode", "fields": {"assetName": "Nodes/DinosaurLoader"}},
    {"type": "DinosaurLoader", "fields": {
        "nodeName": "DinosaurLoader", "position": ref("spawn"),
        "dinosaurs": [res(f"Dinosaur/Dinosaur{i}") for i in range(len(SPECIES))]}}],
    "children": [empty("SpawnPoint", (0, 0.5, 0), id="spawn")]}})
write(RES / "Nodes" / "EatEventComplete.json", {"$template": {"name": "EatEventComplete", "components": [
    {"type": "EasyPrefabNode", "fields": {"assetName": "Nodes/EatEventComplete"}},
    {"type": "EatEventComplete", "fields": {"nodeName": "EatEventComplete"}}]}})


# ---- farm animals' idle clips
CLIPS = {"Graze": 3.0, "LookAround": 2.0, "Shake": 1.2, "Rest": 4.0}
for name, length in CLIPS.items():
    write(RES / "Animals" / "Clips" / f"{name}.json", {"length": length, "wrapMode": "Once"})


# ---- the cage on the player cars: written into car1, copied to the others by make_cars.py
def cage():
    bars = []
    for i, (x, z) in enumerate(((-0.85, -1.95), (0.85, -1.95), (-0.85, -0.05), (0.85, -0.05))):
        bars.append(box(f"Post{i}", (x, 0.75, z), (0.08, 1.5, 0.08), "CageBar", solid=False))
    bars += [box("RoofLeft", (-0.85, 1.5, -1.0), (0.08, 0.08, 1.95), "CageBar", solid=False),
             box("RoofRight", (0.85, 1.5, -1.0), (0.08, 0.08, 1.95), "CageBar", solid=False),
             box("RoofFront", (0, 1.5, -0.05), (1.75, 0.08, 0.08), "CageBar", solid=False)]
    door = {"name": "CageDoor", "transform": {"position": [0, 1.5, -1.95]}, "components": [
        {"type": "UITween", "fields": {"tweenType": "uiRotate", "tweenName": "cagedoor", "showTime": 0.6,
                                       "hideTime": 0.6, "showStartAngle": [0, 0, 0], "showTargetAngle": [-100, 0, 0],
                                       "hideAngle": [0, 0, 0]}}],
            "children": [box(f"DoorBar{i}", (x, -0.75, 0), (0.06, 1.5, 0.06), "CageBar", solid=False)
                         for i, x in enumerate((-0.6, -0.2, 0.2, 0.6))] +
                        [box("DoorRail", (0, -1.45, 0), (1.7, 0.06, 0.06), "CageBar", solid=False)]}
    ladder = {"name": "Ladder", "id": "cageLadder", "active": False, "children": [
        box("Ramp", (0, -0.2, -3.2), (1.4, 0.08, 2.6), "Ramp", solid=False, rot=(-24, 0, 0))]}
    return {"name": "DinosaurCage", "transform": {"position": [0, 1.2, 0]}, "children": bars + [
        door, ladder,
        box("Food", (0, 0.15, -0.5), (0.5, 0.3, 0.3), "Meat", solid=False, id="cageFood", active=False),
        empty("DinosaurPosition", (0, 0, -1.0), id="cagePlace"),
        # Reaches down behind the tailgate to the ground, where the dinosaur walks in.
        {"name": "CageLight", "transform": {"position": [0, -0.2, -3.2]}, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [2.4, 2.4, 2.4]}},
            {"type": "LightTrigger", "fields": {"dcc": ref("cageControl")}}]}]}


def add_cage():
    path = RES / "Bus" / "car1.json"
    doc = json.loads(path.read_text())
    root = doc["$template"]
    root["children"] = [c for c in root["children"] if c["name"] not in ("DinosaurCage", "PlayerFood")]
    root["children"].append(cage())
    root["children"].append(box("PlayerFood", (0, 0.03, -6.0), (2.4, 0.02, 2.4), "BaitMark", solid=False,
                                id="cagePlayerFood", active=False))
    for group in root["children"]:
        if group["name"] == "Fittings":
            for item in group["children"]:
                if item["name"] == "Driver":
                    item["id"] = "driverFigure"
    for comp in root["components"]:
        if comp["type"] == "DinosaurCarContral":
            comp["id"] = "cageControl"
            comp["fields"] = {"ladder": ref("cageLadder"), "food": ref("cageFood"),
                              "playerFood": ref("cagePlayerFood"), "man": ref("driverFigure"),
                              "DinosaurPosition": ref("cagePlace")}
    path.write_text(json.dumps(doc, indent=1) + "\n")
    subprocess.run([sys.executable, str(ROOT / "scripts" / "make_cars.py")], check=True)


add_cage()


# ---- levels
def fence(name, a, b):
    """A park fence from a to b (tagged so the farm animals keep inside it)."""
    (x0, z0), (x1, z1) = a, b
    length = math.hypot(x1 - x0, z1 - z0)
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
    return box(name, ((x0 + x1) / 2, 0.6, (z0 + z1) / 2), (0.2, 1.2, length), "ParkFence", rot=(0, yaw, 0),
               tag="weilan")


def idle_dinosaur(name, index, pos, yaw):
    species, length, height, _ = SPECIES[index]
    scale = 2.2
    return {"name": name, "transform": {"position": list(pos), "rotation": [0, yaw, 0], "scale": [scale] * 3},
            "components": [
                {"type": "Animator", "id": f"{name}anim", "fields": {"runtimeAnimatorController": res(f"Dinosaur/{species}Controller")}},
                {"type": "DinosaurAnimation", "fields": {"animator": ref(f"{name}anim")}},
                {"type": "BoxCollider", "fields": {"size": [length * 0.4, height, length], "center": [0, height / 2, 0]}}],
            "children": dino_body(species, length, height)}


def reptile(name, pos):
    return {"name": name, "transform": {"position": list(pos)}, "components": [
        {"type": "AudioSource", "fields": {"clip": res("Audio/ReptileCry"), "playOnAwake": False, "spatialBlend": 1}},
        {"type": "QuetzalcoatlusBehavior", "fields": {"speed": 8}}],
        "children": [box("Body", (0, 0, 0), (0.4, 0.3, 1.6), "Wing", solid=False),
                     box("Wings", (0, 0.1, 0.1), (5, 0.05, 0.8), "Wing", solid=False),
                     box("Crest", (0, 0.2, 0.8), (0.1, 0.4, 0.5), "Wing", solid=False)]}


def fly_points(centre, radius, height, count=6):
    cx, cz = centre
    pts = [empty(f"FlyPoint{i}", (cx + radius * math.cos(i * 2 * math.pi / count), height + 4 * (i % 2),
                                  cz + radius * math.sin(i * 2 * math.pi / count)), id=f"fly{i}")
           for i in range(count)]
    return {"name": "FlyPoints", "components": [{"type": "RandomFlyPos", "fields": {"pos": [ref(f"fly{i}") for i in range(count)]}}],
            "children": pts}


def animal(name, kind, pos, yaw):
    size = {"Cow": (0.9, 1.3, 2.0), "Sheep": (0.7, 0.9, 1.2), "Pig": (0.7, 0.8, 1.3)}[kind]
    call = {"Cow": "Audio/CowMoo", "Sheep": "Audio/SheepBaa", "Pig": "Audio/CowMoo"}[kind]
    w, h, l = size
    return {"name": name, "transform": {"position": list(pos), "rotation": [0, yaw, 0]}, "components": [
        {"type": "Animation", "id": f"{name}anim", "fields": {"playAutomatically": False}},
        {"type": "AudioSource", "id": f"{name}call", "fields": {"clip": res(call), "spatialBlend": 1}},
        {"type": "AnimalAiIdle", "fields": {"aniObj": ref(f"{name}anim"), "audio": ref(f"{name}call"),
                                            "clips": [res(f"Animals/Clips/{c}") for c in CLIPS]}}],
        "children": [
            box("Body", (0, h * 0.6, 0), (w, h * 0.5, l), kind, solid=False),
            box("Head", (0, h * 0.8, l * 0.55), (w * 0.6, h * 0.35, l * 0.3), kind, solid=False),
            {"name": "Feeler", "transform": {"position": [0, h * 0.5, l * 0.8]}, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [w, h, 0.6]}},
                {"type": "AnimalTrigger"}]}] +
        [box(f"Leg{i}", (x * w * 0.35, h * 0.18, z * l * 0.35), (0.15, h * 0.36, 0.15), kind, solid=False)
         for i, (x, z) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1)))]}


def transport_level(number, origin, dino_offset, bait_offset, finish_offset, trees, scenery, guides=()):
    """Truck at `origin` facing +z; the dinosaur spawns at origin + dino_offset facing +z and is
    steered to the bait at origin + bait_offset; the finish is at origin + finish_offset."""
    ox, oz = origin

    def at(off, y=0):
        return (ox + off[0], y, oz + off[1])

    nodes = [
        entry("Nodes/NodeStart", at((0, -5)), first=True, exdata=ex("Start")),
        entry("Nodes/LoaderCar", at((0, 0)), exdata=ex("SpawnTruck", [("isLoadDinosaur", "System.Boolean", "True")])),
        entry("Nodes/DinosaurLoader", at(dino_offset), exdata=ex("SpawnDinosaur")),
        entry("Nodes/EatEventComplete", at(bait_offset), exdata=ex("IntoTheCage")),
        entry("Nodes/AnimatonChangeLoader", at((0, 0)), exdata=ex("BackToTheTruck")),
    ] + [entry("Nodes/GuidePointNode", at(g), exdata=ex(f"Drive{i}")) for i, g in enumerate(guides)] + [
        entry("Nodes/DinosaurCarParkNode", at(finish_offset), exdata=ex("ThePark")),
        entry("Dinosaur/Meat", at(bait_offset)),
    ]
    xs = [0, dino_offset[0], bait_offset[0], finish_offset[0]] + [g[0] for g in guides]
    zs = [0, dino_offset[1], bait_offset[1], finish_offset[1]] + [g[1] for g in guides]
    x0, x1, z0, z1 = min(xs) - 30, max(xs) + 30, min(zs) - 20, max(zs) + 25
    gw, gl = x1 - x0, z1 - z0
    cx, cz = ox + (x0 + x1) / 2, oz + (z0 + z1) / 2
    walls = [fence("FenceWest", (ox + x0, oz + z0), (ox + x0, oz + z1)),
             fence("FenceEast", (ox + x1, oz + z0), (ox + x1, oz + z1)),
             fence("FenceSouth", (ox + x0, oz + z0), (ox + x1, oz + z0)),
             fence("FenceNorth", (ox + x0, oz + z1), (ox + x1, oz + z1))]
    lane = box("Road", (ox, 0.005, oz + finish_offset[1] / 2), (8, 0.01, finish_offset[1] + 12), "Asphalt", solid=False)
    trail = box("Trail", (ox + dino_offset[0], 0.006, oz + (dino_offset[1] + bait_offset[1]) / 2),
                (4, 0.01, abs(bait_offset[1] - dino_offset[1]) + 6), "Dirt", solid=False)
    mapobj = {"name": "Map", "children": [
        {"name": "Ground", "children": [box("Park", (cx, -0.1, cz), (gw, 0.2, gl), "Grass")]},
        {"name": "Walls", "children": walls},
        {"name": "Props", "children": [lane, trail] + [tree(f"Tree{i}", at(t), height=4.0, crown=2.2, layer=TREE_LAYER) for i, t in enumerate(trees)] +
         scenery(at)},
    ]}
    return {"$template": {"name": f"Level{number}", "components": [
        {"type": "EasyPrefabNode", "fields": {"assetName": f"Level/Level{number}", "AutoCreat": True, "nodeList": nodes}}],
        "children": [mapobj]}}


def park_scenery_11(at):
    return [
        idle_dinosaur("ParkTriceratops", 0, at((-22, 30)), 60),
        idle_dinosaur("ParkBrachiosaurus", 6, at((-20, 55)), 120),
        idle_dinosaur("ParkStegosaurus", 1, at((25, 58)), -90),
        fly_points((at((0, 35))[0], at((0, 35))[2]), 30, 22),
        reptile("Quetzalcoatlus1", at((10, 20), 24)), reptile("Quetzalcoatlus2", at((-15, 50), 26)),
        fence("PaddockA", (at((-30, 5))[0], at((-30, 5))[2]), (at((-14, 5))[0], at((-14, 5))[2])),
        animal("Cow1", "Cow", at((-24, 10)), 30), animal("Cow2", "Cow", at((-19, 14)), -70),
        animal("Sheep1", "Sheep", at((-26, 16)), 150),
    ]


def park_scenery_16(at):
    return [
        idle_dinosaur("ParkRaptor", 2, at((-24, 20)), 80),
        idle_dinosaur("ParkParasaurolophus", 4, at((-22, 60)), 100),
        idle_dinosaur("ParkAnkylosaurus", 3, at((30, 75)), -120),
        idle_dinosaur("ParkPachycephalosaurus", 5, at((-20, 85)), 45),
        fly_points((at((0, 50))[0], at((0, 50))[2]), 35, 24),
        reptile("Quetzalcoatlus1", at((0, 30), 25)), reptile("Quetzalcoatlus2", at((20, 70), 28)),
        reptile("Quetzalcoatlus3", at((-20, 50), 30)),
        fence("PaddockA", (at((-32, 35))[0], at((-32, 35))[2]), (at((-14, 35))[0], at((-14, 35))[2])),
        animal("Pig1", "Pig", at((-26, 40)), 10), animal("Sheep1", "Sheep", at((-20, 43)), -40),
        animal("Sheep2", "Sheep", at((-28, 46)), 200), animal("Cow1", "Cow", at((-22, 48)), 90),
    ]


def tip_canvas(name, text, oid=None, components=()):
    """A full-screen card over the level with `text`; the game waits while it shows."""
    stretch = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    o = {"name": name, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [960, 540]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 40}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [960, 540],
                                             "screenMatchMode": "Expand"}},
        *components], "children": [
        {"name": "Dim", "components": [stretch, {"type": "Image", "fields": {"color": [0, 0, 0, 0.45]}}]},
        {"name": "Card", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [600, 190]}},
            {"type": "Image", "fields": {"sprite": {"resource": "UI/panel"}, "type": "Sliced"}}], "children": [
            {"name": "Text", "transform": {"position": [0, 18, 0]}, "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [540, 110]}},
                {"type": "Text", "fields": {"text": text, "fontSize": 26, "alignment": "MiddleCenter", "raycastTarget": False}}]},
            {"name": "Tap", "transform": {"position": [0, -62, 0]}, "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [540, 34]}},
                {"type": "Text", "fields": {"text": "Tap to go on", "fontSize": 22, "alignment": "MiddleCenter",
                                            "color": [1, 0.85, 0.3, 1], "raycastTarget": False}}]}]}]}
    if oid:
        o["id"] = oid
    return o


def level11_tips():
    """The first dinosaur level explains itself: a card at the start, and one on the trail."""
    return {"name": "Tips", "children": [
        tip_canvas("StartTip", "Lead the dinosaur up the trail to its bait, then drive it in the truck to the park's gate.",
                   components=[{"type": "Tip"}]),
        {"name": "TrailTip", "components": [{"type": "DelayShowTip", "fields": {"delayTime": 3, "tip": ref("trailTip")}}],
         "children": [tip_canvas("TrailCard", "The trees in its way fall over: it walks straight through them.", "trailTip")]},
    ]}


# Level 11: the dinosaur walks 25 m up a trail right of the truck, through a row of trees, to
# the bait; then the truck drives 70 m up the road to the park's gate.
L11 = (-200.0, -220.0)
level11 = transport_level(
    11, L11, dino_offset=(14, 0), bait_offset=(14, 28), finish_offset=(0, 75),
    trees=[(14, 12), (15.5, 18)] + [(9, z) for z in (10, 25, 40)] + [(20, z) for z in (8, 22, 36)],
    scenery=park_scenery_11)
level11["$template"]["children"].append(level11_tips())
write(RES / "Level" / "Level11.json", level11)

# Level 16: a longer trail with more trees; the truck drives a guide point before the gate.
L16 = (200.0, -230.0)
write(RES / "Level" / "Level16.json", transport_level(
    16, L16, dino_offset=(16, 0), bait_offset=(16, 40), finish_offset=(0, 100),
    trees=[(16, 10), (17, 18), (15, 26)] + [(10, z) for z in (8, 24, 40, 56)] + [(23, z) for z in (6, 20, 34, 48)],
    scenery=park_scenery_16, guides=[(0, 50)]))
