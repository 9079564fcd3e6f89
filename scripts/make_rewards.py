#!/usr/bin/env python3
"""Writes the reward content: the pictures of the daily bonus, the five-day window, the level
skip and the win panel's video double (content/resources/Reward/), the daily bonus panel
template Widgets/DailyPanel, the development canvas DailyBonusCanvas and its trial scene
content/dev/scenes/DailyBonus.json, and places the reward objects in the shipped scenes: the
garage's daily gift button (with its red dot) and five-day window, the win panel's coin
reward and video double, and the skip-level buttons of the pause and fail panels.
Run again after changing a slot's coins; it replaces only the objects it owns."""
import json
import math
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
RES = ROOT / "content" / "resources"
DEV = ROOT / "content" / "dev"
SCENES = ROOT / "content" / "scenes"

# What the daily bonus pays: slot k's normal claim, and the same again after a video.
DAILY_COINS = [100, 150, 200, 250, 300, 400, 600]
# The five-day window's slots.
FIVE_DAY_COINS = [50, 100, 150, 200, 300]
# The win panel's free coins after a video.
WIN_FREE_COINS = 100


def write(path, obj, indent=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=indent, ensure_ascii=False) + "\n")


# ---- pictures

def rounded(w, h, r, fill, border=None, bw=3):
    def px(x, y):
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return (0, 0, 0, 0)
        if border and d > r - bw or border and (x < bw or y < bw or x >= w - bw or y >= h - bw):
            return border + (255,)
        shade = 1.0 - 0.25 * y / h
        return tuple(int(c * shade) for c in fill) + (255,)
    return px


def coin(size):
    def px(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
        if d > size / 2 - 1:
            return (0, 0, 0, 0)
        if d > size / 2 - 5:
            return (190, 130, 20, 255)
        glint = 40 if (x - y) % 9 < 2 else 0
        return (250, min(255, 200 + glint), 60, 255)
    return px


def tick(size):
    def px(x, y):
        u, v = x / size, y / size
        on = abs(v - (0.55 + (u - 0.3))) < 0.09 and 0.18 < u < 0.42 or abs(v - (0.75 - (u - 0.42) * 1.2)) < 0.09 and 0.4 < u < 0.85
        circle = math.hypot(u - 0.5, v - 0.5) < 0.48
        if not circle:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if on else (40, 170, 70, 235)
    return px


def play_badge(size):
    def px(x, y):
        u, v = x / size, y / size
        if math.hypot(u - 0.5, v - 0.5) > 0.48:
            return (0, 0, 0, 0)
        inside = 0.38 < u < 0.72 and abs(v - 0.5) < (0.72 - u) * 0.9
        return (255, 255, 255, 255) if inside else (210, 50, 160, 255)
    return px


def skip_icon(w, h):
    base = rounded(w, h, 18, (60, 120, 220), (255, 255, 255))
    def px(x, y):
        u, v = x / w, y / h
        for start in (0.28, 0.5):
            if start < u < start + 0.2 and abs(v - 0.5) < (start + 0.2 - u) * 1.6:
                return (255, 255, 255, 255)
        return base(x, y)
    return px


def gift(size):
    def px(x, y):
        u, v = x / size, y / size
        if 0.12 < u < 0.88 and 0.38 < v < 0.9:
            if abs(u - 0.5) < 0.07 or abs(v - 0.55) < 0.06:
                return (250, 210, 60, 255)
            return (220, 50, 60, 255)
        if (math.hypot(u - 0.38, v - 0.28) < 0.13 or math.hypot(u - 0.62, v - 0.28) < 0.13):
            return (250, 210, 60, 255)
        return (0, 0, 0, 0)
    return px


def write_pictures():
    out = RES / "Reward"
    out.mkdir(parents=True, exist_ok=True)
    write_png(out / "DailyBg.png", (760, 420), rounded(760, 420, 28, (40, 60, 110), (250, 210, 80), 5))
    write_png(out / "DaySlot.png", (120, 170), rounded(120, 170, 16, (70, 110, 190), (200, 220, 255)))
    write_png(out / "DaySlotToday.png", (120, 170), rounded(120, 170, 16, (230, 150, 40), (255, 240, 160)))
    write_png(out / "Coin.png", (64, 64), coin(64))
    write_png(out / "Got.png", (56, 56), tick(56))
    write_png(out / "VideoBadge.png", (40, 40), play_badge(40))
    write_png(out / "GetButton.png", (220, 72), rounded(220, 72, 20, (60, 180, 80), (255, 255, 255)))
    write_png(out / "VideoButton.png", (220, 72), rounded(220, 72, 20, (200, 60, 160), (255, 255, 255)))
    write_png(out / "SkipLevel.png", (200, 64), skip_icon(200, 64))
    write_png(out / "Gift.png", (72, 72), gift(72))
    write_png(out / "FiveDayBg.png", (700, 300), rounded(700, 300, 24, (30, 90, 80), (250, 210, 80), 5))
    write_png(out / "FiveDayBox.png", (110, 130), rounded(110, 130, 14, (150, 90, 40), (250, 210, 80)))
    write_png(out / "FiveDayOpen.png", (110, 130), rounded(110, 130, 14, (60, 150, 70), (255, 255, 255)))


# ---- object tree helpers (the content reader's form)

def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "pivot": list(pivot), "sizeDelta": list(size),
                                                 "anchoredPosition": list(pos)}}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                 "sizeDelta": [0, 0]}}


