#!/usr/bin/env python3
"""Writes the screenshot content: the pictures of the capture and gallery buttons, the logo
stamped on every picture and the gallery's loading ring (content/resources/Screenshot/), the
template MobileScreenshotManager (the manager with its preview and gallery), and places in the
shipped scenes: a copy of that template with a capture button and the gallery button (with
its badge) on the win panel and in the garage, the screen services in the first scene, the
goal markers of the parking bays, and the frame-rate displays (inactive until the game is
started with --debug-displays). Also the screen test scene content/dev/scenes/ScreenTest.json.
Run again after changing the template; it replaces only the objects it owns."""
import json
import math
from pathlib import Path

from make_rewards import button, call, children_of, find, image, insert_before, label, obj, rect, stretch, text, write
from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
DEV = ROOT / "content" / "dev"
SCENES = ROOT / "content" / "scenes"

OWNED = {"MobileScreenshotManager", "Screenshot", "ScreenshotGallery", "ScreenSleepManager", "SetScreen",
         "Markers", "DebugDisplays", "GoalSign", "GoalMarker"}


# ---- pictures

def disc(size, fill, ring=(255, 255, 255)):
    def px(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
        if d > size / 2 - 1:
            return (0, 0, 0, 0)
        if d > size / 2 - 4:
            return ring + (255,)
        return fill + (255,)
    return px


def camera_icon(size):
    base = disc(size, (40, 90, 170))
    def px(x, y):
        u, v = x / size, y / size
        body = 0.22 < u < 0.78 and 0.36 < v < 0.72
        hump = 0.38 < u < 0.56 and 0.28 < v < 0.37
        lens = math.hypot(u - 0.5, v - 0.54)
        if body or hump:
            if lens < 0.1:
                return (40, 90, 170, 255)
            if lens < 0.14:
                return (200, 220, 255, 255)
            return (255, 255, 255, 255)
        return base(x, y)
    return px


def gallery_icon(size):
    base = disc(size, (230, 140, 40))
    def px(x, y):
        u, v = x / size, y / size
        frame = 0.22 < u < 0.78 and 0.28 < v < 0.72
        inner = 0.27 < u < 0.73 and 0.33 < v < 0.67
        if frame and not inner:
            return (255, 255, 255, 255)
        if inner:
            hill = v > 0.62 - 0.25 * max(0.0, 0.2 - abs(u - 0.45))
            sun = math.hypot(u - 0.62, v - 0.43) < 0.05
            if sun:
                return (255, 230, 90, 255)
            return (70, 170, 80, 255) if hill else (150, 200, 250, 255)
        return base(x, y)
    return px


def logo(w, h):
    """The parking sign in a white roundel beside a bar: dark enough to read on the sky, small
    enough never to cover the car in the picture's middle."""
    def px(x, y):
        u, v = x / h, y / h
        if x < h:
            d = math.hypot(u - 0.5, v - 0.5)
            if d > 0.48:
                return (0, 0, 0, 0)
            if d > 0.42:
                return (255, 255, 255, 230)
            stem = 0.34 < u < 0.46 and 0.22 < v < 0.78
            bowl = math.hypot((u - 0.5) / 1.1, v - 0.4) < 0.2 and not math.hypot((u - 0.5) / 1.1, v - 0.4) < 0.09 and u > 0.4
            return (255, 255, 255, 255) if stem or bowl else (30, 80, 190, 230)
        if h * 0.3 < y < h * 0.7 and x < w - 2:
            stripe = ((x - h) // 10) % 2 == 0
            return (255, 255, 255, 200) if stripe else (30, 80, 190, 200)
        return (0, 0, 0, 0)
    return px


def loading_ring(size):
    def px(x, y):
        dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = math.hypot(dx, dy)
        if not size * 0.32 < d < size * 0.48:
            return (0, 0, 0, 0)
        a = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
        return (255, 255, 255, int(40 + 215 * a))
    return px


def goal_sign(size):
    def px(x, y):
        # Drawn upside down: the box's front face shows the texture's rows bottom up.
        u, v = x / size, 1.0 - y / size
        if not (0.04 < u < 0.96 and 0.04 < v < 0.96):
            return (255, 255, 255)
        stem = 0.3 < u < 0.42 and 0.18 < v < 0.82
        ring = math.hypot(u - 0.5, v - 0.36)
        bowl = 0.11 < ring < 0.2 and u > 0.36
        return (255, 255, 255) if stem or bowl else (30, 80, 190)
    return px


def goal_arrow(size):
    def px(x, y):
        u, v = x / size, y / size
        head = v > 0.45 and abs(u - 0.5) < (1.0 - v) * 0.9
        shaft = v <= 0.45 and abs(u - 0.5) < 0.12 and v > 0.08
        return (255, 210, 40, 255) if head or shaft else (0, 0, 0, 0)
    return px


def write_pictures():
    out = RES / "Screenshot"
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "Camera.png", (72, 72), camera_icon(72))
    write_png(out / "Gallery.png", (72, 72), gallery_icon(72))
    write_png(out / "Logo.png", (160, 48), logo(160, 48))
    write_png(out / "Loading.png", (64, 64), loading_ring(64))
    write_png(out / "GoalSign.png", (64, 64), goal_sign(64), alpha=False)
    write_png(out / "GoalArrow.png", (48, 48), goal_arrow(48))
    (RES / "LevelMat" / "GoalSign.json").write_text(
        json.dumps({"shader": "Unlit/Texture", "color": [1, 1, 1, 1], "mainTexture": "Screenshot/GoalSign"}) + "\n")


# ---- the service's template

def ocall(target, method, arg):
    return {"target": {"ref": target}, "method": method, "argument": "Object", "objectArgument": {"ref": arg}}


def rect_button(name, size, pos, sprite, calls, caption=None, color=None, cid=None):
    kids = [label("Text", caption, 26, (0, 0), size)] if caption else []
    return obj(name, [rect(size, pos), image(sprite, color), button(*calls, cid=cid)], kids)


def manager_tree(p):
    """The manager, its preview and its gallery; ids start with `p` so a copy placed in a
    scene never meets the scene's own ids."""
    preview = obj("MobileScreenshotAutoShow", [
        stretch(),
        {"type": "CanvasGroup", "id": f"{p}group"},
        {"type": "MobileScreenshot.MobileScreenshotAutoShow", "id": f"{p}preview", "fields": {
            "showElement": {"ref": f"{p}shown"}, "canvasGroup": {"ref": f"{p}group"},
            "animationRoot": {"ref": f"{p}picture"}, "animationHidePosition": {"ref": f"{p}hidePos"},
            "animationSavePosition": {"ref": f"{p}savePos"}, "animationSaveInitPosition": {"ref": f"{p}saveInit"},
            "buttons": [{"ref": f"{p}save"}, {"ref": f"{p}discard"}], "bgMask": {"ref": f"{p}mask"}}}],
        [
            obj("Mask", [stretch(), image(color=[0, 0, 0, 0.7], cid=f"{p}mask")]),
            obj("Picture", [rect((800, 450), (0, 40)), image(cid=f"{p}shownImage"),
                            {"type": "MobileScreenshot.MobileScreenshotElement", "id": f"{p}shown",
                             "fields": {"image": {"ref": f"{p}shownImage"}}}], oid=f"{p}picture"),
            rect_button("Save", (220, 72), (-130, -250), "Reward/GetButton",
                        [call(f"{p}preview", "SaveCurrentScreenshot")], "Save"),
            rect_button("Discard", (220, 72), (130, -250), "UI/button",
                        [call(f"{p}preview", "DiscardCurrentScreenshot")], "Delete", [0.85, 0.3, 0.3, 1]),
            obj("SaveInitPosition", [rect((1, 1), (0, 90))], oid=f"{p}saveInit"),
            obj("SavePosition", [rect((1, 1), (-560, 300))], oid=f"{p}savePos"),
            obj("HidePosition", [rect((1, 1), (0, -900))], oid=f"{p}hidePos"),
        ])
    for o in preview["children"]:
        if o["name"] in ("Save", "Discard"):
            o["id"] = f"{p}{o['name'].lower()}"

    drag = {"type": "MobileScreenshot.MobileScreenshotScrollRect", "id": f"{p}scroll", "fields": {
        "content": {"ref": f"{p}strip"}, "horizontal": True, "vertical": False,
        "movementType": "Unrestricted", "inertia": False,
        "onBeginDragEvent": {"calls": [call(f"{p}gallery", "OnBeginDrag")]},
        "onDragEvent": {"calls": [call(f"{p}gallery", "OnDrag")]},
        "onEndDragEvent": {"calls": [call(f"{p}gallery", "OnEndDrag")]}}}
    gallery = obj("MobileScreenshotScrollView", [
        stretch(), image(color=[0.06, 0.07, 0.1, 0.94]),
        {"type": "MobileScreenshot.MobileScreenshotScrollView", "id": f"{p}gallery", "fields": {
            "manager": {"ref": f"{p}manager"}, "elementPrefab": {"ref": f"{p}element"},
            "showPosition": {"ref": f"{p}showPos"}, "pageRoot": {"ref": f"{p}strip"},
            "pagesOffset": 40, "loadingFlag": {"ref": f"{p}loading"}, "rotationSpeed": -270,
            "leftButton": {"ref": f"{p}left"}, "rightButton": {"ref": f"{p}right"},
            "emptyListTip": {"ref": f"{p}tip"}, "pageIndexText": {"ref": f"{p}page"},
            "pageScrollRect": {"ref": f"{p}scroll"}}}],
        [
            obj("View", [rect((900, 506), (0, 20)), image(color=[0, 0, 0, 0.01]), {"type": "RectMask2D"}, drag], [
                obj("Strip", [rect((900, 506))], [
                    obj("Element", [rect((900, 506)), image(cid=f"{p}elementImage"),
                                    {"type": "MobileScreenshot.MobileScreenshotElement", "id": f"{p}element",
                                     "fields": {"image": {"ref": f"{p}elementImage"},
                                                "scrollView": {"ref": f"{p}gallery"}}}]),
                ], oid=f"{p}strip"),
            ]),
            obj("ShowPosition", [rect((1, 1), (0, 20))], oid=f"{p}showPos"),
            obj("Loading", [rect((64, 64), (0, 20)), image("Screenshot/Loading", raycast=False)], oid=f"{p}loading"),
            obj("EmptyTip", [rect((700, 60), (0, 20)), text("No screenshots yet", 32)], oid=f"{p}tip"),
            rect_button("Left", (80, 80), (-560, 20), "UI/button",
                        [call(f"{p}gallery", "PageStep", i=-1)], "<", cid=f"{p}left"),
            rect_button("Right", (80, 80), (560, 20), "UI/button",
                        [call(f"{p}gallery", "PageStep", i=1)], ">", cid=f"{p}right"),
            obj("Page", [rect((240, 44), (0, -270)), text("", 28, cid=f"{p}page")]),
            rect_button("DeleteAll", (200, 56), (470, -300), "UI/button",
                        [call(f"{p}manager", "ClearAllScreenshots")], "Delete all", [0.85, 0.3, 0.3, 1]),
            rect_button("Close", (64, 64), (590, 320), "UI/close", [call(f"{p}manager", "Hide")]),
        ])
    return obj("MobileScreenshotManager", [
        stretch(),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 950, "overrideSorting": True}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "MobileScreenshot.MobileScreenshotManager", "id": f"{p}manager", "fields": {
            "screenshotAutoShow": {"ref": f"{p}preview"}, "scrollViewCanvas": {"ref": f"{p}gallery"},
            "screenshotLogo": {"resource": "Screenshot/Logo"}, "screenshotLogoAlpha": 0.85,
            "screenshotLogotAnchor": 8, "addLogo": True, "limitScreenshotSize": True,
            "screenshotTargetSize": [1920, 1080], "pictureFormat": "jpg"}}],
        [preview, gallery])


