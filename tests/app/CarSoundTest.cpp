/*
 * Starts the shipped game in its Cover scene, adds a car built by hand and follows the mute flag
 * of its engine audio source. The flag is checked through a time freeze and its end, then through
 * the mixer switch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameHost.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/TimeManager.h"
#include "shell/sound/SoundSetting.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The game's car engine sound follows the sound switch and falls silent while play is frozen.
TEST(CarSound, TheCarsEngineSoundFollowsTheSoundSwitchAndTheFreeze) {
    engine::testing::TempFolder data;
    GameHost::Options o = test_support::ShippedGame(data);
    o.startScene = "Cover";
    {
        // This block ends the host's life before the content root is reset below.
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(2, 1.0 / 60.0);
        engine::GameObject* go = engine::GameObject::Create("Car");
        go->AddComponent<engine::Rigidbody>();
        auto* car = go->AddComponent<engine::CarController>();
        engine::AudioSource* engineSound = car->engineAudio();
        ASSERT_NE(engineSound, nullptr);
        // Being in this list is checked first, since it is what ties the source to the freeze
        // tested next.
        const auto& frozenList = SoundSetting::additionSoundMuteInTimeFreezeList;
        EXPECT_TRUE(std::any_of(frozenList.begin(), frozenList.end(),
                                [engineSound](const auto& r) { return r.get() == engineSound; }));

        TimeManager::set_scale(0.0f);
        // The freeze is given two frames to reach the source, whereas the mixer switch further
        // down must act at once, with no frame run in between.
        host.Run(2, 1.0 / 60.0);
        EXPECT_TRUE(engineSound->mute);
        TimeManager::set_scale(1.0f);
        host.Run(2, 1.0 / 60.0);
        EXPECT_FALSE(engineSound->mute);

        SoundSetting::set_MixerMuted(true);
        EXPECT_TRUE(engineSound->mute);
        // The switch is set through a static call, so it is put back before the host goes, as the
        // time scale was above.
        SoundSetting::set_MixerMuted(false);
    }
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
