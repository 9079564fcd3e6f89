/*
 * Checks how a video image is fitted into its area and how the promotion player reacts to paths
 * and muting. The fitting test changes the rule on one set of objects and steps a frame after each
 * change, as the size is worked out during the frame. The player tests share a slot that is built
 * while inactive and then switched on, so the components wake with their references in place. Real
 * clips are written to a temporary folder, and the tests follow them through opening, playing,
 * stopping and reopening.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/video/PromotVideoPlayerStates.h"
#include "tests/support/ClipWriter.h"

namespace game::PromotSystem {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Fit = PromotVideoAspectAdjust::AspectAdjustType;

// Fitting the width scales by 320/1280 = 0.25 and gives 320x180; fitting the height scales by
// 360/720 = 0.5 and gives 640x360. The rule between them lands halfway, at 0.375 and 480x270.
// NoScaling ignores the source's shape and fills the area.
TEST(PromotVideoAspectAdjustTest, FitsA1280x720SourceInto320x360ByEachRule) {
    engine::testing::World world;
    GameObject* area = world.Create("Area");
    RectTransform::Ensure(area)->set_sizeDelta({320.0f, 360.0f});
    GameObject* video = world.Create("Video");
    video->transform()->SetParent(area->transform(), false);
    auto* image = video->AddComponent<engine::RawImage>();
    image->texture = std::make_shared<engine::Texture2D>(1280, 720);
    auto* adjust = area->AddComponent<PromotVideoAspectAdjust>();
    adjust->Reset();
    // Reset finds the image on the child object; nothing here assigns it by hand.
    ASSERT_EQ(adjust->videoImage.get(), image);

    struct Case {
        Fit rule;
        Vector2 size;
    };
    for (const Case& c : {Case{Fit::FitInside, {320, 180}}, Case{Fit::FitOutside, {640, 360}},
                          Case{Fit::FitBetweenInsideAndOutSide, {480, 270}}, Case{Fit::FitVertically, {640, 360}},
                          Case{Fit::FitHorizontally, {320, 180}}, Case{Fit::NoScaling, {320, 360}}}) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        adjust->adjustType = c.rule;
        // Changing the rule has no effect until a frame runs.
        world.Step();
        const engine::Rect r = RectTransform::Ensure(video)->rect();
        EXPECT_EQ(r.width, c.size.x);
        EXPECT_EQ(r.height, c.size.y);
    }
    // Without a texture the last source size stays.
    image->texture = nullptr;
    adjust->adjustType = Fit::FitInside;
    // The remembered 1280x720 still gives a width of 320 under FitInside, so a video that loses
    // its texture does not collapse.
    world.Step();
    EXPECT_EQ(adjust->videoSourceSize.x, 1280.0f);
    EXPECT_EQ(RectTransform::Ensure(video)->rect().width, 320.0f);
}

// A video slot as a window's template lays it out: the player, its image, its decorations.
struct VideoSlot {
    // The world has to be declared before the objects below, because their initialisers create
    // them from it in declaration order.
    engine::testing::World world;
    engine::testing::TempFolder folder;
    GameObject* root = world.Create("VideoSlot");
    engine::VideoPlayer* ctrl = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::RawImage* image = nullptr;
    PromotVideoPlayer* player = nullptr;
    GameObject* available = world.Create("Playing");
    GameObject* unavailable = world.Create("NoVideo");
    int opened = 0;

    explicit VideoSlot(bool muted = false) {
        RegisterGameTypes(world.engine().types());
        // Keeps the components from waking while they are added one by one. Activation at the end
        // of the constructor lets the player see its control, image, states and mute value
        // together.
        root->SetActive(false);
        ctrl = root->AddComponent<engine::VideoPlayer>();
        // Starts as false so that a test can see the player turn it on.
        ctrl->playOnAwake = false;
        sound = root->AddComponent<engine::AudioSource>();
        // Track 0 plays through this source, which is what muting acts on.
        ctrl->SetTargetAudioSource(0, sound);
        image = root->AddComponent<engine::RawImage>();
        auto* states = root->AddComponent<PromotVideoPlayerStates>();
        states->availableItems = {available};
        states->unAvailableItems = {unavailable};
        player = root->AddComponent<PromotVideoPlayer>();
        // Written straight to the field while the slot is inactive, so that muting is already
        // decided when the player wakes.
        player->_mute = muted;
        player->videoCtrl = ctrl;
        player->videoRawImage = image;
        player->playerState = {states};
        // Counts finished openings, which tells a real restart from a path that was ignored. The
        // listener holds this pointer, so the slot must stay where it was built.
        ctrl->prepareCompleted.AddListener([this](engine::VideoPlayer*) { ++opened; });
        root->SetActive(true);
    }

    // Writes a clip of two frames with a sound track; the sound is needed for the mute test to
    // have something playing. A failed write is reported, but the path is still returned.
    std::string Clip(const std::string& name) {
        test_support::ClipPlan plan;
        plan.frameColours = {{200, 30, 30, 255}, {30, 200, 30, 255}};
        plan.audioTrack = true;
        std::string path = folder / name, error;
        EXPECT_TRUE(test_support::WriteClip(path, plan, &error)) << error;
        return path;
    }
};

TEST(PromotVideoPlayerTest, OnePathStartsOnceAnEmptyPathStopsAndTheOldPathStartsAgain) {
    VideoSlot slot;
    EXPECT_TRUE(slot.ctrl->playOnAwake) << "turned on when the player is enabled";
    EXPECT_EQ(slot.image->texture, engine::Texture2D::blackTexture());
    EXPECT_TRUE(slot.unavailable->activeSelf());
    EXPECT_FALSE(slot.available->activeSelf());

    const std::string clip = slot.Clip("trailer.mp4");
    slot.player->SetVideoFilePath(clip);
    slot.world.Step(2);
    // The same path again must not reopen the clip, hence the count of 1 below.
    slot.player->SetVideoFilePath(clip);
    slot.world.Step(2);
    EXPECT_EQ(slot.opened, 1);
    EXPECT_EQ(slot.ctrl->url(), "file://" + clip);
    ASSERT_TRUE(slot.player->isPlaying());
    EXPECT_EQ(slot.image->texture, slot.ctrl->texture()) << "the frame, once the player plays";
    EXPECT_TRUE(slot.available->activeSelf());
    EXPECT_FALSE(slot.unavailable->activeSelf());

    slot.player->SetVideoFilePath("");
    // Stopping and the black picture take effect inside the call, with no frame between. The
    // decorations are checked only after the next frame.
    EXPECT_FALSE(slot.ctrl->isPlaying());
    EXPECT_EQ(slot.image->texture, engine::Texture2D::blackTexture());
    slot.world.Step();
    EXPECT_TRUE(slot.unavailable->activeSelf());

    // The empty path made the player forget the old one, so the same clip counts as new and opens
    // a second time.
    slot.player->SetVideoFilePath(clip);
    slot.world.Step(2);
    EXPECT_EQ(slot.opened, 2);
    EXPECT_TRUE(slot.player->isPlaying());
}

TEST(PromotVideoPlayerTest, MuteSetBeforeCreationStartsTheTracksMuted) {
    VideoSlot slot(/*muted=*/true);
    EXPECT_TRUE(slot.sound->mute);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(slot.ctrl));
    slot.player->SetVideoFilePath(slot.Clip("muted.mp4"));
    slot.world.Step(2);
    // Muted does not mean stopped: the source runs on at an audible volume of 0, so clearing the
    // mute later needs no restart.
    EXPECT_TRUE(slot.sound->isPlaying());
    EXPECT_EQ(slot.sound->audibleVolume(), 0.0f);
    slot.player->set_mute(false);
    EXPECT_FALSE(slot.sound->mute);
}

TEST(PromotVideoPlayerTest, MutingAPlayerWithoutSourcesIsAnErrorThatChangesNothing) {
    VideoSlot slot;
    // In this mode the sound does not go through audio sources, so SetMute logs an error and
    // leaves the source's flag alone.
    slot.ctrl->audioOutputMode = engine::VideoAudioOutputMode::Direct;
    PromotVideoPlayer::SetMute(slot.ctrl, true);
    EXPECT_FALSE(slot.sound->mute);
    EXPECT_TRUE(slot.world.log().Contains("VideoSlot -> Error videoCtrl audioOutputMode", engine::LogType::Error));
    // A null control is logged as an error too, and GetMute answers false for it.
    PromotVideoPlayer::SetMute(nullptr, true);
    EXPECT_TRUE(slot.world.log().Contains("Null videoCtrl", engine::LogType::Error));
    EXPECT_FALSE(PromotVideoPlayer::GetMute(nullptr));
}

}  // namespace
}  // namespace game::PromotSystem
