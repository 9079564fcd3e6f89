#pragma once

#include <string>
#include <vector>

#include "tests/support/ClipWriter.h"

namespace test_support {

// The promotion server's two fixture clips (server/fixtures/files), written by
// write-fixture-clips: each shows one colour for its first second and another for its second.
struct FixtureClip {
    std::string file;
    engine::Color32 first;
    engine::Color32 second;

    ClipSpec Spec() const {
        ClipSpec spec;
        spec.width = 160;
        spec.height = 90;
        spec.framesPerSecond = 10;
        spec.frameColours.assign(10, first);
        spec.frameColours.insert(spec.frameColours.end(), 10, second);
        return spec;
    }
};

inline const std::vector<FixtureClip>& FixtureClips() {
    static const std::vector<FixtureClip> clips = {
        {"clip.final.mp4", {220, 40, 40, 255}, {40, 60, 220, 255}},
        {"trailer_103.mp4", {40, 200, 60, 255}, {230, 210, 40, 255}},
    };
    return clips;
}

}  // namespace test_support