def capture_buttons(p, pos, gallery_pos):
    """The capture button (bound to the scene's manager, asking with itself) and the gallery
    button with its badge."""
    shot = obj("Screenshot", [rect((72, 72), pos), image("Screenshot/Camera"),
                              button(ocall(f"{p}manager", "GetScreenshot", f"{p}captureButton"),
                                     cid=f"{p}captureButton")])
    gallery = obj("ScreenshotGallery", [
        rect((72, 72), gallery_pos), image("Screenshot/Gallery"), {"type": "Button"},
        {"type": "MobileScreenshot.MobileScreenshotBrowerButton", "fields": {
            "dotFlag": {"ref": f"{p}badge"}, "targetElementCountText": {"ref": f"{p}badgeCount"}}}], [
        obj("RedPoint", [rect((28, 28), (26, 26)), image("Reward/Coin", [0.9, 0.15, 0.15, 1], raycast=False)],
            [obj("Count", [rect((28, 28)), text("0", 18, cid=f"{p}badgeCount")])], oid=f"{p}badge"),
    ])
    return shot, gallery


# ---- scenes

def drop_owned(o):
    if "children" in o:
        o["children"] = [c for c in o["children"] if c.get("name") not in OWNED]
        for c in o["children"]:
            drop_owned(c)


