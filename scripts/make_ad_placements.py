#!/usr/bin/env python3
"""Draws the pictures of the ad and social buttons (content/resources/Ads/; the Cover, written
by hand, places those buttons, its banner and the house-ad panel) and places the banners of
the other screens:
- the level panel of the garage, the win panel (bottom) and the fail panel (top): banners;
- the garage: an interstitial as it opens;
- banner togglers on the daily panel and the exit dialog, overlays that cover the banner (the
  Cover's house-ad panel carries one too; the shop and settings panels are the menu
  framework's own templates, which know no ad types, so they leave the banner as it is).
Every banner but the fail panel's has the same edge and size, so a screen that follows another
shows the loaded banner without a reload. Run again after a change (and after make_rewards.py,
which writes the daily panel anew); it replaces only what it owns."""
import json
import math
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
SCENES = ROOT / "content" / "scenes"

BOTTOM, TOP = 2, 1  # the ad SDK's edges

OWNED_TYPES = {"BannerToggler", "SDKBannerAdComponent", "showad"}


# ---- pictures

def disc(size, fill, mark):
    """A round icon with a white mark drawn by mark(u, v)."""
    def px(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        d = math.hypot(u - 0.5, v - 0.5)
        if d > 0.48:
            return (0, 0, 0, 0)
        if d > 0.44:
            return (255, 255, 255, 255)
        return (255, 255, 255, 255) if mark(u, v) else fill + (255,)
    return px


def bird(u, v):
    body = ((u - 0.5) / 0.22) ** 2 + ((v - 0.55) / 0.14) ** 2 < 1
    head = math.hypot(u - 0.66, v - 0.4) < 0.08
    wing = 0.3 < u < 0.55 and 0.3 < v < 0.5 and v > 0.5 - (u - 0.3) * 0.9
    return body or head or wing


def letter_f(u, v):
    stem = 0.44 < u < 0.56 and 0.25 < v < 0.8
    top = 0.44 < u < 0.68 and 0.25 < v < 0.35
    bar = 0.34 < u < 0.64 and 0.46 < v < 0.55
    return stem or top or bar


def store_bag(u, v):
    bag = 0.28 < u < 0.72 and 0.4 < v < 0.75
    handle = abs(math.hypot(u - 0.5, v - 0.4) - 0.12) < 0.03 and v < 0.4
    play = bag and 0.43 < u < 0.6 and abs(v - 0.575) < (0.6 - u) * 0.9
    return (bag and not play) or handle


def gift(on):
    box, ribbon = ((220, 60, 70), (250, 210, 60)) if on else ((120, 120, 120), (170, 170, 170))

    def px(x, y):
        u, v = x / 84, y / 64
        if 0.2 < u < 0.8 and 0.35 < v < 0.92:
            return ribbon + (255,) if abs(u - 0.5) < 0.06 or abs(v - 0.55) < 0.07 else box + (255,)
        if math.hypot(u - 0.41, v - 0.25) < 0.1 or math.hypot(u - 0.59, v - 0.25) < 0.1:
            return ribbon + (255,)
        return (0, 0, 0, 0)
    return px


def truck_picture(w, h):
    def px(x, y):
        u, v = x / w, y / h
        if v > 0.78:
            return (70, 150, 60, 255)
        body = 0.15 < u < 0.6 and 0.35 < v < 0.72
        cab = 0.6 < u < 0.82 and 0.48 < v < 0.72
        wheel = any(math.hypot((u - c) * w / h, v - 0.74) < 0.08 for c in (0.27, 0.7))
        if wheel:
            return (30, 30, 30, 255)
        if body:
            return (230, 140, 30, 255)
        if cab:
            return (200, 220, 240, 255) if v < 0.58 and u > 0.66 else (230, 140, 30, 255)
        return (120, 190, 240, 255)
    return px


def write_pictures():
    out = RES / "Ads"
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "Twitter.png", (64, 64), disc(64, (40, 160, 230), bird))
    write_png(out / "Facebook.png", (64, 64), disc(64, (60, 90, 160), letter_f))
    write_png(out / "Store.png", (72, 72), disc(72, (40, 170, 90), store_bag))
    write_png(out / "GiftOn.png", (84, 64), gift(True))
    write_png(out / "GiftOff.png", (84, 64), gift(False))
    write_png(out / "NewGame.png", (360, 170), truck_picture(360, 170))


# ---- objects

def banner_placement(position):
    return {"type": "SDKBannerAdComponent", "fields": {"ShowOption": {"Position": position, "Size": "SmartBanner"}}}


def toggler():
    return {"type": "BannerToggler", "fields": {"autoLockBanner": True, "autoUnLockBanner": True}}


# ---- files

def find(objs, path):
    first, _, rest = path.partition("/")
    for o in objs:
        if o.get("name") == first:
            return o if not rest else find(o.get("children", []), rest)
    raise KeyError(path)


def drop_owned(o):
    if "components" in o:
        o["components"] = [c for c in o["components"] if c.get("type") not in OWNED_TYPES]
    for c in o.get("children", []):
        drop_owned(c)


def edit(path, change):
    doc = json.loads(path.read_text())
    roots = doc["objects"] if "objects" in doc else [doc["$template"]]
    for o in roots:
        drop_owned(o)
    change(roots)
    text = json.dumps(doc, indent=1, ensure_ascii=False)
    path.write_text(text + "\n" if path.read_text().endswith("\n") else text)


def set_position(o, pos):
    o.setdefault("transform", {})["position"] = [pos[0], pos[1], 0]


def place_ingame(roots):
    find(roots, "HUD/WinPanel")["components"].append(banner_placement(BOTTOM))
    find(roots, "HUD/FailPanel")["components"].append(banner_placement(TOP))
    # The win card sits above the banner strip.
    set_position(find(roots, "HUD/WinPanel/Box"), (0, 25))


def main():
    write_pictures()
    edit(SCENES / "ingame.json", place_ingame)
    edit(SCENES / "Garage.json", lambda roots: find(roots, "Garage")["components"].append({"type": "showad"}))
    edit(RES / "Widgets" / "LevelPanel.json", lambda roots: roots[0]["components"].append(banner_placement(BOTTOM)))
    for overlay in ("Widgets/DailyPanel.json", "ExitGame.json"):
        edit(RES / overlay, lambda roots: roots[0]["components"].append(toggler()))


if __name__ == "__main__":
    main()
