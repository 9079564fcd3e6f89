/*
 * Checks the list of UI items that the render system packs for a frame, without looking at pixels.
 * Each test builds a small scene, steps the world once, calls BuildPacket and turns the packet's
 * items into short strings, so that order, kind, mesh size and clip rect are compared in one go.
 * Finer details such as text alignment or vertex positions are then read from the item itself, by
 * its place in the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

using uitest::UiScene;

// What the packet's UI holds, one word per item: "mesh:<indices>" or "text:<text>", with
// "@x,y,w,h" when clipped.
std::vector<std::string> Items(const FramePacket& p) {
    // The strings keep the packet's order, so comparing the whole vector also checks what is drawn
    // over what. Clip values are cut to whole numbers, which suits the whole-pixel rects used
    // here.
    std::vector<std::string> out;
    for (const UiItem& item : p.ui) {
        std::string s;
        // An item holds either a mesh or a text run; std::get in the other branch would throw if a
        // third kind were added.
        if (const auto* m = std::get_if<UiMesh>(&item.content)) s = "mesh:" + std::to_string(m->indices.size());
        else s = "text:" + std::get<TextRun>(item.content).text;
        if (item.clipped) {
            const Rect& c = item.clip;
            s += "@" + std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y)) + "," +
                 std::to_string(static_cast<int>(c.width)) + "," + std::to_string(static_cast<int>(c.height));
        }
        out.push_back(s);
    }
    return out;
}

TEST(UiFramePacker, CanvasesInSortingOrderAboveTheViewWithHiddenPartsLeftOut) {
    UiScene ui;
    ui.world.Create("Main Camera")->AddComponent<Camera>();
    ui.canvas->sortingOrder = 5;
    ui.Add<Image>("top panel", 0, 0, 100, 100);
    // Each of the next four images must vanish for a different reason: inactive object, disabled
    // component, a parent group with alpha 0, and a colour with alpha 0.
    ui.Add<Image>("hidden", 0, 0, 10, 10)->gameObject()->SetActive(false);
    ui.Add<Image>("switched off", 0, 0, 10, 10)->set_enabled(false);
    RectTransform* faded = ui.Rect("faded", 0, 0, 50, 50);
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    ui.Add<Image>("under faded", 0, 0, 10, 10, faded);
    ui.Add<Image>("clear", 0, 0, 10, 10)->color = Color(1, 1, 1, 0);

    // A second canvas, sorted below the first although enabled after it.
    GameObject* lower = ui.world.Create("Lower");
    lower->AddComponent<Canvas>()->sortingOrder = 0;
    // The canvas is added before the transform is cast to a RectTransform, the same order the
    // scene helper uses for its own root.
    Text* label = ui.Add<Text>("label", 10, 20, 300, 40, static_cast<RectTransform*>(lower->transform()));
    label->text = "<b>Play</b> now";
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleRight;
    ui.world.Step();

    const FramePacket p = RenderSystem::Current().BuildPacket();
    EXPECT_EQ(p.cameras.size(), 1u);
    // Order 0 comes before order 5, so the label leads. Its markup tags are gone from the text,
    // and of the first canvas just the top panel remains: one quad, 6 indices.
    EXPECT_EQ(Items(p), (std::vector<std::string>{"text:Play now", "mesh:6"}));
    const TextRun& run = std::get<TextRun>(p.ui[0].content);
    EXPECT_EQ(run.rect.x, 10);
    EXPECT_EQ(run.rect.y, 20);
    EXPECT_EQ(run.rect.width, 300);
    EXPECT_FLOAT_EQ(run.fontSize, 30);
    // MiddleRight split into its two parts: column 2 is right, row 1 is middle.
    EXPECT_EQ(run.alignColumn, 2);
    EXPECT_EQ(run.alignRow, 1);
}

TEST(UiFramePacker, MasksClipWhatLiesBelowThem) {
    UiScene ui;
    RectTransform* list = ui.Rect("list", 100, 100, 200, 50);
    list->gameObject()->AddComponent<RectMask2D>();
    // The list covers x 100..300, y 100..150 and this rect x 100..200, y 100..200; they overlap in
    // 100,100 with size 100 x 50, the clip expected below.
    RectTransform* inner = ui.Rect("inner", 0, 0, 100, 100, list);
    inner->gameObject()->AddComponent<Image>();
    auto* mask = inner->gameObject()->AddComponent<Mask>();
    mask->showMaskGraphic = false;
    ui.Add<Image>("row", -50, 10, 400, 20, inner);
    // Lies under no mask, so it must come out without a clip even though it follows a clipped
    // item.
    ui.Add<Image>("outside", 0, 0, 10, 10);
    ui.world.Step();

    // The masking graphic is hidden; the row is clipped by both masks.
    EXPECT_EQ(Items(RenderSystem::Current().BuildPacket()),
              (std::vector<std::string>{"mesh:6@100,100,100,50", "mesh:6"}));
}

TEST(UiFramePacker, ImagesBecomeSlicesFillsAndImmediateDrawingComesLast) {
    UiScene ui;
    auto texture = std::make_shared<Texture2D>(64, 64);
    // A border of 8 on every side cuts the sprite into a 3 x 3 grid when it is drawn sliced.
    auto bordered = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    Image* sliced = ui.Add<Image>("sliced", 0, 0, 200, 100);
    sliced->sprite = bordered;
    sliced->type = Image::Type::Sliced;
    Image* hollow = ui.Add<Image>("hollow", 0, 0, 200, 100);
    hollow->sprite = bordered;
    hollow->type = Image::Type::Sliced;
    hollow->fillCenter = false;
    Image* bar = ui.Add<Image>("bar", 0, 0, 200, 20);
    bar->sprite = bordered;
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    // A quarter of the 200 wide bar is 50; filled from the right it covers x 150..200.
    bar->set_fillAmount(0.25f);
    struct Gui : Behaviour {
        void OnGUI() override { GUI::Label(Rect(0, 0, 100, 20), "fps"); }
    };
    ui.world.Create("gui")->AddComponent<Gui>();
    ui.world.Step();

    const FramePacket p = RenderSystem::Current().BuildPacket();
    // Nine slices of 6 indices make 54, and 48 without the centre. The filled bar is a single quad
    // although its sprite has borders.
    EXPECT_EQ(Items(p), (std::vector<std::string>{"mesh:54", "mesh:48", "mesh:6", "text:fps"}));
    const UiMesh& fill = std::get<UiMesh>(p.ui[2].content);
    // The right quarter of the bar, with the right quarter of the sprite.
    EXPECT_FLOAT_EQ(fill.vertices[0].position.x, 150);
    // Vertices 0 and 2 are opposite corners of the quad, so together they give its left and right
    // edges.
    EXPECT_FLOAT_EQ(fill.vertices[2].position.x, 200);
    EXPECT_FLOAT_EQ(fill.vertices[0].uv.x, 0.75f);
    // Immediate rects run down from the top: a label at the top sits at the screen's top.
    EXPECT_FLOAT_EQ(std::get<TextRun>(p.ui[3].content).rect.yMax(), 720);
}

}  // namespace
}  // namespace engine
