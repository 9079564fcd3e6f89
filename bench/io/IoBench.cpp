#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/io/Digest.h"
#include "platform/io/ImageCodec.h"

namespace {

// The fitted screenshot size of a common wide phone screen; a capture encodes one of these
// on the main thread.
engine::Bitmap Screenshot() {
    engine::Bitmap image{1872, 864, 3, {}};
    image.pixels.resize(size_t{1872} * 864 * 3);
    // Smooth shading with some fine detail, closer to a rendered scene than noise is.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                image.pixels[(size_t(y) * image.width + x) * 3 + c] =
                    static_cast<uint8_t>((x / 8 + y / 4 + c * 40 + ((x ^ y) & 15)) & 0xFF);
    return image;
}

void BM_EncodeScreenshotJpeg100(benchmark::State& state) {
    const engine::Bitmap image = Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ImageCodec::EncodeJpeg(image, 100));
}
BENCHMARK(BM_EncodeScreenshotJpeg100)->Unit(benchmark::kMillisecond);

void BM_EncodeScreenshotPng(benchmark::State& state) {
    const engine::Bitmap image = Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ImageCodec::EncodePng(image));
}
BENCHMARK(BM_EncodeScreenshotPng)->Unit(benchmark::kMillisecond);

// A downloaded promotion video is digested once when it finishes.
void BM_Md5OfFourMegabytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes(size_t{4} << 20, 0x5A);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Digest::Md5Hex(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Md5OfFourMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
