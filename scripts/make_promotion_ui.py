#!/usr/bin/env python3
"""Writes the pictures of the more-games button and the tabbed more-games window
(content/resources/Promot/): the gift of the button in four frames of its sparkle, the still
gift shown while promotion is off, the tab buttons' two states and the page dots; and the
template of the tabbed window itself (content/resources/PromotMoregames.json): tabs "Games"
(a three-column grid of the promoted games), "More" (the maker's other games, loaded page by
page) and "Top" (a paged strip of the promoted games with dots). Run again after changing a
picture or the layout; it replaces only its own files."""
import json
import math
from pathlib import Path

from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "resources" / "Promot"
TEMPLATE = ROOT / "content" / "resources" / "PromotMoregames.json"


def gift(size, sparkle_angle=None):
    """A red gift box with a gold ribbon; a white sparkle circles it when an angle is given."""
    c = size / 2.0

    def pixel(x, y):
        fx, fy = x + 0.5, y + 0.5
        if sparkle_angle is not None:
            sx = c + math.cos(sparkle_angle) * size * 0.38
            sy = c + math.sin(sparkle_angle) * size * 0.38
            d = abs(fx - sx) + abs(fy - sy)
            if d < size * 0.07:
                return (255, 255, 255, 255)
        box = size * 0.22 <= fx <= size * 0.78 and size * 0.36 <= fy <= size * 0.80
        lid = size * 0.18 <= fx <= size * 0.82 and size * 0.26 <= fy <= size * 0.38
        bow = (fx - c) ** 2 / (size * 0.12) ** 2 + (fy - size * 0.2) ** 2 / (size * 0.07) ** 2 <= 1
        ribbon = abs(fx - c) <= size * 0.06 and (box or lid)
        if ribbon or bow:
            return (250, 205, 60, 255)
        if lid:
            return (220, 50, 60, 255)
        if box:
            return (190, 35, 50, 255)
        return (0, 0, 0, 0)
    return pixel


def rounded(size, fill, edge):
    w, h = size
    r = h * 0.3

    def pixel(x, y):
        fx, fy = x + 0.5, y + 0.5
        dx = max(r - fx, 0, fx - (w - r))
        dy = max(r - fy, 0, fy - (h - r))
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        return edge if d > r - 3 else fill
    return pixel


def dot(size, colour):
    c = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        return colour + (255,) if d <= c - 1 else (0, 0, 0, 0)
    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i in range(4):
        write_png(OUT / f"MoreGames{i}.png", (96, 96), gift(96, -math.pi / 2 + i * math.pi / 2))
    write_png(OUT / "MoreGamesStill.png", (96, 96), gift(96))
    write_png(OUT / "TabOn.png", (240, 72), rounded((240, 72), (60, 140, 230, 255), (30, 80, 160, 255)))
    write_png(OUT / "TabOff.png", (240, 72), rounded((240, 72), (70, 80, 95, 255), (45, 50, 60, 255)))
    write_png(OUT / "DotOn.png", (24, 24), dot(24, (250, 205, 60)))
    write_png(OUT / "DotOff.png", (24, 24), dot(24, (150, 155, 165)))


# The layout is made for the reference phone screen (without it the scaler assumes a smaller one
# and blows everything up past the screen's edges); expanding keeps all of it on screens of other
# shapes, as the menus do: a longer phone widens the sides instead of cutting the title row.
CANVAS_SCALER = {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                    "referenceResolution": [1280, 720],
                                                    "screenMatchMode": "Expand"}}


def rect(size=None, pos=None, anchor_min=None, anchor_max=None, pivot=None, **extra):
    fields = dict(extra)
    if size is not None:
        fields["sizeDelta"] = size
    if pos is not None:
        fields["anchoredPosition"] = pos
    if anchor_min is not None:
        fields["anchorMin"] = anchor_min
    if anchor_max is not None:
        fields["anchorMax"] = anchor_max
    if pivot is not None:
        fields["pivot"] = pivot
    return {"type": "RectTransform", "fields": fields}


