/*
 * These tests run `ItemSkin`, which swaps a placeholder for one of its template's variants or
 * removes it, against a small template written to a temporary content folder and against the real
 * garage scene. Each run fixes the random source first, so that the density check and the choice
 * of variant have one known result. The fixture then makes a placeholder under a moved and scaled
 * parent, calls `ChangeSkin`, runs a frame and reads what is left under the parent. The random
 * source and the content root are shared by the whole process, which is why their setup and reset
 * matter.
 */
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/mapchoice/SceneChanger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/vehicles/VehicleWorld.h"
#include "vehicles/scenery/ItemSkin.h"

namespace game::vehicles_test {
namespace {

// Every draw gives `r`; a pick among the variants then takes the first for r near 0 and the
// last for r near 1.
void DrawAlways(float r) {
    // The product is worked out in double because a float can't hold 4294967295: it would round up
    // to 2^32, and r = 1 would then overflow the 32-bit word. `r` must lie in 0 to 1, which maps
    // to 0 up to the largest word.
    const auto word = static_cast<uint32_t>(static_cast<double>(r) * 4294967295.0);
    engine::Random::SetSource([word] { return word; });
}

// A placeholder type of the test's own: look 0 keeps every placeholder, look 1 none (but for
// a draw of exactly 0), look 2 half, look 3 has no variants.
constexpr const char* kSkinTemplate = R"({"$template": {"name": "Test", "components": [
  {"type": "ItemSkin", "fields": {"type": "Test", "skinList": [
    {"skinName": "always", "density": 1, "skinList": [{"ref": "a"}, {"ref": "b"}]},
    {"skinName": "never", "density": 0, "skinList": [{"ref": "a"}]},
    {"skinName": "half", "density": 0.5, "skinList": [{"ref": "b"}]},
    {"skinName": "empty", "density": 1, "skinList": []}]}}],
  "children": [{"name": "A", "id": "a", "children": [{"name": "Leaf"}]}, {"name": "B", "id": "b"}]}})";

class ItemSkinTest : public VehicleWorld {
protected:
    // The folder and the template must exist before any `ChangeSkin` call, as the skin is looked
    // up under the content root as "Skin/" plus the type.
    ItemSkinTest() {
        std::filesystem::create_directories(content.path() / "resources" / "Skin");
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before anything loads it.
        std::ofstream(content / "resources/Skin/Test.json") << kSkinTemplate;
        engine::Content::SetRoot(content.path().string());
        parent = world.Create("Scenery");
        // An offset and a scale other than one keep local and world values apart. A placeholder at
        // local (1, 0, 3) stands at world (12, 0, 6), since 10 + 2 * 1 = 12 and 2 * 3 = 6.
        parent->transform()->set_position({10, 0, 0});
        parent->transform()->set_localScale({2, 2, 2});
    }
    // The fixed source captures a single word and would go on serving later tests in the same
    // process.
    ~ItemSkinTest() override { engine::Random::ResetSource(); }

    // The placeholder gets only its type, and its own list of looks stays as constructed, so the
    // looks a test finds come from the template.
    ItemSkin* Placeholder(const std::string& type = "Test") {
        engine::GameObject* go = world.Create("Placeholder");
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->set_localPosition({1, 0, 3});
        go->transform()->set_localEulerAngles({0, 90, 0});
        go->transform()->set_localScale({1.5f, 1.5f, 1.5f});
        auto* skin = go->AddComponent<ItemSkin>();
        skin->type = type;
        return skin;
    }
    // Only direct children are listed, in their order, so the "Leaf" inside variant A doesn't show
    // up in the result.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (engine::Transform* child : parent->transform()->children()) names.push_back(child->gameObject()->name());
        return names;
    }

    engine::testing::TempFolder content;
    engine::GameObject* parent = nullptr;
};

