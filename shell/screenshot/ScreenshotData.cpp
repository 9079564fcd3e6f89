/*
 * Loads and frees the picture behind one file path. Load fills tex and then sprite and keeps both
 * in the record, so later calls reuse them until Dispose drops them; since records are shared,
 * other holders see the change too.
 */
#include "shell/screenshot/ScreenshotData.h"

#include <span>

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "shell/screenshot/MobileScreenshotManager.h"

namespace game::MobileScreenshot {

const std::shared_ptr<ScreenshotData>& ScreenshotData::Empty() {
    static const auto empty = std::make_shared<ScreenshotData>();
    return empty;
}

bool ScreenshotData::Equals(const ScreenshotData* a, const ScreenshotData* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// Without a separator the whole path is the name.
std::string ScreenshotData::shotFileName() const {
    const size_t cut = path.find_last_of(MobileScreenshotManager::FolderSeparatedStr(path));
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(const MobileScreenshotManager* manager) {
    // A destroyed engine object can still be held by its pointer, hence IsAlive rather than a null
    // check; a sprite made from another texture is not reused.
    if (engine::IsAlive(sprite) && engine::IsAlive(tex) && sprite->texture() == tex) return sprite;
    if (path.empty() || !engine::File::Exists(path)) return nullptr;
    if (!engine::IsAlive(tex)) {
        if (!manager) {
            engine::Debug::LogError("ScreenshotData: no screenshot manager to read " + path + " with");
            return nullptr;
        }
        tex = LoadTextureByIO(path, manager->screenshotTargetSize);
        if (!tex) return nullptr;
    }
    sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                                    engine::Vector2(0.5f, 0.5f));
    return sprite;
}

std::shared_ptr<engine::Texture2D> ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vector2 size) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)),
                                                       engine::TextureFormat::RGB24, false);
    // A file that is not a picture leaves no half-made texture behind: the entry stays empty.
    if (!texture->LoadImage(std::span<const uint8_t>(bytes->data(), bytes->size()))) return nullptr;
    return texture;
}

// The sprite goes before the texture it draws. Clearing both pointers makes a second call do
// nothing and has the next Load read the file again.
void ScreenshotData::Dispose() {
    if (sprite) engine::Object::Destroy(sprite.get());
    if (tex) engine::Object::Destroy(tex.get());
    sprite.reset();
    tex.reset();
}

}  // namespace game::MobileScreenshot
