/*
 * Tests two components that react to the panel stack as a whole. The detector looks at the stack
 * each frame and switches its items when a conflicting panel appears or goes, either on top only
 * or at any depth. The cache button empties the stack into a static list and later pushes that
 * list back, in an order that restores the stack from the bottom up. Panels are opened through the
 * manager, and the results are read from its stack and from the static cache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/tabs/TabWorld.h"
#include "ui/tabs/WidgetConflictDetect.h"
#include "ui/tabs/WidgetPopAndCacheButton.h"

namespace game::testing {
namespace {

// A detector that steps aside for the daily panel, with one item of each kind.
struct Detector {
    WidgetConflictDetect* detect = nullptr;
    engine::GameObject* shown = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::RectTransform* scaled = nullptr;

    // Reads the state from one item and checks the other two against it: available means shown
    // active, hidden inactive and scale 1, otherwise the reverse with scale 0. A detector that
    // switched only some of its items fails here.
    bool Available() const {
        const bool a = shown->activeSelf();
        EXPECT_EQ(hidden->activeSelf(), !a);
        EXPECT_EQ(scaled->localScale().x, a ? 1.0f : 0.0f);
        return a;
    }
};

class PanelSwitchesTest : public ::testing::Test, public TabWorld {
protected:
    // The cache is static and outlives the fixture, so panels left in it would turn up in the next
    // test.
    ~PanelSwitchesTest() override { WidgetPopAndCacheButton::cacheWidgets.clear(); }

    Detector MakeDetector(bool requireTop) {
        Detector d;
        d.shown = world.Create("Shown");
        d.hidden = world.Create("Hidden");
        d.scaled = engine::RectTransform::Ensure(world.Create("Scaled"));
        d.detect = world.Create("Detect")->AddComponent<WidgetConflictDetect>();
        d.detect->requireTopWidget = requireTop;
        d.detect->conflictWidgets = {WidgetName::DailyPanel};
        // The null entry stands for an empty slot in the list, which the detector has to pass
        // over.
        d.detect->setActiveItems = {d.shown, nullptr};
        d.detect->setInverseActiveItems = {d.hidden};
        d.detect->scaleItems = {d.scaled};
        d.detect->unAvailableStateScale = engine::Vector3::zero();
        return d;
    }

    Widget* Open(WidgetName id) { return manager->Push(id, true, true, false, false, true); }

    // Index 0 of the manager is the top of the stack, so the loop runs from the last index down to
    // put the bottom panel first.
    std::vector<WidgetName> StackIds() const {
        std::vector<WidgetName> out;
        for (int i = manager->nowStackSize() - 1; i >= 0; --i) out.push_back(manager->GetWidget(i)->Id());
        return out;  // bottom first
    }
};

TEST_F(PanelSwitchesTest, AConflictingPanelCountsOnTopOnlyOrAnywhereInTheStack) {
    Detector topOnly = MakeDetector(true);
    Detector anywhere = MakeDetector(false);
    world.Step();
    EXPECT_TRUE(topOnly.Available()) << "the first frame applies the state";
    EXPECT_TRUE(anywhere.Available());

    Open(WidgetName::DailyPanel);
    world.Step();
    EXPECT_FALSE(topOnly.Available());
    EXPECT_FALSE(anywhere.Available());

    Open(WidgetName::TopBar);  // covers the daily panel, which stays on the stack
    world.Step();
    EXPECT_TRUE(topOnly.Available()) << "a covered conflict does not count on top only";
    EXPECT_FALSE(anywhere.Available()) << "it counts anywhere in the stack";

    // Only a change of availability is applied: an item switched by hand stays as it is.
    topOnly.shown->SetActive(false);
    // The top panel is still TopBar, so the availability is the same as in the frame before and
    // the detector leaves its items alone.
    world.Step();
    EXPECT_FALSE(topOnly.shown->activeSelf());
}

TEST_F(PanelSwitchesTest, CachingTheStackAndPushingItBackRestoresItBottomFirst) {
    Open(WidgetName::TopBar);
    Open(WidgetName::DailyPanel);
    ASSERT_NE(manager->Push(WidgetName::LevelPanel, WidgetName::ShopPanle, true, true, false, false, true), nullptr);
    // Lets the opening tweens, 0.2 seconds each, finish before the stack is taken down.
    world.Advance(0.5);

    // Pops from the top but stores the bottom panel first, so pushing the list from front to back
    // rebuilds the same stack.
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(manager->nowStackSize(), 0);
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, WidgetName::TopBar) << "the bottom panel first";
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[2].id, WidgetName::LevelPanel);
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    world.Advance(0.5);

    WidgetPopAndCacheButton::PushCacheWidgets();
    EXPECT_EQ(StackIds(), (std::vector<WidgetName>{WidgetName::TopBar, WidgetName::DailyPanel, WidgetName::LevelPanel}));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    for (int i = 0; i < manager->nowStackSize(); ++i)
        EXPECT_TRUE(manager->GetWidget(i)->gameObject()->activeSelf()) << "each previous panel kept active";
    // Now refused because the cache is empty, although the stack has panels again; before the push
    // the cache was full and the stack empty.
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
}

TEST_F(PanelSwitchesTest, TheSecondClickPushesTheCacheOverAPanelOpenedMeanwhile) {
    auto* button = world.Create("Cache")->AddComponent<WidgetPopAndCacheButton>();
    Open(WidgetName::TopBar);
    Open(WidgetName::DailyPanel);

    button->OnButtonClick();
    EXPECT_EQ(manager->nowStackSize(), 0);
    OpenTabs(WidgetName::SettingPanel);
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) << "the stack is not empty";

    // The cache still holds two panels, so this click pushes instead of caching. They go on top of
    // the composite, which stays at the bottom.
    button->OnButtonClick();
    EXPECT_EQ(StackIds(), (std::vector<WidgetName>{WidgetName::LevelPanel, WidgetName::TopBar, WidgetName::DailyPanel}));
}

TEST_F(PanelSwitchesTest, CachingOverACacheIsLoggedAndPutsTheNewPanelsFirst) {
    Open(WidgetName::DailyPanel);
    WidgetPopAndCacheButton::CacheWidgets();
    Open(WidgetName::TopBar);
    // The error does not stop the call: the new panel is cached too, ahead of the older one. A
    // later push would therefore put TopBar below DailyPanel.
    WidgetPopAndCacheButton::CacheWidgets();

    EXPECT_TRUE(world.log().Contains("Already Cache widgets before, Please push it before cache widgets again",
                                     engine::LogType::Error));
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, WidgetName::TopBar);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[1].id, WidgetName::DailyPanel);
}

}  // namespace
}  // namespace game::testing
