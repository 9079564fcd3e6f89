#include <gtest/gtest.h>

#include <string>

#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Resources.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "shell/sound/SoundTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/menus/MenuTypes.h"
#include "ui/tabs/TabTypes.h"
#include "ui/WidgetDatabase.h"
#include "ui/WidgetManager.h"

namespace game::Tessaly::Widget {
namespace {

// The game's own database and panel templates, through the loaders the game uses.
class WidgetContent : public ::testing::Test {
protected:
    WidgetContent() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        engine::TypeRegistry& types = world.engine().types();
        engine::RegisterRenderTypes(types);
        engine::RegisterUiTypes(types);
        RegisterGameUiTypes(types);
        // The panels' own types: named tweens, the settings panel's switches, the menu panels,
        // the shop panel's tabs.
        RegisterGameDialogTypes(types);
        RegisterSoundTypes(types);
        RegisterMenuTypes(types);
        RegisterUiTabTypes(types);
    }
    ~WidgetContent() override { engine::Content::SetRoot(""); }

    engine::testing::World world;
};

TEST_F(WidgetContent, EveryPanelIdHasARowWhoseTemplateMakesAPanel) {
    engine::GameObject* canvas = world.Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas->set_tag("Parent");
    auto* manager = world.Create("WidgetManager")->AddComponent<WidgetManager>();

    // The level pages are made of level types and the daily panel of service types; the levels
    // and services suites push those panels.
    for (WidgetName id : {WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel}) {
        SCOPED_TRACE(WidgetNameToString(id));
        ASSERT_NE(manager->GetWidgetData(id), nullptr);
        Widget* panel = manager->Push(id, true, true, false, false, true);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Id(), id);
        EXPECT_NE(panel->UITweens(), nullptr) << "the template's own tween is wired";
        EXPECT_NE(panel->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
        EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    }
    world.Advance(0.5);
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 0u) << world.log().Messages(engine::LogType::Error).front();
    EXPECT_FLOAT_EQ(manager->GetTopWidget()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(WidgetContent, DatabaseRowsReadTheirFlags) {
    auto* db = engine::Resources::Load<WidgetDatabase>("WidgetDatabase");
    ASSERT_NE(db, nullptr);
    const WidgetData* daily = db->Find(WidgetName::DailyPanel);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->perfabPath, "Widgets/DailyPanel");
    EXPECT_TRUE(daily->dialogWidget);
    EXPECT_FALSE(daily->PoolOnLoad);
}

}  // namespace
}  // namespace game::Tessaly::Widget
