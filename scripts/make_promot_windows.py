#!/usr/bin/env python3
"""Writes the house windows of the cross-promotion library: their pictures
(content/resources/Promot/), the window templates PromotBanner, PromotInterstital,
PromotFullScreenInterstital, PromotVideo and PromotItem_UnSpecialItem (content/resources/),
and the two cards of the menus: the rectangle card of the Cover and the video card of the
Garage. Every window is a 1280 x 720 canvas above the HUD with an orientation adapter; every
button is bound here. Run again after changing a layout; it replaces only what it owns."""
import copy
import json
import math
from pathlib import Path

from pngfile import write_png
from rect_place import place

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
SCENES = ROOT / "content" / "scenes"
# Above the HUD and the menus, below the more-games list (950) and the dialogs.
WINDOW_ORDER = 900


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


# ---- pictures

def rounded(w, h, r, top, bottom, border=None, bw=3):
    def px(x, y):
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return (0, 0, 0, 0)
        if border and (d > r - bw or x < bw or y < bw or x >= w - bw or y >= h - bw):
            return border + (255,)
        t = y / max(1, h - 1)
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
    return px


def stars(w, h, filled):
    """Five stars in a row: gold for the bar, grey for its background."""
    colour = (250, 200, 40) if filled else (90, 90, 100)
    def px(x, y):
        cell = w / 5
        u, v = (x % cell) / cell - 0.5, y / h - 0.5
        a = math.atan2(v, u)
        r = math.hypot(u, v)
        edge = 0.42 * (0.55 + 0.45 * math.cos(5 * (a + math.pi / 2)))
        return colour + (255,) if r < edge else (0, 0, 0, 0)
    return px


def badge(w, h):
    """The small "AD" tag of a house advert."""
    base = rounded(w, h, 8, (250, 190, 40), (230, 150, 20))
    glyph_a = lambda u, v: (abs(u - 0.3) < 0.16 - v * 0.1 and 0.2 < v < 0.8 and abs(abs(u - 0.3) - (0.16 - v * 0.1)) < 0.05) or (abs(v - 0.55) < 0.05 and 0.2 < u < 0.4)
    glyph_d = lambda u, v: (0.56 < u < 0.62 and 0.2 < v < 0.8) or (abs(math.hypot((u - 0.6) / 0.2, (v - 0.5) / 0.3) - 1) < 0.18 and u > 0.6)
    def px(x, y):
        u, v = x / w, y / h
        if glyph_a(u, v) or glyph_d(u, v):
            return (60, 30, 10, 255)
        return base(x, y)
    return px


def write_pictures():
    out = RES / "Promot"
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "Frame.png", (256, 160), rounded(256, 160, 18, (44, 52, 78), (24, 28, 44), (120, 140, 190)))
    write_png(out / "Strip.png", (256, 64), rounded(256, 64, 12, (36, 42, 64), (20, 24, 38), (90, 110, 160), 2))
    write_png(out / "Install.png", (200, 64), rounded(200, 64, 20, (80, 210, 90), (30, 150, 50), (220, 255, 220)))
    write_png(out / "PlayFree.png", (200, 64), rounded(200, 64, 20, (70, 150, 240), (30, 90, 200), (210, 230, 255)))
    write_png(out / "Buy.png", (200, 64), rounded(200, 64, 20, (250, 170, 60), (220, 110, 20), (255, 235, 200)))
    write_png(out / "Stars.png", (200, 40), stars(200, 40, True))
    write_png(out / "StarsOff.png", (200, 40), stars(200, 40, False))
    write_png(out / "AdBadge.png", (56, 28), badge(56, 28))
    write_png(out / "IconSlot.png", (96, 96), rounded(96, 96, 16, (70, 80, 110), (50, 56, 80)))
    write_png(out / "VideoSlot.png", (160, 90), rounded(160, 90, 6, (10, 10, 14), (10, 10, 14), (70, 80, 110), 2))


# ---- object trees

def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    """`pos` is the anchored position: the offset from the point the anchors give."""
    fields = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "sizeDelta": list(size),
              "anchoredPosition": list(pos)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def stretch(a0=(0, 0), a1=(1, 1)):
    return rect((0, 0), (0, 0), a0, a1)


