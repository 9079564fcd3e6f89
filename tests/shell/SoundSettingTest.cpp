/*
 * Checks how the stored sound and music switches reach toggles, registered audio sources and the
 * playlist. SoundSetting keeps its registries in static lists and its switches in Prefs, so the
 * fixture clears the lists around each test. A test usually registers playing sources, flips a
 * switch or the time scale, steps the world, and reads mute and pause back. A switch acts at once,
 * while a change of the time scale is noticed on a following frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTypes.h"
#include "shell/TimeManager.h"
#include "shell/sound/BGMStayCtrl.h"
#include "shell/sound/SoundSetting.h"
#include "shell/sound/SoundSetting_AudioSource.h"
#include "shell/sound/SoundTypes.h"

namespace game {
namespace {

using engine::AudioManager;
using engine::AudioSource;
using engine::Prefs;

// Starts the "Cover" playlist on its first frame, as a scene's music starter would.
struct PlaylistStarter : engine::Behaviour {
    void Start() override {
        // Without an AudioManager the starter does nothing. In the scenes below the manager is
        // listed first, so it is there when this runs.
        if (AudioManager* m = AudioManager::Instance()) {
            m->AddPlaylist("Cover", {engine::AudioClip::Create("menu_theme", 60.0f)});
            AudioManager::StartPlaylist("Cover");
        }
    }
};

class SoundSwitches : public ::testing::Test {
protected:
    // Clears what an earlier test left in the statics, then registers the component types. The
    // scene test needs them because its JSON names components by these strings.
    SoundSwitches() {
        ResetStatics();
        engine::TypeRegistry& types = world.engine().types();
        engine::RegisterAudioTypes(types);
        engine::RegisterUiTypes(types);
        RegisterSoundTypes(types);
        types.Type<PlaylistStarter>("PlaylistStarter").Base<engine::Behaviour>();
    }
    // The body runs before the world member is destroyed, so the lists are emptied while the
    // sources still exist. Resetting the content root drops the path to the scene test's temporary
    // folder.
    ~SoundSwitches() override {
        ResetStatics();
        engine::Content::SetRoot({});
    }
    static void ResetStatics() {
        SoundSetting::soundSettingList.clear();
        SoundSetting::additionSoundList.clear();
        SoundSetting::additionSoundMuteInTimeFreezeList.clear();
        SoundSetting::additionMusicList.clear();
        SoundSetting::TimeFreezeChecker = nullptr;
        SoundSetting::preNotMuteTimeFreeze = false;
    }
    // A looping 30 s clip does not run out during a test, so a source that stops playing was
    // stopped by the code under test.
    AudioSource* PlayingSource(const std::string& name) {
        auto* s = world.Create(name)->AddComponent<AudioSource>();
        s->clip = engine::AudioClip::Create(name, 30.0f);
        s->loop = true;
        s->Play();
        return s;
    }
    engine::testing::World world;
};

TEST_F(SoundSwitches, OnlyAStoredZeroReadsAsOff) {
    struct Case {
        // No value means that nothing is stored, which has to read as on.
        std::optional<float> stored;
        bool muted;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0.5f, false}, Case{1.0f, false}, Case{0.0f, true}}) {
        // Prefs keep their values between cases, so without this the stored value of one case
        // would leak into the next.
        Prefs::DeleteAll();
        if (c.stored) {
            Prefs::SetFloat("MA_sfxVolume", *c.stored);
            Prefs::SetFloat("MA_musicVolume", *c.stored);
        }
        EXPECT_EQ(SoundSetting::MixerMuted(), c.muted) << (c.stored ? *c.stored : -1.0f);
        EXPECT_EQ(SoundSetting::MusicMuted(), c.muted) << (c.stored ? *c.stored : -1.0f);
    }
}

TEST_F(SoundSwitches, TogglesShowTheStoredSwitchesAndSetThem) {
    // Only the music switch is stored as off; the sound switch is left unset and so shows as on.
    Prefs::SetFloat("MA_musicVolume", 0.0f);
    engine::GameObject* panel = world.Create("Settings");
    auto* sound = world.Create("Sound")->AddComponent<engine::Toggle>();
    auto* music = world.Create("Music")->AddComponent<engine::Toggle>();
    auto* setting = panel->AddComponent<SoundSetting>();
    setting->sound = sound;
    setting->music = music;
    world.Step(2);
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(music->isOn());
    ASSERT_NE(engine::GameObject::Find("SoundsTimeFreezeChecker"), nullptr);

    sound->set_isOn(false);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetFloat("MA_sfxVolume", -1.0f), 0.0f);
    music->set_isOn(true);
    EXPECT_EQ(Prefs::GetFloat("MA_musicVolume", -1.0f), 1.0f);

    // A button toggle refreshes every live toggle and drops destroyed settings.
    auto* other = world.Create("Other")->AddComponent<SoundSetting>();
    world.Step();
    engine::Object::DestroyImmediate(other->gameObject());
    // Flips the stored switch: sound was turned off above, so this turns it on again and the
    // toggle follows without being touched.
    setting->OnSoundToggle();
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(SoundSetting::MixerMuted());
    for (const auto& s : SoundSetting::soundSettingList) EXPECT_TRUE(s);
}

TEST_F(SoundSwitches, AFreezeSilencesOnlyTheFreezeRegistry) {
    AudioSource* ui = PlayingSource("ui");
    AudioSource* car = PlayingSource("car");
    // The second argument picks the registry: false for sounds that play on through a freeze, true
    // for those that go silent with it.
    SoundSetting::AdditionSoundAudio(ui, false);
    SoundSetting::AdditionSoundAudio(car, true);
    world.Step();

    TimeManager::set_scale(0.0f);
    // The freeze is picked up on a frame, so the sources are read after a step and not straight
    // after the scale changes.
    world.Step();
    EXPECT_FALSE(ui->mute);
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_TRUE(car->mute);
    // A frozen source is paused as well as muted, so it can go on from where it was when time
    // returns.
    EXPECT_TRUE(car->isPaused());

    TimeManager::set_scale(1.0f);
    world.Step();
    EXPECT_FALSE(car->mute);
    EXPECT_TRUE(car->isPlaying());
}

TEST_F(SoundSwitches, SoundSwitchedOnWhileFrozenWaitsForTimeForTheFreezeRegistry) {
    AudioSource* ui = PlayingSource("ui");
    AudioSource* car = PlayingSource("car");
    SoundSetting::AdditionSoundAudio(ui, false);
    SoundSetting::AdditionSoundAudio(car, true);
    // Both sources are muted by the switch before the freeze begins, so the freeze alone is not
    // what silences the car.
    SoundSetting::set_MixerMuted(true);
    EXPECT_TRUE(ui->mute && car->mute);

    TimeManager::set_scale(0.0f);
    world.Step(2);
    EXPECT_TRUE(car->mute);  // off stays off through the freeze
    // Two conditions now meet: the switch is on but time stands still. The ui source needs the
    // switch alone and sounds at once; the car needs both and waits.
    SoundSetting::set_MixerMuted(false);
    EXPECT_FALSE(ui->mute);
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_TRUE(car->mute);
    // More frozen frames must not let the car through; it takes the return of time below.
    world.Step(2);
    EXPECT_TRUE(car->mute);

    TimeManager::set_scale(1.0f);
    world.Step();
    EXPECT_FALSE(car->mute);
    EXPECT_TRUE(car->isPlaying());
}

TEST_F(SoundSwitches, RegistrationKeepsOneEntryAndTakesTheSwitch) {
    // Switched off before registering, so the mute seen below comes from the registration itself.
    SoundSetting::set_MixerMuted(true);
    AudioSource* a = PlayingSource("a");
    SoundSetting::AdditionSoundAudio(a, true);
    SoundSetting::AdditionSoundAudio(a, true);
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 1u);
    EXPECT_TRUE(a->mute);

    // The single form leaves a registered source alone; the list form re-applies the switch.
    a->mute = false;
    SoundSetting::AdditionSoundAudio(a, true);
    EXPECT_FALSE(a->mute);
    SoundSetting::AdditionSoundAudio(SoundSetting::SourceList{engine::Ref<AudioSource>(a)}, true);
    EXPECT_TRUE(a->mute);
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 1u);

    SoundSetting::set_MusicMuted(true);
    AudioSource* song = PlayingSource("song");
    SoundSetting::AdditionMusicAudio(song);
    EXPECT_TRUE(song->mute);

    // Leaves a dead entry in the list. Registering "b" drops it, so the size is 1 and not 2.
    engine::Object::DestroyImmediate(a->gameObject());
    world.Step();
    SoundSetting::AdditionSoundAudio(PlayingSource("b"), true);
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 1u);
}

TEST_F(SoundSwitches, MusicSwitchedOffStaysPausedInTheNextScene) {
    engine::testing::TempFolder content;
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "build.json") << R"({"scenes": ["A", "B"]})";
    // Both scenes use this text, so each brings its own manager and starter. Loading B therefore
    // asks for the playlist again while music is switched off, which is the case under test.
    const char* scene = R"({"objects": [{"name": "AudioManager", "components": [{"type": "AudioManager"}]},
                                        {"name": "Music", "components": [{"type": "PlaylistStarter"}]}]})";
    std::ofstream(content / "scenes/A.json") << scene;
    std::ofstream(content / "scenes/B.json") << scene;
    // The root has to be set before LoadScene, which finds the scenes through it.
    engine::Content::SetRoot(content.path().string());

    engine::SceneManager::LoadScene("A");
    world.Step(2);
    world.Create("Settings")->AddComponent<SoundSetting>();
    AudioSource* song = PlayingSource("song");
    // Lets the song outlive the change to scene B, so that its mute can still be checked there.
    engine::SceneGraph::Current().DontDestroyOnLoad(song->gameObject());
    SoundSetting::AdditionMusicAudio(song);
    world.Step(2);
    ASSERT_EQ(AudioManager::playlistState(), engine::PlaylistState::Playing);

    SoundSetting::set_MusicMuted(true);
    EXPECT_EQ(AudioManager::playlistState(), engine::PlaylistState::Paused);
    EXPECT_TRUE(song->mute);
    EXPECT_TRUE(song->isPaused());

    engine::SceneManager::LoadScene("B");
    world.Step(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    // B's starter has called StartPlaylist by now, yet the playlist stays paused and its master
    // volume is 0.
    EXPECT_EQ(AudioManager::playlistState(), engine::PlaylistState::Paused);
    EXPECT_EQ(AudioManager::Instance()->playlistMasterVolume(), 0.0f);
    EXPECT_TRUE(song->mute);
}

TEST_F(SoundSwitches, PlayMusicWaitsHalfARealSecondEvenWhileThePlayIsPaused) {
    world.Create("AudioManager")->AddComponent<AudioManager>()->AddPlaylist(
        "Cover", {engine::AudioClip::Create("menu_theme", 60.0f)});
    TimeManager::set_scale(0.0f);
    SoundSetting::PlayMusic("Cover");
    // 0.45 s is short of the default half second and the next advance goes past it at 0.55 s. With
    // the scale at 0, the wait has to run on real time.
    world.Advance(0.45);
    EXPECT_NE(AudioManager::playlistState(), engine::PlaylistState::Playing);
    world.Advance(0.1);
    EXPECT_EQ(AudioManager::playlistState(), engine::PlaylistState::Playing);
    EXPECT_EQ(AudioManager::currentPlaylistName(), "Cover");

    SoundSetting::PlayMusic("", 0.0f);  // nothing, no error
    // A delay of 0 replaces the default half second.
    SoundSetting::PlayMusic("Cover", 0.0f);
    EXPECT_EQ(AudioManager::currentPlaylistName(), "Cover");
}

TEST_F(SoundSwitches, ChildrenAddedAtRunTimeRegisterOnceOnTheNextFrame) {
    SoundSetting::set_MixerMuted(true);
    engine::GameObject* holder = world.Create("Holder");
    auto* watcher = holder->AddComponent<SoundSetting_AudioSource>();
    watcher->autoDetectSelfChild = true;
    // The watcher starts with no children, so the horn can be found only by its later detection.
    world.Step();
    AudioSource* horn = PlayingSource("horn");
    horn->transform()->SetParent(holder->transform(), false);
    // A child without an AudioSource must add no entry, which the size of 1 below confirms.
    world.Create("silent")->transform()->SetParent(holder->transform(), false);
    world.Step();
    ASSERT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 1u);
    EXPECT_TRUE(horn->mute);
    // Works as a probe: sound is still switched off, so registering the horn afresh would mute it
    // again.
    horn->mute = false;
    world.Step(2);
    EXPECT_FALSE(horn->mute);  // a second pass over the same children registers nothing
}

TEST_F(SoundSwitches, BackgroundMusicStartsShortlyAndTheFirstTimeFlagMovesOn) {
    std::vector<std::string> shown;
    // The callback is static and refers to the local list, so it is cleared at the end of the
    // test, before the list goes out of scope.
    BGMStayCtrl::showTween = [&shown](const std::string& name) { shown.push_back(name); };
    world.Create("AudioManager")->AddComponent<AudioManager>()->AddPlaylist(
        "Cover", {engine::AudioClip::Create("menu_theme", 60.0f)});
    // A stored 1 leads to the "ToNext" tween and moves the flag on to 2, both within the first
    // frame.
    Prefs::SetInt("FristTime", 1);
    world.Create("Music")->AddComponent<BGMStayCtrl>();
    world.Step();
    EXPECT_EQ(shown, std::vector<std::string>{"ToNext"});
    EXPECT_EQ(Prefs::GetInt("FristTime", 0), 2);
    EXPECT_NE(AudioManager::playlistState(), engine::PlaylistState::Playing);
    // The music does not start on that first frame but after a short wait, which 0.15 s covers.
    world.Advance(0.15);
    EXPECT_EQ(AudioManager::currentPlaylistName(), "Cover");
    BGMStayCtrl::showTween = nullptr;
}

}  // namespace
}  // namespace game
