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

    ClipPlan Plan() const {
        ClipPlan plan;
        plan.width = 160;
        plan.height = 90;
        plan.framesPerSecond = 10;
        plan.frameColours.assign(10, first);
        plan.frameColours.insert(plan.frameColours.end(), 10, second);
        return plan;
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
