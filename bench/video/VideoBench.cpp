#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/render/Texture2D.h"
#include "platform/testing/TempFolder.h"
#include "platform/video/VideoDecoder.h"
#include "tests/support/ClipWriter.h"

namespace {

// One promotion-sized frame (640 x 360) decoded and laid into its texture, as the player does
// each time a frame falls due. Target: median under 2 ms.
void BM_DecodeFrameIntoTexture(benchmark::State& state) {
    engine::testing::TempFolder folder;
    test_support::ClipPlan plan;
    plan.width = 640;
    plan.height = 360;
    plan.framesPerSecond = 30;
    plan.paintedFrames = 60;
    // A moving gradient with detail, so the frames cost what a real trailer's would.
    plan.paint = [](int f, int x, int y) {
        return engine::Color32(static_cast<uint8_t>(x + f * 3), static_cast<uint8_t>(y * 2 + f),
                               static_cast<uint8_t>((x ^ y) + f * 5), 255);
    };
    const std::string path = folder / "trailer.mp4";
    std::string error;
    if (!test_support::WriteClip(path, plan, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto decoder = engine::VideoDecoder::Open(path, int64_t{4096} * 4096, error);
    if (!decoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Texture2D texture(640, 360, engine::TextureFormat::RGBA32, false);
    for (auto _ : state) {
        if (!decoder->DecodeNext()) {
            state.PauseTiming();
            decoder->Rewind();
            decoder->DecodeNext();
            state.ResumeTiming();
        }
        decoder->TakeNext();
        decoder->CopyFrame(texture.MutablePixels());
        benchmark::DoNotOptimize(texture.pixels().data().data());
    }
}
BENCHMARK(BM_DecodeFrameIntoTexture)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
