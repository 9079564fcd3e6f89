#!/usr/bin/env python3
"""Writes the content of the six maps: the textures each map record names ("Skin/Road1" ..
"Skin/Bottom6"), the map pictures "Icon/map1" .. "Icon/map6", the five shared level
materials the map set-up retextures (LevelMat/Asphalt, Wall, Paving, Grass, Bottom), the
scenery template Skin/Tree with one look per map and its materials (SkinMat/), the pictures
of the map cards, and the map-choice scene content/scenes/SceneSelect.json.
Run again after changing a map record."""
import json
import math
import random
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
DATA = json.loads((RES / "vex_data.json").read_text())
MAPS = [key for key, value in DATA.items() if isinstance(value, dict) and value.get("_vexSchema") == "SceneData"]


def write(path, obj, indent=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=indent) + "\n")


def clamp(c):
    return max(0, min(255, int(c)))


def shade(colour, amount):
    return tuple(clamp(c + amount) for c in colour)


# ---- the look of each map: road, cliff, second ground, ground, bottom, sky, line colour
LOOKS = [
    # City
    dict(road=(64, 66, 72), cliff=(150, 150, 155), two=(182, 176, 166), ground=(78, 142, 62), bottom=(62, 52, 42),
         sky=(120, 180, 235), line=(240, 240, 240)),
    # Harbour
    dict(road=(84, 88, 98), cliff=(122, 112, 100), two=(150, 108, 70), ground=(104, 150, 92), bottom=(38, 82, 132),
         sky=(150, 195, 230), line=(250, 210, 60)),
    # Desert
    dict(road=(168, 146, 108), cliff=(204, 150, 88), two=(190, 160, 112), ground=(226, 196, 134), bottom=(150, 110, 70),
         sky=(250, 220, 160), line=(255, 255, 255)),
    # Snowfield
    dict(road=(150, 160, 172), cliff=(200, 206, 216), two=(210, 222, 234), ground=(240, 245, 250), bottom=(118, 130, 150),
         sky=(190, 210, 230), line=(230, 90, 60)),
    # Forest
    dict(road=(110, 84, 58), cliff=(92, 96, 80), two=(92, 132, 60), ground=(48, 100, 40), bottom=(50, 40, 30),
         sky=(140, 190, 170), line=(230, 220, 150)),
    # Canyon
    dict(road=(118, 70, 52), cliff=(172, 82, 50), two=(150, 92, 62), ground=(192, 112, 70), bottom=(90, 46, 30),
         sky=(240, 170, 120), line=(250, 240, 220)),
]


def noisy(colour, seed, spread=14):
    rng = random.Random(seed)
    grain = [[rng.randint(-spread, spread) for _ in range(64)] for _ in range(64)]
    return lambda x, y: shade(colour, grain[y][x])


