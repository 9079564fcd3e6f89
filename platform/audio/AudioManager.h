#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundGroupVariation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/runtime/TextAsset.h"

namespace engine {

class Transform;

// The answer to a play request: whether a variation sounds (or is scheduled, with a delay)
// and which one.
struct PlaySoundResult {
    bool soundPlayed = false;
    bool soundScheduled = false;
    SoundGroupVariation* actingVariation = nullptr;
};

enum class PlaylistState { Stopped, Playing, Paused };

// The scene's audio manager: named sound groups with variations, named playlists, and the
// master volumes for sounds and playlists (stored by PersistentAudioSettings). Sound groups
// and playlists come from a JSON asset: {"groups": [{"name", "volume", "variations":
// [{"name", "length"}]}], "playlists": [{"name", "loop", "songs": [{"name", "length"}]}]};
// a variation or song may name a wave file under the resources ("clip": "Audio/Buy_1") in
// place of its length.
class AudioManager : public Behaviour {
public:
    // The sound-groups asset read at wake-up (content names it by resource path).
    Ref<TextAsset> soundGroups;

    // The live manager of the loaded scenes, or nothing.
    static AudioManager* Instance();

    // Replaces the groups and playlists with those of the asset text; false (and an error
    // line naming the place) when the text is not such an asset.
    bool LoadSoundGroups(std::string_view json);
    void AddSoundGroup(std::string name, float volume, std::vector<std::shared_ptr<AudioClip>> variations);
    void AddPlaylist(std::string name, std::vector<std::shared_ptr<AudioClip>> songs, bool loop = true);
    bool HasSoundGroup(std::string_view name) const;

    float masterVolume() const { return masterVolume_; }
    void set_masterVolume(float v);
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void set_playlistMasterVolume(float v);

    // Sounds. Unknown names are an error line and play nothing.
    static PlaySoundResult PlaySound(std::string_view name, float volumePercentage = 1.0f, float pitch = 1.0f,
                                     float delaySeconds = 0.0f);
    static PlaySoundResult PlaySound3DFollowTransform(std::string_view name, Transform* parent,
                                                      float volumePercentage = 1.0f, float pitch = 1.0f,
                                                      float delaySeconds = 0.0f);
    static void StopAllOfSound(std::string_view name);
    static void FadeOutAllOfSound(std::string_view name, float fadeSeconds);
    static void StopEverything();
    // Variations of the named sound that are sounding now.
    static std::vector<SoundGroupVariation*> PlayingVariations(std::string_view name);

    // Playlists.
    static void StartPlaylist(std::string_view name);
    static void PauseAllPlaylists();
    static void UnpauseAllPlaylists();
    static void StopAllPlaylists();
    static PlaylistState playlistState();
    static std::string currentPlaylistName();
    static std::string currentSongName();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Group {
        std::string name;
        float volume = 1.0f;
        std::vector<Ref<SoundGroupVariation>> variations;
        size_t next = 0;
    };
    struct Playlist {
        std::string name;
        bool loop = true;
        std::vector<std::shared_ptr<AudioClip>> songs;
    };

    PlaySoundResult Play(std::string_view name, float volume, float pitch, float delay, Transform* follow);
    Group* FindGroup(std::string_view name);
    const Playlist* FindPlaylist(std::string_view name) const;
    void PlaySong(size_t index);
    void ClearGroups();

    std::vector<Group> groups_;
    std::vector<Playlist> playlists_;
    Ref<AudioSource> music_;
    PlaylistState state_ = PlaylistState::Stopped;
    std::string currentPlaylist_;
    size_t songIndex_ = 0;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
};

}  // namespace engine
