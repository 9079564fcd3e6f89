#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/video/PromotVideoPlayerStates.h"
#include "ui/effects/ColorAniamtion.h"

namespace game::PromotSystem {

// Plays a promoted game's cached clip into a raw image and keeps the image black while
// nothing plays. A game view hands it the clip's path through its video event; the same path
// again changes nothing, an empty one stops. The look is derived again every frame.
class PromotVideoPlayer : public engine::Behaviour {
public:
    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    engine::Ref<ColorAniamtion> loadFaceAnimation;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<engine::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;
    // Shown while no frame is; the platform's black texture when unset.
    std::shared_ptr<engine::Texture> empty_VideoTexture;

    bool mute() const { return _mute; }
    void set_mute(bool value);
    void FreshMuteState() { SetMute(videoCtrl.get(), mute()); }
    bool isPlaying() const;

    void SetVideoFilePath(std::string path);
    void PlayVideo();
    void FreshState();
    void SetTexture(const std::shared_ptr<engine::Texture>& texture);
    void SetTargetState(bool availableState);

    // For any player: the audio of its tracks, through their target sources.
    static void SetMute(engine::VideoPlayer* videoCtrl, bool flag);
    static bool GetMute(engine::VideoPlayer* videoCtrl);

    void Awake() override;
    void OnEnable() override;
    void Update() override { FreshState(); }
};

}  // namespace game::PromotSystem