def road(look, seed):
    base = noisy(look["road"], seed)

    def pixel(x, y):
        if 30 <= x <= 33 and (y // 8) % 2 == 0:
            return look["line"]
        if x <= 1 or x >= 62:
            return shade(look["road"], 40)
        return base(x, y)
    return pixel


def cliff(look, seed):
    base = noisy(look["cliff"], seed, 10)

    def pixel(x, y):
        row = y // 16
        offset = 16 if row % 2 else 0
        if y % 16 == 0 or (x + offset) % 32 == 0:
            return shade(look["cliff"], -45)
        return base(x, y)
    return pixel


def two(look, seed):
    base = noisy(look["two"], seed, 8)

    def pixel(x, y):
        if x % 16 == 0 or y % 16 == 0:
            return shade(look["two"], -30)
        return base(x, y)
    return pixel


def ground(look, seed):
    rng = random.Random(seed)
    tufts = {(rng.randrange(64), rng.randrange(64)) for _ in range(90)}
    base = noisy(look["ground"], seed + 1, 12)

    def pixel(x, y):
        if (x, y) in tufts:
            return shade(look["ground"], -40)
        return base(x, y)
    return pixel


def bottom(look, seed):
    return noisy(look["bottom"], seed, 18)


def picture(look):
    # A small scene of the map: sky, a horizon of cliffs, the ground and a road to the horizon.
    w, h = 256, 144
    horizon = 62

    def pixel(x, y):
        if y < horizon:
            if math.hypot(x - 206, y - 22) < 13:
                return (255, 236, 150)
            hill = horizon - 18 - 12 * math.sin(x / 23.0) - 6 * math.sin(x / 7.0 + 1)
            if y > hill:
                return shade(look["cliff"], -10 + (y - horizon) // 2)
            t = y / horizon
            return tuple(clamp(c * (0.8 + 0.2 * t)) for c in look["sky"])
        depth = (y - horizon) / (h - horizon)
        half = 6 + 70 * depth
        if abs(x - w / 2) < half:
            if abs(x - w / 2) < 1 + 2 * depth and int(depth * 14) % 2 == 0:
                return look["line"]
            return shade(look["road"], int(-10 + 20 * depth))
        if abs(x - w / 2) < half + 4 + 10 * depth:
            return look["two"]
        return shade(look["ground"], int(-20 + 20 * depth))
    return (w, h), pixel


(RES / "Skin").mkdir(exist_ok=True)
for n, look in enumerate(LOOKS, start=1):
    for name, pattern in (("Road", road), ("Cliff", cliff), ("GroundTwo", two), ("Ground", ground), ("Bottom", bottom)):
        write_png(RES / "Skin" / f"{name}{n}.png", (64, 64), pattern(look, n * 10), alpha=False)
    size, pixel = picture(look)
    write_png(RES / "Icon" / f"map{n}.png", size, pixel, alpha=False)

# The map records must name exactly these textures and pictures.
for n, key in enumerate(MAPS, start=1):
    record = DATA[key]
    for field, name in (("roadTexture", "Road"), ("cliffTexture", "Cliff"), ("twoTexture", "GroundTwo"),
                        ("groundTexture", "Ground"), ("bottomTexture", "Bottom")):
        assert record[field] == f"Skin/{name}{n}", (key, field, record[field])
    assert record["viewImage"] == f"map{n}", (key, record["viewImage"])

# ---- the five shared level materials, white so the map's texture shows as drawn; they start
# on the first map's textures, and the map set-up of each scene retextures them.
for material, texture in (("Asphalt", "Road1"), ("Wall", "Cliff1"), ("Paving", "GroundTwo1"), ("Grass", "Ground1"),
                          ("Bottom", "Bottom1")):
    (RES / "LevelMat" / f"{material}.json").write_text(
        json.dumps({"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": f"Skin/{texture}"}) + "\n")

# ---- scenery: the template Skin/Tree, one look per map (the record's itemSkin), each a set of
# variants and the chance that a placeholder stays at all.
MATS = {
    "Trunk": [0.42, 0.28, 0.16, 1], "Leaves": [0.25, 0.55, 0.22, 1], "Palm": [0.36, 0.62, 0.24, 1],
    "Bollard": [0.2, 0.2, 0.22, 1], "Cactus": [0.32, 0.56, 0.3, 1], "DryBush": [0.6, 0.5, 0.3, 1],
    "SnowPine": [0.86, 0.9, 0.94, 1], "Pine": [0.12, 0.36, 0.16, 1], "RedRock": [0.62, 0.28, 0.16, 1],
}
for name, colour in MATS.items():
    (RES / "SkinMat" / f"{name}.json").parent.mkdir(parents=True, exist_ok=True)
    (RES / "SkinMat" / f"{name}.json").write_text(json.dumps({"shader": "Standard", "color": colour}) + "\n")


def box(name, position, scale, material):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshFilter"},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": f"SkinMat/{material}"}]}}]}