def obj(name, rt, components=(), children=(), oid=None, active=True):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    # A copy: several objects are laid out with one rect, and placing each changes its own.
    o["components"] = [copy.deepcopy(rt)] + list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=True, cid=None, extra=None):
    fields = {}
    if sprite:
        fields["sprite"] = {"resource": sprite}
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra or {})
    c = {"type": "Image", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def text(value, size, align="MiddleCenter", color=None, cid=None):
    fields = {"text": value, "fontSize": size, "alignment": align, "raycastTarget": False}
    if color:
        fields["color"] = color
    c = {"type": "Text", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def call(target, method, argument="None", **values):
    c = {"target": {"ref": target}, "method": method, "argument": argument}
    c.update(values)
    return c


def button(*calls):
    return {"type": "Button", "fields": {"onClick": {"calls": list(calls)}}}


def store_calls(p):
    """A tap on a game: the click goes to the statistics, then the store page opens."""
    return [call(f"{p}view", "SendClickPromotEvent"), call(f"{p}view", "OpenPromotItem")]


def download_buttons(p, r):
    """Two free variants (one is drawn per game) and the priced one with the price on it."""
    def one(name, sprite, label, oid, with_price=False):
        kids = [obj("Label", stretch(), [text(label, 24, color=[1, 1, 1, 1])])]
        if with_price:
            kids = [obj("Label", stretch((0, 0.45), (1, 1)), [text(label, 22, color=[1, 1, 1, 1])]),
                    obj("Price", stretch((0, 0), (1, 0.5)), [text("", 18, color=[1, 1, 0.85, 1], cid=f"{p}price")])]
        return obj(name, r, [image(sprite), button(*store_calls(p))], kids, oid=oid, active=False)
    return [one("Install", "Promot/Install", "INSTALL", f"{p}free1"),
            one("PlayFree", "Promot/PlayFree", "PLAY FREE", f"{p}free2"),
            one("Buy", "Promot/Buy", "BUY", f"{p}paid", True)]


def rating(p, r):
    return obj("Rating", r, [image("Promot/StarsOff", raycast=False)], [
        obj("Fill", stretch(), [image("Promot/Stars", raycast=False, cid=f"{p}stars", extra={
            "type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0})]),
    ])


def view(p, kids, images=(), videos=(), extra_fields=None, r=None, components=()):
    """The game view: its slots, texts and buttons, all named by the prefix's ids."""
    fields = {
        "imageInfos": [{"resourceType": kind, "image": {"ref": ref}} for kind, ref in images],
        "videoInfos": [{"resourceType": kind, "stateChangeEvent": {"calls": [
            call(player, "SetVideoFilePath", "Dynamic")]}} for kind, player in videos],
        "gameName": {"ref": f"{p}name"},
        "rating_value": {"ref": f"{p}stars"},
        "rating_ValueText": {"ref": f"{p}ratingText"},
        "install": {"ref": f"{p}installs"},
        "price": {"ref": f"{p}price"},
        "freeDownLoadButtons": [{"ref": f"{p}free1"}, {"ref": f"{p}free2"}],
        "payforDownLoadButtons": [{"ref": f"{p}paid"}],
        "platformFlags": [{"platformType": "Android", "platformFlags": [{"ref": f"{p}android"}]},
                          {"platformType": "IOS", "platformFlags": [{"ref": f"{p}ios"}]}],
    }
    fields.update(extra_fields or {})
    return obj("View", r or stretch(), list(components) + [
        {"type": "PromotSystem.PromotDetailFillItem", "id": f"{p}view", "fields": fields}], kids, oid=f"{p}viewObj")


def store_badges(p, r_android, r_ios):
    return [obj("GooglePlay", r_android, [text("Google Play", 14, color=[0.75, 0.85, 1, 1])], oid=f"{p}android",
                active=False),
            obj("AppStore", r_ios, [text("App Store", 14, color=[0.75, 0.85, 1, 1])], oid=f"{p}ios", active=False)]


def info_texts(p, name_r, rating_r, rating_text_r, installs_r, size=26):
    return [obj("Name", name_r, [text("", size, "MiddleLeft", [1, 1, 1, 1], f"{p}name")]),
            rating(p, rating_r),
            obj("RatingValue", rating_text_r, [text("", 18, "MiddleLeft", [1, 0.9, 0.5, 1], f"{p}ratingText")]),
            obj("Installs", installs_r, [text("", 18, "MiddleLeft", [0.8, 0.85, 0.95, 1], f"{p}installs")])]


def video_slot(p, r):
    """A clip fitted inside its frame: the platform player plays the cached file, the promotion
    player shows it (black before), the fitter keeps its proportions."""
    area = obj("VideoArea", r, [
        image("Promot/VideoSlot", raycast=False),
        {"type": "PromotSystem.PromotVideoAspectAdjust", "fields": {
            "adjustType": "FitInside", "limitAreaRect": {"ref": f"{p}videoArea"},
            "videoPlayer": {"ref": f"{p}ctrl"}, "videoImage": {"ref": f"{p}raw"}}},
        {"type": "AudioSource", "id": f"{p}sound", "fields": {"playOnAwake": False, "loop": True}},
        {"type": "VideoPlayer", "id": f"{p}ctrl", "fields": {
            "playOnAwake": False, "isLooping": True, "audioOutputMode": "AudioSource",
            "controlledAudioTrackCount": 1, "targetAudioSources": [{"ref": f"{p}sound"}]}},
        {"type": "PromotSystem.PromotVideoPlayerStates", "id": f"{p}states", "fields": {
            "availableItems": [{"ref": f"{p}videoObj"}], "unAvailableItems": [{"ref": f"{p}noVideo"}]}},
        {"type": "PromotSystem.PromotVideoPlayer", "id": f"{p}player", "fields": {
            "videoRawImage": {"ref": f"{p}raw"}, "videoCtrl": {"ref": f"{p}ctrl"},
            "playerState": [{"ref": f"{p}states"}]}},
    ], [
        obj("Video", rect((160, 90)), [{"type": "RawImage", "id": f"{p}raw", "fields": {"raycastTarget": False}}],
            oid=f"{p}videoObj"),
        obj("NoVideo", stretch(), [text("", 18, color=[0.6, 0.65, 0.8, 1])], oid=f"{p}noVideo"),
    ])
    area["components"][0]["id"] = f"{p}videoArea"
    return area


def window(name, kind, p, root_kids, fields=None, orientation_calls=()):
    """A window template: a 1280 x 720 canvas above the HUD, turned with the screen."""
    comps = [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": WINDOW_ORDER,
                                      "overrideSorting": True}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "PromotSystem.PromotCanvasOrientation", "fields": {
            "_canvasOrientationChangeEvent": {"calls": list(orientation_calls)}}},
        {"type": kind, "id": f"{p}window", "fields": dict({"detailItem": {"ref": f"{p}view"},
                                                           "itemRoot": {"ref": f"{p}root"}}, **(fields or {}))},
    ]
    root = obj("Root", stretch(), [], root_kids, oid=f"{p}root", active=False)
    template = {"name": name, "components": comps, "children": [root]}
    place(template)
    return {"$template": template}


def close_button(p, size):
    r = rect((size, size), (0, 0), (1, 1), pivot=(1, 1))
    return obj("Close", r, [image("UI/close"), button(call(f"{p}window", "Close"))])


# ---- the windows

def banner():
    p = "b_"
    kids = [
        obj("Back", stretch(), [image("Promot/Strip"), button(*store_calls(p))]),
        obj("Icon", rect((80, 80), (0, 0), (0, 0.5), pivot=(-0.1, 0.5)), [image("Promot/IconSlot", cid=f"{p}icon", extra={
            "preserveAspect": True}), button(*store_calls(p))]),
        obj("Ad", rect((44, 22), (0, 0), (0, 1), pivot=(0, 1)), [image("Promot/AdBadge", raycast=False)]),
        *info_texts(p, stretch((0.14, 0.5), (0.62, 0.95)), stretch((0.14, 0.1), (0.34, 0.42)),
                    stretch((0.35, 0.1), (0.45, 0.42)), stretch((0.46, 0.1), (0.68, 0.42)), 24),
        *download_buttons(p, stretch((0.7, 0.18), (0.97, 0.82))),
        *store_badges(p, stretch((0.46, 0.5), (0.68, 0.95)), stretch((0.46, 0.5), (0.68, 0.95))),
    ]
    v = view(p, kids, images=[("Icon", f"{p}icon")], r=rect((768, 100), (0, 0), (0.5, 1)))
    presets = {"bannerSizeLandscapePreset": [{"type": "Banner", "lengthRation": 0.6, "heightPreset": 100},
                                             {"type": "SmartBanner", "lengthRation": 1.0, "heightPreset": 90}],
               "bannerSizePortraitPreset": [{"type": "Banner", "lengthRation": 0.95, "heightPreset": 120},
                                            {"type": "SmartBanner", "lengthRation": 1.0, "heightPreset": 110}]}
    return window("PromotBanner", "PromotSystem.PromotBanner", p, [v], presets,
                  [call(f"{p}window", "FreshLayout")])


def interstitial():
    p = "i_"
    panel_kids = [
        obj("Picture", stretch((0.03, 0.22), (0.97, 0.97)), [
            image("Promot/Frame", cid=f"{p}picture", extra={"preserveAspect": True}), button(*store_calls(p))]),
        obj("Ad", rect((56, 28), (0, 0), (0, 1), pivot=(0, 1)), [image("Promot/AdBadge", raycast=False)]),
        *info_texts(p, stretch((0.04, 0.11), (0.6, 0.21)), stretch((0.04, 0.02), (0.24, 0.1)),
                    stretch((0.25, 0.02), (0.33, 0.1)), stretch((0.34, 0.02), (0.6, 0.1))),
        *download_buttons(p, stretch((0.68, 0.04), (0.96, 0.19))),
        *store_badges(p, stretch((0.34, 0.11), (0.6, 0.21)), stretch((0.34, 0.11), (0.6, 0.21))),
        close_button(p, 64),
    ]
    kids = [obj("Mask", stretch(), [image(color=[0, 0, 0, 0.75])]),
            view(p, panel_kids, images=[("InterstitialHouseAd", f"{p}picture")], r=stretch((0.1, 0.08), (0.9, 0.92)),
                 components=[image("Promot/Frame")])]
    return window("PromotInterstital", "PromotSystem.PromotInterstital", p, kids)


def full_screen():
    p = "f_"
    panel_kids = [
        obj("Picture", stretch(), [image("Promot/Frame", cid=f"{p}picture"), button(*store_calls(p))]),
        video_slot(p, stretch((0.3, 0.3), (0.7, 0.86))),
        obj("Bar", stretch((0, 0), (1, 0.22)), [image(color=[0, 0, 0, 0.6], raycast=False)]),
        obj("Ad", rect((56, 28), (0, 0), (0, 1), pivot=(0, 1)), [image("Promot/AdBadge", raycast=False)]),
        *info_texts(p, stretch((0.04, 0.11), (0.6, 0.2)), stretch((0.04, 0.02), (0.2, 0.1)),
                    stretch((0.21, 0.02), (0.3, 0.1)), stretch((0.31, 0.02), (0.6, 0.1)), 30),
        *download_buttons(p, stretch((0.72, 0.04), (0.96, 0.18))),
        *store_badges(p, stretch((0.31, 0.11), (0.6, 0.2)), stretch((0.31, 0.11), (0.6, 0.2))),
        close_button(p, 72),
    ]
    kids = [view(p, panel_kids, images=[("FullScreenHouseAd", f"{p}picture")],
                 videos=[("ShortVideo", f"{p}player")], components=[image(color=[0, 0, 0, 1])])]
    return window("PromotFullScreenInterstital", "PromotSystem.PromotFullScreenInterstital", p, kids)


def video_card(p, r, with_close=False):
    """The short-video card: the clip over the game's name and its download button."""
    kids = [
        obj("Back", stretch(), [image("Promot/Frame")]),
        video_slot(p, stretch((0.04, 0.3), (0.96, 0.96))),
        obj("Ad", rect((44, 22), (0, 0), (0, 1), pivot=(0, 1)), [image("Promot/AdBadge", raycast=False)]),
        *info_texts(p, stretch((0.05, 0.15), (0.6, 0.29)), stretch((0.05, 0.03), (0.35, 0.14)),
                    stretch((0.36, 0.03), (0.46, 0.14)), stretch((0.05, 0.15), (0.05, 0.15)), 20),
        *download_buttons(p, stretch((0.62, 0.04), (0.96, 0.27))),
        *store_badges(p, stretch((0.47, 0.03), (0.62, 0.14)), stretch((0.47, 0.03), (0.62, 0.14))),
    ]
    if with_close:
        kids.append(close_button(p, 48))
    return view(p, kids, videos=[("ShortVideo", f"{p}player")], r=r)


def rectangle_card(p, r, with_close=False):
    """The rectangle card: the game's rectangle picture with its icon, name and button."""
    kids = [
        obj("Back", stretch(), [image("Promot/Frame")]),
        obj("Picture", stretch((0.04, 0.32), (0.96, 0.96)), [
            image("Promot/Frame", cid=f"{p}picture", extra={"preserveAspect": True}), button(*store_calls(p))]),
        obj("Icon", stretch((0.04, 0.04), (0.2, 0.29)), [image("Promot/IconSlot", cid=f"{p}icon", extra={
            "preserveAspect": True}), button(*store_calls(p))]),
        obj("Ad", rect((44, 22), (0, 0), (0, 1), pivot=(0, 1)), [image("Promot/AdBadge", raycast=False)]),
        *info_texts(p, stretch((0.23, 0.17), (0.62, 0.29)), stretch((0.23, 0.04), (0.45, 0.15)),
                    stretch((0.46, 0.04), (0.56, 0.15)), stretch((0.23, 0.17), (0.23, 0.17)), 20),
        *download_buttons(p, stretch((0.64, 0.05), (0.96, 0.27))),
        *store_badges(p, stretch((0.46, 0.17), (0.62, 0.29)), stretch((0.46, 0.17), (0.62, 0.29))),
    ]
    if with_close:
        kids.append(close_button(p, 48))
    return view(p, kids, images=[("RectangleHouseAd", f"{p}picture"), ("Icon", f"{p}icon")], r=r)


def video_window():
    p = "v_"
    kids = [obj("Mask", stretch(), [image(color=[0, 0, 0, 0.6])]),
            video_card(p, rect((640, 480)), with_close=True)]
    return window("PromotVideo", "PromotSystem.PromotVideo", p, kids)


def rectangle_window():
    p = "u_"
    kids = [obj("Mask", stretch(), [image(color=[0, 0, 0, 0.6])]),
            rectangle_card(p, rect((560, 420)), with_close=True)]
    return window("PromotItem_UnSpecialItem", "PromotSystem.PromotItem_UnSpecialItem", p, kids,
                  {"resourceTypes": ["RectangleHouseAd", "Icon"]})


# ---- the menu cards

def card_object(name, kind, p, card, fields=None, order=20):
    """A card on a menu: its own canvas over the menu, shown only while it has a game."""
    o = {"name": name, "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order,
                                      "overrideSorting": True}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": kind, "id": f"{p}window", "fields": dict({"detailItem": {"ref": f"{p}view"},
                                                           "itemRoot": {"ref": f"{p}root"}}, **(fields or {}))},
    ], "children": [obj("Root", stretch(), [], [card], oid=f"{p}root", active=False)]}
    place(o)
    return o


