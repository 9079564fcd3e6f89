#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "tests/play/GameRun.h"
#include "tests/play/LevelRules.h"
#include "tests/play/SavedStore.h"

namespace play_test {
namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() { return fs::path(CARPARK_SOURCE_DIR) / "tests" / "play"; }

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The run's mix as the output writes it: stereo 16-bit at 44.1 kHz after a 44-byte header,
// here as one mono signal in -1..1.
struct Mix {
    static constexpr int kRate = 44100;
    std::vector<float> samples;

    explicit Mix(const std::string& bytes) {
        if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) return;
        for (size_t i = 44; i + 4 <= bytes.size(); i += 4) {
            auto at = [&](size_t j) {
                return static_cast<int16_t>(static_cast<uint8_t>(bytes[j]) | static_cast<uint8_t>(bytes[j + 1]) << 8);
            };
            samples.push_back((at(i) + at(i + 2)) / 65536.0f);
        }
    }
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    size_t At(double t) const { return std::min(samples.size(), static_cast<size_t>(std::max(0.0, t) * kRate)); }
    double Rms(double from, double to) const {
        const size_t a = At(from), b = At(to);
        if (b <= a) return 0.0;
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(b - a));
    }
    // How much of `clip` (at the mix's rate) the mix holds from `t` on: 1 for the clip at its
    // own level, about 0 where the mix holds something else.
    // The device resamples and starts voices on its own sample grid, so the clip is looked
    // for within 10 ms of `t`.
    double Holds(const std::vector<float>& clip, double t) const {
        double yy = 0, best = 0;
        for (float c : clip) yy += static_cast<double>(c) * c;
        for (int lag = -kRate / 100; lag <= kRate / 100 && yy > 0; ++lag) {
            const double from = t + static_cast<double>(lag) / kRate;
            if (from < 0) continue;
            const size_t a = At(from);
            double xy = 0;
            for (size_t k = 0; k < clip.size() && a + k < samples.size(); ++k) xy += samples[a + k] * clip[k];
            best = std::max(best, std::fabs(xy / yy));
        }
        return best;
    }
    // The strongest repeat of the signal between 20 and 200 Hz over the stretch, in Hz.
    double Pitch(double from, double to) const {
        const size_t a = At(from), b = At(to);
        double best = 0.0;
        int bestLag = 0;
        for (int lag = kRate / 200; lag <= kRate / 20; ++lag) {
            if (a + lag >= b) break;
            double xy = 0, xx = 0, yy = 0;
            for (size_t i = a; i + lag < b; ++i) {
                xy += samples[i] * samples[i + lag];
                xx += samples[i] * samples[i];
                yy += samples[i + lag] * samples[i + lag];
            }
            const double r = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        return bestLag ? static_cast<double>(kRate) / bestLag : 0.0;
    }
};

// A shipped mono 16-bit wave file brought to the mix's rate (by linear steps).
std::vector<float> ClipAtMixRate(const std::string& name) {
    const std::string bytes = Bytes(fs::path(CARPARK_SOURCE_DIR) / "content" / "resources" / "Audio" / (name + ".wav"));
    if (bytes.size() < 44) return {};
    const uint32_t rate = static_cast<uint8_t>(bytes[24]) | static_cast<uint8_t>(bytes[25]) << 8 |
                          static_cast<uint8_t>(bytes[26]) << 16;
    std::vector<float> in;
    for (size_t i = 44; i + 2 <= bytes.size(); i += 2)
        in.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8) / 32768.0f);
    std::vector<float> out;
    const double step = static_cast<double>(rate) / Mix::kRate;
    for (double x = 0; x + 1 < in.size(); x += step) {
        const size_t i = static_cast<size_t>(x);
        out.push_back(static_cast<float>(in[i] + (in[i + 1] - in[i]) * (x - i)));
    }
    return out;
}

// What the output says of its voices: when each clip started and stopped sounding.
struct Span {
    std::string clip;
    double from = 0, to = 0;
};

std::vector<Span> Spans(const GameRun& run, double end) {
    static const std::regex cue(R"(Audio out: (.+) (starts|stops|pauses) at ([0-9.]+) s)");
    std::vector<Span> spans;
    std::multimap<std::string, size_t> open;
    for (const std::string& line : run.LinesStartingWith("Audio out: ")) {
        std::smatch m;
        if (!std::regex_match(line, m, cue)) {
            ADD_FAILURE() << "not a cue: " << line;
            continue;
        }
        const double t = std::stod(m[3].str());
        if (m[2] == "starts") {
            open.emplace(m[1].str(), spans.size());
            spans.push_back({m[1].str(), t, end});
        } else if (auto it = open.find(m[1].str()); it != open.end()) {
            spans[it->second].to = t;
            open.erase(it);
        } else {
            ADD_FAILURE() << "a stop without a start: " << line;
        }
    }
    return spans;
}