def variant(ident, name, parts):
    return {"name": name, "id": ident, "children": [box(*part) for part in parts]}


def leafy(height, crown):
    return [("Trunk", [0, height / 2, 0], [0.3, height, 0.3], "Trunk"),
            ("Crown", [0, height + crown / 2 - 0.3, 0], [crown, crown, crown], "Leaves")]


def palm(height):
    return [("Trunk", [0, height / 2, 0], [0.22, height, 0.22], "Trunk"),
            ("Fronds", [0, height, 0], [2.4, 0.25, 2.4], "Palm")]


def pine(height, material):
    return [("Trunk", [0, 0.5, 0], [0.3, 1.0, 0.3], "Trunk"),
            ("Lower", [0, 1.0 + height * 0.25, 0], [1.8, height * 0.5, 1.8], material),
            ("Upper", [0, 1.0 + height * 0.7, 0], [1.0, height * 0.45, 1.0], material)]


LOOK_VARIANTS = [
    ("City", 1.0, [("CityTree", leafy(1.8, 1.6)), ("CityTreeTall", leafy(2.6, 1.4))]),
    ("Harbour", 0.8, [("Palm", palm(3.2)), ("Bollard", [("Post", [0, 0.4, 0], [0.35, 0.8, 0.35], "Bollard")])]),
    ("Desert", 0.5, [("Cactus", [("Stem", [0, 1.1, 0], [0.45, 2.2, 0.45], "Cactus"),
                                 ("Arm", [0.45, 1.3, 0], [0.5, 0.3, 0.3], "Cactus")]),
                     ("DryBush", [("Bush", [0, 0.3, 0], [0.9, 0.6, 0.9], "DryBush")])]),
    ("Snowfield", 1.0, [("SnowPine", pine(3.0, "SnowPine")), ("SnowPineSmall", pine(2.0, "SnowPine"))]),
    ("Forest", 1.0, [("Pine", pine(3.4, "Pine")), ("PineSmall", pine(2.2, "Pine")), ("Oak", leafy(2.0, 2.0))]),
    ("Canyon", 0.6, [("RockSpire", [("Spire", [0, 1.4, 0], [1.0, 2.8, 1.0], "RedRock"),
                                    ("Foot", [0, 0.3, 0], [1.6, 0.6, 1.6], "RedRock")]),
                     ("Boulder", [("Rock", [0, 0.45, 0], [1.2, 0.9, 1.1], "RedRock")])]),
]
assert len(LOOK_VARIANTS) == len(MAPS)
for key in MAPS:
    assert 0 <= DATA[key]["itemSkin"] < len(LOOK_VARIANTS), key
members, variants = [], []
for look, density, items in LOOK_VARIANTS:
    refs = []
    for name, parts in items:
        ident = f"{look}_{name}"
        variants.append(variant(ident, name, parts))
        refs.append({"ref": ident})
    members.append({"skinName": look, "density": density, "skinList": refs})
write(RES / "Skin" / "Tree.json", {"$template": {
    "name": "Tree",
    "components": [{"type": "ItemSkin", "fields": {"type": "Tree", "skinList": members}}],
    "children": [{"name": "Variants", "children": variants}]}})

# ---- pictures of the map cards
def frame(x, y):
    edge = min(x, y, 127 - x, 127 - y)
    return (255, 214, 40, 255) if edge < 8 else (0, 0, 0, 0)


write_png(RES / "UI" / "map_outline.png", (128, 128), frame)


# ---- the map-choice scene, laid out for a 1280 x 720 screen
def rect(size, anchor=None, pivot=None, ident=None):
    fields = {"sizeDelta": size}
    if anchor:
        fields["anchorMin"], fields["anchorMax"] = anchor
    if pivot:
        fields["pivot"] = pivot
    c = {"type": "RectTransform", "fields": fields}
    if ident:
        c["id"] = ident
    return c