def load_scene(path):
    scene = json.loads(path.read_text())
    scene["objects"] = [o for o in scene["objects"] if o.get("name") not in OWNED]
    for o in scene["objects"]:
        drop_owned(o)
    return scene


def debug_displays(p):
    """The frame-rate displays; the host turns them on with --debug-displays."""
    return obj("DebugDisplays", [
        stretch(),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 990, "overrideSorting": True}},
        {"type": "ShowFPS"}], [
        obj("TestInfo", [rect((200, 36), (-540, -300)), text("", 24, (1, 1, 0.3, 1), cid=f"{p}fpsText"),
                         {"type": "ShowTestInfo", "fields": {"info": {"ref": f"{p}fpsText"}}}]),
    ], active=False)


def place_ingame():
    path = SCENES / "ingame.json"
    scene = load_scene(path)
    hud = find(scene["objects"], "HUD")
    # The goal markers' layer, under every panel of the HUD.
    children_of(hud).insert(0, obj("Markers", [stretch()]))
    # In the box's top corners, either side of its title: beside the box they sat on the minimap.
    shot, gallery = capture_buttons("ms_", (-240, 190), (240, 190))
    win = find(scene["objects"], "HUD/WinPanel")
    children_of(win).extend([shot, gallery])
    scene["objects"].append(manager_tree("ms_"))
    scene["objects"].append(debug_displays("ms_"))
    write(path, scene)


