/*
 * Checks how anchors, pivot, size delta and anchored position become rects, and how those survive
 * resizing, copying, canvas scaling and a change of parent. The fixture supplies a test world and
 * a helper for making rects; canvas scale factors and nested canvas groups are tested without it.
 * No test steps the world: values are read back right after the setters, so they must be correct
 * without waiting for a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/testing/World.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/runtime/ContentFixture.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with a world of its own.
class RectLayout : public ::testing::Test {
protected:
    RectTransform* Make(const char* name, RectTransform* parent = nullptr) {
        GameObject* go = world.Create(name);
        RectTransform* rt = RectTransform::Ensure(go);
        // Passing false keeps the local values as they are and does not preserve the world
        // position.
        if (parent) rt->SetParent(parent, false);
        return rt;
    }
    testing::World world;
};

TEST_F(RectLayout, OverlayCanvasMapsTheScreenOneToOne) {
    GameObject* go = world.Create("Canvas");
    go->AddComponent<Canvas>();
    // Fetched after the canvas is added, since the cast relies on the object having a
    // RectTransform by then. The canvas takes its size from the 1280 x 720 screen, with no size
    // set here.
    auto* root = static_cast<RectTransform*>(go->transform());
    EXPECT_EQ(root->rect().size(), Vector2(1280, 720));
    RectTransform* button = Make("button", root);
    button->set_anchorMin({0, 0});
    button->set_anchorMax({0, 0});
    button->set_pivot({0, 0});
    button->set_sizeDelta({100, 50});
    button->set_anchoredPosition({10, 20});
    EXPECT_EQ(button->WorldRect(), Rect(10, 20, 100, 50));
}

TEST_F(RectLayout, StretchedChildrenFollowTheirParentsSize) {
    RectTransform* panel = Make("panel");
    panel->set_sizeDelta({400, 300});
    RectTransform* fill = Make("fill", panel);
    fill->set_anchorMin({0, 0});
    fill->set_anchorMax({1, 1});
    fill->set_sizeDelta({-20, -20});  // 10 px inset on each side
    fill->set_anchoredPosition({0, 0});
    // On a stretched axis the size is the parent's plus the delta: 400 - 20 and 300 - 20. After
    // the panel is widened below, the same delta gives 600 - 20.
    EXPECT_EQ(fill->rect().size(), Vector2(380, 280));
    RectTransform* corner = Make("corner", panel);
    corner->set_anchorMin({1, 1});
    corner->set_anchorMax({1, 1});
    corner->set_anchoredPosition({-5, -5});

    panel->set_sizeDelta({600, 300});
    EXPECT_EQ(fill->rect().size(), Vector2(580, 280));
    EXPECT_EQ(fill->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
    // Local positions are measured from the panel's centred pivot. Its top right corner is at
    // (300, 150), and (-5, -5) from there is (295, 145), while the anchored position itself has
    // not changed.
    EXPECT_EQ(corner->localPosition(), Vector3(295, 145, 0));
}

TEST_F(RectLayout, OffsetsAndSizeSetters) {
    RectTransform* panel = Make("panel");
    panel->set_sizeDelta({200, 100});
    RectTransform* bar = Make("bar", panel);
    bar->set_anchorMin({0, 0});
    bar->set_anchorMax({1, 0});
    bar->set_pivot({0.5f, 0});
    // Offsets are distances of the corners from their anchors. Horizontally the bar spans the
    // parent's 200, less 10 at each side, which leaves 180. Both vertical anchors are at 0, so the
    // height is simply 25 - 5.
    bar->set_offsetMin({10, 5});
    bar->set_offsetMax({-10, 25});
    EXPECT_EQ(bar->rect().size(), Vector2(180, 20));
    EXPECT_EQ(bar->offsetMin(), Vector2(10, 5));
    EXPECT_EQ(bar->offsetMax(), Vector2(-10, 25));
    // The anchors still span 200, so a width of 50 is reached with a horizontal size delta of
    // -150.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(bar->rect().width, 50);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 4, 30);
    EXPECT_EQ(bar->offsetMin().x, 4);
    EXPECT_FLOAT_EQ(bar->rect().width, 30);
}

TEST_F(RectLayout, AddingARectTransformByNameReplacesTheTransformAndCopiesKeepTheRect) {
    RegisterUiTypes(world.engine().types());
    RectTransform* panel = Make("panel");
    panel->set_sizeDelta({400, 300});
    GameObject* go = world.Create("bar");
    // Parented while it still has a plain transform. The copy below finds the bar as the panel's
    // first child, so the link has to survive the replacement.
    go->transform()->SetParent(panel, false);
    Component* added = go->AddComponent("RectTransform");
    // The object's transform must be asked for again after the call, as the added component has
    // taken its place.
    ASSERT_EQ(added, go->transform());
    auto* bar = dynamic_cast<RectTransform*>(added);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(go->AddComponent("RectTransform"), added);  // one transform per object
    EXPECT_EQ(go->components().size(), 1u);
    bar->set_anchorMin({0, 0});
    bar->set_anchorMax({1, 0});
    bar->set_sizeDelta({-20, 40});
    bar->set_anchoredPosition({0, 30});

    GameObject* copy = Instantiate(panel->gameObject());
    auto* copiedBar = dynamic_cast<RectTransform*>(copy->transform()->GetChild(0));
    ASSERT_NE(copiedBar, nullptr);
    // The copy is stretched against its copied parent: 400 - 20 = 380 wide and 40 high.
    EXPECT_EQ(copiedBar->rect().size(), Vector2(380, 40));
    EXPECT_EQ(copiedBar->anchoredPosition(), Vector2(0, 30));
}

TEST(CanvasScaling, MatchWidthOrHeightBlendsInLogSpace) {
    // The scaler stands alone without a game object, because ScaleFor needs just its settings and
    // the screen size passed in.
    CanvasScaler s;
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1280, 720};
    struct Case {
        Vector2 screen;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        // For 2560 x 360 the width ratio is 2 and the height ratio 0.5. Their logarithms cancel
        // out halfway, giving 1, where a plain average would give 1.25. Expand takes the smaller
        // ratio and Shrink the larger. In the last row a match of 1 uses the height alone, 720 /
        // 720, and ignores the width ratio of 0.5.
        float expected;
    } cases[] = {
        {{2560, 1440}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f},
        {{2560, 360}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {{2560, 360}, CanvasScaler::ScreenMatchMode::Expand, 0, 0.5f},
        {{2560, 360}, CanvasScaler::ScreenMatchMode::Shrink, 0, 2.0f},
        {{640, 720}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        s.screenMatchMode = c.mode;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.screen), c.expected, 1e-5f);
    }
}

TEST(CanvasGroups, NestedGroupsCombineUntilOneIgnoresItsParents) {
    testing::World world;
    GameObject* outer = world.Create("outer");
    GameObject* inner = world.Create("inner");
    GameObject* leaf = world.Create("leaf");
    inner->transform()->SetParent(outer->transform());
    leaf->transform()->SetParent(inner->transform());
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = inner->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    a->interactable = false;
    b->alpha = 0.5f;
    // The leaf has no group, so its values come from the ancestors: 0.5 * 0.5, and one
    // non-interactable group is enough to block it.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    // The walk upwards now ends at the inner group, which still counts itself: its alpha of 0.5
    // remains, and outer's interactable flag no longer matters.
    b->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
}

// Corner-anchored elements keep their distance from their corner whatever size the canvas
// takes on the screen (here scaled by two from the scaler's reference resolution set in
// content), and a rect made on its own and then moved under the canvas keeps its anchored
// position there.
TEST_F(RectLayout, ContentRectsStayAtTheirAnchorsOnTheScaledScreenAndWhenReparented) {
    // The templates name their components as text, so both sets of types have to be registered
    // before anything is loaded.
    RegisterRuntimeTypes(world.engine().types());
    RegisterUiTypes(world.engine().types());
    content_tests::TempContent content;
    // Positions are relative to the centre of the authored 960 x 540 rect. Close at (470, 260) is
    // therefore 10 in from the corner at (480, 270), and Bar at -265 is 5 above the bottom edge at
    // -270. These distances must hold after the canvas has taken another size.
    content.Write("resources/Hud.json", R"({"$template": {"name": "Hud",
      "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [960, 540]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]}}],
      "children": [
        {"name": "Close", "transform": {"position": [470, 260, 0]}, "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [48, 48]}}]},
        {"name": "Bar", "transform": {"position": [0, -265, 0]}, "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-20, 30]}}]}]}})");
    content.Write("resources/Badge.json", R"({"$template": {"name": "Badge", "transform": {"position": [10, -10, 0]},
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [50, 50]}}]}})");
    // Created before the first load so that errors logged while loading are captured as well.
    LogCapture log;
    GameObject* hud = Instantiate(Resources::Load<ObjectTemplate>("Hud"));
    ASSERT_NE(hud, nullptr);
    auto* canvas = static_cast<RectTransform*>(hud->transform());
    // The screen of 1280 x 720 at a scale of 2 replaces the authored size.
    EXPECT_EQ(canvas->rect().size(), Vector2(640, 360));
    auto rectOf = [&](const char* name) { return static_cast<RectTransform*>(canvas->Find(name))->WorldRect(); };
    // World rects are in screen pixels, twice the canvas units. Close is 96 wide and ends 20
    // before the right edge: 1280 - 20 - 96 = 1164, and 720 - 20 - 96 = 604. Bar is (640 - 20) * 2
    // = 1240 wide, centred, and 5 * 2 = 10 above the bottom.
    EXPECT_EQ(rectOf("Close"), Rect(1164, 604, 96, 96));
    EXPECT_EQ(rectOf("Bar"), Rect(20, 10, 1240, 60));

    GameObject* badge = Instantiate(Resources::Load<ObjectTemplate>("Badge"));
    ASSERT_NE(badge, nullptr);
    badge->transform()->SetParent(canvas, false);
    // Without a parent, the authored position already serves as the anchored one. Under the canvas
    // it counts from the top left corner: x = 10 * 2, y = 720 - 20 - 100.
    EXPECT_EQ(static_cast<RectTransform*>(badge->transform())->WorldRect(), Rect(20, 600, 100, 100));
    EXPECT_EQ(static_cast<RectTransform*>(badge->transform())->anchoredPosition(), Vector2(10, -10));
    EXPECT_FALSE(log.Contains("", LogType::Error));
}

}  // namespace
}  // namespace engine