def stretch(**extra):
    return rect(size=[0, 0], anchor_min=[0, 0], anchor_max=[1, 1], **extra)


def obj(name, components, children=None, id_=None, active=True):
    o = {"name": name}
    if id_:
        o["id"] = id_
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def text(words, size, colour=(1, 1, 1, 1), align="MiddleCenter", id_=None):
    t = {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": align, "color": list(colour),
                                     "raycastTarget": False}}
    if id_:
        t["id"] = id_
    return t


def call(target, method, argument="None", **values):
    c = {"target": {"ref": target}, "method": method, "argument": argument}
    c.update(values)
    return c


def button(calls):
    return {"type": "Button", "fields": {"onClick": {"calls": calls}}}


def label(name, words, size, pos, box, id_=None, active=True, colour=(1, 1, 1, 1)):
    return obj(name, [rect(size=box, pos=pos), text(words, size, colour)], id_=id_, active=active)


def game_view(prefix, size, icon):
    """One game of a list: its icon, name and a get button (a buy button for a paid game); the
    list clones it per game."""
    w, h = size
    # The framed panel picture stretched to a wide row draws its corners as spikes.
    card = ({"sprite": {"resource": "UI/panel"}, "color": [1, 1, 1, 0.9]} if w < 2 * h else
            {"color": [0.13, 0.17, 0.27, 0.95]})
    get_pos = [0, -h / 2 + 30] if h > w * 0.8 else [w / 2 - 95, -24]

    def store_button(name, words, id_):
        return obj(name, [rect(size=[150, 44], pos=get_pos),
                          {"type": "Image", "fields": {"sprite": {"resource": "UI/button"}, "raycastTarget": False}}],
                   [label("Text", words, 22, [0, 0], [150, 44])], id_=id_)
    return obj("GameView", [
        rect(size=[w, h], anchor_min=[0, 1], anchor_max=[0, 1], pivot=[0, 1]),
        {"type": "LayoutElement", "id": f"{prefix}Cell", "fields": {"minWidth": w, "minHeight": h}},
        {"type": "Image", "fields": card},
        button([call(f"{prefix}Fill", "SendClickPromotEvent"), call(f"{prefix}Fill", "OpenPromotItem")]),
        {"type": "PromotSystem.PromotDetailFillItem", "id": f"{prefix}Fill", "fields": {
            "imageInfos": [{"resourceType": "Icon", "image": {"ref": f"{prefix}Icon"}}],
            "gameName": {"ref": f"{prefix}Name"}, "freeDownLoadButtons": [{"ref": f"{prefix}Get"}],
            "payforDownLoadButtons": [{"ref": f"{prefix}Buy"}]}},
    ], [
        obj("Icon", [rect(size=[icon, icon], pos=[0, h / 2 - icon / 2 - 12] if h > w * 0.8 else [-w / 2 + icon / 2 + 14, 0]),
                     {"type": "Image", "id": f"{prefix}Icon", "fields": {"raycastTarget": False}}]),
        obj("Name", [rect(size=[w - 24, 40], pos=[0, -h / 2 + 70] if h > w * 0.8 else [icon / 2 + 10, 12]),
                     text("", 22, id_=f"{prefix}Name")]),
        store_button("Get", "Get", f"{prefix}Get"),
        store_button("Buy", "Buy", f"{prefix}Buy"),
    ], id_=f"{prefix}View", active=False)