def place_garage():
    path = SCENES / "Garage.json"
    scene = load_scene(path)
    shot, gallery = capture_buttons("ms_", (-300, 40), (-215, 40))
    canvas = find(scene["objects"], "Canvas")
    # Under the reward buttons and their login window, which opens over this corner.
    under = "DailyGift" if any(c.get("name") == "DailyGift" for c in children_of(canvas)) else "FWindow"
    insert_before(canvas, under, shot)
    insert_before(canvas, under, gallery)
    scene["objects"].append(manager_tree("ms_"))
    scene["objects"].append(debug_displays("ms_"))
    write(path, scene)


def place_first_scene():
    """Edited as text: the splash scene keeps its hand-written layout."""
    path = SCENES / "SplashScreen.json"
    lines = [l for l in path.read_text().splitlines(keepends=True)
             if '"name": "ScreenSleepManager"' not in l and '"name": "SetScreen"' not in l]
    at = lines.index('  "objects": [\n') + 1
    # Rendering keeps the screen's own size: the mobile scale would draw every later scene
    # (and every screenshot) at 852 x 480 on a 1280 x 720 screen.
    lines[at:at] = [
        '    {"name": "ScreenSleepManager", "components": [{"type": "ScreenSleepManager"}]},\n',
        '    {"name": "SetScreen", "components": [{"type": "SetScreen", "fields": {"setType": "DontSet"}}]},\n',
    ]
    path.write_text("".join(lines))


def place_goal_markers():
    """Over every parking bay: a sign that turns to the camera, and a HUD arrow that follows it."""
    path = RES / "Park" / "FinishBay.json"
    bay = json.loads(path.read_text())
    root = bay["$template"]
    drop_owned(root)
    children_of(root).extend([
        {"name": "GoalSign", "id": "goalSign", "transform": {"position": [0, 3.2, 0], "scale": [1.4, 1.4, 0.05]},
         "components": [{"type": "MeshFilter"},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "LevelMat/GoalSign"}]}},
                        {"type": "SceneFaceCanvas"}]},
        obj("GoalMarker", [
            # Above the sign, pointing down at it.
            rect((40, 40), anchor=(0, 0), pivot=(0.5, -0.6)), image("Screenshot/GoalArrow", raycast=False),
            {"type": "SceneUIItem", "fields": {"target": {"ref": "goalSign"}, "TargetCanvas": "HUD",
                                               "TargetUILayer": "Markers"}}]),
    ])
    path.write_text(json.dumps(bay, indent=1, ensure_ascii=False) + "\n")