def image(sprite=None, colour=None, ident=None, raycast=True, sliced=False):
    fields = {}
    if sprite:
        fields["sprite"] = {"resource": sprite}
    if colour:
        fields["color"] = colour
    if sliced:
        fields["type"] = "Sliced"
    if not raycast:
        fields["raycastTarget"] = False
    c = {"type": "Image", "fields": fields}
    if ident:
        c["id"] = ident
    return c


def text(value, size, ident=None, align="MiddleCenter"):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "raycastTarget": False}}
    if ident:
        c["id"] = ident
    return c


def button(target, method):
    return {"type": "Button", "fields": {"onClick": {"calls": [{"target": {"ref": target}, "method": method}]}}}


def ui(name, position, components, children=None, ident=None, active=True, tag=None):
    o = {"name": name, "transform": {"position": position}, "components": components}
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = children
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    return o


def label(name, position, size, value, font):
    return ui(name, position, [rect(size), text(value, font)])


card = ui("Card", [0, 0, 0], [
    rect([176, 150]), image("Icon/map1", ident="cardView"), button("card", "OnClick"),
    {"type": "SceneButton", "id": "card", "fields": {
        "sceneName": {"ref": "cardName"}, "needCoin": {"ref": "cardPrice"}, "view": {"ref": "cardView"},
        "lockImage": {"ref": "cardLock"}, "outLine": {"ref": "cardOutline"}, "buyButton": {"ref": "cardBuy"}}},
    {"type": "UnlockAnimate", "fields": {"list": [{"ref": "cardCoinIcon"}, {"ref": "cardPriceRow"}]}},
], [
    ui("Outline", [0, 0, 0], [rect([188, 162]), image("UI/map_outline", ident="cardOutline", raycast=False)],
       active=False),
    ui("NameBar", [0, -56, 0], [rect([176, 38]), image(colour=[0, 0, 0, 0.6], raycast=False)],
       [ui("Name", [0, 0, 0], [rect([170, 34]), text("CITY", 24, "cardName")])]),
    ui("PriceRow", [0, 54, 0], [rect([120, 34], ident="cardPriceRow"), image(colour=[0, 0, 0, 0.5], raycast=False)], [
        ui("Coin", [-40, 0, 0], [rect([28, 28], ident="cardCoinIcon"), image("UI/coin", raycast=False)]),
        ui("Price", [14, 0, 0], [rect([80, 30]), text("0", 22, "cardPrice")]),
    ]),
    ui("Lock", [0, 6, 0], [rect([48, 48]), image("Icon/Lock", ident="cardLock", raycast=False)], active=False),
    ui("UnlockButton", [0, 0, 0], [rect([240, 64]), image("UI/button"), button("card", "OnBuy")], [
        ui("Coin", [-80, 0, 0], [rect([40, 40]), image("UI/coin", raycast=False)]),
        label("Text", [22, 0, 0], [170, 56], "UNLOCK", 30),
    ], ident="cardBuy"),
])

