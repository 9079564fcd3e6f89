#!/usr/bin/env python3
"""Writes the three ad test scenes of the development host (content/dev/scenes/):
AdsTestDemo (the ad console: switches, a button per banner, interstitial and video operation,
and a scrolling console of the ad wrapper's lines), SDKDemoScene (scene loads, the rate-me
flow, time freezing and test events) and SDKBannarTest (a banner placement whose size, edge
and house-banner option three dropdowns change), and lists them in content/dev/build.json.
Open one with `carpark-dev --scene NAME`."""
from pathlib import Path

from devscenekit import action, dropdown, field, list_dev_scenes, scene, toggle
from make_rewards import image, label, obj, rect, text, write

ROOT = Path(__file__).resolve().parent.parent
DEV = ROOT / "content" / "dev"
SCENES = ["AdsTestDemo", "SDKDemoScene", "SDKBannarTest"]
SCREEN = (960, 540)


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
    # Two columns kept 20 in from the left edge, their longest names at a smaller size.
    buttons = [action(name, "demo", method, (-360, 160 - 52 * i) if i < 6 else (-150, 160 - 52 * (i - 6)),
                      (200, 46), 18, **arg) for i, (name, method, arg) in enumerate(column)]
    toggles = [toggle(name, (-150, y), tid, call_to=("demo", method), size=(240, 40))
               for name, y, tid, method in [("Debug", -140, "debugToggle", "ToggleCorvaneDebug"),
                                            ("AutoRefetch", -182, "refetchToggle", "ToggleAutoFetch"),
                                            ("HouseWhileNoAds", -224, "houseToggle",
                                             "ToggleShowHouseAdsWhileNoInterstitialAd")]]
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
    return scene("AdsTestDemo", bench, buttons + toggles + [view], SCREEN)


def demo_scene():
    bench = obj("Bench", [{"type": "SDKDemoScene", "id": "bench", "fields": {
        "dot": {"ref": "dot"}, "coverSceneName": "Cover", "gameScenName": "SDKDemoScene",
        "levelInputField": {"ref": "levelField"}, "levelIndexInputField": {"ref": "indexField"},
        "timeScaleText": {"ref": "timeScale"}}}])

    names = [("ShowAd", "ShowAd"), ("LoadCover", "LoadCoverScene"), ("LoadGame", "LoadGameScene"),
             ("Reload", "Reload"), ("TriggerComplete", "TriggerComplete"), ("ShowRateme", "ShowRateme"),
             ("ResetRateme", "ResetShowRateme"), ("Freeze", "SetTimeScaleFreeze"), ("Normal", "SetTimeScaleNormal"),
             ("TestAnalytics", "TestAnalytics"), ("DeletePrefs", "DeleteAllPlayerPrefs"), ("Quit", "QuitGame")]
    buttons = [action(name, "bench", method, ((-360 if i < 6 else -140), 170 - 55 * (i % 6)))
               for i, (name, method) in enumerate(names)]
    return scene("SDKDemoScene", bench, buttons + [
        label("LevelLabel", "Level / event", 20, (200, 190), (220, 30)),
        field("Level", (200, 155), "levelField"),
        label("IndexLabel", "Count", 20, (200, 110), (220, 30)),
        field("Index", (200, 75), "indexField", on_end=("bench", "LevelIndexChange")),
        label("ScaleLabel", "Time scale", 20, (200, 30), (220, 30)),
        obj("TimeScale", [rect((220, 40), (200, 0)), text("1", 26, cid="timeScale")]),
        obj("Dot", [rect((24, 24), (200, -150)) | {"id": "dot"}, image("UI/dot_on", raycast=False)]),
    ], SCREEN)


def banner_editor():
    bench = obj("Bench", [
        {"type": "SDKBannerAdComponent", "id": "placement", "fields": {"ShowOption": {"Position": 2, "Size": "SmartBanner"}}},
        {"type": "SDKBannarTest", "id": "editor", "fields": {
            "admobBannerLoader": {"ref": "placement"}, "bannerSizeTypeItemList": [{"ref": "size"}],
            "positionTypeItemList": [{"ref": "edge"}], "bannerPromotOptionTypeItemList": [{"ref": "option"}]}}])
    return scene("SDKBannarTest", bench, [
        label("SizeLabel", "Size", 22, (-250, 150), (200, 30)), dropdown("Size", (-250, 110), "size", SCREEN),
        label("EdgeLabel", "Edge", 22, (0, 150), (200, 30)), dropdown("Edge", (0, 110), "edge", SCREEN),
        label("OptionLabel", "House banner", 22, (250, 150), (200, 30)), dropdown("Option", (250, 110), "option", SCREEN),
        action("ShowBanner", "editor", "ShowBannerAd", (-120, -150)),
        action("CloseBanner", "editor", "CloseBannerAd", (120, -150)),
    ], SCREEN)


def main():
    write(DEV / "scenes" / "AdsTestDemo.json", ads_console())
    write(DEV / "scenes" / "SDKDemoScene.json", demo_scene())
    write(DEV / "scenes" / "SDKBannarTest.json", banner_editor())
    list_dev_scenes(SCENES)


if __name__ == "__main__":
    main()
