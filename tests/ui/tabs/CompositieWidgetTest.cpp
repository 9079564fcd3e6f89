/*
 * Tests a tabbed panel and the button that opens it. A push that names the composite and a tab
 * goes through the widget manager, which keeps one stack entry for the composite; the composite
 * then shows the asked tab, hides the others and marks the matching tab button. The current tab is
 * held in currentElement, and the manager consults it when asked which widget is on top. Tests
 * that care about finished tweens first advance the world well past the tween time.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/runtime/Time.h"
#include "tests/ui/tabs/TabWorld.h"
#include "ui/tabs/WidgetButton.h"

namespace game::testing {
namespace {

class CompositeTest : public ::testing::Test, public TabWorld {
protected:
    // For ids that are tabs of the composite only: the result of the lookup is dereferenced
    // without a check, here and in Button.
    static Widget* Tab(CompositieWidget* c, WidgetName id) { return c->GetTabWidget(id)->tabWidget.get(); }
    static ThreeStateButton* Button(CompositieWidget* c, WidgetName id) { return c->GetTabWidget(id)->tabButton.get(); }
    static bool Active(Widget* w) { return w->gameObject()->activeSelf(); }
    static bool Tweening(Widget* w) { return w->UITweens()->isTweening; }
};

// No frame runs between the push and the checks, so everything expected here happens inside the
// push itself.
TEST_F(CompositeTest, ACompositePushHidesEveryTabAtOnceThenShowsTheAskedOneWithItsTween) {
    CompositieWidget* tabs = OpenTabs(WidgetName::SettingPanel);
    ASSERT_NE(tabs, nullptr);
    Widget* shop = Tab(tabs, WidgetName::ShopPanle);
    Widget* setting = Tab(tabs, WidgetName::SettingPanel);

    EXPECT_FALSE(Active(shop)) << "the other tab is hidden at once";
    EXPECT_FALSE(Tweening(shop)) << "without a tween";
    EXPECT_TRUE(Active(setting));
    EXPECT_TRUE(Tweening(setting)) << "the asked tab shows with its tween";
    EXPECT_EQ(shop->Id(), WidgetName::ShopPanle) << "each tab takes its element's id";
    EXPECT_TRUE(Button(tabs, WidgetName::SettingPanel)->choosed);
    EXPECT_FALSE(Button(tabs, WidgetName::ShopPanle)->choosed);
    EXPECT_EQ(setting->transform()->GetSiblingIndex(), tabs->transform()->childCount() - 1) << "drawn on top";

    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel)) << "the current tab counts as on top";
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::ShopPanle));
}

TEST_F(CompositeTest, SwitchingTabsHidesTheCurrentOneAndTheSameTabAgainDoesNothing) {
    CompositieWidget* tabs = OpenTabs(WidgetName::SettingPanel);
    // 0.5 seconds is past the 0.2 of a tween, so a tween seen running after this point must have
    // been started by the calls below.
    world.Advance(0.5);
    Widget* shop = Tab(tabs, WidgetName::ShopPanle);
    Widget* setting = Tab(tabs, WidgetName::SettingPanel);

    tabs->ChangeToWidget(WidgetName::SettingPanel, true, true);
    EXPECT_FALSE(Tweening(setting)) << "the shown tab is not replayed";

    // Names the composite that is already on top with another tab, so the manager switches the tab
    // instead of adding an entry.
    manager->Push(WidgetName::LevelPanel, WidgetName::ShopPanle, true, false, false, false, true);
    EXPECT_TRUE(Tweening(shop));
    EXPECT_TRUE(setting->UITweens()->isHide) << "the old tab hides with its tween";
    EXPECT_TRUE(Button(tabs, WidgetName::ShopPanle)->choosed);
    EXPECT_FALSE(Button(tabs, WidgetName::SettingPanel)->choosed);
    EXPECT_EQ(manager->nowStackSize(), 1) << "the composite on top is not pushed twice";
    world.Advance(0.5);
    // The old tab stays active while its hide tween plays and is switched off once that has ended.
    EXPECT_FALSE(Active(setting));
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::ShopPanle));
}

TEST_F(CompositeTest, AnUnknownTabIsLoggedAndChangesNothing) {
    CompositieWidget* tabs = OpenTabs(WidgetName::ShopPanle);
    world.Advance(0.5);
    // DailyPanel has a row in the database but is no tab of this composite, so a known panel id
    // alone is not enough to switch.
    tabs->ChangeToWidget(WidgetName::DailyPanel, true, true);
    EXPECT_TRUE(world.log().Contains("Tabs -> Didn't contain target widget :DailyPanel -> ", engine::LogType::Error));
    EXPECT_EQ(tabs->currentElement.id, WidgetName::ShopPanle);
    EXPECT_TRUE(Active(Tab(tabs, WidgetName::ShopPanle)));
}

TEST_F(CompositeTest, HidingTheCurrentTabsButtonMovesToTheFirstTabStillOffered) {
    CompositieWidget* tabs = OpenTabs(WidgetName::ShopPanle);
    Widget* shop = Tab(tabs, WidgetName::ShopPanle);

    // Takes the tab's widget, not its id, and hides the button. Since the shop is the current tab,
    // the composite has to move on to one whose button still shows.
    tabs->ToggleTabWidget(shop, false);
    EXPECT_FALSE(Button(tabs, WidgetName::ShopPanle)->gameObject()->activeSelf());
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);

    tabs->ToggleTabWidget(shop, true);
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel) << "showing a button does not switch to it";
    tabs->ToggleTabWidget(nullptr, false);  // not a tab: ignored
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);
}

TEST_F(CompositeTest, SortingFollowsTheTabButtonsOrder) {
    CompositieWidget* tabs = OpenTabs(WidgetName::ShopPanle);
    // The tabs were added as shop, setting. Only the button is moved here, so the new order of
    // tabWidgets can come from nothing but the buttons' sibling order.
    Button(tabs, WidgetName::ShopPanle)->transform()->SetAsLastSibling();
    tabs->SortTabWidgets();
    ASSERT_EQ(tabs->tabWidgets.size(), 2u);
    EXPECT_EQ(tabs->tabWidgets[0].id, WidgetName::SettingPanel);
    EXPECT_EQ(tabs->tabWidgets[1].id, WidgetName::ShopPanle);
}

TEST_F(CompositeTest, AWidgetButtonOfTheCurrentTabPopsTheWholeCompositeAndLightsWhileItShows) {
    // Lies under the composite, so that popping the composite leaves a known widget on top.
    Widget* bar = manager->Push(WidgetName::TopBar, true, true, false, false, true);
    engine::GameObject* go = world.Create("SettingButton");
    auto* button = go->AddComponent<WidgetButton>();
    button->widgetData.compositieId = WidgetName::LevelPanel;
    button->widgetData.id = WidgetName::SettingPanel;
    button->widgetData.lastActive = true;
    button->widgetStateItem = MakeTabButton(canvas, "State");
    world.Step();

    button->OnButtonClick();
    auto* tabs = dynamic_cast<CompositieWidget*>(manager->GetTopWidget());
    ASSERT_NE(tabs, nullptr) << "the first click pushes the composite";
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);
    // The state item is brought up to date by a frame, not by the click, hence a step before each
    // look at choosed.
    world.Step();
    EXPECT_TRUE(button->widgetStateItem->choosed);

    // The composite is on top and shows this button's tab, which turns the same call from a push
    // into a pop.
    button->OnButtonClick();
    EXPECT_EQ(manager->GetTopWidget(), bar) << "the second click pops the composite";
    world.Step();
    EXPECT_FALSE(button->widgetStateItem->choosed);
}

TEST_F(CompositeTest, AWidgetButtonClickActsAfterItsDelayOnRealTime) {
    engine::GameObject* go = world.Create("DailyButton");
    // The test never assigns button->button, which it invokes below, so the engine button must be
    // on the object before Reset runs.
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<WidgetButton>();
    button->Reset();
    button->actionDelayTime = 0.5f;
    world.Step();
    // With game time stopped, the delay can only run out on real time: at 0.3 seconds nothing is
    // pushed yet, at 0.6 the 0.5 have passed.
    engine::Time::set_timeScale(0.0f);

    button->button->onClick.Invoke();
    world.Advance(0.3);
    EXPECT_EQ(manager->nowStackSize(), 0);
    world.Advance(0.3);
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::DailyPanel)) << "the default request opens the daily panel";
}

}  // namespace
}  // namespace game::testing
