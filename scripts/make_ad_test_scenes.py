#!/usr/bin/env python3
"""Writes the three ad test scenes of the development host (content/dev/scenes/):
AdsTestDemo (the ad console: switches, a button per banner, interstitial and video operation,
and a scrolling console of the ad wrapper's lines), SDKDemoScene (scene loads, the rate-me
flow, time freezing and test events) and SDKBannarTest (a banner placement whose size, edge
and house-banner option three dropdowns change), and lists them in content/dev/build.json.
Open one with `carpark-dev --scene NAME`."""
import json
from pathlib import Path

from make_rewards import button, call, image, label, obj, rect, stretch, text, write

ROOT = Path(__file__).resolve().parent.parent
DEV = ROOT / "content" / "dev"
SCENES = ["AdsTestDemo", "SDKDemoScene", "SDKBannarTest"]


def canvas(children):
    return obj("Canvas", [
        {"type": "RectTransform", "fields": {"sizeDelta": [960, 540]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "matchWidthOrHeight": 0.5}},
    ], children)


def scene(bench, children):
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]}},
        obj("EventSystem", [{"type": "EventSystem"}]),
        bench,
        canvas([obj("Background", [stretch(), image(color=[0.12, 0.14, 0.2, 1], raycast=False)]),
                label("Title", bench["name"], 30, (0, 240), (600, 44)), *children]),
    ]}


def action(name, target, method, pos, size=(200, 48), **arg):
    return obj(name, [rect(size, pos), image("UI/button"), button(call(target, method, **arg))],
               [label("Text", name, 20, (0, 0), size)])


def toggle(name, target, method, pos, tid):
    toggle_field = {"type": "Toggle", "id": tid, "fields": {"isOn": False, "onValueChanged": {"calls": [
        {"target": {"ref": target}, "method": method, "argument": "Dynamic"}]}}}
    return obj(name, [rect((200, 40), pos), image(color=[1, 1, 1, 0]), toggle_field,
                      {"type": "ONOFF", "fields": {"on": {"ref": tid + "On"}, "off": {"ref": tid + "Off"}}}], [
        obj("Off", [rect((56, 28), (-70, 0)), image("UI/toggle_off", raycast=False, cid=tid + "Off")]),
        obj("On", [rect((56, 28), (-70, 0)), image("UI/toggle_on", raycast=False, cid=tid + "On")]),
        label("Text", name, 20, (30, 0), (140, 40)),
    ])


def ads_console():
    bench = obj("Bench", [{"type": "AdsTestDemo", "id": "demo", "fields": {
        "console": {"ref": "console"}, "debugToggle": {"ref": "debugToggle"},
        "autoRefetchToggle": {"ref": "refetchToggle"}, "showHouseadWhileNoAdsToggle": {"ref": "houseToggle"}}}])
    column = [("ValidateIntegration", "ValidateIntegration", {}), ("FetchAds", "FetchAds", {}),
              ("ShowBanner", "ShowBannerAd", {}), ("DisplayBanner", "DisplayBanenrWithoutLoad", {}),
              ("LoadBanner", "LoadBannerAd", {"b": False}), ("LoadHidden", "LoadBannerAd", {"b": True}),
              ("HideBanner", "HideBannerAd", {}), ("DestroyBanner", "DestoryBanner", {}),
              ("Interstitial", "ShowInterstitialAd", {}), ("HouseInterstitial", "ShowInterstitialHouseAd", {}),
              ("RewardVideo", "ShowRewardVideo", {})]
    buttons = []
    for i, (name, method, arg) in enumerate(column):
        c = call("demo", method)
        if "b" in arg:
            c.update({"argument": "Bool", "boolArgument": arg["b"]})
        x, y = (-380, 160 - 52 * i) if i < 6 else (-170, 160 - 52 * (i - 6))
        buttons.append(obj(name, [rect((200, 46), (x, y)), image("UI/button"), button(c)],
                           [label("Text", name, 20, (0, 0), (200, 46))]))
    toggles = [toggle("Debug", "demo", "ToggleCorvaneDebug", (-170, -130), "debugToggle"),
               toggle("AutoRefetch", "demo", "ToggleAutoFetch", (-170, -175), "refetchToggle"),
               toggle("HouseWhileNoAds", "demo", "ToggleShowHouseAdsWhileNoInterstitialAd", (-170, -220), "houseToggle")]
    view = obj("Console", [
        rect((420, 420), (250, -20)), image(color=[0, 0, 0, 0.6]), {"type": "RectMask2D"},
        {"type": "ScrollRect", "fields": {"content": {"ref": "consoleLines"}, "horizontal": False,
                                          "verticalScrollbar": {"ref": "consoleBar"}}},
    ], [
        obj("Lines", [{"type": "RectTransform", "id": "consoleLines", "fields": {
            "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400],
            "anchoredPosition": [-200, 200]}},
            {"type": "Text", "id": "consoleText", "fields": {"text": "", "fontSize": 16, "alignment": "UpperLeft",
                                                              "raycastTarget": False}},
            {"type": "ScrollableText", "id": "console", "fields": {"textCompoment": {"ref": "consoleText"},
                                                                  "scrollbar": {"ref": "consoleBar"}}}]),
        obj("Bar", [rect((12, 420), (204, 0)), image(color=[1, 1, 1, 0.3]),
                    {"type": "Scrollbar", "id": "consoleBar", "fields": {"direction": "BottomToTop"}}]),
    ])
    return scene(bench, buttons + toggles + [view])