def scroll_list(prefix, kind, layout, horizontal, cell, icon, extra_children=(), extra_list_fields=None,
                extra_components=(), bar=None):
    """A page's scroll view: viewport, content, the item parent with its layout and the model view."""
    list_fields = {
        "scrollRect": {"ref": f"{prefix}Scroll"},
        "scrollbarValueType": "ZeroToOne" if horizontal else "OneToZero",
        "itemParent": {"ref": f"{prefix}Items"},
        "layoutGroup": {"ref": f"{prefix}Layout"},
        "itemPrefab": {"ref": f"{prefix}Fill"},
        "layoutElementPreset": {"ref": f"{prefix}Cell"},
        "emptyItemFlags": [{"ref": f"{prefix}Empty"}],
    }
    list_fields.update(extra_list_fields or {})
    content_rect = (rect(size=[0, 600], anchor_min=[0, 1], anchor_max=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, 0])
                    if not horizontal else
                    rect(size=[1200, 0], anchor_min=[0, 0], anchor_max=[0, 1], pivot=[0, 0.5], anchoredPosition=[0, 0]))
    return obj("List", [
        stretch(),
        {"type": "ScrollRect", "id": f"{prefix}Scroll", "fields": {
            "content": {"ref": f"{prefix}Content"}, "viewport": {"ref": f"{prefix}Viewport"},
            "horizontal": horizontal, "vertical": not horizontal,
            "movementType": "Unrestricted" if kind == "pager" else "Elastic",
            "inertia": kind != "pager", **({"verticalScrollbar": {"ref": bar}} if bar else {})}},
        {"type": list_fields.pop("type"), "id": f"{prefix}List", "fields": list_fields},
        *extra_components,
    ], [
        obj("Viewport", [stretch(), {"type": "RectMask2D"}, {"type": "Image", "fields": {"color": [0, 0, 0, 0.01]}}], [
            obj("Content", [content_rect], [
                obj("Items", [stretch(), layout], [game_view(prefix, cell, icon)], id_=f"{prefix}Items"),
            ], id_=f"{prefix}Content"),
        ], id_=f"{prefix}Viewport"),
        *extra_children,
    ])


def tab_button(index, words, x):
    return obj(f"Tab{words}", [
        rect(size=[240, 72], pos=[x, 0]),
        {"type": "Image", "id": f"tabImage{index}", "fields": {"sprite": {"resource": "Promot/TabOff"}}},
        button([call(f"tab{index}", "InvokeClickEvent")]),
        {"type": "PromotSystem.PromotMoregameTapButton", "id": f"tab{index}", "fields": {
            "onClickEvent": {"calls": [call("window", "OnTapClick", "Dynamic")]},
            "stateImage": {"ref": f"tabImage{index}"},
            "onStateSprite": {"resource": "Promot/TabOn"}, "offStateSprite": {"resource": "Promot/TabOff"},
            "stateLable": {"ref": f"tabLabel{index}"},
            "onStateLableColor": [1, 1, 1, 1], "offStateLableColor": [0.75, 0.78, 0.82, 1]}},
    ], [obj("Label", [rect(size=[240, 72]), text(words, 30, id_=f"tabLabel{index}")])])


def page(name, id_, children):
    """A tab's page, parked left of the shown place until the window shows it."""
    return obj(name, [{"type": "RectTransform", "id": id_, "fields": {"sizeDelta": [1180, 520],
                                                                       "anchoredPosition": [-1280, 0]}}], children)