# Expanded to the screen: the whole layout always shows; a wider phone only widens the sides, a
# squarer screen adds room above and below.
canvas = ui("Canvas", [0, 0, 0], [
    rect([1280, 720]), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                        "screenMatchMode": "Expand"}},
], [
    ui("Background", [0, 0, 0], [rect([0, 0], ([0, 0], [1, 1])), image("UI/menu_bg", raycast=False)]),
    # The bar spans the screen, its back button and coins keep to its ends.
    ui("TopBar", [0, 310, 0], [rect([0, 100], ([0, 1], [1, 1])), image("UI/topbar", raycast=False)], [
        ui("Back", [-570, 0, 0], [rect([84, 84], ([0, 0.5], [0, 0.5])), image("Icon/ArrowLeft"), button("select", "OnBack")]),
        label("Title", [-200, 0, 0], [560, 70], "CHOOSE A MAP", 44),
        ui("CoinBar", [470, 0, 0], [rect([250, 70], ([1, 0.5], [1, 0.5])), image("UI/panel", sliced=True),
                                    {"type": "Coins", "id": "coins", "fields": {"text": {"ref": "coinText"}}},
                                    button("coins", "OnShop")], [
            ui("Icon", [-86, 0, 0], [rect([50, 50]), image("UI/coin", raycast=False)]),
            ui("Count", [26, 0, 0], [rect([170, 56]), text("0", 34, "coinText")]),
        ]),
    ]),
    ui("Cards", [-330, -10, 0], [rect([600, 360])], [
        ui("Content", [0, 0, 0], [rect([600, 360]), {
            "type": "LevelListMaker", "id": "maker", "fields": {
                "copyLevel": {"ref": "cardTemplate"}, "tileX": 3, "tileY": 2, "tileXDistance": 196,
                "tileYDistance": -176, "pageDistance": 1280, "positionOffset": [-196, 88]}}],
           [dict(card, id="cardTemplate")]),
    ]),
    ui("Preview", [300, 60, 0], [rect([520, 300]), image("UI/panel", raycast=False, sliced=True),
                                 {"type": "MapViewInfo", "id": "preview", "fields": {
                                     "name": {"ref": "previewName"}, "view": {"ref": "previewView"},
                                     "lockImage": {"ref": "previewLock"}}}], [
        ui("View", [0, -18, 0], [rect([480, 250]), image("Icon/map1", ident="previewView")]),
        ui("Name", [0, 127, 0], [rect([480, 40]), text("CITY", 32, "previewName")]),
        # A tap on the lock points at the card: its coin and price pop.
        ui("Lock", [0, -18, 0], [rect([110, 110]), image("Icon/Lock", ident="previewLock"), button("select", "Sake")],
           active=False),
    ]),
    ui("Info", [300, -125, 0], [rect([520, 50]), text("", 22, "infoText")]),
    # Behind the chosen locked map's unlock button, shown only while that map is locked.
    ui("UnlockPlate", [300, -205, 0], [rect([520, 80]), image("UI/panel", colour=[1, 0.85, 0.3, 0.9], raycast=False,
                                                                 sliced=True),
                                        {"type": "UITween", "fields": {"tweenName": "LockMapButton", "tweenType": "uiScale",
                                                                       "showTime": 0.3, "hideTime": 0.2, "showEase": "OutBack",
                                                                       "showStartScale": [0, 0, 1], "showTargetScale": [1, 1, 1],
                                                                       "hideScale": [0, 0, 1]}}], [
        label("Hint", [-170, 0, 0], [150, 70], "LOCKED", 28),
    ]),
    ui("BuyPosition1", [380, -205, 0], [rect([10, 10])]),
    ui("Next", [520, -305, 0], [rect([200, 70], ([1, 0], [1, 0])), image("UI/button_play"), button("select", "OnNext")]),
    ui("FWindow", [0, 0, 0], [rect([0, 0], ([0, 0], [1, 1]))]),
], tag="Parent")

scene = {"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]}, "components": [{"type": "Camera"}]},
    {"name": "SceneSelect", "components": [
        {"type": "SceneSelect", "id": "select", "fields": {"sceneCreator": {"ref": "maker"}, "info": {"ref": "infoText"}}},
        {"type": "BGMStayCtrl", "fields": {"MusicName": "Cover"}}]},
    {"name": "AudioManager", "components": [{"type": "AudioManager", "fields": {"soundGroups": {"resource": "Audio/SoundGroups"}}}]},
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    canvas,
    {"name": "WidgetManager", "components": [{"type": "Tessaly.Widget.WidgetManager"}]},
    {"name": "BackKey", "components": [{"type": "CheckExitGame", "fields": {"exitGamePrefab": {"resource": "ExitGame"}}}]},
]}
write(ROOT / "content" / "scenes" / "SceneSelect.json", scene)
