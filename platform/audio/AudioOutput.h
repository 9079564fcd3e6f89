#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AlDevice.h"
#include "platform/core/Ref.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioSource;
class Engine;

// Plays the engine's audio sources on a sound device. The sources keep their own state (what
// plays, where in the clip, at which volume and pitch) as the game sees it; at the end of each
// frame the output brings the device's voices in line with them: a source that started or
// restarted starts its voice from the clip's start, one that stopped, paused or lost its clip
// stops it, and volume, pitch, looping and place follow every frame. Sources with a spatial
// blend of one half or more sound from where they are, heard from the active AudioListener
// (without one, every source sounds as a flat one). One-shots get voices of their own.
//
// A loopback device mixes each frame's stretch of the run (its real time) into its file and
// logs "Audio out: NAME starts at S s" / "... stops at S s" / "... pauses at S s" (S: the
// place in the file) as voices come and go, so a test knows where in the file to listen. A device that is lost stops the sound with one log
// line; the game goes on.
class AudioOutput final : public EngineSystem {
public:
    explicit AudioOutput(std::unique_ptr<AlDevice> device);
    ~AudioOutput() override;

    // The output of the running engine, or nothing when it plays no sound.
    static AudioOutput* Find();

    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void PlayOneShot(AudioSource& from, const std::shared_ptr<AudioClip>& clip, float volumeScale);

    void OnFrameEnd() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        unsigned al = 0;
        const AudioClip* clip = nullptr;  // the clip the voice was started with
        uint64_t play = 0;                // the source's play count then
        bool sounding = false;
    };
    struct OneShot {
        unsigned al = 0;
        std::shared_ptr<AudioClip> clip;  // kept while it sounds
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned al = 0;
    };

    void Sync(Voice& voice);
    void Place(unsigned al, const AudioSource& source, bool spatial);
    void UpdateListener();
    // The device buffer of a clip with samples it can play; 0 for one it cannot.
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void Cue(const AudioClip& clip, const char* what);
    void Lose();
    void DropVoice(Voice& voice);

    Engine* engine_;
    std::unique_ptr<AlDevice> device_;
    std::vector<Voice> voices_;
    std::vector<OneShot> oneShots_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    bool spatial_ = false;  // a listener was found this frame
};

}  // namespace engine