def dev_scene():
    """The screen test: an 800 x 480 UI root scaled to the screen, the sample capture panel,
    the camera tool and a ball under two cameras."""
    demo_ids = {"single": "st_single", "list": "st_list", "ui": "st_ui"}
    panel = obj("Root", [rect((800, 480)), {"type": "ScreenResolutionManager"}], [
        # The clock pulses once on entry; the saver keeps its tween named in the scene.
        obj("Time", [rect((400, 40), (0, 200)), text("", 26, cid="st_time"),
                     {"type": "UITween", "id": "st_pulse", "fields": {
                         "tweenName": "ScreenTestClock", "tweenType": "uiScale", "autoPlay": True,
                         "ignoreTimeScale": True, "showTime": 0.3, "showStartScale": [1.3, 1.3, 1],
                         "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1]}},
                     {"type": "TweenSaver", "fields": {"tween": {"ref": "st_pulse"}}}]),
        obj("Screen", [rect((220, 60), (-250, -180)), image("UI/button"),
                       button(call("st_demo", "GetScreenshot"), cid="st_ui")],
            [label("Text", "Screen", 24, (0, 0), (220, 60))]),
        obj("Camera0", [rect((220, 60), (0, -180)), image("UI/button"),
                        button(call("st_demo", "GetScreenshotWithSingleCamera", i=0), cid="st_single")],
            [label("Text", "Camera 1", 24, (0, 0), (220, 60))]),
        obj("Cameras", [rect((220, 60), (250, -180)), image("UI/button"),
                        button(call("st_demo", "GetScreenshotWithCameraList"), cid="st_list")],
            [label("Text", "Both cameras", 24, (0, 0), (220, 60))]),
        obj("Clear", [rect((220, 50), (250, 200)), image("UI/button", [0.85, 0.3, 0.3, 1]),
                      button(call("st_demo", "ClearAllScreenshots"))],
            [label("Text", "Delete all", 22, (0, 0), (220, 50))]),
        obj("CameraTool", [rect((220, 50), (-250, 200)), image("UI/button"),
                           button(call("st_cameraTool", "ReadTargetCamera"))],
            [label("Text", "Keep camera", 22, (0, 0), (220, 50))]),
    ])
    panel["children"].append(capture_buttons("st_", (0, 0), (360, 130))[1])
    ui = obj("Canvas", [rect((800, 480)), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
                        {"type": "MobileScreenshot.MobileScreenshotDemo", "id": "st_demo", "fields": {
                            "screenshotSingleCameraButton": {"ref": demo_ids["single"]},
                            "screenshotCameraListButton": {"ref": demo_ids["list"]},
                            "screenshotUIButton": {"ref": demo_ids["ui"]},
                            "cameraList": [{"ref": "st_cam0"}, {"ref": "st_cam1"}],
                            "timeText": {"ref": "st_time"}}}], [panel])
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -8], "rotation": [10, 0, 0]},
         "components": [{"type": "Camera", "id": "st_cam0", "fields": {"clearFlags": "SolidColor",
                                                                         "backgroundColor": [0.3, 0.5, 0.8, 1]}},
                        {"type": "ShowCarCameraInfo", "id": "st_cameraTool", "fields": {"targetPosition": [0, 2, -6]}}]},
        {"name": "Overlay Camera", "transform": {"position": [3, 1, -3], "rotation": [0, -30, 0]},
         "components": [{"type": "Camera", "id": "st_cam1", "fields": {"clearFlags": "Depth", "depth": 1,
                                                                         "rect": [0.65, 0.05, 0.3, 0.3]}}]},
        {"name": "Directional light", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
        {"name": "Floor", "transform": {"scale": [10, 0.1, 10]},
         "components": [{"type": "MeshFilter"},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "LevelMat/Asphalt"}]}}]},
        {"name": "Ball", "transform": {"position": [0, 0.6, 0]},
         "components": [{"type": "MeshFilter"},
                        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "LevelMat/Cone"}]}},
                        {"type": "Ball"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        ui,
        manager_tree("st_"),
    ]}


def dev_build_list():
    path = DEV / "build.json"
    build = json.loads(path.read_text())
    if "ScreenTest" not in build["scenes"]:
        build["scenes"].append("ScreenTest")
        path.write_text('{\n  "scenes": ' + json.dumps(build["scenes"]) + "\n}\n")


def main():
    write_pictures()
    template = manager_tree("")
    write(RES / "MobileScreenshotManager.json", {"$template": template})
    write(DEV / "scenes" / "ScreenTest.json", dev_scene())
    dev_build_list()
    place_ingame()
    place_garage()
    place_first_scene()
    place_goal_markers()


if __name__ == "__main__":
    main()