TEST_F(ItemSkinTest, TheDrawAgainstTheLooksDensityKeepsAVariantOrRemovesThePlaceholder) {
    struct Case {
        int look;
        float r;
        const char* left;  // what stands under the parent afterwards; "" for nothing
    };
    // A draw up to and including the density keeps a variant: 0.4 against 0.5 stays and 0.6 goes,
    // while against density 0 a draw of 0 stays and 0.001 goes. Look 0 has two variants, so r = 1
    // picks the last, B, and r = 0 the first, A.
    for (Case c : {Case{0, 1.0f, "B(Clone)"}, Case{0, 0.0f, "A(Clone)"}, Case{1, 0.0f, "A(Clone)"}, Case{1, 0.001f, ""},
                   Case{2, 0.4f, "B(Clone)"}, Case{2, 0.6f, ""}}) {
        SCOPED_TRACE(testing::Message() << "look " << c.look << ", r " << c.r);
        DrawAlways(c.r);
        ItemSkin* placeholder = Placeholder();
        // The position is read now because the placeholder is gone by the time the variant is
        // checked.
        const engine::Vector3 position = placeholder->transform()->position();
        placeholder->ChangeSkin(c.look);
        world.Step();
        const std::vector<std::string> left = Children();
        ASSERT_EQ(left, std::string(c.left).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.left});
        ASSERT_NE(ItemSkin::loadSkinItem.get(), nullptr);
        EXPECT_EQ(ItemSkin::loadSkinItem->skinList.size(), 4u) << "the template's looks, not the placeholder's";
        if (!left.empty()) {
            engine::Transform* variant = parent->transform()->children()[0];
            // The local scale is compared, not the world scale, which would be 1.5 * 2 = 3 under
            // this parent.
            EXPECT_EQ(variant->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f)) << "the placeholder's local scale";
            EXPECT_EQ(variant->position(), position);
            EXPECT_EQ(variant->localEulerAngles(), engine::Vector3(0, 90, 0));
            EXPECT_TRUE(variant->gameObject()->activeInHierarchy());
            // The variant is destroyed at once so that the next case starts with an empty parent.
            engine::Object::DestroyImmediate(variant->gameObject());
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ItemSkinTest, ALookOrTemplateThatIsNotThereLeavesThePlaceholder) {
    struct Case {
        const char* type;
        int look;
        const char* error;
    };
    // With four looks the valid indexes are 0 to 3, so 4 and -1 test both sides of the range, and
    // 3 is a valid look with an empty list. For the missing template a null `error` means that
    // some error must be logged, whatever its wording.
    for (Case c : {Case{"Test", 4, "ItemSkin: \"Skin/Test\" has no look 4 (it has 4); the placeholder stays"},
                   Case{"Test", -1, "ItemSkin: \"Skin/Test\" has no look -1 (it has 4); the placeholder stays"},
                   Case{"Test", 3, "ItemSkin: look 3 of \"Skin/Test\" has no variants; the placeholder stays"},
                   Case{"Missing", 0, nullptr}}) {
        SCOPED_TRACE(c.type + std::to_string(c.look));
        // Clearing the log first lets the exact comparison below see this case's errors alone.
        world.log().Clear();
        ItemSkin* placeholder = Placeholder(c.type);
        placeholder->ChangeSkin(c.look);
        world.Step();
        EXPECT_EQ(Children(), std::vector<std::string>{"Placeholder"});
        ASSERT_FALSE(Errors().empty());
        if (c.error) {
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        }
        engine::Object::DestroyImmediate(placeholder->gameObject());
    }
}

// The shipped garage on the third map, whose record asks for scenery look 2: every tree
// placeholder becomes one of that look's variants.
class GarageScenery : public VehicleWorld {};

TEST_F(GarageScenery, TakesTheLookOfTheChosenMap) {
    // The map must be chosen before the scene loads, because the look follows from the chosen
    // map's record.
    Main::Sington()->GetUserData()->set_nowScene("scene3");
    DrawAlways(0.0f);
    engine::SceneManager::LoadScene("Garage");
    world.Step(3);
    // This fixture has no destructor to reset the source, so it happens here, ahead of the
    // assertions that can leave the test early.
    engine::Random::ResetSource();
    EXPECT_EQ(SceneChanger::index, 2);
    engine::GameObject* scenery = engine::GameObject::Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    ASSERT_EQ(scenery->transform()->childCount(), 6);
    for (engine::Transform* piece : scenery->transform()->children()) {
        EXPECT_EQ(piece->gameObject()->name(), "Cactus(Clone)");
        // The placeholder component must be gone too, which tells a real replacement from a
        // renamed placeholder.
        EXPECT_EQ(piece->GetComponent<ItemSkin>(), nullptr);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::vehicles_test
