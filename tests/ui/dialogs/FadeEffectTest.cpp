/*
 * Drives the screen fade and reads back the fader's alpha, the calls a receiver records and
 * whether a fader still exists. A request goes in through the static calls of FadeEffect, and the
 * running fader is reached through FadeEffect::single. The expected timeline is one fade time to
 * black, then the answer or the scene load, then the hold, then one fade time back, after which
 * `single` is empty. The checks sit a little before and after those moments, because changes land
 * on whole frames.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "ui/dialogs/FadeEffect.h"

namespace game::dialogs_test {
namespace {

using engine::GameObject;

// DialogWorld is already a gtest fixture, so only the parameter interface is added to it. The
// TEST_F cases on this fixture carry no parameter and must not call GetParam().
class Fading : public DialogWorld, public ::testing::WithParamInterface<float> {
protected:
    Fading() { world.set_frameTime(0.05); }
    // Runs until `seconds` of real time have passed since the test began.
    void Until(double seconds) { world.Advance(seconds - engine::Time::realtimeSinceStartup()); }
    // Counts the components themselves, so a fader left behind would show up even after `single`
    // was cleared.
    static int FaderCount() { return static_cast<int>(GameObject::FindObjectsOfType<FadeEffect>(true).size()); }
};

// The answer comes at full black and the fader goes after fading back, on real time, so a
// paused game (scale 0) sees the same timings.
TEST_P(Fading, AnswersAtFullBlackAfterOneSecondAndIsGoneAtTwo) {
    engine::Time::set_timeScale(GetParam());
    Receiver* trigger = MakeReceiver("BoardingTrigger");
    FadeEffect::DoFade(1.0f, trigger->gameObject(), "DoRide", 0.0f);
    ASSERT_TRUE(FadeEffect::single);
    engine::Image* fader = FadeEffect::single->fader.get();
    ASSERT_NE(fader, nullptr) << "the template wires its image";

    Until(0.9);
    EXPECT_TRUE(trigger->calls.empty());
    EXPECT_GT(fader->color.a, 0.8f);
    // This is 0.1 s into the one-second way back, so alpha should be about 1 - 0.1 = 0.9.
    Until(1.1);
    ASSERT_EQ(trigger->calls, (std::vector<std::string>{"DoRide"}));
    EXPECT_NEAR(trigger->times[0], 1.0f, 0.06f);
    EXPECT_NEAR(fader->color.a, 0.9f, 0.11f) << "fading back from black";

    Until(1.9);
    EXPECT_EQ(FaderCount(), 1);
    Until(2.1);
    EXPECT_EQ(FaderCount(), 0);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_EQ(trigger->calls.size(), 1u);
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(TimeScale, Fading, ::testing::Values(1.0f, 0.0f));

// The screen stays black for the hold after the answer, then fades back over the fade time.
TEST_F(Fading, HoldsAtFullBlackForTheKeepTime) {
    Receiver* rig = MakeReceiver("CameraRig");
    FadeEffect::DoFade(0.5f, rig->gameObject(), "DoRide", 1.0f);
    engine::Image* fader = FadeEffect::single->fader.get();
    // Black is reached at 0.5 s and held until 1.5 s. The way back ends at 2.0 s, so 1.75 s is its
    // middle: (1.75 - 1.5) / 0.5 = 0.5.
    Until(0.6);
    ASSERT_EQ(rig->calls.size(), 1u);
    EXPECT_FLOAT_EQ(fader->color.a, 1.0f);
    Until(1.45);
    EXPECT_FLOAT_EQ(fader->color.a, 1.0f) << "still held";
    Until(1.75);
    EXPECT_NEAR(fader->color.a, 0.5f, 0.11f) << "half-way back";
    Until(2.1);
    EXPECT_EQ(FaderCount(), 0);
}

TEST_F(DialogWorld, AFadeAskedForWhileOneRunsIsDroppedWithItsAnswer) {
    world.set_frameTime(0.05);
    Receiver* first = MakeReceiver("first");
    Receiver* second = MakeReceiver("second");
    FadeEffect::DoFade(0.5f, first->gameObject(), "DoRide", 0.2f);
    // The first fade lasts 0.5 + 0.2 + 0.5 = 1.2 s, so both requests below arrive while it is
    // still darkening.
    world.Advance(0.2);
    FadeEffect::DoFade(0.1f, second->gameObject(), "DoRide", 0.0f);
    FadeEffect::DoChangeScene("Garage", 0.1f, 0.0f);
    EXPECT_EQ(GameObject::FindObjectsOfType<FadeEffect>().size(), 1u);

    world.Advance(2.0);
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_TRUE(second->calls.empty());
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_FALSE(FadeEffect::single);

    // Once the fader is gone, the next request is served.
    FadeEffect::DoFade(0.1f, second->gameObject(), "DoRide", 0.0f);
    world.Advance(0.3);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(DialogWorld, SceneChangeLoadsAtFullBlackAndItsFaderOutlivesTheLoad) {
    world.set_frameTime(0.05);
    const std::string before = engine::SceneManager::GetActiveScene().name();
    Receiver* rider = MakeReceiver("rider");
    // The rider must survive the load, or its call list could not be read afterwards.
    engine::SceneGraph::Current().DontDestroyOnLoad(rider->gameObject());

    FadeEffect::DoChangeScene("Garage", 0.5f, 0.2f);
    EXPECT_EQ(FadeEffect::LastSceneName, before);
    FadeEffect::DoFade(0.1f, rider->gameObject(), "DoRide", 0.0f);  // dropped: a scene change runs

    // Black comes at 0.5 s, so 0.4 s is just before the load and 0.6 s just after it. The fader is
    // due to end at 1.2 s, inside the last wait.
    world.Advance(0.4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), before);
    world.Advance(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_TRUE(FadeEffect::single) << "kept across the load, still fading back";

    world.Advance(0.8);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_TRUE(rider->calls.empty());
    EXPECT_EQ(FadeEffect::LastSceneName, before);
}

TEST_F(DialogWorld, BackLastSceneWithNothingToGoBackToOnlySaysSo) {
    FadeEffect::BackLastScene(0.1f, 0.0f);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace game::dialogs_test
