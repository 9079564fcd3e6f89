/*
 * Drives the menu's tweens by name and passes the two switches on to Music. The drawer's open flag
 * decides which tween the settings button plays next, so each way of closing the drawer has to
 * clear it.
 */
#include "ui/menus/Cover.h"

#include "shell/sound/Music.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "ui/named/UITween.h"

namespace game {

void Cover::Start() {
    UITween::ShowTween("Cover");
    Music::ShowSavedVolumes(sound.get(), music.get());
    Main::Sington();
}

void Cover::OnSound(bool ison) { Music::SetSound(ison); }

void Cover::OnMusic(bool ison) { Music::SetMusic(ison); }

void Cover::OnSetting() {
    isSettingOpen = !isSettingOpen;
    if (isSettingOpen)
        UITween::ShowTween("Setting");
    else
        UITween::HideTween("Setting");
}

void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    // Without this the next OnSetting press would hide the drawer again instead of opening it.
    isSettingOpen = false;
}

void Cover::OnHelp() { ChangeScene::StartChange("Help", 2.0f); }

void Cover::OnPlayer() { Loading::LoadScene("SceneSelect", "Loading"); }

}  // namespace game
