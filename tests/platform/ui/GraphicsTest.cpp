/*
 * Checks image sizing and alpha, the record that immediate-mode drawing leaves behind, and
 * reaching UI types and fields by their text names. Each test builds its own UiScene and reads
 * results back from the objects in it. Image sizes and alpha are read straight after the setters,
 * while Overlay draws from OnGUI, so its commands can be checked in GuiDrawList only once the
 * world has been stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiScene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiDrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using uitest::UiScene;

// The rect is cut from a 256 x 256 texture, so w and h must stay within that. The border defaults
// to zero, which leaves nothing to slice.
std::shared_ptr<Sprite> MakeSprite(float w, float h, float ppu, Vector4 border = {}) {
    auto texture = std::make_shared<Texture2D>(256, 256);
    return Sprite::Create(texture, Rect(0, 0, w, h), {0.5f, 0.5f}, ppu, border);
}

TEST(Images, FillClampsAndNativeSizeFollowsTheShownSprite) {
    UiScene ui;
    Image* image = ui.Add<Image>("image", 0, 0, 10, 10);
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        image->set_fillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount(), out);
    }
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(10, 10));

    // At 100 pixels per unit one sprite pixel becomes one UI unit, so 64 x 32 pixels give a 64 x
    // 32 rect.
    image->sprite = MakeSprite(64, 32, 100);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
    // The override wins over the sprite set above: 40 * 100 / 200 = 20 wide and 20 * 100 / 200 =
    // 10 high. Layout reports the same 20 as the preferred width.
    image->set_overrideSprite(MakeSprite(40, 20, 200));  // twice as dense: half as large
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(20, 10));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 20);
    // The override has to go first, or it would still be the shown sprite and hide the one
    // assigned next.
    image->set_overrideSprite(nullptr);
    image->sprite = MakeSprite(64, 64, 100, Vector4(6, 0, 10, 0));
    image->type = Image::Type::Sliced;
    // A sliced image can shrink down to its borders, so it prefers the x and z borders, 6 + 10 =
    // 16, and not the sprite's 64.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 16);

    auto* raw = ui.Add<RawImage>("raw", 0, 0, 1, 1);
    raw->texture = std::make_shared<Texture2D>(200, 100);
    // Half of the texture's width is shown, so the native size is 200 * 0.5 by 100 * 1.
    raw->uvRect = Rect(0, 0, 0.5f, 1);
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(100, 100));

    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    image->color.a = 0.5f;
    // The group's alpha multiplies the image's own colour alpha: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
}

// Draws a half-transparent picture over the whole screen and a label on top of it. The GUI colour
// is static state that carries over to later calls, so it is put back to white before the label.
// With draw off, nothing is issued at all.
class Overlay : public Behaviour {
public:
    std::shared_ptr<Texture> picture = std::make_shared<Texture2D>(4, 4);
    bool draw = true;
    void OnGUI() override {
        if (!draw) return;
        GUI::set_color(Color(1, 1, 1, 0.5f));
        GUI::DrawTexture(Rect(0, 0, 1280, 720), picture, ScaleMode::StretchToFill, true);
        GUI::set_color(Color::white());
        GUI::Label(Rect(10, 20, 200, 30), "Loading");
    }
};

TEST(ImmediateGui, CallsAreRecordedPerFrame) {
    UiScene ui;
    auto* overlay = ui.world.Create("overlay")->AddComponent<Overlay>();
    ui.world.Step();
    const auto& list = GuiDrawList::Current().commands();
    // Must be an assert: the lines below index both entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, GuiDrawCommand::Kind::Texture);
    EXPECT_EQ(list[0].position, Rect(0, 0, 1280, 720));
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    EXPECT_TRUE(list[0].alphaBlend);
    EXPECT_EQ(list[1].kind, GuiDrawCommand::Kind::Label);
    EXPECT_EQ(list[1].text, "Loading");
    ui.world.Step();
    EXPECT_EQ(GuiDrawList::Current().size(), 2u);  // this frame's, not both frames'

    overlay->draw = false;
    ui.world.Step();
    EXPECT_EQ(GuiDrawList::Current().size(), 0u);
    GUI::DrawTexture(Rect(0, 0, 1, 1), nullptr);
    // Drawing a null texture logs an error. The count covers the whole test, so it also shows that
    // the steps before logged none.
    EXPECT_EQ(ui.world.log().Count(LogType::Error), 1u);
}

TEST(UiRegistry, TypesFieldsAndEnumsAreRegisteredByName) {
    UiScene ui;
    TypeRegistry& types = ui.world.engine().types();
    GameObject* go = ui.world.Create("made");
    Component* button = go->AddComponent("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(dynamic_cast<Button*>(button), nullptr);
    EXPECT_TRUE(types.Find("Button")->IsA("Selectable"));

    auto* group = go->AddComponent<VerticalLayoutGroup>();
    const TypeInfo* info = types.TypeOf(*group);
    ASSERT_NE(info, nullptr);
    // Asserted because the next line dereferences the result.
    ASSERT_NE(info->FindField("childAlignment"), nullptr);  // a field of the base group
    // Enum values are parsed from the enumerator's name, numbers from their decimal text. Either
    // way the value lands in the live component, which is read back directly.
    EXPECT_TRUE(info->FindField("childAlignment")->SetFromText(*group, "MiddleCenter"));
    EXPECT_EQ(group->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_TRUE(info->FindField("spacing")->SetFromText(*group, "12.5"));
    EXPECT_FLOAT_EQ(group->spacing, 12.5f);

    auto* image = go->AddComponent<Image>();
    const TypeInfo* imageInfo = types.TypeOf(*image);
    EXPECT_TRUE(imageInfo->FindField("fillMethod")->SetFromText(*image, "Radial90"));
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial90);
    // An untouched image is completely filled, and the float 1 is written without decimals.
    EXPECT_EQ(imageInfo->FindField("fillAmount")->GetText(*image), "1");
    EXPECT_EQ(imageInfo->FindField("raycastTarget")->typeText, "System.Boolean");
}

}  // namespace
}  // namespace engine
