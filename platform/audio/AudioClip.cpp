/*
 * Builds sound clips either from a stated length and format or by walking the chunks of a wave
 * file held in memory. Both ways return null after an error line when the input cannot be used, so
 * callers must check the result. FromWav derives the length from the data bytes really present and
 * fills pcm_ for 8- and 16-bit files. The frame count is computed from the length, not from pcm_,
 * so it also works for clips without samples.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Debug.h"

namespace engine {
namespace {

// The top byte is widened to unsigned first, because shifting an int of 128 or more left by 24
// would run into the sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels, int frequency) {
    // The negated comparison also catches NaN, which a plain "< 0" would let through. A length of
    // 0 is accepted.
    if (!(lengthSeconds >= 0.0f) || !std::isfinite(lengthSeconds) || channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip " + name + ": length, channels and frequency must be positive");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, channels, frequency);
}

int64_t AudioClip::samples() const {
    // Multiplied as doubles to keep precision on long clips: 2.5 seconds at 44100 Hz gives 110250
    // frames.
    const double count = std::floor(static_cast<double>(length_) * frequency_);
    if (!(count > 0.0)) return 0;
    // 2^63 as a double: anything from there on does not fit.
    if (count >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(count);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        Debug::LogError("AudioClip " + name + ": not a wave file (" + why + ")");
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("no RIFF/WAVE header");
    int channels = 0, rate = 0, bits = 0;
    uint32_t dataSize = 0;
    size_t dataAt = 0;
    bool haveFormat = false, haveData = false;
    size_t pos = 12;
    // Chunks may come in any order and unknown ones are skipped; if a kind is repeated, the last
    // one counts.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= bytes.size()) {
            channels = Le16(chunk + 10);
            // A rate of 2^31 or more turns negative here and is refused by the format check below.
            rate = static_cast<int>(Le32(chunk + 12));
            bits = Le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A truncated file still has a length: what is there.
            dataSize = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - pos - 8));
            dataAt = pos + 8;
            haveData = true;
        }
        // Chunks are padded to an even length, so a size of 5 advances 8 + 5 + 1 = 14 bytes.
        // Without the pad byte the next header would be read one byte early.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    if (!haveFormat) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    if (channels <= 0 || rate <= 0 || bits <= 0 || bits % 8 != 0) return fail("bad format");
    const double frameBytes = static_cast<double>(channels) * (bits / 8);
    // For 16-bit stereo at 44100 Hz, 176400 data bytes make 4-byte frames, 44100 of them, so 1
    // second.
    const float length = static_cast<float>(dataSize / frameBytes / rate);
    auto clip = std::make_shared<AudioClip>(std::move(name), length, channels, rate);
    // Whole frames only: a truncated file keeps what it holds of its last frame out.
    const size_t frames = static_cast<size_t>(dataSize / frameBytes);
    const uint8_t* data = bytes.data() + dataAt;
    if (bits == 16) {
        clip->pcm_.resize(frames * channels);
        for (size_t i = 0; i < clip->pcm_.size(); ++i) clip->pcm_[i] = static_cast<int16_t>(Le16(data + 2 * i));
    } else if (bits == 8) {
        clip->pcm_.resize(frames * channels);
        // 8-bit wave samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (size_t i = 0; i < clip->pcm_.size(); ++i) clip->pcm_[i] = static_cast<int16_t>((data[i] - 128) * 256);
    }
    return clip;
}

}  // namespace engine
