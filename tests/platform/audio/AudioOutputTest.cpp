/*
 * Checks sound from wave bytes to the finished mix. ToneWav builds a sine as a wave file in
 * memory, AudioClip decodes it, and a loopback AlDevice inside an AudioOutput system writes the
 * mix to a file in a temporary folder. Mixed reads that file back and Measure turns a time window
 * of it into loudness and pitch, so the long test judges what would be heard and not just the
 * state of the source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AlDevice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// A wave file of a sine tone, mono, at 22.05 kHz in `bits` (8 or 16).
std::vector<uint8_t> ToneWav(double hz, double seconds, int bits) {
    // The count is cut to whole samples: 0.1 s gives 2205. Sample data starts at byte 44, right
    // after the header.
    const int rate = 22050, count = static_cast<int>(seconds * rate), bytesPer = bits / 8;
    std::vector<uint8_t> b(44 + static_cast<size_t>(count) * bytesPer);
    // Writes the low n bytes of v, lowest first, so the file is little-endian whatever the host
    // is.
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    std::memcpy(b.data(), "RIFFxxxxWAVEfmt ", 16);
    // The RIFF size leaves out the first eight bytes, which are the tag and the size itself.
    put(4, static_cast<uint32_t>(b.size() - 8), 4);
    put(16, 16, 4);
    // Format 1 is plain PCM; the field after it is the channel count.
    put(20, 1, 2);
    put(22, 1, 2);
    put(24, rate, 4);
    put(28, rate * bytesPer, 4);
    put(32, bytesPer, 2);
    put(34, bits, 2);
    std::memcpy(b.data() + 36, "data", 4);
    put(40, static_cast<uint32_t>(count * bytesPer), 4);
    for (int i = 0; i < count; ++i) {
        const double v = 0.5 * std::sin(2 * M_PI * hz * i / rate);
        // Going through int16_t keeps the two's complement bits of negative samples. Eight-bit
        // wave samples are unsigned around 128, hence the offset in the other branch: 0.5 becomes
        // 128 + 63 = 191.
        if (bits == 16) put(44 + 2 * static_cast<size_t>(i), static_cast<uint16_t>(static_cast<int16_t>(v * 32767)), 2);
        else b[44 + i] = static_cast<uint8_t>(128 + static_cast<int>(v * 127));
    }
    return b;
}

TEST(AudioClips, WaveFilesOfEightAndSixteenBitsKeepTheirSamples) {
    testing::World world;
    for (int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        auto clip = AudioClip::FromWav("tone", ToneWav(441, 0.1, bits));
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->pcm().size(), 2205u);
        // The sine starts at zero, so the 8-bit midpoint 128 has to decode to 0 as well.
        EXPECT_EQ(clip->pcm()[0], 0);
        // A quarter of a 441 Hz period (12.5 samples at 22.05 kHz) in: near the crest of 0.5.
        EXPECT_NEAR(clip->pcm()[12] / 32768.0, 0.5, 0.02);
        // Three quarters of the 50-sample period in, near the trough.
        EXPECT_NEAR(clip->pcm()[37] / 32768.0, -0.5, 0.02);
    }
}

// The mixed file, mono, in -1..1.
std::vector<float> Mixed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    // Steps over the header in stereo frames of four bytes; an incomplete last frame is dropped.
    for (size_t i = 44; i + 4 <= bytes.size(); i += 4) {
        int16_t l, r;
        std::memcpy(&l, bytes.data() + i, 2);
        std::memcpy(&r, bytes.data() + i + 2, 2);
        // The sum is an int, so two loud channels cannot overflow. Dividing by 65536 averages them
        // and scales to -1..1 at once.
        out.push_back((l + r) / 65536.0f);
    }
    return out;
}

struct Stretch {
    double rms = 0, hz = 0;
};
// A sine changes sign twice per period, so 352 crossings in 0.4 s measure as 440 Hz. A window that
// is empty or runs past the mix gives zeros.
Stretch Measure(const std::vector<float>& mix, double from, double to) {
    const size_t a = static_cast<size_t>(from * AlDevice::kLoopbackRate), b = static_cast<size_t>(to * AlDevice::kLoopbackRate);
    Stretch s;
    if (b > mix.size() || b <= a) return s;
    int crossings = 0;
    for (size_t i = a; i < b; ++i) {
        s.rms += static_cast<double>(mix[i]) * mix[i];
        // Zero counts as positive here, so pure digital silence has no crossings.
        crossings += i > a && (mix[i - 1] < 0) != (mix[i] < 0);
    }
    s.rms = std::sqrt(s.rms / static_cast<double>(b - a));
    s.hz = crossings / 2.0 / (to - from);
    return s;
}

// A looping source through the loopback output, half a second per step: it sounds at its
// pitch, holds still while paused and goes on after, falls silent when stopped, and a
// one-shot sounds on top. The mix follows the run's time frame by frame.
TEST(AudioOutput, TheMixFollowsPlayPitchPauseStopAndOneShots) {
    testing::TempFolder folder;
    const std::string path = folder.path().string() + "/mix.wav";
    {
        // The inner block ends the world, and the device handed to it, before the mix file is
        // read.
        testing::World world;
        std::string error;
        std::unique_ptr<AlDevice> device = AlDevice::OpenLoopback(path, error);
        ASSERT_TRUE(device) << error;
        world.engine().AddSystem<AudioOutput>(std::move(device));
        auto* source = world.Create("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::FromWav("tone", ToneWav(441, 1.0, 16));
        source->loop = true;
        source->Play();
        world.Advance(0.5);
        source->pitch = 2.0f;
        world.Advance(0.5);
        source->Pause();
        world.Advance(0.5);
        source->UnPause();
        source->pitch = 1.0f;
        world.Advance(0.5);
        source->Stop();
        world.Advance(0.5);
        // Five steps have passed, so this starts at 2.5 s and ends at 2.8 s.
        source->PlayOneShot(AudioClip::FromWav("blip", ToneWav(882, 0.3, 16)));
        world.Advance(0.5);
        EXPECT_TRUE(world.log().Contains("Audio out: tone starts at 0.000 s"));
        EXPECT_TRUE(world.log().Contains("Audio out: blip starts at 2.500 s"));
    }
    const std::vector<float> mix = Mixed(path);
    ASSERT_NEAR(mix.size() / static_cast<double>(AlDevice::kLoopbackRate), 3.0, 0.05);
    struct Case {
        double from, to;
        double hz;  // 0: silence
    };
    // The windows keep 0.05 s away from each change, so a start or stop that lands a little off
    // does not spill into its neighbour.
    const Case cases[] = {
        {0.05, 0.45, 441}, {0.55, 0.95, 882}, {1.05, 1.45, 0}, {1.55, 1.95, 441}, {2.05, 2.45, 0}, {2.55, 2.75, 882}, {2.85, 2.95, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " s to " << c.to << " s");
        const Stretch s = Measure(mix, c.from, c.to);
        if (c.hz == 0) {
            EXPECT_LT(s.rms, 1e-4);
        } else {
            // A sine of amplitude 0.5 has an RMS of about 0.35, so 0.1 leaves room for gain lost
            // in the mix.
            EXPECT_GT(s.rms, 0.1);
            EXPECT_NEAR(s.hz, c.hz, c.hz * 0.03);
        }
    }
}

}  // namespace
}  // namespace engine
