#!/usr/bin/env python3
"""Writes the development scenes for the movers: "HelicopterTrial" (a helicopter on a field,
its chase camera and on-screen flight controls), "WalkerTrial" (the on-foot character and
its walking controls) and "MoversTrial" (the keyboard walker, the start-velocity ball, the
debug camera, the 2D camera set-up and the two attachments), with what they need: the
walker's animator controller, the triple-shot effect and the rotor sound.
Run again after changing a trial; it rewrites them all."""
import json
import math
import struct
import wave
from pathlib import Path

from devscenekit import canvas

ROOT = Path(__file__).resolve().parent.parent
DEV = ROOT / "content" / "dev"
SCREEN = (960, 540)


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1) + "\n")


def box(name, position, scale, material, collider=False, rotation=None, children=None, extra=()):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation is not None:
        transform["rotation"] = list(rotation)
    components = [{"type": "MeshFilter"},
                  {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}]
    if collider:
        components.append({"type": "BoxCollider", "fields": {"size": [1, 1, 1]}})
    components += list(extra)
    obj = {"name": name, "transform": transform, "components": components}
    if children:
        obj["children"] = children
    return obj


def ground(size=400):
    return box("Ground", (0, -0.1, 0), (size, 0.2, size), "LevelMat/Grass", collider=True)


def axis_button(name, ident, axis, value, corner, offset, label):
    """A held on-screen button that drives one car input axis, `offset` from a corner of the screen."""
    # A position in content is read from the canvas's middle as loaded; the anchors then keep
    # the button at that distance from its corner.
    position = [round((corner[0] - 0.5) * SCREEN[0]) + offset[0], round((corner[1] - 0.5) * SCREEN[1]) + offset[1], 0]
    return {"name": name, "transform": {"position": position}, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": corner, "anchorMax": corner, "pivot": [0.5, 0.5],
                                             "sizeDelta": [96, 96]}},
        {"type": "Image", "fields": {"color": [1, 1, 1, 0.35]}},
        {"type": "CarInputAxisButton", "id": ident, "fields": {"axisName": axis, "axisValue": value}},
        {"type": "PointerEventTrigger", "fields": {
            "onPointerDown": {"calls": [{"target": {"ref": ident}, "method": "OnPointerDown"}]},
            "onPointerUp": {"calls": [{"target": {"ref": ident}, "method": "OnPointerUp"}]}}}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                 "sizeDelta": [100, 50]}},
            {"type": "Text", "fields": {"text": label, "fontSize": 26, "alignment": "MiddleCenter",
                                        "raycastTarget": False}}]}]}


def stick(prefix, vertical, horizontal, corner, sign):
    """Four buttons in a cross: up/down on `vertical`, left/right on `horizontal`."""
    x0 = 190 * sign
    up_value = -1 if vertical == "LeftVertical" else 1  # the climb axis climbs when negative
    return [axis_button(prefix + "Up", prefix.lower() + "up", vertical, up_value, corner, (x0, 260), "^"),
            axis_button(prefix + "Down", prefix.lower() + "down", vertical, -up_value, corner, (x0, 60), "v"),
            axis_button(prefix + "Left", prefix.lower() + "left", horizontal, -1, corner, (x0 - 100, 160), "<"),
            axis_button(prefix + "Right", prefix.lower() + "right", horizontal, 1, corner, (x0 + 100, 160), ">")]


def camera(extra=(), position=(0, 6, -14)):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": list(position)},
            "components": [{"type": "Camera"}, {"type": "AudioListener"}] + list(extra)}


