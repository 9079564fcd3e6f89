/*
 * Checks car materials from two sides: the material files in the content folder must load through
 * the resource cache with a main texture, and `MaterialResource::Parse` must turn text into a
 * material or return null with a logged reason. Both tests read their errors from the log of the
 * shared world fixture.
 */
#include <filesystem>

#include "VehicleWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/ResourceCache.h"
#include "vehicles/look/MaterialResource.h"

namespace game::vehicles_test {
namespace {

class CarMaterials : public VehicleWorld {};

TEST_F(CarMaterials, EveryShippedCarMaterialIsTexturedFromTheCarTextures) {
    const std::filesystem::path folder = std::filesystem::path(CARPARK_SOURCE_DIR) / "content/resources/CarMat";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The cache takes a path without an extension, relative to the resources folder, hence the
        // stem.
        const std::string path = "CarMat/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        // The cast gives null for a failed load as well as for a resource of another type, so one
        // assertion covers both.
        auto material = std::dynamic_pointer_cast<engine::Material>(
            engine::ResourceCache::Current().LoadShared(path, typeid(engine::Material)));
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material->mainTexture(), nullptr);
        ++count;
    }
    // Without this an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(count, 0);
    for (const auto& e : Errors()) ADD_FAILURE() << e;
}

TEST_F(CarMaterials, ADescriptionThatIsNotAMaterialIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (Case c : {Case{"[1, 2]", "not a JSON object"}, Case{R"({"color": [1, 0, 0]})", "\"color\" is not [r, g, b, a]"},
                   Case{R"({"shader": 3})", "\"shader\" is not a text"}, Case{R"({"colour": [1, 0, 0, 1]})", "unknown key"},
                   Case{R"({"mainTextureScale": [4]})", "\"mainTextureScale\" is not [x, y]"},
                   Case{R"({"mainTextureOffset": ["a", 1]})", "\"mainTextureOffset\" is not [x, y]"}}) {
        // `Contains` searches the whole log, so a reason left by an earlier case could otherwise
        // satisfy this one.
        world.log().Clear();
        EXPECT_EQ(MaterialResource::Parse("Broken", c.text), nullptr) << c.text;
        EXPECT_TRUE(world.log().Contains(c.reason, engine::LogType::Error)) << c.text;
    }
    auto red = MaterialResource::Parse("Red", R"({"shader": "Unlit", "color": [1, 0, 0, 1]})");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->shader(), "Unlit");
    EXPECT_EQ(red->color(), engine::Color(1, 0, 0, 1));
    // Keys may be left out: this text has no shader or colour and still parses.
    auto tiled = MaterialResource::Parse("Road", R"({"mainTextureScale": [8, 2], "mainTextureOffset": [0.5, 0]})");
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->mainTextureScale(), engine::Vector2(8, 2));
    EXPECT_EQ(tiled->mainTextureOffset(), engine::Vector2(0.5f, 0));
}

}  // namespace
}  // namespace game::vehicles_test
