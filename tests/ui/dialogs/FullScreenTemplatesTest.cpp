#include <gtest/gtest.h>

#include <string>

#include "DialogWorld.h"
#include "platform/core/Rect.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestInput.h"
#include "ui/dialogs/FadeEffect.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game::dialogs_test {
namespace {

using engine::GameObject;
using engine::RectTransform;

// The overlays that stand between the player and the game (the fader, the message box's
// mask, the info dialog's mask, the contact panel's backdrop) cover a real phone screen.
class FullScreen : public DialogWorld {
protected:
    FullScreen() {
        engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(1280.0f, 720.0f); });
        canvas->UpdateRootRect();
    }
    ~FullScreen() override { engine::Canvas::SetScreenSizeSource({}); }

    static engine::Rect ScreenRectOf(GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        auto* rect = t ? dynamic_cast<RectTransform*>(t) : nullptr;
        return rect ? rect->WorldRect() : engine::Rect{};
    }
    static GameObject* Make(const char* name) {
        auto* original = engine::Resources::Load<engine::ObjectTemplate>(name);
        return original ? engine::Instantiate(original) : nullptr;
    }
};

void ExpectScreen(const engine::Rect& r, const std::string& what) {
    EXPECT_FLOAT_EQ(r.x, 0.0f) << what;
    EXPECT_FLOAT_EQ(r.y, 0.0f) << what;
    EXPECT_FLOAT_EQ(r.width, 1280.0f) << what;
    EXPECT_FLOAT_EQ(r.height, 720.0f) << what;
}

TEST_F(FullScreen, OverlayTemplatesCoverTheWholeScreen) {
    struct Case {
        const char* templateName;
        const char* cover;
    };
    for (const Case& c : {Case{"FadeCanvas", "Fader"}, Case{"MessageBox", "Mask"}, Case{"InfoContact", "Back"}}) {
        GameObject* go = Make(c.templateName);
        ASSERT_NE(go, nullptr) << c.templateName;
        ExpectScreen(ScreenRectOf(go, c.cover), std::string(c.templateName) + "/" + c.cover);
    }

    // The info dialog fills the dialog layer it is placed under.
    RectTransform* window = Rect("FWindow", 0, 0);
    window->set_anchorMin({0, 0});
    window->set_anchorMax({1, 1});
    window->set_sizeDelta({0, 0});
    InfoWindowsCtrl::AddInfo(MakeReceiver()->gameObject(), "Buy?", "BuyYes", false, "");
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    ExpectScreen(ScreenRectOf(InfoWindowsCtrl::sington->gameObject(), "Mask"), "Dialog/Mask");
    EXPECT_TRUE(Errors().empty());
}

// A tap in a corner while the screen is dark reaches the fader, not the game's button there.
TEST_F(FullScreen, TheFaderTakesTapsAnywhereOnTheScreen) {
    RectTransform* corner = Rect("CornerButton", 80, 80);
    corner->set_anchoredPosition({-560, -300});
    corner->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    corner->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    world.Step();
    engine::UiTestInput::Tap(corner->gameObject());
    world.Step(2);
    ASSERT_EQ(clicks, 1) << "the button works when nothing covers it";

    FadeEffect::DoFade(1.0f, nullptr, "", 0.0f);
    world.Step();
    engine::UiTestInput::Tap(corner->gameObject());
    world.Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::dialogs_test
