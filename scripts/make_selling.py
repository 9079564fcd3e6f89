#!/usr/bin/env python3
"""Writes the goods-selling content: the good templates Goods/good1..good10 and their
materials (textured with the icon their record names), the truck's load Sell/TruckLoad
(cargo area, rails, three goods, the sell buttons), the customer template Mission with its
controller, the pictures of the thought bubble, the faces and the customers' skins, and the
sounds of a sale (the throw, the till and the customer's goodbye).
Run again after changing a good record or the load."""
import json
import math
import random
import struct
import wave
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
DATA = json.loads((RES / "vex_data.json").read_text())
GOODS = [f"good{n}" for n in range(1, 11)]


def png(path, size, pixel):
    write_png(path, size, pixel)


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1) + "\n")


# ---- pictures
def bubble(x, y):
    # an oval cloud with a dark rim and a small tail at the bottom left
    cx, cy, rx, ry = 64, 52, 60, 46
    d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    tail = ((x - 30) ** 2 + (y - 110) ** 2) <= 64
    if d <= 0.88 or tail:
        return (255, 255, 255, 255)
    if d <= 1.0:
        return (40, 40, 40, 255)
    return (0, 0, 0, 0)


def face(colour, smile):
    def pixel(x, y):
        cx = cy = 48
        r = math.hypot(x - cx, y - cy)
        if r > 44:
            return (0, 0, 0, 0)
        if r > 40:
            return (40, 40, 40, 255)
        if math.hypot(x - 33, y - 36) < 6 or math.hypot(x - 63, y - 36) < 6:
            return (40, 40, 40, 255)
        # the mouth: an arc below the eyes, curved up for a smile and down for a frown
        mx = (x - cx) / 22.0
        if abs(mx) <= 1.0:
            curve = 62 + (8 if smile else -8) * (1 - mx * mx) * (1 if smile else 1)
            if not smile:
                curve = 70 - 8 * (1 - mx * mx)
            if abs(y - curve) < 3:
                return (40, 40, 40, 255)
        return colour + (255,)
    return pixel


def skin(colour):
    light = tuple(min(255, c + 50) for c in colour)
    return lambda x, y: (light if 20 <= y < 28 else colour) + (255,)


png(RES / "Sell" / "ThinkBubble.png", (128, 128), bubble)
png(RES / "Sell" / "HappyFace.png", (96, 96), face((250, 210, 40), True))
png(RES / "Sell" / "SadFace.png", (96, 96), face((120, 160, 230), False))
png(RES / "Sell" / "SellHint.png", (64, 64),
    lambda x, y: (255, 220, 40, 255) if abs(x - 32) <= (y - 8) * 0.6 and 8 <= y <= 56 else (0, 0, 0, 0))
SKINS = {"Skin1": (200, 60, 60), "Skin2": (60, 120, 200), "Skin3": (70, 160, 80), "Skin4": (230, 150, 40)}
for name, colour in SKINS.items():
    png(RES / "People" / f"{name}.png", (64, 64), skin(colour))
write(RES / "People" / "CustomerSkin.json", {"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": "People/Skin1"})


# ---- goods
def icon(key):
    return "Icon/" + DATA[key]["spriteTexture"]


def good_object(key, oid, position):
    return {"name": "good", "id": oid, "transform": {"position": position},
            "components": [
                {"type": "Rigidbody", "fields": {"mass": 5, "drag": 0.1, "angularDrag": 0.5, "isKinematic": True}},
                {"type": "BoxCollider", "fields": {"size": [0.35, 0.35, 0.35]}},
                {"type": "MeshFilter"},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": f"Goods/{key}_Mat"}]}},
                {"type": "GoodItem", "fields": {"key": key}}]}


for key in GOODS:
    write(RES / "Goods" / f"{key}_Mat.json", {"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": icon(key)})
    template = good_object(key, None, [0, 0, 0])
    del template["id"]
    write(RES / "Goods" / f"{key}.json", {"$template": template})


# ---- the truck's load: placed under a level's car node, it rides on the car it spawns
def rect(anchor_min, anchor_max, pivot, size):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "pivot": list(pivot), "sizeDelta": list(size)}}


def rail(name, position, size):
    return {"name": name, "transform": {"position": position},
            "components": [{"type": "BoxCollider", "fields": {"size": size}}],
            "children": [{"name": "Model", "transform": {"scale": size},
                          "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {
                              "sharedMaterials": [{"resource": "CarMat/car1_Body"}]}}]}]}


LOAD = ["good3", "good1", "good2"]  # milk, apple, banana: what car1 carries
BED_Y = 1.2 + 0.175 + 0.05
buttons = []
for i, key in enumerate(LOAD):
    buttons.append({
        "name": "Sell_" + key,
        "components": [
            # Between the driving controls, which hold both bottom corners.
            rect((0.38 + 0.12 * i, 0.5), (0.38 + 0.12 * i, 0.5), (0.5, 0.5), (130, 130)),
            {"type": "Image", "fields": {"sprite": {"resource": icon(key)}, "preserveAspect": True}},
            {"type": "Button", "fields": {"onClick": {"calls": [
                {"target": {"ref": f"sell{i}"}, "method": "OnBuy", "argument": "None"}]}}},
            {"type": "SellGoodsUICtrl", "id": f"sell{i}", "fields": {
                "goodTriger": {"ref": "cargo"}, "goods": {"ref": f"good{i}"},
                "tip": {"ref": "hint"}, "arrows": {"ref": "arrows"}}}]})