def image(sprite=None, color=None, raycast=True, cid=None):
    fields = {}
    if sprite:
        fields["sprite"] = {"resource": sprite}
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    c = {"type": "Image", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def text(value, size=24, color=(1, 1, 1, 1), cid=None, raycast=False):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                                    "color": list(color), "raycastTarget": raycast}}
    if cid:
        c["id"] = cid
    return c


def obj(name, components, children=(), active=True, oid=None):
    o = {"name": name}
    # A rectangle's place is its transform's position (the anchored position).
    for c in components:
        pos = c.get("fields", {}).pop("anchoredPosition", None) if c.get("type") == "RectTransform" else None
        if pos is not None and any(pos):
            o["transform"] = {"position": [pos[0], pos[1], 0]}
    if not active:
        o["active"] = False
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    if oid:
        o["id"] = oid
    return o


def call(target, method, **arg):
    c = {"target": {"ref": target}, "method": method}
    if "i" in arg:
        c.update({"argument": "Int", "intArgument": arg["i"]})
    if "f" in arg:
        c.update({"argument": "Float", "floatArgument": arg["f"]})
    return c


def button(*calls, cid=None):
    c = {"type": "Button", "fields": {"onClick": {"calls": list(calls)}}}
    if cid:
        c["id"] = cid
    return c


def label(name, value, size, pos, box, color=(1, 1, 1, 1), cid=None):
    return obj(name, [rect(box, pos), text(value, size, color, cid)])


# ---- the daily bonus panel