def place_cards():
    # The Cover is laid out by hand: the card goes in as one line before the widget manager.
    cover = SCENES / "Cover.json"
    lines = [l for l in cover.read_text().splitlines() if not l.startswith('    {"name": "PromotCard"')]
    card = rectangle_card("pc_", rect((330, 250), (0, 0), (0, 0), pivot=(-0.08, -0.1)))
    line = "    " + json.dumps(card_object("PromotCard", "PromotSystem.PromotItem_UnSpecialItem", "pc_", card,
                                           {"resourceTypes": ["RectangleHouseAd", "Icon"]}), ensure_ascii=False) + ","
    at = next(i for i, l in enumerate(lines) if l.startswith('    {"name": "WidgetManager"'))
    lines.insert(at, line)
    cover.write_text("\n".join(lines) + "\n")

    garage = SCENES / "Garage.json"
    scene = json.loads(garage.read_text())
    scene["objects"] = [o for o in scene["objects"] if o.get("name") != "PromotVideoCard"]
    card = video_card("pv_", rect((320, 250), (0, 0), (0, 0), pivot=(-0.08, -0.1)))
    at = next(i for i, o in enumerate(scene["objects"]) if o.get("name") == "WidgetManager")
    scene["objects"].insert(at, card_object("PromotVideoCard", "PromotSystem.PromotVideo", "pv_", card))
    write(garage, scene)


def main():
    write_pictures()
    write(RES / "PromotBanner.json", banner())
    write(RES / "PromotInterstital.json", interstitial())
    write(RES / "PromotFullScreenInterstital.json", full_screen())
    write(RES / "PromotVideo.json", video_window())
    write(RES / "PromotItem_UnSpecialItem.json", rectangle_window())
    place_cards()


if __name__ == "__main__":
    main()
