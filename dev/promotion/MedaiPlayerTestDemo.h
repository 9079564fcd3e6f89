#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
class VideoPlayer;
}  // namespace engine

namespace game {

namespace PromotSystem {
class PromotVideoPlayer;
}

// The video bench of the development scenes: lists the clips of one folder on buttons and
// plays the chosen one through the promotion video player, with the player's state shown.
class MedaiPlayerTestDemo : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> folderInputField;
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    std::vector<std::string> videoFiles;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    std::vector<engine::Ref<engine::Button>> buttons;
    float currentSpeed = 1.0f;
    std::vector<float> speedList{0.5f, 1.0f, 2.0f, 4.0f};
    engine::Ref<engine::InputField> videoFileInputField;
    std::string currentVideoName = "demo_clip.mp4";
    engine::Ref<PromotSystem::PromotVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> scrMedia;
    engine::Ref<engine::Text> stateInfoText;

    void AddButtonsLister();
    void ScanVideoFile(const std::string& folder);
    // Lists the folder's own files only: sub-folders and links are never followed.
    void ScanVideoFile();
    void FreshButtonText();
    void OnPlayVideoButtonClick(engine::Button* button);
    void LoadVideo(const std::string& name);
    void LoadVideo();
    void Play();
    void Pause();
    void Stop();
    void UnLoad();
    void ToggleInverseLoop();
    void SetSpeed(float speed);
    void NormalSpeed();
    void NextSpeed();
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void ChangeMuteState(bool flag);
    void FreshAudioSourceState();
    void FreshStateInfo();
    void FoldEndEditor(const std::string& text) { videoFolder = text; }
    void FileEndEditor(const std::string& text) { currentVideoName = text; }
    void OnEnd() {}

    void Start() override;
    void Update() override;

private:
    static void Show(engine::InputField* field, const std::string& text);
};

}  // namespace game