def daily_body(p, panel_ref, keys, pay_method="gainCoin"):
    """The panel's card: the row of slots, the get and video buttons and the close button.
    `p` prefixes the ids; `panel_ref` is what the slots pay through (a DailyPanel)."""
    slots = []
    width = 130
    for k, coins in enumerate(DAILY_COINS):
        s = f"{p}d{k}"
        if k == len(DAILY_COINS) - 1:
            # The week's prize needs no coin look: a plain slot, its picture and its amount.
            slots.append(obj(f"Day{k + 1}", [
                rect((120, 170), (65 + width * k, 0), anchor=(0, 0.5)),
                image("Reward/DaySlotToday"),
                {"type": "OneDayItem", "id": s, "fields": {
                    "todayReward": {"calls": [call(panel_ref, pay_method, i=coins)]},
                    "watchADsReward": {"calls": [call(panel_ref, pay_method, i=coins)]}}},
            ], [
                label("Day", f"Day {k + 1}", 22, (0, 62), (110, 30)),
                obj("Gift", [rect((72, 72), (0, 8)), image("Reward/Gift", raycast=False)]),
                label("Amount", str(coins), 24, (0, -50), (110, 30), (1, 0.9, 0.4, 1)),
            ]))
            continue
        slots.append(obj(f"Day{k + 1}", [
            rect((120, 170), (65 + width * k, 0), anchor=(0, 0.5)),
            image("Reward/DaySlot"),
            {"type": "Tessaly.Widget.UITween", "id": f"{s}n", "fields": {
                "tweenType": "uiScale", "showTime": 0.5, "hideTime": 0.2, "ignoreTimeScale": True,
                "showEase": "OutBack", "showStartScale": [0.8, 0.8, 1], "showTargetScale": [1, 1, 1],
                "hideScale": [1, 1, 1]}},
            {"type": "Tessaly.Widget.UITween", "id": f"{s}a", "fields": {
                "tweenType": "uiScale", "showTime": 0.5, "hideTime": 0.2, "ignoreTimeScale": True,
                "showEase": "OutBack", "showStartScale": [1.2, 1.2, 1], "showTargetScale": [1, 1, 1],
                "hideScale": [1, 1, 1]}},
            {"type": "CoinItem", "id": s, "fields": {
                "dayText": {"ref": f"{s}t"}, "hasGotRewardShow": {"ref": f"{s}g"},
                "ADRewardShow": {"ref": f"{s}v"},
                "nomalRewardAnim": {"ref": f"{s}n"}, "ADsRewardAnim": {"ref": f"{s}a"},
                "sound": {"resource": "Audio/Buy_1"},
                "todayReward": {"calls": [call(panel_ref, pay_method, i=coins)]},
                "watchADsReward": {"calls": [call(panel_ref, pay_method, i=coins)]}}},
        ], [
            label("Day", f"Day {k + 1}", 22, (0, 62), (110, 30), cid=f"{s}t"),
            obj("Coin", [rect((64, 64), (0, 8)), image("Reward/Coin", raycast=False)]),
            label("Amount", str(coins), 24, (0, -50), (110, 30), (1, 0.9, 0.4, 1)),
            obj("Got", [rect((56, 56), (30, -20)), image("Reward/Got", raycast=False)], oid=f"{s}g"),
            # In the slot's corner, clear of the day's name.
            obj("Video", [rect((32, 32), (-44, 80)), image("Reward/VideoBadge", raycast=False)], active=False,
                oid=f"{s}v"),
        ]))
    row_width = width * len(DAILY_COINS) + 10
    control = {"type": "DailyBonusControl", "id": f"{p}ctrl", "fields": {
        "dayLoop": "restart",
        "dayList": [{"ref": f"{p}d{k}"} for k in range(len(DAILY_COINS))],
        "getRewardButton": {"ref": f"{p}get"},
        "watchAdToGetMoreReward": {"ref": f"{p}more"}, **keys}}
    return obj("Card", [
        rect((760, 420)),
        image("Reward/DailyBg"),
        control,
        {"type": "DayLayoutMove", "fields": {
            "LayoutRoot": {"ref": f"{p}row"}, "dailyBonusControl": {"ref": f"{p}ctrl"},
            "horizontalLayoutGroup": {"ref": f"{p}hl"}, "showNumber": 5,
            # Puts the focus slot (its x is its centre) in the middle of the 660-wide view.
            "offset_XX": 330}},
    ], [
        label("Title", "Daily Bonus", 40, (0, 170), (600, 56), (1, 0.85, 0.3, 1)),
        obj("Days", [rect((660, 190), (0, 30)), image(color=[0, 0, 0, 0.25]),
                     {"type": "RectMask2D"},
                     {"type": "ScrollRect", "fields": {"content": {"ref": f"{p}row"}, "viewport": {"ref": f"{p}view"},
                                                       "horizontal": True, "vertical": False}}], [
            obj("Row", [
                {"type": "RectTransform", "id": f"{p}row", "fields": {
                    "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                    "sizeDelta": [row_width, 180], "anchoredPosition": [0, 0]}},
                {"type": "HorizontalLayoutGroup", "id": f"{p}hl", "fields": {
                    "spacing": 10,
                    "childAlignment": "MiddleLeft", "childForceExpandWidth": False, "childForceExpandHeight": False,
                    "childControlWidth": False, "childControlHeight": False}},
            ], slots),
        ], oid=f"{p}view"),
        obj("Get", [rect((220, 72), (-130, -150)), image("Reward/GetButton"),
                    {"type": "Button", "id": f"{p}get"}], [
            label("Text", "Get", 30, (0, 0), (200, 60))]),
        obj("MoreReward", [rect((220, 72), (130, -150)), image("Reward/VideoButton", cid=f"{p}moreImg"),
                           button(call(f"{p}more", "OnClickWatchVideo")),
                           {"type": "RewardWatchAdButtonItem", "id": f"{p}more", "fields": {
                               "adStateImage": {"ref": f"{p}moreImg"},
                               "availableSprite": {"resource": "Reward/VideoButton"},
                               "noAvailableSprite": {"resource": "Reward/AdNotReady"},
                               "adStateAvailableText": {"ref": f"{p}moreOn"},
                               "adStateNoAvailableText": {"ref": f"{p}moreOff"}}}], [
            label("Text", "x2 Video", 28, (0, 0), (200, 60), cid=f"{p}moreOn"),
            label("NoVideo", "No video", 24, (0, 0), (200, 60), (0.8, 0.8, 0.8, 1), cid=f"{p}moreOff"),
        ]),
    ])


def daily_panel_template():
    card = daily_body("dp_", "panel", {"NowDay": "DailyPanelNowDay"})
    close = obj("Close", [rect((64, 64), (350, 180)), image("UI/close"), {"type": "DailyBtn", "id": "closeBtn"},
                          button(call("closeBtn", "DailyClick"))])
    card["children"].append(close)
    return {"$template": {"name": "DailyPanel", "components": [
        stretch(),
        {"type": "CanvasGroup"},
        # The dim lets taps through to the menus' top bars, whose buttons switch panels.
        image(color=[0, 0, 0, 0.6], raycast=False),
        {"type": "Tessaly.Widget.UITween", "id": "fade", "fields": {
            "tweenType": "CanvasGroupAlpha", "showTime": 0.25, "hideTime": 0.2,
            "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0}},
        {"type": "DailyPanel", "id": "panel", "fields": {"m_tween": {"ref": "fade"}}},
    ], "children": [card]}}


def daily_canvas_template():
    """The development canvas DailyBonusExample opens: the same card on a canvas of its own,
    with the stored keys under their plain names (the example moves "NowDay" back), paying
    through a plain coin reward."""
    card = daily_body("dc_", "pay", {}, "CoinReward")
    return {"$template": {"name": "DailyBonusCanvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 20}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}},
        {"type": "RewardResponses", "id": "pay"},
    ], "children": [obj("Dim", [stretch(), image(color=[0, 0, 0, 0.6])]), card]}}


def daily_dev_scene():
    return {"objects": [
        obj("Main Camera", [{"type": "Camera"}]),
        obj("EventSystem", [{"type": "EventSystem"}]),
        obj("Canvas", [
            {"type": "RectTransform"},
            {"type": "Canvas"},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}},
            {"type": "DailyBonusExample", "id": "example"},
        ], [
            label("Title", "Daily bonus trial", 36, (0, 300), (700, 50)),
            obj("Open", [rect((240, 72), (-160, -290)), image("Reward/GetButton"), button(call("example", "OnOpen"))],
                [label("Text", "Open", 30, (0, 0), (220, 60))]),
            obj("OneDayLater", [rect((240, 72), (160, -290)), image("Reward/VideoButton"),
                                button(call("example", "OneDayLater"))],
                [label("Text", "One day later", 26, (0, 0), (220, 60))]),
        ]),
    ]}


# ---- the five-day window

def five_day_window(p):
    items = []
    for k, coins in enumerate(FIVE_DAY_COINS):
        s = f"{p}i{k}"
        items.append(obj(f"Day{k + 1}", [
            rect((110, 150), (-260 + 130 * k, 0)),
            {"type": "Animator"},
            {"type": "DayItem", "id": s, "fields": {
                "day": {"ref": f"{s}d"}, "image": {"ref": f"{s}b"}, "hasImage": {"ref": f"{s}o"},
                "money": {"ref": f"{s}m"}, "coins": coins, "hideMoney": k == len(FIVE_DAY_COINS) - 1,
                "sound": {"resource": "Audio/Buy_2"}}},
        ], [
            obj("Box", [rect((110, 130)), image("Reward/FiveDayBox", raycast=False, cid=f"{s}b")]),
            obj("Open", [rect((110, 130)), {"type": "Image", "id": f"{s}o", "enabled": False, "fields": {
                "sprite": {"resource": "Reward/FiveDayOpen"}, "raycastTarget": False}}]),
            label("Day", f"DAY {k + 1}", 22, (0, 50), (100, 28), (1, 0.9, 0.5, 1), cid=f"{s}d"),
            obj("Coin", [rect((48, 48), (0, 0)), image("Reward/Coin", raycast=False)]),
            label("Amount", f"+{coins}", 22, (0, -45), (100, 28), cid=f"{s}m"),
        ]))
    return obj("FiveDayWindow", [
        rect((700, 300)),
        image("Reward/FiveDayBg"),
        {"type": "DailyBonusCtrl", "id": f"{p}ctrl", "fields": {
            "list": [{"ref": f"{p}i{k}"} for k in range(len(FIVE_DAY_COINS))], "days": len(FIVE_DAY_COINS),
            "closeButton": {"ref": f"{p}close"}}},
    ], [
        label("Title", "Login Bonus", 32, (0, 120), (500, 44), (1, 0.85, 0.3, 1)),
        *items,
        obj("Close", [rect((60, 60), (330, 130)), image("UI/close"), button(call(f"{p}ctrl", "Close"))],
            oid=f"{p}close"),
        label("Note", "Come back every day!", 22, (0, -125), (500, 30)),
    ], active=False, oid=f"{p}win")


# ---- placing in the shipped scenes

OWNED = {"DailyGift", "FiveDayButton", "FiveDayWindow", "WinReward", "VideoDouble", "SkipLevel", "SkipLevelControl",
         "SkipByVideo"}


def children_of(o):
    return o.setdefault("children", [])


def drop_owned(o):
    if "children" in o:
        o["children"] = [c for c in o["children"] if c.get("name") not in OWNED]
        for c in o["children"]:
            drop_owned(c)


def find(objs, path):
    names = path.split("/")
    for o in objs:
        if o.get("name") == names[0]:
            return o if len(names) == 1 else find(o.get("children", []), "/".join(names[1:]))
    raise KeyError(path)


def insert_before(parent, name, new):
    kids = children_of(parent)
    at = next((i for i, c in enumerate(kids) if c.get("name") == name), len(kids))
    kids.insert(at, new)


def place_garage():
    path = SCENES / "Garage.json"
    scene = json.loads(path.read_text())
    for o in scene["objects"]:
        drop_owned(o)
    canvas = find(scene["objects"], "Canvas")
    # The two buttons keep to the screen's sides, as the car arrows under them do.
    gift = obj("DailyGift", [
        rect((72, 72), (-420, 120), anchor=(0, 0.5)), image("Reward/Gift"), {"type": "DailyBtn", "id": "rw_dailyBtn"},
        button(call("rw_dailyBtn", "DailyClick"))], [
        obj("RedPoint", [rect((18, 18), (28, 28)), image(color=[0.9, 0.1, 0.1, 1], raycast=False)], active=False,
            oid="rw_dailyRed2"),
        label("Text", "Daily", 18, (0, -46), (90, 24)),
    ])
    window = five_day_window("rw_5d_")
    five = obj("FiveDayButton", [
        rect((72, 72), (420, 120), anchor=(1, 0.5)), image("Reward/Coin"),
        {"type": "Tessaly.Widget.UITween", "id": "rw_5dShow", "fields": {
            "tweenType": "uiScale", "showTime": 0.2, "hideTime": 0.2, "ignoreTimeScale": True,
            "showStartScale": [0.9, 0.9, 1], "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1],
            "rootTarget": {"ref": "rw_5d_win"}}},
        button(call("rw_5dShow", "Show"))], [label("Text", "Login", 18, (0, -46), (90, 24))])
    insert_before(canvas, "FWindow", gift)
    insert_before(canvas, "FWindow", five)
    insert_before(canvas, "FWindow", window)
    check = next(c for c in find(scene["objects"], "Garage")["components"] if c["type"] == "GarageUnlockCheck")
    check["fields"]["dailyRed2"] = {"ref": "rw_dailyRed2"}
    write(path, scene)


def skip_button(p, pos):
    return obj("SkipLevel", [
        rect((200, 64), pos),
        {"type": "WatchAdButtonWithTwoStates", "id": f"{p}two", "fields": {
            "analyticsKeyWord": "skiplevel", "availableObject": {"ref": f"{p}on"},
            "noAvailableObject": {"ref": f"{p}off"}}},
    ], [
        obj("Watch", [rect((200, 56)), image("Reward/SkipLevel"), button(call(f"{p}two", "OnClickWatchVideo"))],
            [label("Text", "Skip Level", 24, (16, 0), (150, 44))], oid=f"{p}on"),
        obj("NoVideo", [rect((200, 56)), image("Reward/AdNotReady"),
                        button(call(f"{p}two", "OnClickWatchVideo"))],
            [label("Text", "Skip Level", 24, (16, 0), (150, 44), (0.8, 0.8, 0.8, 1))], oid=f"{p}off"),
    ])


def place_ingame():
    path = SCENES / "ingame.json"
    scene = json.loads(path.read_text())
    for o in scene["objects"]:
        drop_owned(o)
    hud = find(scene["objects"], "HUD")
    win = find(scene["objects"], "HUD/WinPanel")
    total = find(scene["objects"], "HUD/WinPanel/Box/Total/Coins")
    total_id = next(c for c in total["components"] if c["type"] == "Text").setdefault("id", "winTotal")
    # The total's text is read by the double and the coin reward; give it an id to refer by.
    # The video double of the win coins, and free coins after a video (with a cooldown).
    double = obj("VideoDouble", [
        rect((150, 56), (375, -60)),
        {"type": "WatchAdButtonWithTwoStates", "id": "rw_dblTwo", "fields": {
            "analyticsKeyWord": "windouble", "availableObject": {"ref": "rw_dblOn"},
            "noAvailableObject": {"ref": "rw_dblOff"},
            "OnReward": {"calls": [call("rw_dbl", "CoinRewardWithAnim", f=1.0)]}}},
        {"type": "RewardResponsesWatchAD", "id": "rw_dbl", "fields": {
            "TargetText": {"ref": total_id}, "TargetMultiText": {"ref": "rw_dblMulti"},
            "cashAnim": {"ref": "rw_dblFly"}, "cashAnimText": {"ref": "rw_dblFlyText"}}},
    ], [
        obj("Watch", [rect((150, 56)), image("Reward/VideoButton"), button(call("rw_dblTwo", "OnClickWatchVideo"))],
            [label("Multi", "x2", 34, (0, 0), (140, 48), (1, 0.95, 0.5, 1), cid="rw_dblMulti")], oid="rw_dblOn"),
        obj("NoVideo", [rect((150, 56)), image("Reward/AdNotReady"),
                        button(call("rw_dblTwo", "OnClickWatchVideo"))],
            [label("Text", "No video", 24, (0, 0), (140, 48), (0.8, 0.8, 0.8, 1))], oid="rw_dblOff"),
        obj("FlyUp", [rect((220, 60), (0, 60)),
                      {"type": "GetRewardAnim", "fields": {"targetText": {"ref": "rw_dblFlyText"}, "animTime": 2,
                                                           "moveOffset": 40}}],
            [obj("Amount", [rect((200, 50)), text("+0", 34, (1, 0.9, 0.3, 1), cid="rw_dblFlyText")], active=False)],
            oid="rw_dblFly"),
    ])
    reward = obj("WinReward", [
        rect((150, 56), (-375, -60)),
        {"type": "WatchAdGetReward", "id": "rw_free", "fields": {
            "keyWord": "wincoins", "analyticsKeyWord": "wincoins", "watchTimes": 3, "waitTime": 600,
            "watchAdButton": {"ref": "rw_freeWatch"}, "waitAdButton": {"ref": "rw_freeWait"},
            "noAdButton": {"ref": "rw_freeNo"}, "text": {"ref": "rw_freeClock"},
            "OnReward": {"calls": [call("rw_popShow", "Show"), call("rw_pop", "CoinRewardWithAnim", i=WIN_FREE_COINS)]}}},
    ], [
        obj("Watch", [rect((150, 56)), image("Reward/VideoButton"), {"type": "Button", "id": "rw_freeWatch"}],
            [label("Text", f"+{WIN_FREE_COINS} Free", 26, (0, 0), (140, 48))]),
        obj("Wait", [rect((150, 56)), image("Reward/AdNotReady"), {"type": "Button", "id": "rw_freeWait"}],
            [label("Clock", "10:00", 26, (0, 0), (140, 48), cid="rw_freeClock")]),
        obj("NoVideo", [rect((150, 56)), image("Reward/AdNotReady"), {"type": "Button", "id": "rw_freeNo"}],
            [label("Text", "No video", 24, (0, 0), (140, 48), (0.8, 0.8, 0.8, 1))]),
        obj("Pop", [
            rect((240, 110), (0, 110)),
            {"type": "Tessaly.Widget.UITween", "id": "rw_popShow", "fields": {
                "tweenType": "uiScale", "showTime": 0.2, "hideTime": 0.2, "ignoreTimeScale": True,
                "showStartScale": [0.5, 0.5, 1], "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1],
                "rootTarget": {"ref": "rw_popObj"}}},
        # The plate shows with the reward it holds, not as an empty frame beside the panel.
        ], [obj("Coins", [
            rect((240, 110)), image("UI/panel"),
            {"type": "RewardResponses", "id": "rw_pop", "fields": {
                "timeText": {"ref": "rw_popAmount"}, "totalText": {"ref": total_id},
                "FlyText": {"ref": "rw_popFly"}, "MoneyImage": {"ref": "rw_popCoin"}}},
        ], [
            obj("Coin", [rect((56, 56), (-70, 0)), image("Reward/Coin", raycast=False),
                         {"type": "Tessaly.Widget.UITween", "fields": {
                             "tweenType": "uiScale", "showTime": 0.4, "hideTime": 0.4, "ignoreTimeScale": True,
                             "showStartScale": [1, 1, 1], "showTargetScale": [1, 1, 1], "hideScale": [1.6, 1.6, 1]}}],
                oid="rw_popCoin"),
            label("Amount", "0", 34, (20, 10), (120, 44), (1, 0.9, 0.3, 1), cid="rw_popAmount"),
            label("Fly", "", 22, (20, -30), (120, 30), cid="rw_popFly"),
        ], active=False, oid="rw_popObj")]),
    ])
    children_of(win).extend([double, reward])
    # The fail panel's second way to skip: a reward button its skip control drives.
    fail = find(scene["objects"], "HUD/FailPanel")
    children_of(fail).append(obj("SkipByVideo", [
        rect((150, 56), (375, -150)), image("Reward/SkipLevel", cid="rw_vskImg"),
        {"type": "RewardWatchAdButton", "id": "rw_vsk", "fields": {
            "adStateImage": {"ref": "rw_vskImg"}, "availableSprite": {"resource": "Reward/SkipLevel"},
            "noAvailableSprite": {"resource": "Reward/AdNotReady"}}},
        button(call("rw_vsk", "OnClickWatchVideo")),
        {"type": "WatchADsToSkipLevel", "fields": {"watchADToSkipLevel": {"ref": "rw_vsk"}}},
        {"type": "skiplevelContral"},
    ], [label("Text", "Skip", 24, (16, 0), (110, 44))]))
    for panel, pos in (("PausePanel", (375, -150)), ("FailPanel", (0, -225))):
        holder = find(scene["objects"], f"HUD/{panel}")
        control = obj("SkipLevelControl", [rect((200, 56), pos), {"type": "WatchAdToSkipLevelControl"},
                                           {"type": "skiplevelContral"}],
                      [skip_button(f"rw_{panel[:4].lower()}_", (0, 0))])
        children_of(holder).append(control)
    write(path, scene)
    _ = hud


def sound_groups():
    path = RES / "Audio" / "SoundGroups.json"
    groups = json.loads(path.read_text())
    if not any(g["name"] == "GetReward" for g in groups["groups"]):
        groups["groups"].append({"name": "GetReward", "volume": 1.0,
                                 "variations": [{"name": "GetReward_1", "length": 0.8}]})
        write(path, groups, indent=2)


def dev_build_list():
    path = DEV / "build.json"
    build = json.loads(path.read_text())
    if "DailyBonus" not in build["scenes"]:
        build["scenes"].append("DailyBonus")
        path.write_text('{\n  "scenes": ' + json.dumps(build["scenes"]) + "\n}\n")


def main():
    write_pictures()
    write(RES / "Widgets" / "DailyPanel.json", daily_panel_template())
    write(DEV / "resources" / "DailyBonusCanvas.json", daily_canvas_template())
    write(DEV / "scenes" / "DailyBonus.json", daily_dev_scene())
    dev_build_list()
    sound_groups()
    place_garage()
    place_ingame()


if __name__ == "__main__":
    main()
