/*
 * Writes an image and JSON templates into a temporary content folder, instantiates the templates
 * and checks what their sprite fields hold. The constructor registers the types, points Content at
 * the folder and writes the image; each test then adds its own files before it calls
 * Resources::Load. Failures to fill a field are looked for in the World's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// Images under content/resources fill sprite and texture fields named by resource path.
class ResourceAssets : public ::testing::Test {
protected:
    ResourceAssets() {
        RegisterRuntimeTypes(world.engine().types());
        RegisterRenderTypes(world.engine().types());
        Content::SetRoot(folder.path().string());
        std::filesystem::create_directories(folder.path() / "resources" / "Icon");
        // A 2x2 image: red, green on the top row; blue, white below.
        Bitmap img;
        img.width = 2;
        img.height = 2;
        img.channels = 4;
        img.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        auto png = ImageCodec::EncodePng(img);
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before a test loads it. Binary mode keeps bytes that look like line ends from being
        // changed on some platforms.
        std::ofstream(folder.path() / "resources" / "Icon" / "car1.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The root is held outside the fixture and would otherwise outlast it. This body runs before
    // the members are destroyed, so Content lets go of the folder before the folder object ends.
    ~ResourceAssets() override { Content::SetRoot({}); }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(folder.path() / relative) << text;
    }
    // Declared before world, so it is destroyed after it and the folder object outlives the
    // objects loaded from it.
    testing::TempFolder folder;
    testing::World world;
};

TEST_F(ResourceAssets, SpriteAndTextureFieldsLoadFromImagesOncePerPath) {
    // The null targetTexture checks that a field may be left empty on purpose; the test fails if
    // that logs an error.
    Write("resources/Badge.json", R"({"$template": {"name": "Badge", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"resource": "Icon/car1"}}},
        {"type": "Camera", "fields": {"targetTexture": null}}]}})");
    Write("resources/Other.json", R"({"$template": {"name": "Other", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"resource": "Icon/car1"}}}]}})");
    GameObject* a = Instantiate(Resources::Load<ObjectTemplate>("Badge"));
    GameObject* b = Instantiate(Resources::Load<ObjectTemplate>("Other"));
    ASSERT_TRUE(a && b);
    // Reports each logged error with its own text, which says more than a failed count would.
    for (const auto& e : world.log().Messages(LogType::Error)) ADD_FAILURE() << e;
    auto sprite = a->GetComponent<SpriteRenderer>()->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite, b->GetComponent<SpriteRenderer>()->sprite);  // one asset per path
    EXPECT_EQ(sprite->name(), "car1");
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 2));
    // Texture rows run bottom up: the image's top-left red is at (0, 1).
    EXPECT_EQ(sprite->texture()->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    // The image's bottom right pixel, white, becomes the right end of texture row 0.
    EXPECT_EQ(sprite->texture()->GetPixel32(1, 0), Color32(255, 255, 255, 255));

    GameObject* copy = Instantiate(a);  // a copy shares the asset
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite, sprite);
}

TEST_F(ResourceAssets, AnAssetOfTheWrongKindOrAnObjectOfTheFileIsRefused) {
    Write("resources/notes.txt", "hello");
    // Both sprite fields are wrong in different ways: one names a text file, the other refers by
    // id to the object that this same template makes.
    Write("resources/Bad.json", R"({"$template": {"name": "Bad", "id": "me", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"resource": "notes"}}},
        {"type": "SpriteRenderer", "fields": {"sprite": {"ref": "me"}}}]}})");
    GameObject* bad = Instantiate(Resources::Load<ObjectTemplate>("Bad"));
    // A field that cannot be filled does not stop the object from being made; its sprite just
    // stays empty.
    ASSERT_NE(bad, nullptr);
    for (auto* r : bad->GetComponents<SpriteRenderer>()) EXPECT_FALSE(r->sprite);
    EXPECT_TRUE(world.log().Contains("\"notes\" cannot be made into a Sprite", LogType::Error));
    EXPECT_TRUE(world.log().Contains("takes a resource, not an object of the file", LogType::Error));
}

}  // namespace
}  // namespace engine
