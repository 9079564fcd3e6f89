#!/usr/bin/env python3
"""Writes the promotion benches of the development host (content/dev/scenes/):
PromotSystemDemo (store platform and bundle of the promotion manager, the house banner, the
house interstitial, the more-games list dialog and a mail to an address), LogApplicationPath (the game's folders and copying the streaming-assets files into the
promotion cache) and MedaiPlayerTestDemo (the clips of a folder on buttons, played through
the promotion video player), the two pictures of content/dev/StreamingAssets, and lists the
scenes in content/dev/build.json. The sample clip beside the pictures is written by
scripts/make_promotion_demos.sh. Open a scene with `carpark-dev --scene NAME`."""
from pathlib import Path

from make_ad_test_scenes import dropdown, list_dev_scenes
from make_rewards import button, call, image, label, obj, rect, stretch, text, write
from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
DEV = ROOT / "content" / "dev"
ASSETS = DEV / "StreamingAssets"
SCENES = ["PromotSystemDemo", "LogApplicationPath", "MedaiPlayerTestDemo"]
CLIP = "demo_clip.mp4"
PICTURES = ["demo_icon.png", "demo_banner.png"]


def canvas(children):
    return obj("Canvas", [
        {"type": "RectTransform", "fields": {"sizeDelta": [1280, 720]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
    ], children)


def scene(bench, children):
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]}},
        obj("EventSystem", [{"type": "EventSystem"}]),
        bench,
        canvas([obj("Background", [stretch(), image(color=[0.1, 0.12, 0.18, 1], raycast=False)]),
                label("Title", bench["name"], 30, (0, 330), (800, 40)), *children]),
    ]}


def action(name, target, method, pos, size=(220, 52)):
    return obj(name, [rect(size, pos), image("UI/button"), button(call(target, method))],
               [label("Text", name, 22, (0, 0), size)])


def field(name, pos, size, fid, font=22, align="MiddleLeft", value=None):
    shown = text("", font, cid=fid + "Text")
    shown["fields"]["alignment"] = align
    fields = {"textComponent": {"ref": fid + "Text"}}
    if value is not None:
        fields["text"] = value
    return obj(name, [rect(size, pos), image("UI/panel"), {"type": "InputField", "id": fid, "fields": fields}],
        [obj("Text", [rect((size[0] - 20, size[1] - 8)), shown])])


