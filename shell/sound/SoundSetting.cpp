/*
 * Keeps the sound and music switches in step across toggles, stored volumes and registered audio
 * sources. A toggle change goes through OnSound or OnMusic to the static setters, which store the
 * volume and then mute or release the registries. The registries, the instance list and the last
 * applied freeze state are static, so all instances work on the same data. Update polls for a
 * changed freeze state and for a new audio manager. Sources must be registered through the
 * Addition functions to follow the switches.
 */
#include "shell/sound/SoundSetting.h"

#include <algorithm>

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/PersistentAudioSettings.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Toggle.h"
#include "shell/TimeManager.h"

namespace game {

using engine::AudioManager;
using engine::AudioSource;
using engine::PersistentAudioSettings;

namespace {

std::string LoadedSceneName() { return engine::SceneManager::GetActiveScene().name(); }

std::string Now() { return engine::ToText(engine::Time::realtimeSinceStartup()); }

// Compares by identity, so one source cannot enter the same registry twice through AddToList.
bool Contains(const SoundSetting::SourceList& list, const AudioSource* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& r) { return r.get() == item; });
}

}  // namespace

void SoundSetting::Start() {
    soundSettingList.emplace_back(this);
    Init();
}

void SoundSetting::Update() {
    // The remembered state is shared, so the first instance to notice a change applies it and the
    // others then find nothing to do.
    if (preNotMuteTimeFreeze != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();
    CheckAudioManager();
}

void SoundSetting::Init() {
    if (hasInit) return;
    // The hidden checker is a SoundSetting too; when its own Init gets here, the checker already
    // exists and no second one is made.
    CheckTimeFreezeCheckerManager();
    hasInit = true;
    if (sound && addChangeEventListener) sound->onValueChanged.AddListener(this, [this](bool on) { OnSound(on); });
    if (music && addChangeEventListener) music->onValueChanged.AddListener(this, [this](bool on) { OnMusic(on); });
    FreshState();
    FreshStaticList();
}

void SoundSetting::DebugLine(const std::string& text, engine::Object* context) const {
    if (debugLog) engine::Debug::LogError(gameObject()->name() + text, context);
}

void SoundSetting::FreshState() {
    DebugLine(" -> FreshState " + Now(), gameObject());
    // Without notifying: the toggles show the stored switch, they do not set it again.
    if (sound) {
        sound->SetIsOnWithoutNotify(!MixerMuted());
        DebugLine(" -> sound toggle item (" + sound->gameObject()->name() + ") -> set isOn " +
                      engine::ToText(sound->isOn()) + " -> " + Now(),
                  sound->gameObject());
    }
    if (music) {
        music->SetIsOnWithoutNotify(!MusicMuted());
        DebugLine(" -> music toggle item (" + music->gameObject()->name() + ") -> set isOn " +
                      engine::ToText(music->isOn()) + " -> " + Now(),
                  music->gameObject());
    }
}

void SoundSetting::FreshStaticList() {
    // The views point at the static registries themselves, so later additions show without another
    // call.
    viewAdditionSoundList_ = &additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList_ = &additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList_ = &additionMusicList;
}

void SoundSetting::ForceAllFreshState() {
    for (size_t i = 0; i < soundSettingList.size();) {
        if (!soundSettingList[i]) {
            // The next entry moves into this position, so the index must not advance after an
            // erase.
            soundSettingList.erase(soundSettingList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        soundSettingList[i]->FreshState();
        ++i;
    }
}

void SoundSetting::OnSound(bool ison) {
    DebugLine(" -> OnSound set isOn " + engine::ToText(ison) + " -> " + Now(), nullptr);
    set_MixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    DebugLine(" -> OnMusic set isOn " + engine::ToText(ison) + " -> " + Now(), nullptr);
    set_MusicMuted(!ison);
}

void SoundSetting::OnSoundToggle() {
    set_MixerMuted(!MixerMuted());
    // The flip did not come from a toggle, so every registered instance has to redraw its toggles
    // from the stored value.
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    set_MusicMuted(!MusicMuted());
    ForceAllFreshState();
}

// A volume that was never stored counts as not muted; only an exact 0 means off.
bool SoundSetting::MixerMuted() {
    auto v = PersistentAudioSettings::MixerVolume();
    return v && *v == 0.0f;
}

void SoundSetting::set_MixerMuted(bool v) {
    // The volume doubles as the switch, so switching on stores full volume whatever level was
    // there before.
    PersistentAudioSettings::SetMixerVolume(v ? 0.0f : 1.0f);
    ToggleMute(additionSoundList, v);
    // Sound switched on while frozen: the freeze registry waits for time to run again.
    if (v || !IsTimeFreeze()) ToggleMute(additionSoundMuteInTimeFreezeList, v);
}

bool SoundSetting::MusicMuted() {
    auto v = PersistentAudioSettings::MusicVolume();
    return v && *v == 0.0f;
}

void SoundSetting::set_MusicMuted(bool v) {
    PersistentAudioSettings::SetMusicVolume(v ? 0.0f : 1.0f);
    // Reads the switch back after storing it, so the sources follow the stored value.
    ToggleMute(additionMusicList, MusicMuted());
    if (v)
        AudioManager::PauseAllPlaylists();
    else
        AudioManager::UnpauseAllPlaylists();
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::CheckTimeFreezeCheckerManager() {
    if (TimeFreezeChecker) return;
    engine::GameObject* holder = engine::GameObject::Create("SoundsTimeFreezeChecker");
    TimeFreezeChecker = holder->AddComponent<SoundSetting>();
    engine::SceneGraph::Current().DontDestroyOnLoad(holder);
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    // Leaves before the freeze state is remembered, so a change during mute stays pending. If time
    // freezes while sound is off, the first Update after sound is switched on still mutes the
    // freeze registry.
    if (MixerMuted()) return;
    preNotMuteTimeFreeze = IsTimeFreeze();
    ToggleMute(additionSoundMuteInTimeFreezeList, preNotMuteTimeFreeze);
}

// Registers a source and gives it the current sound switch at once. The flag picks the registry,
// and with it whether a time freeze also mutes the source.
void SoundSetting::AdditionSoundAudio(AudioSource* audio, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audio, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const SourceList& audios, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audios, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(AudioSource* audio) { AddToList(additionMusicList, audio, MusicMuted()); }

void SoundSetting::AdditionMusicAudio(const SourceList& audios) { AddToList(additionMusicList, audios, MusicMuted()); }

void SoundSetting::ToggleMute(const SourceList& list, bool mute) {
    for (const auto& ref : list) {
        AudioSource* s = ref.get();
        // Sources already in the wanted state are left alone, so repeated calls neither pause nor
        // resume them again.
        if (!s || s->mute == mute) continue;
        s->mute = mute;
        // Muted sources are also paused, so they go on from the same place later instead of
        // running on unheard.
        if (mute && s->isPlaying())
            s->Pause();
        else if (!mute && !s->isPlaying())
            s->UnPause();
    }
}

void SoundSetting::AddToList(SourceList& list, AudioSource* item, bool mute) {
    RemoveNullElement(list);
    // A source already in the list returns here with its mute flag untouched.
    if (!engine::IsAlive(item) || Contains(list, item)) return;
    list.emplace_back(item);
    item->mute = mute;
}

void SoundSetting::AddToList(SourceList& list, const SourceList& items, bool mute) {
    RemoveNullElement(list);
    for (const auto& item : items)
        if (item && !Contains(list, item.get())) list.push_back(item);
    // Works on the passed items, not the whole registry, and includes those that were registered
    // before. Unlike the single-source version, this also pauses the ones that are playing.
    ToggleMute(items, mute);
}

void SoundSetting::RemoveNullElement(SourceList& list) {
    std::erase_if(list, [](const auto& r) { return !r; });
}

void SoundSetting::CheckAudioManager() {
    if (audioManager) {
        // Keeps the name current while the manager lives, so that a later scene can be told apart
        // once the manager is gone.
        nowScene = LoadedSceneName();
        return;
    }
    const std::string scene = LoadedSceneName();
    // Looks for a manager once per scene name. If "A" loses its manager and "B" loads, the names
    // differ and the lookup runs; if it finds none, the next try waits for another name.
    if (nowScene == scene) return;
    nowScene = scene;
    audioManager = AudioManager::Instance();
    // Writing the switches back with their own values looks idle, but it applies volumes, mutes
    // and the playlist pause again for the new scene.
    set_MusicMuted(MusicMuted());
    set_MixerMuted(MixerMuted());
}

void SoundSetting::PlaySound(const std::string& sType, float volume, float pitch, float delay) {
    if (sType.empty()) return;
    AudioManager::PlaySound(sType, volume, pitch, delay);
}

void SoundSetting::PlaySoundDelay(const std::string& sType, float delay) { PlaySound(sType, 1.0f, 1.0f, delay); }

// The position is not used; the sound follows the parent instead.
void SoundSetting::PlaySound(const std::string& sType, engine::Vector3, engine::Transform* parent, float volume,
                             float pitch, float delay) {
    if (sType.empty()) return;
    AudioManager::PlaySound3DFollowTransform(sType, parent, volume, pitch, delay);
}

AudioSource* SoundSetting::PlaySoundWithReturn(const std::string& sType, float pitch) {
    if (sType.empty()) return nullptr;
    engine::PlaySoundResult result = AudioManager::PlaySound(sType, 1.0f, pitch, 0.0f);
    // Callers must expect null, both for an empty name and when no variation took the request.
    if (!result.actingVariation) return nullptr;
    return result.actingVariation->VarAudio();
}

void SoundSetting::StopSound(const std::string& sType) {
    if (!sType.empty()) AudioManager::StopAllOfSound(sType);
}

void SoundSetting::FadeOutAllOfSound(const std::string& sType, float fadeTime) {
    if (!sType.empty()) AudioManager::FadeOutAllOfSound(sType, fadeTime);
}

void SoundSetting::PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    if (delayTime <= 0.0f) {
        StartPlaylist(playlistName);
        return;
    }
    // Kept across loads by the hidden checker, so a scene change does not drop the start.
    CheckTimeFreezeCheckerManager();
    // The name is captured by value because the caller's string may be gone when the delay ends.
    engine::Tweens::DelayedCall(delayTime, [playlistName] { StartPlaylist(playlistName); }, ignoreTimeScale)
        .SetLink(TimeFreezeChecker.get());
}

void SoundSetting::StartPlaylist(const std::string& playlistName) {
    // The second check reads the name after a possible first start. With "A" playing and "B"
    // requested only the second starts it; with "B" already playing neither does, so the music is
    // not restarted.
    if (AudioManager::playlistState() != engine::PlaylistState::Playing) AudioManager::StartPlaylist(playlistName);
    if (AudioManager::currentPlaylistName() != playlistName) AudioManager::StartPlaylist(playlistName);
    // Each scene's own manager starts its playlist afresh; music switched off keeps it paused,
    // as the switch left the one before, so switching music on resumes it.
    if (MusicMuted()) AudioManager::PauseAllPlaylists();
}

// These three act on the playlists only and leave the stored music switch as it is.
void SoundSetting::PauseMusic() { AudioManager::PauseAllPlaylists(); }
void SoundSetting::ResumeMusic() { AudioManager::UnpauseAllPlaylists(); }
void SoundSetting::StopMusic() { AudioManager::StopAllPlaylists(); }

}  // namespace game
