/*
 * Covers clips, sources, the manager of named sounds and playlists, stored volumes and clips
 * loaded from content, judged by state and log lines instead of by sound. A test makes a World,
 * moves its clock with Advance and reads back what changed. The Manager fixture loads one JSON
 * sound set into a live AudioManager, which the static AudioManager calls then act on. The content
 * tests register the runtime and audio types and write their files before loading, because
 * templates and sound groups refer to both by name.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cstring>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/PersistentAudioSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "tests/platform/runtime/ContentFixture.h"

namespace engine {
namespace {

// Builds a wave file of zero bytes behind a 44-byte header. The length is given in bytes, so a
// caller works it out as seconds * rate * channels * bits / 8.
std::vector<uint8_t> Wav(int channels, int rate, int bits, uint32_t dataBytes) {
    std::vector<uint8_t> b(44 + dataBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    std::memcpy(b.data(), "RIFF", 4);
    // The whole file is 44 + dataBytes long, and the RIFF size leaves out its first eight bytes.
    put32(4, 36 + dataBytes);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, static_cast<uint16_t>(channels));
    put32(24, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz 16-bit stereo gives 88200 and 4.
    put32(28, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(32, static_cast<uint16_t>(channels * bits / 8));
    put16(34, static_cast<uint16_t>(bits));
    std::memcpy(b.data() + 36, "data", 4);
    put32(40, dataBytes);
    return b;
}

TEST(AudioClips, WaveHeaderGivesFormatAndLengthAndGarbageIsAnError) {
    testing::World world;
    auto bytes = Wav(2, 22050, 16, 22050 * 4 / 2);  // half a second of 16-bit stereo
    auto clip = AudioClip::FromWav("horn", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // 44100 data bytes at 88200 bytes per second.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Shorter than a header and without a RIFF tag.
    std::vector<uint8_t> garbage(30, 7);
    EXPECT_FALSE(AudioClip::FromWav("junk", garbage));
    EXPECT_TRUE(world.log().Contains("not a wave file", LogType::Error));
}

TEST(AudioClips, SampleCountsOfLongClipsDoNotWrap) {
    testing::World world;
    struct Case {
        float seconds;
        int frequency;
        int64_t samples;
    };
    // Samples are counted per channel: 0.5 s at 22050 Hz is 11025 although the clip is stereo. The
    // 3.0e38 s row multiplies out past the range of both float and int64_t, and the count is
    // expected to stop at the largest int64_t.
    const Case cases[] = {
        {0.5f, 22050, 11025},
        {46800.0f, 48000, 2'246'400'000},  // thirteen hours: past the range of an int
        {3.0e38f, 192000, std::numeric_limits<int64_t>::max()},
        {0.0f, 44100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto clip = AudioClip::Create("engine loop", c.seconds, 2, c.frequency);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), c.samples);
    }
}

TEST(AudioSources, PlayPauseMuteAndTheEndOfAClip) {
    testing::World world;
    auto* src = world.Create("speaker")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("beep", 1.0f);
    src->Play();
    world.Advance(0.5);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    // Time is noted after the pause; the second that follows must not move it.
    float at = src->time();
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(src->time(), at);
    src->UnPause();
    src->mute = true;
    // Brings the play time to 0.8 s of the one-second clip, so it is still running; the next 0.3 s
    // takes it past the end.
    world.Advance(0.3);
    EXPECT_TRUE(src->isPlaying());  // muted sources keep playing silently
    EXPECT_EQ(src->audibleVolume(), 0.0f);
    world.Advance(0.3);
    EXPECT_FALSE(src->isPlaying());  // one second of play in all

    src->loop = true;
    src->Play();
    Time::set_timeScale(0.0f);  // sound runs on real time
    world.Advance(2.5);
    EXPECT_TRUE(src->isPlaying());
    // 2.5 s around a one-second loop leaves 0.5 s, which also shows that Play began again at the
    // start after the clip had run out.
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);
}

// GoogleTest builds a new fixture for each test, so the world and the manager start afresh. The
// sound set has one group with two variations, a looping playlist of two songs and a second
// playlist of one.
class Manager : public ::testing::Test {
protected:
    void SetUp() override {
        manager = world.Create("AudioManager")->AddComponent<AudioManager>();
        // Variations and songs here state a length instead of naming a wave file, so no content
        // folder is needed. A fatal failure in SetUp keeps the test body from running with a
        // half-loaded manager.
        ASSERT_TRUE(manager->LoadSoundGroups(R"({
            "groups": [{"name": "Buy", "volume": 0.8, "variations": [{"name": "buy1", "length": 0.5},
                                                                     {"name": "buy2", "length": 0.5}]}],
            "playlists": [{"name": "Cover", "loop": true, "songs": [{"name": "menu", "length": 10},
                                                                   {"name": "menu2", "length": 10}]},
                          {"name": "Level", "songs": [{"name": "drive", "length": 30}]}]
        })"));
    }
    testing::World world;
    AudioManager* manager = nullptr;
};

TEST_F(Manager, NamedSoundsUseFreeVariationsAndStopOrFade) {
    // Buy has two variations, so two overlapping plays can take different ones.
    PlaySoundResult a = AudioManager::PlaySound("Buy", 0.5f);
    PlaySoundResult b = AudioManager::PlaySound("Buy");
    ASSERT_TRUE(a.soundPlayed && b.soundPlayed);
    EXPECT_NE(a.actingVariation, b.actingVariation);
    // The volume asked for multiplies the group's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(a.actingVariation->VarAudio()->volume, 0.4f);
    EXPECT_EQ(AudioManager::PlayingVariations("Buy").size(), 2u);
    AudioManager::FadeOutAllOfSound("Buy", 0.2f);
    // Halfway through the 0.2 s fade, the second sound must already be below its starting 0.8.
    world.Advance(0.1);
    EXPECT_LT(b.actingVariation->VarAudio()->volume, 0.8f);
    // 0.3 s in all, past the end of the fade, so both variations count as free again.
    world.Advance(0.2);
    EXPECT_TRUE(AudioManager::PlayingVariations("Buy").empty());

    // The fourth argument is a delay in seconds. The result names a variation at once, but its
    // source stays silent until 0.5 s have passed.
    PlaySoundResult later = AudioManager::PlaySound("Buy", 1, 1, 0.5f);
    EXPECT_TRUE(later.soundScheduled);
    EXPECT_FALSE(later.actingVariation->VarAudio()->isPlaying());
    world.Advance(0.6);
    EXPECT_TRUE(later.actingVariation->VarAudio()->isPlaying());
    AudioManager::StopAllOfSound("Buy");
    EXPECT_TRUE(AudioManager::PlayingVariations("Buy").empty());

    // An unknown name shows in the result and as an error line; the caller gets no exception to
    // handle.
    EXPECT_FALSE(AudioManager::PlaySound("Nope").soundPlayed);
    EXPECT_TRUE(world.log().Contains("no sound named \"Nope\"", LogType::Error));
}

TEST_F(Manager, PlaylistsKeepTheirPlaceAndDoNotRestart) {
    AudioManager::StartPlaylist("Cover");
    world.Advance(3.0);
    AudioManager::StartPlaylist("Cover");  // already playing: goes on
    EXPECT_EQ(AudioManager::currentSongName(), "menu");
    AudioManager::PauseAllPlaylists();
    EXPECT_EQ(AudioManager::playlistState(), PlaylistState::Paused);
    // Twice the length of a song: if paused time counted, the playlist would have moved on long
    // before.
    world.Advance(20.0);
    AudioManager::UnpauseAllPlaylists();
    // Had the second StartPlaylist restarted the song, just 7.5 s of its 10 would have been played
    // here and \"menu\" would still be current.
    world.Advance(7.5);  // 3 + 7.5 s of play: the second song has begun
    EXPECT_EQ(AudioManager::currentSongName(), "menu2");
    AudioManager::StartPlaylist("Level");
    EXPECT_EQ(AudioManager::currentPlaylistName(), "Level");
    AudioManager::StopAllPlaylists();
    EXPECT_EQ(AudioManager::currentPlaylistName(), "");
}

TEST_F(Manager, StoredVolumesApplyToTheLiveManager) {
    // A volume that was not stored is an empty optional, which keeps it apart from a stored 0.
    EXPECT_FALSE(PersistentAudioSettings::MixerVolume().has_value());
    PersistentAudioSettings::SetMixerVolume(0.0f);
    PersistentAudioSettings::SetMusicVolume(0.0f);
    // The fallback of 1 makes a missing key fail the test, since it could not read as 0.
    EXPECT_EQ(Prefs::GetFloat("MA_sfxVolume", 1.0f), 0.0f);
    EXPECT_EQ(manager->masterVolume(), 0.0f);
    EXPECT_EQ(manager->playlistMasterVolume(), 0.0f);
    // A sound at volume 0 still plays and takes a variation, so raising the mixer volume
    // afterwards has a live source to act on.
    PlaySoundResult r = AudioManager::PlaySound("Buy");
    EXPECT_EQ(r.actingVariation->VarAudio()->volume, 0.0f);
    PersistentAudioSettings::SetMixerVolume(1.0f);
    // The change reaches the sound already playing: 1.0 * the group's 0.8.
    EXPECT_FLOAT_EQ(r.actingVariation->VarAudio()->volume, 0.8f);
}

TEST_F(Manager, MalformedAssetNamesThePlace) {
    // Text that is not complete JSON fails the load as a whole. In the next call the JSON is sound
    // and one entry is bad, so the load succeeds and the entry is logged with its path.
    EXPECT_FALSE(manager->LoadSoundGroups("[1, 2"));
    EXPECT_TRUE(manager->LoadSoundGroups(R"({"groups": [{"name": "X", "variations": [{"name": "x"}]}]})"));
    EXPECT_TRUE(world.log().Contains("groups[0].variations[0] needs a name and a length", LogType::Error));
}

// A source's clip named by path in content is the WAV file read once and shared; a file that
// is not a wave leaves the source silent with an error line naming it.
TEST(AudioContent, ClipFieldsLoadWaveFilesSharedPerPath) {
    testing::World world;
    // Registration comes before loading, since the templates name their component by the text
    // \"AudioSource\".
    RegisterRuntimeTypes(world.engine().types());
    RegisterAudioTypes(world.engine().types());
    content_tests::TempContent content;
    // The template refers to this file as Sfx/horn, without the resources folder or the extension.
    content.WriteBytes("resources/Sfx/horn.wav", Wav(2, 22050, 16, 22050 * 4 / 2));
    content.Write("resources/Sfx/notes.txt", "not a sound");
    content.Write("resources/Horn.json", R"({"$template": {"name": "Horn", "components": [
        {"type": "AudioSource", "fields": {"clip": {"resource": "Sfx/horn"}, "playOnAwake": false}}]}})");
    content.Write("resources/Mute.json", R"({"$template": {"name": "Mute", "components": [
        {"type": "AudioSource", "fields": {"clip": {"resource": "Sfx/notes"}}}]}})");
    auto* templ = Resources::Load<ObjectTemplate>("Horn");
    ASSERT_NE(templ, nullptr);
    auto* a = Instantiate(templ)->GetComponent<AudioSource>();
    auto* b = Instantiate(templ)->GetComponent<AudioSource>();
    ASSERT_TRUE(a && b && a->clip);
    // Compares the clip handles, not their contents: both instances share one clip.
    EXPECT_EQ(a->clip, b->clip);
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(a->clip->name(), "horn");
    EXPECT_EQ(a->clip->channels(), 2);
    EXPECT_EQ(a->clip->frequency(), 22050);
    EXPECT_FLOAT_EQ(a->clip->length(), 0.5f);

    // Opened here so that it holds just the lines logged while Mute is loaded and instantiated.
    LogCapture log;
    auto* mute = Instantiate(Resources::Load<ObjectTemplate>("Mute"))->GetComponent<AudioSource>();
    // The component is still created; what is missing is its clip.
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->clip, nullptr);
    EXPECT_TRUE(log.Contains("Sfx/notes"));
}

// A sound group may play recorded clips: a variation naming a wave file plays that file, for
// its own length; one naming a missing file is left out with a line that says where.
TEST(AudioContent, SoundGroupVariationsMayNameWaveFiles) {
    testing::World world;
    RegisterRuntimeTypes(world.engine().types());
    RegisterAudioTypes(world.engine().types());
    content_tests::TempContent content;
    // 33075 bytes of 16-bit mono at 44100 bytes per second, which is 0.75 s.
    content.WriteBytes("resources/Audio/Buy_1.wav", Wav(1, 22050, 16, 22050 * 2 * 3 / 4));
    auto* manager = world.Create("AudioManager")->AddComponent<AudioManager>();
    // There is no file for Buy_2, yet the load succeeds with the variation that is left.
    ASSERT_TRUE(manager->LoadSoundGroups(R"({"groups": [{"name": "Buy", "variations": [
        {"name": "Buy_1", "clip": "Audio/Buy_1"}, {"name": "Buy_2", "clip": "Audio/Buy_2"}]}]})"));
    EXPECT_TRUE(world.log().Contains("groups[0].variations[1] names no wave file \"Audio/Buy_2\"", LogType::Error));
    // With Buy_2 left out there is one variation to choose, so the clip checked below is known.
    PlaySoundResult r = AudioManager::PlaySound("Buy");
    ASSERT_TRUE(r.soundPlayed);
    ASSERT_TRUE(r.actingVariation->VarAudio()->clip);
    EXPECT_FLOAT_EQ(r.actingVariation->VarAudio()->clip->length(), 0.75f);
    EXPECT_EQ(r.actingVariation->VarAudio()->clip->channels(), 1);
}


}  // namespace
}  // namespace engine