def helicopter_trial():
    rotor = box("Rotor", (0, 1.25, 0), (1, 1, 1), "LevelMat/Wall", rotation=(-90, 0, 0), children=[
        box("BladeA", (0, 0, 0), (7, 0.4, 0.06), "LevelMat/Wall"),
        box("BladeB", (0, 0, 0), (0.4, 7, 0.06), "LevelMat/Wall")],
        extra=[{"type": "Airscrew", "fields": {"maxSpeed": 2000}}])
    tail_rotor = box("TailRotor", (0.3, 0.5, -4.2), (1, 1, 1), "LevelMat/Wall", rotation=(0, 90, 0), children=[
        box("Blade", (0, 0, 0), (1.4, 0.2, 0.05), "LevelMat/Wall")],
        extra=[{"type": "Airscrew", "fields": {"maxSpeed": 2000}}])
    body = {"name": "Body", "id": "heliBody", "children": [
        box("Cabin", (0, 0.2, 0.4), (1.8, 1.5, 3.2), "LevelMat/ParkedCarRed"),
        box("Tail", (0, 0.45, -2.5), (0.4, 0.4, 3.4), "LevelMat/ParkedCarRed"),
        box("Fin", (0, 0.9, -4.1), (0.1, 0.9, 0.6), "LevelMat/ParkedCarRed"),
        box("SkidLeft", (-0.8, -0.65, 0.3), (0.1, 0.1, 3.4), "LevelMat/Wall"),
        box("SkidRight", (0.8, -0.65, 0.3), (0.1, 0.1, 3.4), "LevelMat/Wall"),
        rotor, tail_rotor]}
    heli = {"name": "Helicopter", "id": "heli", "transform": {"position": [0, 0.75, 0]}, "components": [
        {"type": "Rigidbody", "fields": {"mass": 800, "angularDrag": 2}},
        {"type": "BoxCollider", "fields": {"size": [2, 1.5, 4]}},
        {"type": "Helicopter", "fields": {"isCanUse": True, "body": {"ref": "heliBody"}}},
        {"type": "HelicopterAudioCtrl", "fields": {"audioClip": {"resource": "Trials/Rotor"}, "effect3D": 0.1}},
        {"type": "FlightLog"}],
        "children": [body]}
    pads = [box(f"Pad{n}", (x, 0.01, z), (4, 0.02, 4), "LevelMat/Line") for n, (x, z) in
            enumerate([(0, 0), (0, 60)], 1)]
    chase = {"type": "CarCameraCtrl", "fields": {"target": {"ref": "heli"}, "distance": 14, "changeSpeed": 2,
                                                 "dir": [0, 0.4, -1]}}
    return {"objects": [camera([chase], (0, 6, -14)), ground(), {"name": "Pads", "children": pads}, heli,
                        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
                        canvas(stick("Lift", "LeftVertical", "LeftHorizontal", [0, 0], 1) +
                               stick("Fly", "Vertical", "Horizontal", [1, 0], -1), SCREEN)]}


def walker_controller():
    return {"parameters": [{"name": "Walk", "type": "Trigger"}, {"name": "Stand", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Stand",
                        "states": [{"name": "Stand", "length": 2}, {"name": "Walk", "length": 1}],
                        "transitions": [
                            {"from": "Stand", "to": "Walk", "duration": 0.2,
                             "conditions": [{"parameter": "Walk", "mode": "If"}]},
                            {"from": "Walk", "to": "Stand", "duration": 0.2,
                             "conditions": [{"parameter": "Stand", "mode": "If"}]}]}]}


def person(name, ident, colour_material):
    return {"name": "Body", "id": ident, "children": [
        box("Torso", (0, 1.1, 0), (0.5, 0.7, 0.3), colour_material),
        box("Head", (0, 1.65, 0), (0.3, 0.3, 0.3), "ShowMat/AnimalFace"),
        box("Nose", (0, 1.65, 0.18), (0.08, 0.08, 0.08), "ShowMat/AnimalFace"),
        box("LegLeft", (-0.13, 0.4, 0), (0.18, 0.75, 0.2), "LevelMat/Wall"),
        box("LegRight", (0.13, 0.4, 0), (0.18, 0.75, 0.2), "LevelMat/Wall")]}


def walker_trial():
    player = {"name": "Player", "id": "player", "transform": {"position": [0, 1.05, 0]}, "components": [
        {"type": "CharacterController"},
        {"type": "Animator", "id": "playerAnimator",
         "fields": {"runtimeAnimatorController": {"resource": "Trials/WalkerController"}}},
        {"type": "Player", "fields": {"animator": {"ref": "playerAnimator"}, "body": {"ref": "playerBody"},
                                      "speed": 6, "gravity": 20}}],
        "children": [dict(person("Body", "playerBody", "LevelMat/ParkedCar"),
                          transform={"position": [0, -1, 0]})]}
    steps = [box(f"Step{n}", (0, 0.25 * n, 8 + 2 * n), (4, 0.5 * n, 2), "LevelMat/Kerb", collider=True)
             for n in range(1, 4)]
    ledge = box("Ledge", (12, 1.5, 0), (8, 3, 8), "LevelMat/Kerb", collider=True)
    chase = {"type": "CarCameraCtrl", "fields": {"target": {"ref": "player"}, "distance": 8, "changeSpeed": 2,
                                                 "dir": [0, 0.5, -1]}}
    return {"objects": [camera([chase]), ground(), {"name": "Steps", "children": steps + [ledge]}, player,
                        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
                        canvas(stick("Walk", "Vertical", "Horizontal", [0, 0], 1), SCREEN)]}


