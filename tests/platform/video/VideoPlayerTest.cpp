/*
 * Plays short clips through a VideoPlayer and checks frames, timing, events, errors and sound.
 * Most clips are written into a temporary folder from a plan of colours, so the expected picture
 * at a given moment is known; others come from the source tree. Setting the url and calling Play
 * is a request that the next world step carries out, which is why texture, size and frame are read
 * after a step. Time moves by the fixed frame time given to the world, so a number of steps
 * translates directly into a position in the clip.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/io/ImageCodec.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/ClipWriter.h"
#include "tests/support/FixtureClips.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::World;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// Lossy video gives back colours a few steps off.
void ExpectNear(Color32 got, Color32 want, const std::string& where) {
    // Alpha is not compared; each colour channel may be off by up to 12.
    EXPECT_NEAR(got.r, want.r, 12) << where;
    EXPECT_NEAR(got.g, want.g, 12) << where;
    EXPECT_NEAR(got.b, want.b, 12) << where;
}

// A world with one player, a folder for its clips and counters for the player's events. The world
// is declared before the player because the player's initializer creates its object there.
struct Fixture {
    World world;
    TempFolder folder;
    VideoPlayer* player = world.Create("Video")->AddComponent<VideoPlayer>();
    int prepared = 0, loops = 0;
    std::vector<std::string> errors;

    Fixture() {
        // The listeners capture this, so a Fixture has to stay where it was built; the tests make
        // it a local and pass it by reference.
        player->prepareCompleted.AddListener([this](VideoPlayer*) { ++prepared; });
        player->loopPointReached.AddListener([this](VideoPlayer*) { ++loops; });
        player->errorReceived.AddListener([this](VideoPlayer*, std::string e) { errors.push_back(std::move(e)); });
    }

    std::string Clip(const test_support::ClipPlan& plan, const std::string& name = "clip.mp4") {
        std::string path = folder / name, error;
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. The path is returned even when writing failed, and the test then goes on with it.
        EXPECT_TRUE(test_support::WriteClip(path, plan, &error)) << error;
        return path;
    }

    // Dereferences the texture, so it may be called only while a picture is showing, not before
    // the opening step or after Stop.
    Color32 Centre() const { return player->texture()->GetPixel32(player->width() / 2, player->height() / 2); }
};

test_support::ClipPlan FourColours() {
    test_support::ClipPlan plan;
    plan.frameColours = {kRed, kGreen, kBlue, kWhite};  // 10 frames a second: 0.4 s
    return plan;
}

TEST(VideoPlayerTest, ShowsEachFrameWhenItIsDueOnUnscaledTimeAndEndsOrLoops) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        Fixture f;
        f.player->isLooping = looping;
        f.player->set_url("file://" + f.Clip(FourColours()));
        f.player->Play();
        EXPECT_FALSE(f.player->isPrepared()) << "the file opens on the next frame";
        // The game clock frozen: video time is real time.
        Time::set_timeScale(0.0f);
        f.world.set_frameTime(0.025);
        f.world.Step();
        ASSERT_TRUE(f.player->isPlaying());
        EXPECT_EQ(f.prepared, 1);
        EXPECT_EQ(f.player->width(), 64);
        EXPECT_EQ(f.player->height(), 48);
        EXPECT_EQ(f.player->frameCount(), 4u);
        struct Due {
            int steps;  // frames of 25 ms after the opening one
            int64_t frame;
            Color32 colour;
        };
        // Steps add up over the entries: 0, 2, 5, 9 and 13 frames of 25 ms are 0, 0.05, 0.125,
        // 0.225 and 0.325 s. At 0.1 s a frame that gives frames 0, 0, 1, 2 and 3, with no later
        // check sitting on a frame boundary.
        for (const Due& d : {Due{0, 0, kRed}, Due{2, 0, kRed}, Due{3, 1, kGreen}, Due{4, 2, kBlue}, Due{4, 3, kWhite}}) {
            f.world.Step(d.steps);
            EXPECT_EQ(f.player->frame(), d.frame);
            ExpectNear(f.Centre(), d.colour, "frame " + std::to_string(d.frame));
        }
        EXPECT_EQ(f.loops, 0);
        f.world.Step(4);  // 0.425 s: past the clip's end at 0.4 s
        // The event is raised at the end in both modes; whether the player keeps playing is what
        // tells them apart.
        EXPECT_EQ(f.loops, 1);
        EXPECT_EQ(f.player->isPlaying(), looping);
        if (looping) {
            EXPECT_EQ(f.player->frame(), 0);
            ExpectNear(f.Centre(), kRed, "after the loop");
            // Four more steps bring the second round to 0.125 s, which is inside the green frame.
            f.world.Step(4);
            ExpectNear(f.Centre(), kGreen, "second round");
        }
        EXPECT_TRUE(f.errors.empty());
    }
}

TEST(VideoPlayerTest, TextureKeepsTheBottomRowFirstAndSpeedScalesTime) {
    Fixture f;
    test_support::ClipPlan plan;
    plan.width = 32;
    plan.height = 32;
    plan.paintedFrames = 20;
    // Top half red, bottom half blue, all frames; the frame number in green.
    plan.paint = [](int frame, int, int y) { return y < 16 ? kRed : Color32(0, static_cast<uint8_t>(frame * 12), 255, 255); };
    f.player->set_url("file://" + f.Clip(plan));
    f.player->set_playbackSpeed(4.5f);
    f.player->Play();
    f.world.set_frameTime(0.1);
    f.world.Step();
    ExpectNear(f.player->texture()->GetPixel32(16, 2), kBlue, "row 2 from the bottom");
    ExpectNear(f.player->texture()->GetPixel32(16, 29), kRed, "row 2 from the top");
    f.world.Step();  // 0.1 s at 4.5 times the speed: 0.45 s of video
    // At 10 frames a second 0.45 s falls in the middle of frame 4. The opening step adds no video
    // time; if it did, the clip would be at 0.9 s.
    EXPECT_EQ(f.player->frame(), 4);
}

TEST(VideoPlayerTest, WhatCannotBePlayedRaisesTheErrorAndLeavesNoPicture) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing. The
        // Fixture is passed in so that files go to the folder of the case being run.
        std::string (*url)(Fixture&);
    };
    const Case cases[] = {
        {"garbage bytes", [](Fixture& f) {
             // The temporary stream is closed at the end of this statement, so the bytes are on
             // file before the url is returned. In the next line / binds tighter than +, so the
             // path is joined first and then prefixed.
             std::ofstream(f.folder / "junk.mp4") << std::string(4096, '\x5a');
             return "file://" + f.folder / "junk.mp4";
         }},
        {"a web address", [](Fixture&) { return std::string("http://127.0.0.1:9/clip.mp4"); }},
        {"a missing file", [](Fixture& f) { return "file://" + f.folder / "none.mp4"; }},
        {"frames above the picture limit", [](Fixture& f) {
             // One row short of the 64 x 48 clip: 3008 pixels allowed, 3072 needed.
             ImageCodec::SetMaxPixels(64 * 47);
             return "file://" + f.Clip(FourColours());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Read before the url is made, since making it lowers the limit in the last case. The
        // limit is shared by the whole process.
        const int64_t limit = ImageCodec::MaxPixels();
        f.player->set_url(c.url(f));
        f.player->Play();
        f.world.Step(3);
        // Restored ahead of the ASSERT, which leaves the test on failure and would otherwise carry
        // the low limit into later tests.
        ImageCodec::SetMaxPixels(limit);
        // One error after three steps: a failed open is not reported again on each frame.
        ASSERT_EQ(f.errors.size(), 1u);
        EXPECT_NE(f.errors[0].find(f.player->url()), std::string::npos);
        EXPECT_TRUE(f.world.log().Contains(f.errors[0], LogType::Error));
        EXPECT_FALSE(f.player->isPlaying());
        EXPECT_EQ(f.player->texture(), nullptr);
        EXPECT_EQ(f.prepared, 0);
    }
}

TEST(VideoPlayerTest, AudioTracksFollowThePlayerOnTheirSources) {
    for (auto mode : {VideoAudioOutputMode::AudioSource, VideoAudioOutputMode::None}) {
        Fixture f;
        test_support::ClipPlan plan = FourColours();
        plan.audioTrack = true;
        auto* source = f.world.Create("Sound")->AddComponent<AudioSource>();
        f.player->audioOutputMode = mode;
        f.player->SetTargetAudioSource(0, source);
        f.player->set_url("file://" + f.Clip(plan));
        f.player->Play();
        f.world.Step();
        ASSERT_EQ(f.player->audioTrackCount(), 1);
        // With the None mode the track is still counted, but the source must stay idle through
        // play, pause and resume, so each check below compares with this flag.
        const bool routed = mode == VideoAudioOutputMode::AudioSource;
        EXPECT_EQ(source->isPlaying(), routed);
        f.player->Pause();
        EXPECT_EQ(source->isPaused(), routed);
        f.player->Play();
        EXPECT_EQ(source->isPlaying(), routed);
        f.player->Stop();
        EXPECT_FALSE(source->isPlaying());
        // Stop drops the picture at once, without waiting for a step.
        EXPECT_EQ(f.player->texture(), nullptr);
    }
}

TEST(VideoPlayerTest, ANewUrlWhilePlayingOpensOnTheNextFrame) {
    Fixture f;
    f.player->set_url("file://" + f.Clip(FourColours()));
    f.player->Play();
    f.world.Step();
    test_support::ClipPlan green;
    green.frameColours = {kGreen, kGreen};
    // A second file name keeps this clip from overwriting the one being played. Both its frames
    // are green, so the colour check does not depend on which one is due.
    f.player->set_url("file://" + f.Clip(green, "green.mp4"));
    EXPECT_EQ(f.player->texture(), nullptr);
    f.world.Step();
    // One more than after the first clip, and with no second call to Play: the player carries on
    // playing across the change of url.
    EXPECT_EQ(f.prepared, 2);
    ExpectNear(f.Centre(), kGreen, "the new clip");
}

// The promotion server's clips are real videos with the colours the tests expect of them.
TEST(VideoPlayerTest, TheServerFixtureClipsShowTheirKnownColours) {
    for (const auto& clip : test_support::FixtureClips()) {
        SCOPED_TRACE(clip.file);
        Fixture f;
        f.player->set_url("file://" + std::string(CARPARK_SOURCE_DIR) + "/server/fixtures/files/" + clip.file);
        f.player->Play();
        f.world.set_frameTime(0.5);
        f.world.Step();
        ASSERT_TRUE(f.player->isPlaying());
        ExpectNear(f.Centre(), clip.first, "first second");
        // Three steps of 0.5 s after the opening one reach 1.5 s, the middle of the second second.
        f.world.Step(3);
        ExpectNear(f.Centre(), clip.second, "second second");
    }
}

}  // namespace
}  // namespace engine
