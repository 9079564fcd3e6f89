#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {
class AudioManager;
class AudioSource;
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

// The sound and music switches. The audio manager stores them ("MA_sfxVolume",
// "MA_musicVolume"); plain audio sources that do not play through the manager follow them
// through three registries. A hidden instance kept across loads ("SoundsTimeFreezeChecker")
// watches the freeze state and re-applies the switches in every scene, also in scenes
// without toggles.
class SoundSetting : public engine::Behaviour {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;

    static inline std::vector<engine::Ref<SoundSetting>> soundSettingList;
    static inline SourceList additionSoundList;
    static inline SourceList additionSoundMuteInTimeFreezeList;
    static inline SourceList additionMusicList;

    engine::Ref<engine::AudioManager> audioManager;
    bool hasInit = false;
    static inline bool preNotMuteTimeFreeze = false;
    static inline engine::Ref<SoundSetting> TimeFreezeChecker;
    std::string nowScene;

    void Start() override;
    void Update() override;
    void Init();
    void FreshStaticList();
    void ForceAllFreshState();
    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSoundToggle();
    void OnMusicToggle();

    static bool MixerMuted();
    static void set_MixerMuted(bool v);
    static bool MusicMuted();
    static void set_MusicMuted(bool v);
    static bool IsTimeFreeze();

    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();
    static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const SourceList& audios, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* audio);
    static void AdditionMusicAudio(const SourceList& audios);

    static void PlaySound(const std::string& sType, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    static void PlaySoundDelay(const std::string& sType, float delay);
    static void PlaySound(const std::string& sType, engine::Vector3 sposition, engine::Transform* parent,
                          float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    static engine::AudioSource* PlaySoundWithReturn(const std::string& sType, float pitch = 1.0f);
    static void StopSound(const std::string& sType);
    static void FadeOutAllOfSound(const std::string& sType, float fadeTime);
    static void PlayMusic(const std::string& playlistName, float delayTime = 0.5f, bool ignoreTimeScale = true);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    // The playlist rule shared with the background-music starter: a stopped player starts,
    // a different playlist is replaced, the same one goes on.
    static void StartPlaylist(const std::string& playlistName);

    const SourceList* viewAdditionSoundList() const { return viewAdditionSoundList_; }
    const SourceList* viewAdditionSoundMuteInTimeFreezeList() const { return viewAdditionSoundMuteInTimeFreezeList_; }
    const SourceList* viewAdditionMusicList() const { return viewAdditionMusicList_; }

private:
    void FreshState();
    void CheckAudioManager();
    void DebugLine(const std::string& text, engine::Object* context) const;
    static void ToggleMute(const SourceList& list, bool mute);
    static void AddToList(SourceList& list, engine::AudioSource* item, bool mute);
    static void AddToList(SourceList& list, const SourceList& items, bool mute);
    static void RemoveNullElement(SourceList& list);

    // Editor views start as empty lists of their own until FreshStaticList points them at
    // the registries.
    SourceList ownEmpty_;
    const SourceList* viewAdditionSoundList_ = &ownEmpty_;
    const SourceList* viewAdditionSoundMuteInTimeFreezeList_ = &ownEmpty_;
    const SourceList* viewAdditionMusicList_ = &ownEmpty_;
};

}  // namespace game