load = {"name": "TruckLoad", "active": False,
        "components": [{"type": "EasyPrefabNode", "fields": {"assetName": "Sell/TruckLoad"}}],
        "children": [
            {"name": "CargoArea", "transform": {"position": [0, 1.85, -1.55]},
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.7, 1.3, 0.9]}},
                            {"type": "GoodTriger", "id": "cargo"}]},
            # Without a body of their own the rails join the car's shape, standing on its bed
            # all round the goods, so nothing slips under or past them.
            {"name": "Rails",
             "children": [rail("RailBack", [0, 1.4, -1.98], [1.8, 0.4, 0.06]),
                          rail("RailFront", [0, 1.4, -1.12], [1.8, 0.4, 0.06]),
                          rail("RailLeft", [-0.88, 1.4, -1.55], [0.08, 0.4, 0.9]),
                          rail("RailRight", [0.88, 1.4, -1.55], [0.08, 0.4, 0.9])]},
        ] + [good_object(key, f"good{i}", [(i - 1) * 0.5, BED_Y, -1.55]) for i, key in enumerate(LOAD)] + [
            {"name": "SellCanvas",
             "components": [{"type": "RectTransform"},
                            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 3}},
                            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                "referenceResolution": [960, 540],
                                                                "screenMatchMode": "Expand"}},
                            {"type": "TopToSell", "fields": {"obj": {"ref": "hint"}}}],
             "children": [
                 {"name": "Goods", "components": [rect((0, 0), (1, 0.3), (0.5, 0.5), (0, 0))],
                  "children": buttons},
                 {"name": "Hint", "id": "hint", "active": False,
                  "components": [rect((0.1, 0.3), (0.9, 0.4), (0.5, 0.5), (0, 0))],
                  "children": [
                      {"name": "Text", "components": [
                          rect((0, 0), (1, 1), (0.5, 0.5), (0, 0)),
                          {"type": "Text", "fields": {"text": "Stop by the customer and tap the good they want",
                                                      "fontSize": 30, "alignment": "MiddleCenter",
                                                      "color": [1, 1, 1, 1]}}]},
                      {"name": "Arrows", "id": "arrows",
                       "components": [rect((0.5, 0), (0.5, 0), (0.5, 1), (64, 64)),
                                      {"type": "Image", "fields": {"sprite": {"resource": "Sell/SellHint"},
                                                                   "raycastTarget": False}}]}]},
                 {"name": "LoseGoods", "transform": {"scale": [0, 0, 1]},
                  "components": [
                      rect((0.1, 0.65), (0.9, 0.75), (0.5, 0.5), (0, 0)),
                      {"type": "Text", "fields": {"text": "You lost a good!", "fontSize": 52,
                                                  "alignment": "MiddleCenter", "color": [1, 0.25, 0.2, 1],
                                                  "raycastTarget": False}},
                      {"type": "UITween", "fields": {"tweenType": "uiScale", "tweenName": "YouLoseGoods",
                                                     "showTime": 0.6, "showLoopTime": 2, "showLoopType": "Yoyo",
                                                     "showStartScale": [0, 0, 1], "showTargetScale": [1, 1, 1],
                                                     "hideScale": [0, 0, 1]}}]}]}]}
write(RES / "Sell" / "TruckLoad.json", {"$template": load})


# ---- the customer
write(RES / "People" / "CustomerController.json", {
    "parameters": [{"name": "Wait", "type": "Trigger"}, {"name": "GetGood", "type": "Trigger"},
                   {"name": "noGetGood", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
                "states": [{"name": "Idle", "length": 2.0, "loop": True},
                           {"name": "Wait", "length": 1.5, "loop": True},
                           {"name": "GetGood", "length": 1.2, "loop": False},
                           {"name": "noGetGood", "length": 1.2, "loop": False},
                           {"name": "Walk", "length": 1.0, "loop": True}],
                "transitions": [
                    {"from": "Idle", "to": "Wait", "duration": 0.2, "hasExitTime": False,
                     "conditions": [{"parameter": "Wait", "mode": "If"}]},
                    {"from": "Any", "to": "GetGood", "duration": 0.1, "hasExitTime": False,
                     "conditions": [{"parameter": "GetGood", "mode": "If"}]},
                    {"from": "Any", "to": "noGetGood", "duration": 0.1, "hasExitTime": False,
                     "conditions": [{"parameter": "noGetGood", "mode": "If"}]},
                    {"from": "GetGood", "to": "Walk", "duration": 0.2, "hasExitTime": True, "exitTime": 1.0},
                    {"from": "noGetGood", "to": "Walk", "duration": 0.2, "hasExitTime": True, "exitTime": 1.0}]}]})


