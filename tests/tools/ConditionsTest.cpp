/*
 * Checks the selector's conditions for mesh filters, renderers, texts and images, and the command
 * that swaps materials on the selected renderers. The fixture puts one selector on a host object,
 * and the conditions added to that host share it. The tests write the selection by hand instead of
 * searching, run a cull or a replacement, and compare the names or materials left. Culls shrink
 * the shared list in place, so a test refills it wherever it needs the removed entries back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/tools/ToolWorld.h"
#include "tools/selector/GameObjectSelector.h"
#include "tools/selector/MaterialReplace.h"
#include "tools/selector/SelectorImageCondition.h"
#include "tools/selector/SelectorMeshFilterCondition.h"
#include "tools/selector/SelectorRendererCondition.h"
#include "tools/selector/SelectorTextCondition.h"

namespace game::tools_tests {
namespace {

using engine::GameObject;
using engine::Material;
using Strings = std::vector<std::string>;
using Materials = std::vector<std::shared_ptr<Material>>;

// ToolWorld is a base class, so it is built before the members and Make can already be used to
// initialise host.
class Conditions : public ::testing::Test, protected ToolWorld {
protected:
    Conditions() : host(Make("Tools")) {
        selector = host->AddComponent<GameObjectSelector>();
        // No test here searches, so the selector needs no roots.
        selector->roots.clear();
    }
    // Adds a condition to the host and calls Reset, which binds it to the selector there and sets
    // the type the selector looks for.
    template <class C>
    C* Condition() {
        C* c = host->AddComponent<C>();
        c->Reset();
        return c;
    }
    // The slots are stored as given; a null entry is an empty slot that still counts as a slot.
    engine::MeshRenderer* Renderer(const std::string& name, Materials slots) {
        auto* r = Make(name)->AddComponent<engine::MeshRenderer>();
        r->set_sharedMaterials(std::move(slots));
        return r;
    }
    // With subMeshes at 0 the filter gets no mesh at all, which is a different case from a mesh
    // with none.
    engine::MeshFilter* Filter(const std::string& name, int subMeshes, const std::string& meshName = "m") {
        auto* f = Make(name)->AddComponent<engine::MeshFilter>();
        if (subMeshes > 0) {
            auto mesh = std::make_shared<engine::Mesh>(meshName);
            mesh->set_subMeshCount(subMeshes);
            f->set_sharedMesh(mesh);
        }
        return f;
    }
    GameObject* host;
    GameObjectSelector* selector;
};

// The four conditions share one selector, so the type name is that of the condition reset last.
TEST_F(Conditions, EachKindPointsTheSelectorAtItsType) {
    EXPECT_EQ(Condition<SelectorImageCondition>()->targetSelector.get(), selector);
    EXPECT_EQ(selector->targetTypeName, "Image");
    Condition<SelectorTextCondition>();
    EXPECT_EQ(selector->targetTypeName, "Text");
    Condition<SelectorMeshFilterCondition>();
    EXPECT_EQ(selector->targetTypeName, "MeshFilter");
    Condition<SelectorRendererCondition>();
    EXPECT_EQ(selector->targetTypeName, "Renderer");
}

// Covers the sub-mesh count, the words looked for in the mesh's name, and a filter that has no
// mesh.
TEST_F(Conditions, SubMeshCountRetestsTheEntryThatMovesUp) {
    auto* cond = Condition<SelectorMeshFilterCondition>();
    // Two and Three both fail and stand side by side. Removing Two moves Three to index 0, so a
    // loop that stepped on after the removal would miss it and leave Three and One.
    selector->results = {Filter("Two", 2), Filter("Three", 3), Filter("One", 1, "RoadMesh")};
    cond->requireSingleSubMesh = true;
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"One"}));

    // Both filters have one sub-mesh, so the words decide: RoadMesh contains "Road", while Lamp
    // contains neither word.
    selector->results.push_back(Filter("Named", 1, "Lamp"));
    cond->selfExpectWords = {"Road", "Kerb"};  // case-sensitive substrings of the mesh's name
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"One"}));

    // A filter without a mesh stops the sub-mesh test with the null-reference error.
    selector->results.insert(selector->results.begin(), Filter("NoMesh", 0));
    EXPECT_THROW(cond->CullSubMeshArrayLength(), engine::NullReferenceError);
    // The count test is the part that reads the mesh, so skipping it also lets the entry without a
    // mesh through.
    cond->requireMultiSubMesh = true;  // both flags: the count test is skipped
    cond->CullSubMeshArrayLength();
    EXPECT_EQ(selector->results.size(), 2u);
}

// Two materials carry the same texture under different property names: a as _MainTex, b as
// _Detail. The results therefore show which property and which slot a test has read.
TEST_F(Conditions, RendererTestsAndTheirEmptySlots) {
    auto a = std::make_shared<Material>();
    auto b = std::make_shared<Material>("Unlit/Texture");
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    a->SetTexture("_MainTex", tex);
    b->SetTexture("_Detail", tex);
    auto* cond = Condition<SelectorRendererCondition>();
    // Builds fresh renderers on each call, as the culls before it have removed entries from the
    // list.
    auto reset = [&] {
        selector->results = {Renderer("Empty", {nullptr}), Renderer("A", {a}), Renderer("AB", {a, b})};
    };

    reset();
    // Asking for single and multiple materials together cancels out, so all three renderers stay.
    cond->requireSingleMatetrial = cond->requireMultiMatetrial = true;
    cond->CullResult();
    EXPECT_EQ(selector->results.size(), 3u);
    // Now AB goes for its two slots. Empty stays, because its one slot counts although nothing is
    // in it.
    cond->requireMultiMatetrial = false;
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Empty", "A"}));
    cond->requireSingleMatetrial = false;

    // An empty slot shows no texture (skipped), but it does equal an empty material entry; a
    // material whose main texture is unset shows nothing there.
    reset();
    // AB goes because b has no main texture; A shows tex and Empty is skipped.
    cond->CullObjectByExceptTexture(nullptr);
    EXPECT_EQ(Names(selector->results), (Strings{"Empty", "A"}));
    cond->CullObjectByExceptMaterial(nullptr);
    EXPECT_EQ(Names(selector->results), (Strings{"A"}));

    reset();
    // One slot with a wanted texture is enough: AB stays through a, while Empty has nothing to
    // match.
    cond->expectTextures = {tex};
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"A", "AB"}));
    // Under _Detail the match moves to b, so A drops out and AB stays.
    cond->texturePropertyName = "_Detail";
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"AB"}));
    cond->expectTextures.clear();

    reset();
    // A single slot with an unwanted shader removes the renderer, here AB through b.
    cond->exceptShaders = {"Unlit/Texture"};
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Empty", "A"}));

    // A transform left in the selection stops the test that reads it; earlier removals stay.
    reset();
    // Empty at index 0 is removed first, which brings Stray to the front, where reading it throws.
    selector->results.insert(selector->results.begin() + 1, Make("Stray")->transform());
    EXPECT_THROW(cond->CullObjectByExceptMaterial(nullptr), engine::NullReferenceError);
    EXPECT_EQ(Names(selector->results), (Strings{"Stray", "A", "AB"}));
}

// Entries are made with a RectTransform before the Text or Image is added. The two conditions are
// run one after the other on the same selector.
TEST_F(Conditions, TextAndImageTests) {
    auto* text = Condition<SelectorTextCondition>();
    auto makeText = [&](const std::string& name, engine::FontStyle style, const std::string& font = "Arial") {
        GameObject* go = Make(name);
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        auto* t = go->AddComponent<engine::Text>();
        t->fontStyle = style;
        t->font = font;
        return t;
    };
    GameObject* plain = Make("NotAText");
    selector->results = {makeText("Bold", engine::FontStyle::Bold), makeText("Normal", engine::FontStyle::Normal),
                         plain->transform(), makeText("Both", engine::FontStyle::BoldAndItalic)};
    // Styles are compared whole, not as flags, so BoldAndItalic does not pass for Bold. The plain
    // transform is no text and is left in the list, unlike in the renderer tests, where such an
    // entry throws.
    text->expectFontsStyle = {engine::FontStyle::Bold};
    text->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Bold", "NotAText"}));

    selector->results = {makeText("Sans", engine::FontStyle::Normal, "Sans"), makeText("Arial", engine::FontStyle::Normal)};
    text->expectFontsStyle.clear();
    // The expected styles were cleared above, so the font name alone decides.
    text->exceptFonts = {"Sans"};
    text->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Arial"}));

    auto* images = Condition<SelectorImageCondition>();
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    auto makeImage = [&](const std::string& name, std::shared_ptr<engine::Sprite> s) {
        GameObject* go = Make(name);
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        auto* i = go->AddComponent<engine::Image>();
        i->sprite = std::move(s);
        return i;
    };
    selector->results = {makeImage("None", nullptr), makeImage("Shown", sprite)};
    images->exceptSprites = {nullptr};  // an empty entry removes the images that show nothing
    images->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Shown"}));
    // The roles turn round: a null among the expected sprites asks for images that show nothing,
    // so Shown is removed as well.
    images->expectSprites = {nullptr};
    images->CullResult();
    EXPECT_TRUE(selector->results.empty());
}

// Covers the order of the pairs, an entry of the wrong type, lists of unequal length and a missing
// selector.
TEST_F(Conditions, ReplaceAppliesPairsInOrderAndWritesEveryRenderer) {
    auto a = std::make_shared<Material>(), b = std::make_shared<Material>(), c = std::make_shared<Material>();
    Condition<SelectorRendererCondition>();
    auto* replace = host->AddComponent<MaterialReplace>();
    replace->Reset();
    ASSERT_TRUE(replace->selector);
    auto* ab = Renderer("AB", {a, b});
    auto* other = Renderer("Other", {c, nullptr});
    selector->results = {ab, other};
    // Pairs run in sequence over the slots: a to b turns {a, b} into {b, b}, then b to c turns
    // that into {c, c}. A swap such as a to b and b to a would thus not exchange the two.
    replace->oldMaterials = {a, b};
    replace->newMaterials = {b, c};
    replace->Replace();
    EXPECT_EQ(ab->sharedMaterials(), (Materials{c, c}));
    EXPECT_EQ(other->sharedMaterials(), (Materials{c, nullptr}));

    // An entry that is not a renderer stops the command there; the renderers before it are written.
    auto* first = Renderer("First", {a});
    auto* after = Renderer("After", {a});
    selector->results = {first, Make("Stray")->transform(), after};
    replace->oldMaterials = {a};
    replace->newMaterials = {b};
    EXPECT_THROW(replace->Replace(), engine::NullReferenceError);
    EXPECT_EQ(first->sharedMaterials(), (Materials{b}));
    EXPECT_EQ(after->sharedMaterials(), (Materials{a}));

    // Fewer new materials than old ones: a range error at the first missing one, before the
    // renderer that meets it is written.
    selector->results = {after};
    // The list of new materials still holds just b. The first pair matches the slot, the second
    // has no partner, and the slot still reads a because the changes are written back after all
    // pairs.
    replace->oldMaterials = {a, b};
    EXPECT_THROW(replace->Replace(), std::out_of_range);
    EXPECT_EQ(after->sharedMaterials(), (Materials{a}));

    replace->selector = nullptr;
    EXPECT_THROW(replace->Replace(), engine::NullReferenceError);
}

}  // namespace
}  // namespace game::tools_tests
