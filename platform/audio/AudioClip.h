#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// A sound asset: its name, length and format, and, for one read from a wave file, its samples
// (what the sound output plays; a clip made from a length alone plays as silence).
class AudioClip : public Object {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 2,
                                             int frequency = 44100);
    // Reads a RIFF/WAVE file (8- or 16-bit PCM keeps its samples; other PCM sizes keep the
    // format and length only); nothing (and an error line) when the bytes are not a PCM wave file.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);

    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames in the clip. 64 bits: an hour at 48 kHz already takes 28 of them, and a
    // long length in a content file must not wrap to a negative count.
    int64_t samples() const;
    // Interleaved 16-bit samples, channels() to a frame; empty when the clip holds none.
    const std::vector<int16_t>& pcm() const { return pcm_; }

    AudioClip(std::string name, float length, int channels, int frequency)
        : Object(std::move(name)), length_(length), channels_(channels), frequency_(frequency) {}

private:
    std::vector<int16_t> pcm_;
    float length_;
    int channels_;
    int frequency_;
};

}  // namespace engine
