#!/usr/bin/env python3
"""Places the police car parked in the garage yard, with its two officers, in the garage scene,
and writes their aiming and standing controllers and the materials (content/resources/Police/). One officer, chosen as the car starts, aims; the other stands until the scene
posts "movePosition" and then walks. Run again after a change; it replaces what it owns."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
POLICE = RES / "Police"
GARAGE = ROOT / "content" / "scenes" / "Garage.json"


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


def box(name, pos, scale, material, children=()):
    o = {"name": name, "transform": {"position": list(pos), "scale": list(scale)},
         "components": [{"type": "MeshFilter"},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}]}
    if children:
        o["children"] = list(children)
    return o


def controller(states, ik=False):
    walk = {"name": "iswalk", "type": "Bool"}
    return {"parameters": [walk],
            "layers": [{"name": "Base Layer", "defaultState": states[0], **({"ikPass": True} if ik else {}),
                        "states": [{"name": s, "length": 1.0, "loop": True} for s in states],
                        "transitions": [{"from": "Any", "to": "Walk", "duration": 0.2,
                                         "conditions": [{"parameter": "iswalk", "mode": "If"}]}]
                        if "Walk" in states else []}]}


def marker(name, id, pos):
    """A limb's target: a small mark for whoever lays the scene out, hidden in play."""
    o = box(name, pos, (0.05, 0.05, 0.05), "Police/Gun")
    o["id"] = id
    return o


def officer(n, pos):
    """An officer; while he aims (only the aiming controller has an inverse-kinematics pass) his
    hands hold the gun's grips, elbows out, and his front foot eases forward into a braced stance."""
    anim = {"ref": f"officer{n}Anim"}
    goal = lambda limb, target: {"ikActive": True, "targetIk": limb, "targetTransform": {"ref": target}, "weight": 1}
    hint = lambda joint, target: {"ikActive": True, "targetIkHint": joint, "targetTransform": {"ref": target}, "weight": 1}
    return {"name": f"Officer{n}", "id": f"officer{n}", "transform": {"position": list(pos), "rotation": [0, 90, 0]},
            "components": [
                {"type": "Animator", "id": f"officer{n}Anim"},
                {"type": "AnimatorIKControl", "fields": {
                    "animator": anim,
                    "iKConfigures": [goal("LeftHand", f"grip{n}L"), goal("RightHand", f"grip{n}R")],
                    "iKHintConfigures": [hint("LeftElbow", f"elbow{n}L"), hint("RightElbow", f"elbow{n}R")]}},
                {"type": "SetIKPosition", "fields": {"animator": anim, "type": "LeftFoot", "target": {"ref": f"brace{n}"}}}],
            "children": [
                box("Body", (0, 0.75, 0), (0.45, 1.5, 0.3), "Police/Uniform"),
                box("Head", (0, 1.65, 0), (0.28, 0.3, 0.28), "People/CustomerSkin"),
                box("Cap", (0, 1.84, 0), (0.32, 0.08, 0.32), "Police/Uniform"),
                {"name": "Gun", "id": f"gun{n}", "children": [
                    box("Barrel", (0.3, 1.2, 0.25), (0.06, 0.08, 0.35), "Police/Gun"),
                    marker("GripLeft", f"grip{n}L", (0.26, 1.16, 0.12)),
                    marker("GripRight", f"grip{n}R", (0.34, 1.16, 0.1))]},
                {"name": "ElbowLeft", "id": f"elbow{n}L", "transform": {"position": [-0.1, 1.15, 0.05]}},
                {"name": "ElbowRight", "id": f"elbow{n}R", "transform": {"position": [0.5, 1.15, 0.0]}},
                {"name": "Brace", "id": f"brace{n}", "transform": {"position": [0.1, 0, 0.35]}},
            ]}


def police_car():
    return {
        "name": "PoliceCar",
        "components": [{"type": "PoliceContral", "fields": {
            "police1": {"ref": "officer1Anim"}, "police2": {"ref": "officer2Anim"},
            "gunController": {"resource": "Police/AimController"},
            "standController": {"resource": "Police/StandController"},
            "gun1": {"ref": "gun1"}, "gun2": {"ref": "gun2"}}}],
        "children": [
            box("Body", (0, 0.55, 0), (1.8, 0.7, 4.2), "Police/Blue"),
            box("Cabin", (0, 1.15, -0.2), (1.6, 0.55, 2.2), "Police/White"),
            box("LightRed", (-0.35, 1.5, -0.2), (0.5, 0.12, 0.25), "LevelMat/Barrier"),
            box("LightBlue", (0.35, 1.5, -0.2), (0.5, 0.12, 0.25), "Police/Lamp"),
            *[box(f"Wheel{i}", (x, 0.32, z), (0.3, 0.64, 0.64), "LevelMat/Bottom")
              for i, (x, z) in enumerate([(-0.9, 1.3), (0.9, 1.3), (-0.9, -1.3), (0.9, -1.3)])],
            officer(1, (1.6, 0, 0.8)),
            officer(2, (1.6, 0, -0.9)),
        ]}


def main():
    for name, color in [("Blue", [0.1, 0.2, 0.6, 1]), ("White", [0.92, 0.92, 0.95, 1]),
                        ("Uniform", [0.1, 0.12, 0.25, 1]), ("Gun", [0.08, 0.08, 0.08, 1]),
                        ("Lamp", [0.1, 0.35, 1.0, 1])]:
        write(POLICE / f"{name}.json", {"shader": "Standard", "color": color})
    write(POLICE / "AimController.json", controller(["Aim"], ik=True))
    write(POLICE / "StandController.json", controller(["Stand", "Walk"]))

    text = GARAGE.read_text()
    scene = json.loads(text)
    scene["objects"] = [o for o in scene["objects"] if o.get("name") != "PoliceCar"]
    yard = next(i for i, o in enumerate(scene["objects"]) if o.get("name") == "Yard")
    # Parked across the yard's road, away from the stand, its officers on the pavement side.
    car = police_car()
    car["transform"] = {"position": [-7.5, 0, 8], "rotation": [0, 90, 0]}
    scene["objects"].insert(yard + 1, car)
    GARAGE.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + ("\n" if text.endswith("\n") else ""))


if __name__ == "__main__":
    main()