def demo_scene():
    bench = obj("Bench", [{"type": "SDKDemoScene", "id": "bench", "fields": {
        "dot": {"ref": "dot"}, "coverSceneName": "Cover", "gameScenName": "SDKDemoScene",
        "levelInputField": {"ref": "levelField"}, "levelIndexInputField": {"ref": "indexField"},
        "timeScaleText": {"ref": "timeScale"}}}])

    def field(name, pos, fid, on_end=None):
        f = {"type": "InputField", "id": fid, "fields": {"textComponent": {"ref": fid + "Text"}}}
        if on_end:
            f["fields"]["onEndEdit"] = {"calls": [call("bench", on_end)]}
        return obj(name, [rect((220, 44), pos), image("UI/panel"), f],
                   [obj("Text", [rect((200, 40)), text("", 22, cid=fid + "Text")])])
    names = [("ShowAd", "ShowAd"), ("LoadCover", "LoadCoverScene"), ("LoadGame", "LoadGameScene"),
             ("Reload", "Reload"), ("TriggerComplete", "TriggerComplete"), ("ShowRateme", "ShowRateme"),
             ("ResetRateme", "ResetShowRateme"), ("Freeze", "SetTimeScaleFreeze"), ("Normal", "SetTimeScaleNormal"),
             ("TestAnalytics", "TestAnalytics"), ("DeletePrefs", "DeleteAllPlayerPrefs"), ("Quit", "QuitGame")]
    buttons = [action(name, "bench", method, ((-360 if i < 6 else -140), 170 - 55 * (i % 6)))
               for i, (name, method) in enumerate(names)]
    return scene(bench, buttons + [
        label("LevelLabel", "Level / event", 20, (200, 190), (220, 30)),
        field("Level", (200, 155), "levelField"),
        label("IndexLabel", "Count", 20, (200, 110), (220, 30)),
        field("Index", (200, 75), "indexField", "LevelIndexChange"),
        label("ScaleLabel", "Time scale", 20, (200, 30), (220, 30)),
        obj("TimeScale", [rect((220, 40), (200, 0)), text("1", 26, cid="timeScale")]),
        obj("Dot", [rect((24, 24), (200, -150)) | {"id": "dot"}, image("UI/dot_on", raycast=False)]),
    ])


def dropdown(name, pos, did):
    return obj(name, [rect((220, 46), pos), {"type": "DropDownItem", "id": did, "fields": {
        "selectValue": {"ref": did + "Select"}, "itemPrefab": {"ref": did + "Item"},
        "itemButtonRoot": {"ref": did + "Menu"}, "menuBgMask": {"ref": did + "Mask"}, "interval": [0, 4, 0]}}], [
        obj("Select", [rect((220, 46)), image("UI/button"), button(call(did, "ToggleFold")),
                       {"type": "DropDownItemElement", "id": did + "Select", "fields": {
                           "elementText": {"ref": did + "SelectText"}}}],
            [obj("Text", [rect((220, 46)), text("", 22, cid=did + "SelectText")])]),
        obj("Mask", [{"type": "RectTransform", "id": did + "Mask", "fields": {"sizeDelta": [960, 540]}},
                     image(color=[0, 0, 0, 0.3])], active=False),
        obj("Menu", [{"type": "RectTransform", "id": did + "Menu", "fields": {"pivot": [0.5, 1], "sizeDelta": [220, 0]}}],
            [obj("Item", [rect((220, 42)), {"type": "Image", "fields": {"sprite": {"resource": "UI/panel"}, "type": "Sliced"}},
                          {"type": "DropDownItemElement", "id": did + "Item", "fields": {
                              "elementText": {"ref": did + "ItemText"}, "checkImage": {"ref": did + "Check"}}}],
                 [obj("Text", [rect((180, 42)), text("", 20, cid=did + "ItemText")]),
                  obj("Check", [rect((20, 20), (95, 0)), image("UI/dot_on", raycast=False, cid=did + "Check")])])])
        | {"transform": {"position": [0, -28, 0]}},
    ])


def banner_editor():
    bench = obj("Bench", [
        {"type": "SDKBannerAdComponent", "id": "placement", "fields": {"ShowOption": {"Position": 2, "Size": "SmartBanner"}}},
        {"type": "SDKBannarTest", "id": "editor", "fields": {
            "admobBannerLoader": {"ref": "placement"}, "bannerSizeTypeItemList": [{"ref": "size"}],
            "positionTypeItemList": [{"ref": "edge"}], "bannerPromotOptionTypeItemList": [{"ref": "option"}]}}])
    return scene(bench, [
        label("SizeLabel", "Size", 22, (-250, 150), (200, 30)), dropdown("Size", (-250, 110), "size"),
        label("EdgeLabel", "Edge", 22, (0, 150), (200, 30)), dropdown("Edge", (0, 110), "edge"),
        label("OptionLabel", "House banner", 22, (250, 150), (200, 30)), dropdown("Option", (250, 110), "option"),
        action("ShowBanner", "editor", "ShowBannerAd", (-120, -150)),
        action("CloseBanner", "editor", "CloseBannerAd", (120, -150)),
    ])


def list_dev_scenes(scenes):
    """Adds the scenes not yet listed to the end of content/dev/build.json."""
    path = DEV / "build.json"
    build = json.loads(path.read_text())
    build["scenes"] += [s for s in scenes if s not in build["scenes"]]
    path.write_text('{\n  "scenes": ' + json.dumps(build["scenes"]) + "\n}\n")


def main():
    write(DEV / "scenes" / "AdsTestDemo.json", ads_console())
    write(DEV / "scenes" / "SDKDemoScene.json", demo_scene())
    write(DEV / "scenes" / "SDKBannarTest.json", banner_editor())
    list_dev_scenes(SCENES)


if __name__ == "__main__":
    main()
