/*
 * Keeps one queue of named pictures, each with the time it falls due, and serves it at the end of
 * a frame. Finished scene loads and explicit requests both only add to the queue. A picture that
 * is due is drawn, turned into a PNG and written, and the list of files written supplies the next
 * number.
 */
#include "app/ScreenshotRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "platform/io/Bitmap.h"
#include "platform/io/ImageCodec.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/runtime/Engine.h"

namespace game {
namespace {

constexpr double kAfterLoad = 0.5;

engine::Bitmap ToImage(const engine::PixelBuffer& pixels) {
    engine::Bitmap img;
    img.width = pixels.width();
    img.height = pixels.height();
    img.channels = 3;
    img.pixels.reserve(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 3);
    // Rows go out from the highest y to 0, so the buffer's row 0 becomes the image's last row.
    // Alpha is dropped, leaving three bytes a pixel.
    for (int y = img.height - 1; y >= 0; --y)
        for (int x = 0; x < img.width; ++x) {
            const engine::Color32 c = pixels.Get(x, y);
            img.pixels.insert(img.pixels.end(), {c.r, c.g, c.b});
        }
    return img;
}

}  // namespace

ScreenshotRecorder::ScreenshotRecorder(std::string folder, int width, int height)
    : folder_(std::move(folder)), width_(width), height_(height) {}

bool ScreenshotRecorder::Start() {
    std::error_code ec;
    // The error code keeps this from throwing. The check that follows decides, since
    // create_directories also returns false when the folder already exists.
    std::filesystem::create_directories(folder_, ec);
    if (!std::filesystem::is_directory(folder_, ec)) {
        engine::Debug::LogError("Screenshots: the folder " + folder_ + " cannot be made");
        return false;
    }
    if (!engine::GlBackend::Headless()) {
        engine::Debug::LogError("Screenshots: frames cannot be drawn (" + engine::GlBackend::HeadlessError() + ")");
        return false;
    }
    return true;
}

void ScreenshotRecorder::NoteSceneLoaded(std::string_view scene) {
    pending_.push_back({std::string(scene), engine::Engine::Current().time().unscaledTime + kAfterLoad});
}

// A due time of 0 has already passed, so the next OnAfterGUI takes it.
void ScreenshotRecorder::Request(std::string_view name) { pending_.push_back({std::string(name), 0.0}); }

void ScreenshotRecorder::OnAfterGUI() {
    if (pending_.empty()) return;
    const double now = engine::Engine::Current().time().unscaledTime;
    // In the order they fall due; one frame may take several.
    std::vector<Pending> due;
    // Entries leave the queue before their pictures are taken, so each is tried once, even if
    // drawing or writing fails.
    std::erase_if(pending_, [&](const Pending& p) {
        // The tolerance absorbs rounding in the clock: a picture due at 2.5 is still taken at
        // 2.4999999999.
        if (p.due > now + 1e-9) return false;
        due.push_back(p);
        return true;
    });
    for (const Pending& p : due) Take(p.name);
}

void ScreenshotRecorder::Take(const std::string& name) {
    engine::PixelBuffer picture;
    if (!engine::RenderSystem::Current().DrawPicture(width_, height_, picture) || picture.empty()) return;
    char number[16];
    // Counts successes only, so a failed picture leaves no gap: after two files the next is "03-".
    std::snprintf(number, sizeof number, "%02d-", static_cast<int>(written_.size()) + 1);
    const std::string path = folder_ + "/" + number + name + ".png";
    if (!engine::File::WriteAllBytes(path, engine::ImageCodec::EncodePng(ToImage(picture)))) {
        std::fprintf(stderr, "Screenshots: %s cannot be written\n", path.c_str());
        return;
    }
    written_.push_back(path);
}

}  // namespace game
