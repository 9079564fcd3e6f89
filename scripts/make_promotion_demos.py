#!/usr/bin/env python3
"""Writes the promotion benches of the development host (content/dev/scenes/):
PromotSystemDemo (store platform and bundle of the promotion manager, the house banner, the
house interstitial, the more-games list dialog and a mail to an address), LogApplicationPath (the game's folders and copying the streaming-assets files into the
promotion cache) and MedaiPlayerTestDemo (the clips of a folder on buttons, played through
the promotion video player), the two pictures of content/dev/StreamingAssets, and lists the
scenes in content/dev/build.json. The sample clip beside the pictures is written by
scripts/make_promotion_demos.sh. Open a scene with `carpark-dev --scene NAME`."""
from pathlib import Path

from devscenekit import action, dropdown, field, list_dev_scenes, scene, toggle
from make_rewards import image, label, obj, rect, text, write
from pngfile import write_png

ROOT = Path(__file__).resolve().parent.parent
DEV = ROOT / "content" / "dev"
ASSETS = DEV / "StreamingAssets"
SCENES = ["PromotSystemDemo", "LogApplicationPath", "MedaiPlayerTestDemo"]
CLIP = "demo_clip.mp4"
PICTURES = ["demo_icon.png", "demo_banner.png"]
SCREEN = (1280, 720)
BUTTON = (230, 52)
LEFT = "MiddleLeft"


def demo_scene():
    bench = obj("Bench", [
        {"type": "SDKBannerAdComponent", "id": "placement", "fields": {"ShowOption": {"Position": 2, "Size": "SmartBanner"}}},
        {"type": "PromotSystemDemo", "id": "demo", "fields": {
            "startHead": {"ref": "head"}, "targetEmail": {"ref": "mail"}, "bundleDrowDown": {"ref": "bundle"},
            "bundleInput": {"ref": "bundleText"}, "platform": {"ref": "platform"}, "bannerType": {"ref": "size"},
            "bannerPosition": {"ref": "edge"}, "bannerAdItem": {"ref": "placement"},
            "CullInstallFlagToggle": {"ref": "cull"}}}])
    bundles = dropdown("Bundle", (-90, 200), "bundle", SCREEN, 320)
    bundles["components"][1]["fields"]["itemList"] = ["com.example.carpark", "com.example.towtruck"]
    names = [("Init", "Init"), ("AddBundle", "AddBundle"), ("ShowBanner", "ShowBannerAd"), ("HideBanner", "HideBannerAd"),
             ("CheckReload", "CheckReload"), ("Interstitial", "ShowInterstitialAds"),
             ("ListInit", "MoreGamesList_InitWithCheckTimeout"), ("ListShowWithDelay", "MoreGameList_ShowWithDelay"),
             ("SendEmail", "SendEmail")]
    # Five columns of buttons over the lower half, clear of a bottom banner's strip.
    buttons = [action(n, "demo", m, (-500 + 250 * (i % 5), -90 - 70 * (i // 5)), BUTTON, 18 if n.startswith("List") else 22)
               for i, (n, m) in enumerate(names)]
    buttons += [action("ListShowAfterTimeout", "demo", "MoreGameList_ShowAndCheck", (500, -160), BUTTON, 18, b=False),
                action("ListShowNow", "demo", "MoreGameList_ShowAndCheck", (-500, -230), BUTTON, 18, b=True)]
    cull = toggle("CullInstalled", (510, 200), "cull", on=True, size=(220, 44), caption="Cull installed")
    return scene("PromotSystemDemo", bench, buttons + [
        label("PlatformLabel", "Platform", 22, (-480, 245), (220, 30)), dropdown("Platform", (-480, 200), "platform", SCREEN),
        label("BundleLabel", "Bundle", 22, (-90, 245), (320, 30)), bundles,
        label("BundleTextLabel", "New bundle", 22, (230, 245), (260, 30)),
        field("BundleText", (230, 200), "bundleText", (260, 46), 18, LEFT),
        label("SizeLabel", "Banner size", 22, (-480, 80), (220, 30)), dropdown("Size", (-480, 40), "size", SCREEN),
        label("EdgeLabel", "Banner edge", 22, (-200, 80), (220, 30)), dropdown("Edge", (-200, 40), "edge", SCREEN),
        label("MailHeadLabel", "Mail head", 22, (200, 80), (200, 30)),
        field("MailHead", (200, 40), "head", (200, 46), 18, LEFT, "mailto:"),
        label("MailLabel", "Address", 22, (470, 80), (300, 30)),
        field("Mail", (470, 40), "mail", (300, 46), 18, LEFT, "player@example.com"),
        cull,
    ], SCREEN)


def paths_scene():
    bench = obj("Bench", [{"type": "LogApplicationPath", "id": "bench", "fields": {
        "timeFormat": "Time {0:F1}", "timeText": {"ref": "time"}, "infoText": {"ref": "info"},
        "ItemPaths": [CLIP, *PICTURES]}}])
    names = [("ShowPaths", "LogApplicationPathInfo"), ("CacheFolder", "OpenCacheFolder"),
             ("CacheItems", "TryToCacheItem"), ("Reload", "Reload"), ("Quit", "Quit")]
    buttons = [action(n, "bench", m, (-500, 200 - 70 * i), BUTTON, 22) for i, (n, m) in enumerate(names)]
    return scene("LogApplicationPath", bench, buttons + [
        obj("Time", [rect((300, 40), (480, 320)), text("", 24, cid="time")]),
        field("Info", (130, -30), "info", (900, 560), 16, "UpperLeft"),
    ], SCREEN)


def player_scene():
    bench = obj("Bench", [{"type": "MedaiPlayerTestDemo", "id": "bench", "fields": {
        "folderInputField": {"ref": "folder"}, "infoText": {"ref": "mute"}, "videoSoundMute": {"ref": "muteToggle"},
        "buttons": [{"ref": "file%d" % i} for i in range(6)], "videoFileInputField": {"ref": "file"},
        "currentVideoName": CLIP, "videoPlayer": {"ref": "promotPlayer"}, "scrMedia": {"ref": "player"},
        "stateInfoText": {"ref": "state"}}}])
    screen = obj("Screen", [
        rect((480, 270), (200, 110)),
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
    controls = [action(n, "bench", m, (-150 + 220 * (i % 4), -120 - 60 * (i // 4)), (200, 50), 22)
                for i, (n, m) in enumerate(names)]
    mute = toggle("Mute", (-480, -110), "muteToggle", size=(220, 44), font=22)
    return scene("MedaiPlayerTestDemo", bench, files + controls + [
        screen, mute,
        label("FolderLabel", "Folder", 20, (-480, 275), (260, 30)),
        field("Folder", (160, 275), "folder", (900, 44), 18, LEFT),
        field("File", (160, -50), "file", (900, 40), 16, LEFT),
        # Two lines of state across the foot of the screen, under the controls.
        obj("State", [rect((1200, 60), (0, -315)), text("", 18, cid="state")]),
        obj("MuteState", [rect((220, 30), (-480, -160)), text("", 18, cid="mute")]),
    ], SCREEN)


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
