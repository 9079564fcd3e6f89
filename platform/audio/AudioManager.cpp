/*
 * Plays named sound groups and playlists for the loaded scenes through one live manager, which the
 * static calls look up first. Awake restores the saved volumes, creates the music source and loads
 * the groups from a JSON asset, building a child object with an audio source for each usable clip.
 * A sound request finds its group by name, picks a variation in turn and starts it. Music runs on
 * a single source driven by a Stopped, Playing and Paused state, and Update moves to the next song
 * when the source falls silent while the state is Playing.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/PersistentAudioSettings.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/ResourceCache.h"

namespace engine {
namespace {

// Kept inside a function so that it is built on first use. Instance, Awake and OnDestroy all share
// this one reference.
Ref<AudioManager>& Live() {
    static Ref<AudioManager> live;
    return live;
}

// NaN and infinities become full volume, not silence; finite values are clamped, so 1.7 gives 1
// and -0.2 gives 0.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// The member `key` of an object, or nothing.
const nlohmann::json* Member(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool IsString(const nlohmann::json* j) { return j && j->is_string(); }

}  // namespace

// Searches the scenes only while no live manager is known, so a call made before the manager's
// Awake can still find it. The result may be null, and the static methods test for that.
AudioManager* AudioManager::Instance() {
    if (!Live()) Live() = GameObject::FindObjectOfType<AudioManager>();
    return Live().get();
}

void AudioManager::Awake() {
    // The first manager keeps the role; a second one that wakes later does not replace it.
    if (!Live()) Live() = this;
    // A volume that was never saved counts as full.
    masterVolume_ = PersistentAudioSettings::MixerVolume().value_or(1.0f);
    playlistMasterVolume_ = PersistentAudioSettings::MusicVolume().value_or(1.0f);
    GameObject* player = GameObject::Create("PlaylistController");
    player->transform()->SetParent(transform(), false);
    music_ = player->AddComponent<AudioSource>();
    // The source must stay silent until PlaySong gives it a clip and starts it.
    music_->playOnAwake = false;
    if (soundGroups) LoadSoundGroups(soundGroups->text());
}

void AudioManager::OnDestroy() {
    // A manager that never held the role must not clear the reference to the one that does.
    if (Live().get() == this) Live() = nullptr;
}

// The new level is pushed to existing variations at once, so sounds already running follow it.
void AudioManager::set_masterVolume(float v) {
    masterVolume_ = Clamp01(v);
    for (auto& g : groups_)
        for (auto& var : g.variations)
            if (var) var->ApplyMaster(masterVolume_);
}

void AudioManager::set_playlistMasterVolume(float v) {
    playlistMasterVolume_ = Clamp01(v);
    // Before Awake there is no music source yet; the stored value then takes effect when PlaySong
    // copies it.
    if (music_) music_->volume = playlistMasterVolume_;
}

// Variations whose objects are already gone are skipped, since their references test as null.
void AudioManager::ClearGroups() {
    for (auto& g : groups_)
        for (auto& var : g.variations)
            if (var) Object::Destroy(var->gameObject());
    groups_.clear();
}

// The objects nest as manager, group, clip. Null clips are dropped, and a group left with no
// variations is still registered: HasSoundGroup finds it, and Play returns an empty result without
// an error line. With two groups of one name, FindGroup reaches only the first.
void AudioManager::AddSoundGroup(std::string name, float volume, std::vector<std::shared_ptr<AudioClip>> variations) {
    Group g;
    g.name = std::move(name);
    g.volume = Clamp01(volume);
    GameObject* holder = GameObject::Create(g.name);
    holder->transform()->SetParent(transform(), false);
    for (auto& clip : variations) {
        if (!clip) continue;
        GameObject* v = GameObject::Create(clip->name());
        v->transform()->SetParent(holder->transform(), false);
        auto* source = v->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        g.variations.emplace_back(v->AddComponent<SoundGroupVariation>());
    }
    groups_.push_back(std::move(g));
}

void AudioManager::AddPlaylist(std::string name, std::vector<std::shared_ptr<AudioClip>> songs, bool loop) {
    playlists_.push_back({std::move(name), loop, std::move(songs)});
}

// Replaces all groups and playlists with those in the text. Faulty entries are logged and skipped
// one by one, so true means that the document was a JSON object, not that each entry loaded.
bool AudioManager::LoadSoundGroups(std::string_view text) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Sound groups: the asset is not a JSON object", this);
        return false;
    }
    // Turns a JSON list into clips. An entry with a "clip" path loads that file and ignores any
    // "length"; an entry without one needs a length and becomes a clip with no samples. `where`
    // only names the place in error lines, such as "groups[2].variations".
    auto clips = [&](const nlohmann::json& list, const std::string& where) {
        std::vector<std::shared_ptr<AudioClip>> out;
        if (!list.is_array()) {
            Debug::LogError("Sound groups: " + where + " must be a list", this);
            return out;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& c = list[i];
            const nlohmann::json* file = Member(c, "clip");
            if (IsString(Member(c, "name")) && IsString(file)) {
                // A recorded sound: the wave file's own length counts.
                const std::string path = file->get<std::string>();
                auto clip = std::dynamic_pointer_cast<AudioClip>(
                    ResourceCache::Current().LoadShared(path, typeid(AudioClip)));
                if (clip) out.push_back(clip);
                else Debug::LogError("Sound groups: " + where + "[" + std::to_string(i) + "] names no wave file \"" + path + "\"", this);
                continue;
            }
            const nlohmann::json* length = Member(c, "length");
            if (!IsString(Member(c, "name")) || !length || !length->is_number()) {
                Debug::LogError("Sound groups: " + where + "[" + std::to_string(i) + "] needs a name and a length", this);
                continue;
            }
            // Create logs and returns null for a negative length, so such an entry is left out
            // while the rest of the list goes on.
            if (auto clip = AudioClip::Create(c["name"].get<std::string>(), c["length"].get<float>())) out.push_back(clip);
        }
        return out;
    };
    // Cleared only after the document has parsed, so a broken asset leaves the earlier groups and
    // playlists in place.
    ClearGroups();
    playlists_.clear();
    // listOf returns a reference, so its fallback for a missing key has to outlive the call; a
    // local array would dangle.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    auto listOf = [&](const nlohmann::json& obj, const char* key) -> const nlohmann::json& {
        const nlohmann::json* j = Member(obj, key);
        return j ? *j : kEmpty;
    };
    const auto& groups = listOf(doc, "groups");
    for (size_t i = 0; groups.is_array() && i < groups.size(); ++i) {
        const auto& g = groups[i];
        std::string where = "groups[" + std::to_string(i) + "]";
        if (!IsString(Member(g, "name"))) {
            Debug::LogError("Sound groups: " + where + " needs a name", this);
            continue;
        }
        const nlohmann::json* volume = Member(g, "volume");
        AddSoundGroup(g["name"].get<std::string>(), volume && volume->is_number() ? volume->get<float>() : 1.0f,
                      clips(listOf(g, "variations"), where + ".variations"));
    }
    const auto& lists = listOf(doc, "playlists");
    for (size_t i = 0; lists.is_array() && i < lists.size(); ++i) {
        const auto& p = lists[i];
        std::string where = "playlists[" + std::to_string(i) + "]";
        if (!IsString(Member(p, "name"))) {
            Debug::LogError("Sound groups: " + where + " needs a name", this);
            continue;
        }
        const nlohmann::json* loop = Member(p, "loop");
        AddPlaylist(p["name"].get<std::string>(), clips(listOf(p, "songs"), where + ".songs"),
                    loop && loop->is_boolean() ? loop->get<bool>() : true);
    }
    return true;
}

bool AudioManager::HasSoundGroup(std::string_view name) const {
    return std::any_of(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
}

// The pointer leads into groups_ and holds only until that vector grows or is cleared, so it must
// not be kept across AddSoundGroup or LoadSoundGroups.
AudioManager::Group* AudioManager::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

const AudioManager::Playlist* AudioManager::FindPlaylist(std::string_view name) const {
    for (const auto& p : playlists_)
        if (p.name == name) return &p;
    return nullptr;
}

// The shared path of both public play calls. An empty result means that nothing was started;
// otherwise exactly one of soundScheduled and soundPlayed is set.
PlaySoundResult AudioManager::Play(std::string_view name, float volume, float pitch, float delay, Transform* follow) {
    Group* g = FindGroup(name);
    if (!g) {
        Debug::LogError("Audio manager: no sound named \"" + std::string(name) + "\"", this);
        return {};
    }
    // Destroyed variations are removed first because the loop below dereferences each entry. The
    // list may shrink below g->next, which is why each use of that index takes a modulo, and the
    // empty check keeps the modulo from dividing by zero.
    std::erase_if(g->variations, [](const Ref<SoundGroupVariation>& v) { return !v; });
    if (g->variations.empty()) return {};
    // The next free variation in turn; when all sound, the oldest in turn restarts.
    SoundGroupVariation* chosen = nullptr;
    for (size_t i = 0; i < g->variations.size() && !chosen; ++i) {
        auto* v = g->variations[(g->next + i) % g->variations.size()].get();
        if (!v->IsPlaying()) chosen = v;
    }
    if (!chosen) chosen = g->variations[g->next % g->variations.size()].get();
    // The turn moves one step from its old place, not from the chosen variation. With three
    // variations, next at 1 and variation 1 busy, variation 2 plays and next becomes 2, so the
    // following call tries 2 first and then 0.
    g->next = (g->next + 1) % g->variations.size();
    // Group and call volumes multiply: 0.5 and 0.5 give 0.25. The master volume is not part of
    // this product.
    chosen->Begin(g->volume * Clamp01(volume), std::isfinite(pitch) ? pitch : 1.0f, delay, follow);
    PlaySoundResult r;
    r.actingVariation = chosen;
    r.soundScheduled = delay > 0.0f;
    r.soundPlayed = !r.soundScheduled;
    return r;
}

PlaySoundResult AudioManager::PlaySound(std::string_view name, float volume, float pitch, float delay) {
    AudioManager* m = Instance();
    if (!m) {
        Debug::LogWarning("Audio manager: no manager in the loaded scenes to play \"" + std::string(name) + "\"");
        return {};
    }
    return m->Play(name, volume, pitch, delay, nullptr);
}

PlaySoundResult AudioManager::PlaySound3DFollowTransform(std::string_view name, Transform* parent, float volume,
                                                         float pitch, float delay) {
    AudioManager* m = Instance();
    if (!m) return {};
    // A parent that is already destroyed does not cancel the sound; it plays without following
    // anything.
    return m->Play(name, volume, pitch, delay, IsAlive(parent) ? parent : nullptr);
}

// Returns a separate list, so callers can stop or fade the entries without walking the group's own
// vector. An unknown name gives an empty list and no error line.
std::vector<SoundGroupVariation*> AudioManager::PlayingVariations(std::string_view name) {
    std::vector<SoundGroupVariation*> out;
    AudioManager* m = Instance();
    if (!m) return out;
    if (Group* g = m->FindGroup(name))
        for (auto& v : g->variations)
            if (v && v->IsPlaying()) out.push_back(v.get());
    return out;
}

void AudioManager::StopAllOfSound(std::string_view name) {
    for (auto* v : PlayingVariations(name)) v->Stop();
}

void AudioManager::FadeOutAllOfSound(std::string_view name, float seconds) {
    for (auto* v : PlayingVariations(name)) v->FadeOut(seconds);
}

// Calls Stop on each living variation without asking whether it is playing, then ends the music.
void AudioManager::StopEverything() {
    AudioManager* m = Instance();
    if (!m) return;
    for (auto& g : m->groups_)
        for (auto& v : g.variations)
            if (v) v->Stop();
    StopAllPlaylists();
}

// Starts a song of the current playlist and wraps the index: with three songs, index 3 plays song
// 0. A missing or empty playlist, or no music source, ends in Stopped, and that test must come
// before the modulo.
void AudioManager::PlaySong(size_t index) {
    const Playlist* p = FindPlaylist(currentPlaylist_);
    if (!p || p->songs.empty() || !music_) {
        state_ = PlaylistState::Stopped;
        return;
    }
    songIndex_ = index % p->songs.size();
    music_->clip = p->songs[songIndex_];
    music_->volume = playlistMasterVolume_;
    music_->Play();
    state_ = PlaylistState::Playing;
}

void AudioManager::StartPlaylist(std::string_view name) {
    AudioManager* m = Instance();
    if (!m) return;
    // Checked before any state changes, so an unknown name leaves the current music playing.
    if (!m->FindPlaylist(name)) {
        Debug::LogError("Audio manager: no playlist named \"" + std::string(name) + "\"", m);
        return;
    }
    // The playlist already playing goes on where it is (re-entering a menu keeps its music).
    if (m->state_ == PlaylistState::Playing && m->currentPlaylist_ == name) return;
    m->currentPlaylist_ = std::string(name);
    m->PlaySong(0);
}

void AudioManager::PauseAllPlaylists() {
    AudioManager* m = Instance();
    // Pausing works only from Playing and unpausing only from Paused, so an unpause cannot revive
    // music that was stopped.
    if (!m || m->state_ != PlaylistState::Playing) return;
    if (m->music_) m->music_->Pause();
    m->state_ = PlaylistState::Paused;
}

void AudioManager::UnpauseAllPlaylists() {
    AudioManager* m = Instance();
    if (!m || m->state_ != PlaylistState::Paused) return;
    if (m->music_) m->music_->UnPause();
    m->state_ = PlaylistState::Playing;
}

void AudioManager::StopAllPlaylists() {
    AudioManager* m = Instance();
    if (!m) return;
    if (m->music_) m->music_->Stop();
    // currentPlaylist_ keeps its name, so the name accessors test the state and return an empty
    // string once stopped.
    m->state_ = PlaylistState::Stopped;
}

PlaylistState AudioManager::playlistState() {
    AudioManager* m = Instance();
    return m ? m->state_ : PlaylistState::Stopped;
}

std::string AudioManager::currentPlaylistName() {
    AudioManager* m = Instance();
    return m && m->state_ != PlaylistState::Stopped ? m->currentPlaylist_ : std::string();
}

std::string AudioManager::currentSongName() {
    AudioManager* m = Instance();
    return m && m->music_ && m->music_->clip && m->state_ != PlaylistState::Stopped ? m->music_->clip->name()
                                                                                     : std::string();
}

// A paused source is silent too; the state test keeps that from being taken for the end of a song.
void AudioManager::Update() {
    // A song that ended moves the playlist on (and wraps when it loops).
    if (state_ != PlaylistState::Playing || !music_ || music_->isPlaying()) return;
    // Looked up by name each time because LoadSoundGroups may have replaced the playlists while a
    // song was playing.
    const Playlist* p = FindPlaylist(currentPlaylist_);
    if (!p || p->songs.empty()) {
        state_ = PlaylistState::Stopped;
        return;
    }
    // After song 2 of three, a looping playlist calls PlaySong(3), which wraps to song 0; without
    // looping the music stops. A looping playlist of one song repeats it the same way.
    if (songIndex_ + 1 < p->songs.size() || p->loop) PlaySong(songIndex_ + 1);
    else state_ = PlaylistState::Stopped;
}

}  // namespace engine