def window_template():
    games_grid = {"type": "GridLayoutGroup", "id": "gamesLayout", "fields": {
        "cellSize": [340, 300], "spacing": [40, 30],
        "startCorner": "UpperLeft", "startAxis": "Horizontal", "childAlignment": "UpperCenter",
        "constraint": "Flexible"}}
    more_column = {"type": "VerticalLayoutGroup", "id": "moreLayout", "fields": {
        "spacing": 16,
        "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": True,
        "childForceExpandHeight": False}}
    top_row = {"type": "HorizontalLayoutGroup", "id": "topLayout", "fields": {
        "spacing": 0,
        "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
        "childForceExpandHeight": False, "childAlignment": "MiddleLeft"}}

    more_bar = obj("Scrollbar", [
        rect(size=[16, 0], anchor_min=[1, 0], anchor_max=[1, 1], pivot=[1, 0.5], anchoredPosition=[-4, 0]),
        {"type": "Image", "fields": {"color": [1, 1, 1, 0.15]}},
        {"type": "CanvasGroup", "id": "moreBarGroup"},
        {"type": "Scrollbar", "id": "moreBar", "fields": {
            "handleRect": {"ref": "moreHandle"}, "direction": "BottomToTop",
            "onValueChanged": {"calls": [call("moreAdjust", "ResetAutoHideTimeLeft")]}}},
        {"type": "ScrollbarAdjust", "fields": {"scrollbar": {"ref": "moreBar"}, "scrollRect": {"ref": "moreScroll"},
                                               "handle": {"ref": "moreHandle"}, "expandScrollBarAreaValue": 3}},
    ], [
        obj("Sliding Area", [stretch()], [
            obj("Handle", [{"type": "RectTransform", "id": "moreHandle", "fields": {
                "sizeDelta": [0, 0], "anchorMin": [0, 0], "anchorMax": [1, 1]}},
                {"type": "Image", "fields": {"color": [0.95, 0.8, 0.25, 0.9]}}]),
        ]),
    ], id_="moreBarObject")
    more_footer = obj("Footer", [
        rect(size=[0, 60], anchor_min=[0, 0], anchor_max=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 10]),
    ], [
        obj("LoadMore", [rect(size=[420, 56], pos=[0, 0]), {"type": "Image", "fields": {"sprite": {"resource": "UI/button"}}},
                         button([call("moreList", "LoadNextPage")])],
            [label("Text", "More games: tap or pull up", 22, [0, 0], [420, 56])], id_="moreDragToLoad", active=False),
        label("Loading", "Loading more games...", 24, [0, 0], [600, 50], id_="moreLoading", active=False),
        label("AllLoaded", "That is all of our games", 24, [0, 0], [600, 50], id_="moreAllLoaded", active=False),
    ])

    games = page("GamesPage", "gamesPage", [
        scroll_list("games", "list", games_grid, False, (340, 300), 150,
                    extra_list_fields={"type": "PromotSystem.PromotScrollList_PromotGames"}),
        label("Empty", "No games to show yet", 26, [0, 0], [600, 50], id_="gamesEmpty"),
    ])
    more = page("MorePage", "morePage", [
        obj("Frame", [rect(size=[0, -80], anchor_min=[0, 0], anchor_max=[1, 1], anchoredPosition=[0, 40])], [
            scroll_list("more", "list", more_column, False, (1060, 140), 110,
                        extra_list_fields={"type": "PromotSystem.PromotScrollList_UnPromotGames",
                                           "loadingMoreContentFlags": [{"ref": "moreLoading"}],
                                           "dragToLoadMoreContentFlags": [{"ref": "moreDragToLoad"}],
                                           "hasLoadAllContentFlags": [{"ref": "moreAllLoaded"}]},
                        extra_components=[{"type": "ScrollRectAdjust", "id": "moreAdjust", "fields": {
                            "scrollRect": {"ref": "moreScroll"}, "minOutRangeDuration": 0.5,
                            "minOutRangeOffset": 60, "autoHideFadeTime": 1, "autoHideScrollInterval": 2,
                            "autoHideScrollbarCanvasGroup": {"ref": "moreBarGroup"},
                            "requestMoreContensEvent": {"calls": [call("moreList", "LoadNextPage")]}}}],
                        extra_children=[more_bar], bar="moreBar"),
            label("Empty", "No games to show yet", 26, [0, 0], [600, 50], id_="moreEmpty"),
        ]),
        more_footer,
    ])
    top = page("TopPage", "topPage", [
        obj("Strip", [rect(size=[1180, 440], pos=[0, 30])], [
            scroll_list("top", "pager", top_row, True, (1180, 440), 220,
                        extra_list_fields={"type": "PromotSystem.PromotScrollList_PromotGames"},
                        extra_components=[
                            {"type": "PromotSystem.PromotScrollListPageSelect", "id": "topPager", "fields": {
                                "scrollList": {"ref": "topList"}, "pageElementCount": 1, "pageOffset": -1180, "_maxPage": 1,
                                "smoothTime": 0.15, "quickPageStepDuration": 0.25, "quickPageStepMinOffset": 40,
                                "pageChangeEvent": {"calls": [call("topDots", "FreshPointIndex")]}}},
                            {"type": "EmptyTouchAutoActionDeal", "fields": {
                                "pageSelect": {"ref": "topPager"}, "ignoreTimeScale": True,
                                "actionIntervalAfterPointUp": 4, "actionIntervalAfterPreAction": 3,
                                "moveLoopType": "Restart", "moveDirection": 1}}]),
            label("Empty", "No games to show yet", 26, [0, 0], [600, 50], id_="topEmpty"),
        ]),
        obj("Dots", [rect(size=[600, 30], pos=[0, -230]),
                     {"type": "PromotSystem.PromotScrollListPagePoint", "id": "topDots", "fields": {
                         "scrollPageSelect": {"ref": "topPager"}, "spriteOn": {"resource": "Promot/DotOn"},
                         "spriteOff": {"resource": "Promot/DotOff"}, "pointOffset": [36, 0],
                         "positionAlignment": "MiddleCenter", "pointPrefab": {"ref": "topDot"}}}],
            [obj("Dot", [rect(size=[24, 24]), {"type": "Image", "id": "topDot",
                                               "fields": {"sprite": {"resource": "Promot/DotOff"},
                                                          "raycastTarget": False}}])]),
    ])
    taps = [
        {"tapIndex": i, "disactiveInHide": True, "tapButton": {"ref": f"tab{i}"}, "tapWindow": {"ref": f"{p}Page"},
         "scrollList": {"ref": f"{p}List"}} for i, p in enumerate(["games", "more", "top"])
    ]
    root = obj("PromotMoregames", [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 940, "overrideSorting": True}},
        CANVAS_SCALER,
        {"type": "PromotSystem.PromotMoregames", "id": "window", "fields": {
            "destroyToClose": True, "hideTweenType": "InOutCubic", "showTweenType": "OutCubic", "tweenDuration": 0.35,
            "leftSideHideTransform": {"ref": "leftMarker"}, "centerShowTransform": {"ref": "centreMarker"},
            "rightSideHideTransform": {"ref": "rightMarker"}, "taps": taps}},
    ], [
        obj("Dim", [stretch(), {"type": "Image", "fields": {"color": [0.04, 0.06, 0.1, 0.92], "raycastTarget": True}}]),
        obj("Title", [rect(size=[700, 70], anchor_min=[0.5, 1], anchor_max=[0.5, 1], anchoredPosition=[0, -50]),
                      text("More Games", 40)]),
        obj("Close", [rect(size=[84, 84], anchor_min=[1, 1], anchor_max=[1, 1], anchoredPosition=[-60, -50]),
                      {"type": "Image", "fields": {"sprite": {"resource": "UI/close"}}},
                      button([call("window", "Close")])]),
        obj("Tabs", [rect(size=[800, 72], anchor_min=[0.5, 1], anchor_max=[0.5, 1], anchoredPosition=[0, -130])],
            [tab_button(0, "Games", -260), tab_button(1, "More", 0), tab_button(2, "Top", 260)]),
        obj("Pages", [rect(size=[1180, 520], anchor_min=[0.5, 0], anchor_max=[0.5, 0], pivot=[0.5, 0],
                           anchoredPosition=[0, 20]), {"type": "RectMask2D"}], [
            obj("LeftMarker", [{"type": "RectTransform", "id": "leftMarker",
                                "fields": {"sizeDelta": [0, 0], "anchoredPosition": [-1280, 0]}}]),
            obj("CentreMarker", [{"type": "RectTransform", "id": "centreMarker",
                                  "fields": {"sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}]),
            obj("RightMarker", [{"type": "RectTransform", "id": "rightMarker",
                                 "fields": {"sizeDelta": [0, 0], "anchoredPosition": [1280, 0]}}]),
            games, more, top,
        ]),
    ])
    return {"$template": root}


def place(node, parent_size=(1280.0, 720.0), parent_pivot=(0.5, 0.5)):
    """Content stores a rect's local position; the layout above is written with anchored
    positions, so each becomes the local position its anchors give inside its parent."""
    fields = {}
    for component in node.get("components", []):
        if component["type"] == "RectTransform":
            fields = component.setdefault("fields", {})
    a_min = fields.get("anchorMin", [0.5, 0.5])
    a_max = fields.get("anchorMax", [0.5, 0.5])
    pivot = fields.get("pivot", [0.5, 0.5])
    delta = fields.get("sizeDelta", [100, 100])
    size = tuple(parent_size[i] * (a_max[i] - a_min[i]) + delta[i] for i in range(2))
    if "anchoredPosition" in fields:
        anchored = fields.pop("anchoredPosition")
        local = [-parent_pivot[i] * parent_size[i] + parent_size[i] * (a_min[i] + (a_max[i] - a_min[i]) * pivot[i]) +
                 anchored[i] for i in range(2)]
        node["transform"] = {"position": [round(local[0], 3), round(local[1], 3), 0]}
    for child in node.get("children", []):
        place(child, size, tuple(pivot))


def write_template():
    template = window_template()
    place(template["$template"])
    TEMPLATE.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


def patch_list_dialog():
    """The list dialog's game area holds a grid of the promoted games; the dialog shows once the
    icons of its first row are cached (three games in landscape, two in portrait)."""
    path = ROOT / "content" / "resources" / "PromotMoreGamesList.json"
    dialog = json.loads(path.read_text())
    root = dialog["$template"]
    root["components"] = [CANVAS_SCALER if c["type"] == "CanvasScaler" else c for c in root["components"]]
    for component in root["components"]:
        if component["type"] == "PromotMoreGamesList":
            component["fields"]["requireResourceReady"] = True
            component["fields"]["landscapeResourceReadyConfig"] = [{"gameCount": 3, "resourceTypes": ["Icon"]}]
            component["fields"]["portraitResourceReadyConfig"] = [{"gameCount": 2, "resourceTypes": ["Icon"]}]

    def find(o, name):
        if o.get("name") == name:
            return o
        for child in o.get("children", []):
            found = find(child, name)
            if found:
                return found
        return None
    grid = {"type": "GridLayoutGroup", "id": "dialogLayout", "fields": {
        "cellSize": [300, 260], "spacing": [30, 24], "startCorner": "UpperLeft", "startAxis": "Horizontal",
        "childAlignment": "UpperCenter", "constraint": "Flexible"}}
    # The panel, its title (the game's name, filled in at start) and its close button, drawn.
    find(root, "Panel")["components"][1] = {"type": "Image", "fields": {"color": [0.13, 0.17, 0.27, 1]}}
    for name, at in (("Title", [0, -55]), ("Close", [-60, -60])):
        node = find(root, name)
        node.pop("transform", None)
        node["components"][0]["fields"]["anchoredPosition"] = at
    find(root, "Title")["components"][1] = dict(text("", 40), id="title")
    find(root, "Close")["components"][1] = {"type": "Image", "fields": {"sprite": {"resource": "UI/close"}}}
    games = find(root, "Games")
    games["children"] = [
        scroll_list("dialog", "list", grid, False, (300, 260), 140,
                    extra_list_fields={"type": "PromotSystem.PromotScrollList_PromotGames"}),
        label("Empty", "No games to show yet", 26, [0, 0], [600, 50], id_="dialogEmpty"),
    ]
    place(root)
    path.write_text(json.dumps(dialog, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
    write_template()
    patch_list_dialog()