def demo_scene():
    bench = obj("Bench", [
        {"type": "SDKBannerAdComponent", "id": "placement", "fields": {"ShowOption": {"Position": 2, "Size": "SmartBanner"}}},
        {"type": "PromotSystemDemo", "id": "demo", "fields": {
            "startHead": {"ref": "head"}, "targetEmail": {"ref": "mail"}, "bundleDrowDown": {"ref": "bundle"},
            "bundleInput": {"ref": "bundleText"}, "platform": {"ref": "platform"}, "bannerType": {"ref": "size"},
            "bannerPosition": {"ref": "edge"}, "bannerAdItem": {"ref": "placement"},
            "CullInstallFlagToggle": {"ref": "cull"}}}])
    bundles = dropdown("Bundle", (-60, 200), "bundle")
    bundles["components"][1]["fields"]["itemList"] = ["com.example.carpark", "com.example.towtruck"]
    names = [("Init", "Init"), ("AddBundle", "AddBundle"), ("ShowBanner", "ShowBannerAd"), ("HideBanner", "HideBannerAd"),
             ("CheckReload", "CheckReload"), ("Interstitial", "ShowInterstitialAds"),
             ("ListInit", "MoreGamesList_InitWithCheckTimeout"), ("ListShowWithDelay", "MoreGameList_ShowWithDelay"),
             ("SendEmail", "SendEmail")]
    buttons = [action(n, "demo", m, (-480 + 240 * (i % 5), -90 - 70 * (i // 5))) for i, (n, m) in enumerate(names)]
    for i, flag in enumerate([False, True]):
        c = call("demo", "MoreGameList_ShowAndCheck")
        c.update({"argument": "Bool", "boolArgument": flag})
        name = "ListShowNow" if flag else "ListShowAfterTimeout"
        buttons.append(obj(name, [rect((220, 52), [(480, -160), (-480, -230)][i]), image("UI/button"), button(c)],
                           [label("Text", name, 20, (0, 0), (220, 52))]))
    cull = obj("CullInstalled", [rect((220, 44), (480, 200)), image("UI/panel"),
                                 {"type": "Toggle", "id": "cull", "fields": {"isOn": True}}],
               [label("Text", "Cull installed", 20, (0, 0), (210, 44))])
    return scene(bench, buttons + [
        label("PlatformLabel", "Platform", 22, (-480, 245), (220, 30)), dropdown("Platform", (-480, 200), "platform"),
        label("BundleLabel", "Bundle", 22, (-60, 245), (220, 30)), bundles,
        field("BundleText", (200, 200), (260, 46), "bundleText", 18),
        label("SizeLabel", "Banner size", 22, (-480, 80), (220, 30)), dropdown("Size", (-480, 40), "size"),
        label("EdgeLabel", "Banner edge", 22, (-200, 80), (220, 30)), dropdown("Edge", (-200, 40), "edge"),
        field("MailHead", (200, 40), (200, 46), "head", 18, value="mailto:"),
        field("Mail", (470, 40), (300, 46), "mail", 18, value="player@example.com"),
        cull,
    ])


def paths_scene():
    bench = obj("Bench", [{"type": "LogApplicationPath", "id": "bench", "fields": {
        "timeFormat": "Time {0:F1}", "timeText": {"ref": "time"}, "infoText": {"ref": "info"},
        "ItemPaths": [CLIP, *PICTURES]}}])
    names = [("ShowPaths", "LogApplicationPathInfo"), ("CacheFolder", "OpenCacheFolder"),
             ("CacheItems", "TryToCacheItem"), ("Reload", "Reload"), ("Quit", "Quit")]
    buttons = [action(n, "bench", m, (-500, 200 - 70 * i)) for i, (n, m) in enumerate(names)]
    return scene(bench, buttons + [
        obj("Time", [rect((300, 40), (480, 320)), text("", 24, cid="time")]),
        field("Info", (130, -30), (900, 560), "info", 16, "UpperLeft"),
    ])


def player_scene():
    bench = obj("Bench", [{"type": "MedaiPlayerTestDemo", "id": "bench", "fields": {
        "folderInputField": {"ref": "folder"}, "infoText": {"ref": "mute"}, "videoSoundMute": {"ref": "muteToggle"},
        "buttons": [{"ref": "file%d" % i} for i in range(6)], "videoFileInputField": {"ref": "file"},
        "currentVideoName": CLIP, "videoPlayer": {"ref": "promotPlayer"}, "scrMedia": {"ref": "player"},
        "stateInfoText": {"ref": "state"}}}])
    screen = obj("Screen", [
        rect((480, 270), (200, 120)),
        {"type": "RawImage", "id": "screenImage", "fields": {"raycastTarget": False}},
        {"type": "AudioSource", "id": "sound", "fields": {"playOnAwake": False}},
        {"type": "VideoPlayer", "id": "player", "fields": {"playOnAwake": False, "audioOutputMode": "AudioSource",
                                                           "targetAudioSources": [{"ref": "sound"}]}},
        {"type": "PromotSystem.PromotVideoPlayer", "id": "promotPlayer", "fields": {
            "videoRawImage": {"ref": "screenImage"}, "videoCtrl": {"ref": "player"}}},
    ])
    files = [obj("File%d" % i, [rect((260, 44), (-480, 215 - 54 * i)), image("UI/button"),
                                {"type": "Button", "id": "file%d" % i}],
                 [label("Text", str(i), 18, (0, 0), (250, 44))]) for i in range(6)]
    names = [("Play", "Play"), ("Pause", "Pause"), ("Stop", "Stop"), ("UnLoad", "UnLoad"),
             ("Loop", "ToggleInverseLoop"), ("NormalSpeed", "NormalSpeed"), ("NextSpeed", "NextSpeed"),
             ("LoadVideo", "LoadVideo"), ("ScanFolder", "ScanVideoFile"), ("StreamFolder", "ChangeToStreamFolder"),
             ("CacheFolder", "ChangeToCacheDir")]
    controls = [action(n, "bench", m, (-150 + 220 * (i % 4), -120 - 60 * (i // 4)), (200, 50))
                for i, (n, m) in enumerate(names)]
    mute = obj("Mute", [rect((220, 44), (-480, -110)), image("UI/panel"),
                        {"type": "Toggle", "id": "muteToggle", "fields": {"isOn": False}}],
               [label("Text", "Mute", 22, (0, 0), (200, 44))])
    return scene(bench, files + controls + [
        screen, mute,
        label("FolderLabel", "Folder", 20, (-480, 275), (260, 30)),
        field("Folder", (160, 275), (900, 44), "folder", 18),
        field("File", (200, -50), (480, 40), "file", 16),
        obj("State", [rect((480, 60), (-480, -210)), text("", 16, cid="state")]),
        obj("MuteState", [rect((220, 30), (-480, -160)), text("", 18, cid="mute")]),
    ])


def pictures():
    ASSETS.mkdir(parents=True, exist_ok=True)
    write_png(ASSETS / PICTURES[0], (128, 128), lambda x, y: (40 + x, 90 + y, 200, 255))
    write_png(ASSETS / PICTURES[1], (320, 50), lambda x, y: (230, 120 + y * 2, 40 + (x % 40) * 4, 255))


def main():
    pictures()
    write(DEV / "scenes" / "PromotSystemDemo.json", demo_scene())
    write(DEV / "scenes" / "LogApplicationPath.json", paths_scene())
    write(DEV / "scenes" / "MedaiPlayerTestDemo.json", player_scene())
    list_dev_scenes(SCENES)


if __name__ == "__main__":
    main()