def movers_trial():
    walker = {"name": "KeyboardWalker", "id": "walker", "transform": {"position": [-3, 1.05, 0]}, "components": [
        {"type": "CharacterController"},
        {"type": "Animation", "fields": {"playAutomatically": False}},
        {"type": "MoveCharactor", "fields": {"xspeed": 3, "rotateSpeed": 90, "tripleFire": {"ref": "mount"}}}],
        "children": [dict(person("Body", "walkerBody", "LevelMat/ParkedCarRed"), transform={"position": [0, -1, 0]}),
                     {"name": "FireMount", "id": "mount", "transform": {"position": [0.35, 0.2, 0.4]}}]}
    ball = box("Ball", (-20, 0.5, 6), (1, 1, 1), "LevelMat/Cone", collider=True,
               extra=[{"type": "Rigidbody", "fields": {"mass": 5}}, {"type": "Ctrl"}])
    spinner = box("Spinner", (4, 1, 0), (1, 1, 2), "LevelMat/ParkedCar", rotation=(25, 40, 0), children=None)
    spinner["id"] = "spinner"
    rider = box("Rider", (0, 0, 0), (0.4, 0.4, 0.4), "LevelMat/Cone",
                extra=[{"type": "FixToTarget", "fields": {"target": {"ref": "spinner"}}}])
    pitch = {"name": "PitchOnly", "transform": {"position": [8, 1, 0]}, "children": [
        box("Plate", (0, 0, 0), (1.5, 0.1, 1.5), "LevelMat/Wall",
            extra=[{"type": "RotateFollow", "fields": {"target": {"ref": "spinner"}}}])]}
    debug_cam = {"name": "DebugCamera", "components": [
        {"type": "Camera", "fields": {"depth": 1, "rect": [0.7, 0.7, 0.3, 0.3]}},
        {"type": "CameraTest", "fields": {"target": {"ref": "walker"}, "angleOffset": [10, 0, 0],
                                          "angleDamping": [3, 3, 0], "autoRotate": True}}]}
    ortho_cam = {"name": "OverlayCamera", "components": [
        {"type": "Camera", "fields": {"depth": 2, "clearFlags": "Depth"}},
        {"type": "OrthoCameraSetter", "fields": {"targetWidth": 1280, "targetHeight": 720}}]}
    return {"objects": [camera(position=(0, 8, -16)), ground(), walker, ball, spinner, rider, pitch, debug_cam,
                        ortho_cam]}


def triple_fire():
    return {"$template": {"name": "TripleFire", "children": [
        box(f"Shot{n}", (0.25 * (n - 1), 0, 0.6), (0.08, 0.08, 0.5), "LevelMat/Cone") for n in range(3)]}}


def rotor_wav(path, seconds=1.0, rate=22050):
    """A low rotor chop: a 60 Hz hum beaten by a 12 Hz blade pulse, looping cleanly."""
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = bytearray()
    for i in range(int(seconds * rate)):
        t = i / rate
        pulse = 0.5 + 0.5 * math.cos(2 * math.pi * 12 * t)
        value = 0.6 * pulse * math.sin(2 * math.pi * 60 * t) + 0.15 * math.sin(2 * math.pi * 120 * t)
        frames += struct.pack("<h", int(max(-1, min(1, value)) * 20000))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    write(DEV / "scenes" / "HelicopterTrial.json", helicopter_trial())
    write(DEV / "scenes" / "WalkerTrial.json", walker_trial())
    write(DEV / "scenes" / "MoversTrial.json", movers_trial())
    write(DEV / "resources" / "Trials" / "WalkerController.json", walker_controller())
    write(DEV / "resources" / "TripleFire.json", triple_fire())
    rotor_wav(DEV / "resources" / "Trials" / "Rotor.wav")
    build = json.loads((DEV / "build.json").read_text())
    for scene in ("HelicopterTrial", "WalkerTrial", "MoversTrial"):
        if scene not in build["scenes"]:
            build["scenes"].append(scene)
    (DEV / "build.json").write_text('{\n  "scenes": ' + json.dumps(build["scenes"]) + "\n}\n")


if __name__ == "__main__":
    main()