def person(name, pid, height):
    return {"name": name, "id": pid, "active": False,
            "components": [{"type": "Animator", "fields": {
                "runtimeAnimatorController": {"resource": "People/CustomerController"}}}],
            "children": [{"name": "Body", "transform": {"position": [0, height / 2, 0], "scale": [0.5, height, 0.3]},
                          "components": [{"type": "MeshFilter"},
                                         {"type": "SkinnedMeshRenderer", "fields": {
                                             "sharedMaterials": [{"resource": "People/CustomerSkin"}]}}]}]}


# The customer stands beside the road facing it (its +z); its stop lies on the road ahead.
mission = {"name": "Mission",
           "components": [
               {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1.5, 4], "size": [14, 3, 10]}},
               {"type": "SellGoodMission", "fields": {
                   "geteffect": {"ref": "effect"},
                   "peopleList": [{"ref": "p1"}, {"ref": "p2"}, {"ref": "p3"}],
                   "getTarget": {"ref": "catch"},
                   "skins": [{"resource": f"People/{s}"} for s in SKINS],
                   "flist": [{"resource": icon(k)} for k in GOODS],
                   "happyFaceSprite": {"resource": "Sell/HappyFace"},
                   "sadFaceSprite": {"resource": "Sell/SadFace"},
                   "peopleThink": {"ref": "want"},
                   "parkTriger": {"ref": "stop"}}}],
           "children": [
               person("Person1", "p1", 1.8), person("Person2", "p2", 1.65), person("Person3", "p3", 1.9),
               {"name": "Catch", "id": "catch", "transform": {"position": [0, 1.2, 0.5]}},
               {"name": "GetEffect", "transform": {"position": [0, 1.2, 0.5]},
                "components": [{"type": "ParticleSystem", "id": "effect"}]},
               {"name": "Stop", "transform": {"position": [0, 1, 4.5]},
                "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [8, 2, 4]}},
                               {"type": "EasyParkTrigger", "id": "stop"}],
                "children": [{"name": "Mark", "transform": {"position": [0, -0.99, 0], "scale": [8, 0.02, 4]},
                              "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]},
               {"name": "Think", "transform": {"position": [0, 2.7, 0], "scale": [0.01, 0.01, 0.01]},
                "components": [{"type": "RectTransform", "fields": {"sizeDelta": [128, 128]}},
                               {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}],
                "children": [
                    {"name": "Bubble", "components": [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0)),
                                                      {"type": "Image", "fields": {
                                                          "sprite": {"resource": "Sell/ThinkBubble"},
                                                          "raycastTarget": False}}]},
                    {"name": "Want", "components": [rect((0.5, 0.55), (0.5, 0.55), (0.5, 0.5), (72, 72)),
                                                    {"type": "Image", "id": "want",
                                                     "fields": {"raycastTarget": False}}]}]}]}
write(RES / "Mission.json", {"$template": mission})


# ---- the sounds of a sale: 16-bit mono waves named as the sound groups' variations
RATE = 22050


def wav(name, seconds, sample):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, sample(i / RATE))) * 32000))
                      for i in range(int(seconds * RATE)))
    with wave.open(str(RES / "Audio" / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay)


def whoosh(rise, seed):
    # a swish of air whose pitch climbs as the good leaves the hand
    noise = random.Random(seed)
    state = [0.0]

    def sample(t):
        cutoff = 0.05 + 0.25 * t / 0.5
        state[0] += cutoff * (noise.uniform(-1, 1) - state[0])
        tone = math.sin(2 * math.pi * (300 + rise * t) * t) * 0.25
        return (state[0] * 1.6 + tone) * 0.7 * math.sin(math.pi * min(t / 0.5, 1.0))
    return sample


def till(notes):
    # the till's bell: two bright strikes, each ringing out
    def sample(t):
        out = 0.0
        for start, freq in notes:
            if t >= start:
                u = t - start
                out += envelope(u, 0.004, 0.18) * (math.sin(2 * math.pi * freq * u) +
                                                   0.4 * math.sin(2 * math.pi * freq * 2.76 * u))
        return out * 0.45
    return sample


def goodbye(t):
    # two sung notes falling a fifth, "bye-bye", with a little vibrato
    out = 0.0
    for start, length, freq in ((0.0, 0.42, 660.0), (0.45, 0.5, 440.0)):
        if start <= t < start + length:
            u = t - start
            f = freq * (1 + 0.01 * math.sin(2 * math.pi * 5.5 * u))
            shape = math.sin(math.pi * u / length)
            out += shape * sum(a * math.sin(2 * math.pi * f * k * u) for k, a in ((1, 0.6), (2, 0.25), (3, 0.12)))
    return out * 0.8


wav("GetGood_1", 0.5, whoosh(900, 1))
wav("GetGood_2", 0.5, whoosh(1300, 2))
wav("Buy_1", 0.8, till([(0.0, 1318.5), (0.12, 1760.0)]))
wav("Buy_2", 0.8, till([(0.0, 1568.0), (0.12, 2093.0)]))
wav("Good_bye_1", 1.0, goodbye)