std::vector<Span> Of(const std::vector<Span>& spans, const std::string& clip) {
    std::vector<Span> out;
    std::copy_if(spans.begin(), spans.end(), std::back_inserter(out), [&](const Span& s) { return s.clip == clip; });
    return out;
}

class AudioOut : public ::testing::Test {
protected:
    GameRun Play(const std::string& script, double seconds, const fs::path& wav, const fs::path& dataDir) {
        GameRun run = GameRun::Play(dataDir, PlayFolder() / script, seconds, {"--audio-out", wav.string(), "--seed", "7"});
        EXPECT_EQ(run.exitCode, 0) << run.Tail();
        return run;
    }

    engine::testing::TempFolder folder;
    fs::path data = folder.path() / "data";
};

// From a fresh install to level 1 driven: the menu music through the menus, the level
// tile's click, the car's engine, and nothing in between (the splash, the loading screens).
TEST_F(AudioOut, TheMainRoadsMixHoldsItsSoundsWhereTheyPlayAndSilenceElsewhereTheSameEachRun) {
    const fs::path first = folder.path() / "first.wav", second = folder.path() / "second.wav";
    const GameRun run = Play("main-road.txt", 30, first, folder.path() / "first");
    const Mix mix(Bytes(first));
    ASSERT_NEAR(mix.seconds(), 30.0, 0.05);
    const std::vector<Span> spans = Spans(run, mix.seconds());

    const std::vector<Span> music = Of(spans, "MenuTheme"), clicks = Of(spans, "ButtonClick"), engine = Of(spans, "EngineLow");
    ASSERT_FALSE(music.empty()) << run.Tail();
    ASSERT_EQ(clicks.size(), 1u) << "the level tile's click";
    ASSERT_FALSE(engine.empty()) << "the car's engine";
    for (const Span& s : music) EXPECT_GT(mix.Rms(s.from, std::min(s.to, s.from + 1.0)), 0.02) << "music at " << s.from;
    // The click lands over the garage's music: the mix holds the click's wave where the
    // output says it starts (a flat sound comes out of both sides at about 0.7 of its level),
    // and not a moment before it.
    const std::vector<float> click = ClipAtMixRate("ButtonClick");
    ASSERT_FALSE(click.empty());
    EXPECT_GT(mix.Holds(click, clicks[0].from), 0.5);
    EXPECT_LT(mix.Holds(click, clicks[0].from - 0.25), 0.15);
    EXPECT_GT(mix.Rms(engine[0].from + 0.2, engine[0].from + 1.0), 0.0005) << "engine at " << engine[0].from;

    // Where no voice sounds, the mix is silent: at least the splash and the loading screens.
    std::vector<std::pair<double, double>> busy;
    for (const Span& s : spans) busy.emplace_back(s.from, s.to);
    std::sort(busy.begin(), busy.end());
    double quietSeconds = 0.0, cursor = 0.0;
    for (const auto& [from, to] : busy) {
        if (from - cursor > 0.1) {
            EXPECT_LT(mix.Rms(cursor + 0.02, from - 0.02), 1e-4) << "sound between " << cursor << " and " << from;
            quietSeconds += from - cursor;
        }
        cursor = std::max(cursor, to);
    }
    EXPECT_GT(quietSeconds, 1.0);

    Play("main-road.txt", 30, second, folder.path() / "second");
    EXPECT_TRUE(Bytes(first) == Bytes(second)) << "two runs of one script mixed differently";
}

// Level 1 with the script's light throttle: the engine's pitch climbs with the car's speed.
TEST_F(AudioOut, TheEnginesPitchRisesWithTheCarsSpeed) {
    LevelRules rules;
    SavedStore::Write(data, rules.WonUpTo(0, 0));
    const fs::path wav = folder.path() / "level1.wav";
    const GameRun run = Play("level1.txt", 30, wav, data);
    const Mix mix(Bytes(wav));
    // The garage's car has an engine too; the level's car is the last one made.
    const std::vector<Span> engine = Of(Spans(run, mix.seconds()), "EngineLow");
    ASSERT_FALSE(engine.empty()) << run.Tail();
    // The throttle goes on 1.5 s into the level and off at 4.3 s; the car is made as it loads.
    const double start = engine.back().from;
    const double idle = mix.Pitch(start + 0.8, start + 1.4), early = mix.Pitch(start + 2.3, start + 2.9),
                 late = mix.Pitch(start + 3.7, start + 4.3);
    EXPECT_GT(idle, 20.0) << "the level's engine from " << start << " s of " << mix.seconds() << " s, "
                          << mix.Rms(start, start + 5) << " loud";
    EXPECT_GT(early, idle * 1.03) << idle << " Hz standing, " << early << " Hz driving";
    EXPECT_GT(late, early * 1.03) << early << " Hz, then " << late << " Hz";
}

}  // namespace
}  // namespace play_test
