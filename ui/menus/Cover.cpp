#include "ui/menus/Cover.h"

#include "platform/audio/PersistentAudioSettings.h"
#include "platform/ui/Toggle.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "ui/named/UITween.h"

namespace game {

using engine::PersistentAudioSettings;

void Cover::Start() {
    UITween::ShowTween("Cover");
    if (auto v = PersistentAudioSettings::MixerVolume(); v && *v == 0.0f && sound) sound->set_isOn(false);
    if (auto v = PersistentAudioSettings::MusicVolume(); v && *v == 0.0f && music) music->set_isOn(false);
    Main::Sington();
}

void Cover::OnSound(bool ison) { PersistentAudioSettings::SetMixerVolume(ison ? 1.0f : 0.0f); }

void Cover::OnMusic(bool ison) { PersistentAudioSettings::SetMusicVolume(ison ? 1.0f : 0.0f); }

void Cover::OnSetting() {
    isSettingOpen = !isSettingOpen;
    if (isSettingOpen)
        UITween::ShowTween("Setting");
    else
        UITween::HideTween("Setting");
}

void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    isSettingOpen = false;
}

void Cover::OnHelp() { ChangeScene::StartChange("Help", 2.0f); }

void Cover::OnPlayer() { Loading::LoadScene("Garage", "Loading"); }

}  // namespace game
