/*
 * Scans one folder for video files, puts their names on a row of buttons, and drives a player with
 * the chosen clip. Start wires the widgets and scans the promotion cache folder; a button click
 * then turns its slot number into a path and hands it to videoPlayer. Play, Pause, Stop, loop and
 * speed act on scrMedia instead, and choosing a clip does not call Play here. The order of buttons
 * and videoFiles is what links a label to its file, so both are read by the same index. Update
 * rewrites the two status texts each frame.
 */
#include "dev/promotion/MedaiPlayerTestDemo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/PromotCache.h"
#include "promotion/video/PromotVideoPlayer.h"

namespace game {
namespace {

std::string Now() { return engine::ToText(engine::Time::realtimeSinceStartup()); }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes in a file name.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Fields are optional in the scene, so a null one is skipped. The text is set without notifying,
// which keeps a value written by code from coming back as a user's edit.
void MedaiPlayerTestDemo::Show(engine::InputField* field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

void MedaiPlayerTestDemo::Start() {
    // Must come before the scan: it labels the buttons 0, 1, 2 and so on, and the scan then
    // replaces those numbers with file names. In the other order the numbers would hide the names.
    AddButtonsLister();
    ScanVideoFile(PromotSystem::PromotCache::CachesDir());
    // The listeners capture this Ref and test it before use, so an event that arrives after the
    // object is gone does nothing.
    engine::Ref<MedaiPlayerTestDemo> self(this);
    if (scrMedia)
        scrMedia->loopPointReached.AddListener(this, [self](engine::VideoPlayer*) {
            if (self) self->OnEnd();
        });
    if (folderInputField) {
        Show(folderInputField.get(), videoFolder);
        // Ending an edit only stores the text in videoFolder. The list and the buttons stay as
        // they were until ScanVideoFile runs.
        folderInputField->onEndEdit.AddListener(this, [self](std::string text) {
            if (self) self->FoldEndEditor(text);
        });
    }
    if (videoFileInputField) {
        Show(videoFileInputField.get(), currentVideoName);
        videoFileInputField->onEndEdit.AddListener(this, [self](std::string text) {
            if (self) self->FileEndEditor(text);
        });
    }
    if (videoSoundMute) {
        // The toggle takes its first state from the player without notifying, so showing the state
        // does not run ChangeMuteState.
        if (scrMedia) videoSoundMute->SetIsOnWithoutNotify(PromotSystem::PromotVideoPlayer::GetMute(scrMedia.get()));
        videoSoundMute->onValueChanged.AddListener(this, [self](bool flag) {
            if (self) self->ChangeMuteState(flag);
        });
    }
}

void MedaiPlayerTestDemo::Update() {
    FreshStateInfo();
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::AddButtonsLister() {
    engine::Ref<MedaiPlayerTestDemo> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        engine::Ref<engine::Button> button = buttons[i];
        button->onClick.AddListener(this, [self, button] {
            if (self && button) self->OnPlayVideoButtonClick(button.get());
        });
        if (auto* label = button->GetComponentInChildren<engine::Text>()) label->text = std::to_string(i);
    }
}

// Shows the folder again after the scan, because the scan may drop a trailing slash from
// videoFolder.
void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder) {
    Show(folderInputField.get(), videoFolder);
    videoFolder = folder;
    ScanVideoFile();
    Show(folderInputField.get(), videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    namespace fs = std::filesystem;
    // OnPlayVideoButtonClick adds its own slash, so "/clips/" is stored as "/clips" and gives
    // "/clips/a.mp4" rather than a doubled separator.
    if (!videoFolder.empty() && videoFolder.back() == '/') videoFolder.pop_back();
    // Cleared before the folder is checked, so a missing or unreadable folder leaves an empty list
    // and not the names of the last one.
    videoFiles.clear();
    std::error_code ec;
    if (fs::is_directory(videoFolder, ec)) {
        std::vector<std::string> names;
        // The error_code overloads report failure without throwing. An error while stepping ends
        // the loop, and the names gathered so far are kept.
        for (fs::directory_iterator it(videoFolder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code typeError;
            // The link test is needed on its own, since is_regular_file follows a link and would
            // accept one that points to a file.
            if (it->is_symlink(typeError) || !it->is_regular_file(typeError) || typeError) continue;
            const std::string name = it->path().filename().string();
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            // Takes the text after the last dot in lower case: "Trip.Day1.MP4" gives "mp4".
            // Entries of videoFormats must therefore be lower case and have no dot.
            const std::string extension = Lower(name.substr(dot + 1));
            if (std::find(videoFormats.begin(), videoFormats.end(), extension) != videoFormats.end())
                names.push_back(name);
        }
        // Directory iteration has no set order; sorting gives the same files the same buttons on
        // each scan.
        std::sort(names.begin(), names.end());
        videoFiles = std::move(names);
    }
    engine::Debug::LogError("ScanVideoFile: " + std::to_string(videoFiles.size()) + " in Folder" + videoFolder + "->" +
                                Now(),
                            gameObject());
    FreshButtonText();
}

// Buttons beyond the end of the list read "Null": with 3 files and 5 buttons, those at index 3 and
// 4 do.
void MedaiPlayerTestDemo::FreshButtonText() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (auto* label = buttons[i]->GetComponentInChildren<engine::Text>())
            label->text = i < videoFiles.size() ? videoFiles[i] : "Null";
    }
}

// Finds the slot by comparing pointers, then uses the same index in videoFiles. A button past the
// end of the list loads nothing.
void MedaiPlayerTestDemo::OnPlayVideoButtonClick(engine::Button* button) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].get() != button) continue;
        if (i < videoFiles.size()) LoadVideo(videoFolder + "/" + videoFiles[i]);
        return;
    }
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& name) {
    currentVideoName = name;
    Show(videoFileInputField.get(), currentVideoName);
    LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
    engine::Debug::Log("LoadVideo:" + currentVideoName + " -> " + Now(), gameObject());
    if (videoPlayer) videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::Play() {
    if (!scrMedia) return;
    // A paused player is stopped first, so Play is not called on it in the paused state.
    if (scrMedia->isPaused() && !scrMedia->isPlaying()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (scrMedia) scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (scrMedia) scrMedia->Stop();
}

void MedaiPlayerTestDemo::UnLoad() { Stop(); }

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (scrMedia) scrMedia->isLooping = !scrMedia->isLooping;
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    currentSpeed = speed;
    if (scrMedia) scrMedia->set_playbackSpeed(speed);
}

void MedaiPlayerTestDemo::NormalSpeed() { SetSpeed(1.0f); }

// Steps through speedList and wraps at the end: with the default list 1 goes to 2, and 4 goes back
// to 0.5. A speed that is not in the list, such as 3, also goes to the first entry. The exact
// float comparison works because the speeds set here are copied from the list itself.
void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    const auto at = std::find(speedList.begin(), speedList.end(), currentSpeed);
    if (at == speedList.end() || at + 1 == speedList.end())
        SetSpeed(speedList.front());
    else
        SetSpeed(*(at + 1));
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(engine::Application::streamingAssetsPath()); }

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(PromotSystem::PromotCache::CachesDir()); }

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    engine::Debug::LogError("ChangeMuteState" + engine::ToText(flag) + " -> " + Now(), gameObject());
    PromotSystem::PromotVideoPlayer::SetMute(scrMedia.get(), flag);
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
    // Without a player there is nothing muted, and asking would log each frame.
    if (infoText)
        infoText->text = " -> mute :" + engine::ToText(scrMedia && PromotSystem::PromotVideoPlayer::GetMute(scrMedia.get()));
}

void MedaiPlayerTestDemo::FreshStateInfo() {
    if (!stateInfoText) return;
    if (!scrMedia) {
        stateInfoText->text = "Null Video Player";
        return;
    }
    // The player may have no texture, which is shown as " null". Otherwise the texture size is
    // written with a dot, as in "1280.720", and the player's own size with an x.
    const auto texture = scrMedia->texture();
    const std::string textureSize =
        texture ? std::to_string(texture->width()) + "." + std::to_string(texture->height()) : " null";
    stateInfoText->text = "Loop:" + engine::ToText(scrMedia->isLooping) + " Size:" + std::to_string(scrMedia->width()) +
                          "x" + std::to_string(scrMedia->height()) + " Texture:" + textureSize +
                          " Speed:" + engine::ToText(currentSpeed) + " Frame:" + std::to_string(scrMedia->frame()) +
                          "/" + std::to_string(scrMedia->frameCount()) + "\nPlaying:" +
                          engine::ToText(scrMedia->isPlaying()) + " Paused:" + engine::ToText(scrMedia->isPaused()) +
                          " Prepared:" + engine::ToText(scrMedia->isPrepared());
}

}  // namespace game
