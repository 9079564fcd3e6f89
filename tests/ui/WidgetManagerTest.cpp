/*
 * Drives the panel manager as a stack, with panels built in code instead of loaded from content.
 * The fixture installs its own loaders, backed by a database that tests can edit, and creates the
 * manager after them and after the tagged canvas. Tests then push and pop and look at the order of
 * the stack, at which panels are active or interactable, and at what is pooled. Index 0 is the
 * top. Popped panels may still be playing their hide tween, so checks on their end state wait for
 * the world to advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUiTypes.h"
#include "ui/ITabbedWidget.h"
#include "ui/UITween.h"
#include "ui/Widget.h"
#include "ui/WidgetManager.h"
#include "ui/WidgetPushData.h"
#include "ui/WidgetResources.h"

namespace game::Tessaly::Widget {
namespace {

using engine::Ref;

// A tabbed panel as the stack sees it.
struct TabbedPanel : Widget, ITabbedWidget {
    WidgetName current = WidgetName::None;
    // Switches at once and ignores both flags, so the current tab is simply the last id asked for.
    void ChangeToWidget(WidgetName id, bool, bool) override { current = id; }
    bool IsCurrentTab(WidgetName id) const override { return current == id; }
};

// Short against the 0.5 s that tests wait for a show or hide to end, and halved where a test needs
// to act in the middle of a hide.
constexpr float kTweenTime = 0.2f;

class WidgetStackTest : public ::testing::Test {
protected:
    WidgetStackTest() {
        RegisterGameUiTypes(world.engine().types());
        canvas = world.Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        // The manager finds its canvas by this tag; without it, an error is logged when the
        // manager is added.
        canvas->set_tag("Parent");

        // The two flags are pooled and dialog. Between them the rows cover the four combinations,
        // and tests choose an id for its flags: ShopPanle is neither, SettingPanel is both.
        SetRow(WidgetName::TopBar, "Widgets/TopBar", true, false);
        SetRow(WidgetName::ShopPanle, "Widgets/ShopPanle", false, false);
        SetRow(WidgetName::SettingPanel, "Widgets/SettingPanel", true, true);
        SetRow(WidgetName::DailyPanel, "Widgets/DailyPanel", false, true);
        SetRow(WidgetName::LevelPanel, "Widgets/LevelPanel", true, false);

        WidgetResources::Loaders loaders;
        // Hands out the fixture's own database by address, so rows that a test changes later are
        // seen by the manager too.
        loaders.loadDatabase = [this] { return &database; };
        // Reports each path as loadable; the panel is built in the next loader, from the path
        // alone.
        loaders.loadTemplate = [](const std::string&) { return true; };
        loaders.instantiateTemplate = [this](const std::string& path) { return MakePanel(path); };
        previous = WidgetResources::Install(std::move(loaders));

        manager = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    }
    // The installed loaders capture this fixture, so they are swapped out before its members are
    // destroyed.
    ~WidgetStackTest() override { WidgetResources::Install(std::move(previous)); }

    void SetRow(WidgetName id, std::string path, bool pool, bool dialog) {
        // Removes an existing row first, so setting an id again replaces its row instead of adding
        // a second one.
        std::erase_if(database.database, [id](const WidgetData& r) { return r.Id == id; });
        database.Add({id, std::move(path), pool, dialog});
    }

    // A panel as a template would give it: rect, canvas group, a scale tween of its own, the
    // panel component; "Tabbed" and "OwnCanvas" in the path add a tabbed panel or a canvas.
    engine::GameObject* MakePanel(const std::string& path) {
        // Counts built panels, which lets a test tell a reused panel from a new one.
        ++made;
        engine::GameObject* go = world.Create(path);
        engine::RectTransform::Ensure(go);
        go->AddComponent<engine::CanvasGroup>();
        auto* tween = go->AddComponent<UITween>();
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showTime = tween->hideTime = kTweenTime;
        tween->showTargetScale = engine::Vector3::one();
        // Matches part of the path, so names such as "OwnCanvasA" and "OwnCanvasB" can give two
        // distinct panels with a canvas.
        if (path.find("OwnCanvas") != std::string::npos) go->AddComponent<engine::CanvasScaler>();
        if (path.find("Tabbed") != std::string::npos) go->AddComponent<TabbedPanel>();
        else go->AddComponent<Widget>();
        return go;
    }

    // Exposes the two flags that decide what happens to the panel below: whether it stays on
    // screen and whether it still takes input. Both are off unless a test asks for them.
    Widget* Open(WidgetName id, bool lastActive = false, bool lastInteractive = false) {
        return manager->Push(id, true, lastActive, lastInteractive, false, true);
    }

    static bool Interactable(Widget* w) { return w->gameObject()->GetComponent<engine::CanvasGroup>()->interactable; }
    static bool Active(Widget* w) { return w->gameObject()->activeSelf(); }

    // Lists the stack from the top down, so the newest panel comes first in the expected vectors.
    std::vector<Widget*> Stack() const {
        std::vector<Widget*> out;
        for (int i = 0; i < manager->nowStackSize(); ++i) out.push_back(manager->GetWidget(i));
        return out;
    }

    engine::testing::World world;
    engine::GameObject* canvas = nullptr;
    WidgetDatabase database;
    WidgetResources::Loaders previous;
    WidgetManager* manager = nullptr;
    int made = 0;
};

TEST_F(WidgetStackTest, PushingTheTopsOwnIdReturnsItAndTouchesNothing) {
    Widget* level = Open(WidgetName::LevelPanel);
    world.Advance(0.5);
    // Set to false by hand as a marker: a push that handled the panel again would turn it back on.
    level->gameObject()->GetComponent<engine::CanvasGroup>()->interactable = false;

    // Uses other flags than the first push did, and they must have no effect on the panel that is
    // already on top.
    EXPECT_EQ(manager->Push(WidgetName::LevelPanel, true, false, true, false, true), level);
    EXPECT_EQ(Stack(), std::vector<Widget*>{level});
    EXPECT_FALSE(Interactable(level)) << "interactability is left alone";
    EXPECT_FALSE(level->UITweens()->isTweening) << "no show is replayed";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(level->transform()->parent(), canvas->transform());
}

TEST_F(WidgetStackTest, ADialogOverADialogReplacesItAndPopGoesBackBelowBoth) {
    Widget* bar = Open(WidgetName::TopBar);
    // Keeps the bar active below. The next push passes the same flag, yet the settings panel goes
    // away, because it is a dialog covered by another dialog.
    Widget* settings = Open(WidgetName::SettingPanel, true);
    Widget* daily = Open(WidgetName::DailyPanel, true);

    // The settings panel has left the stack at once, although its hide takes a moment longer on
    // screen.
    EXPECT_EQ(Stack(), (std::vector<Widget*>{daily, bar}));
    world.Advance(0.5);
    EXPECT_FALSE(Active(settings)) << "the replaced dialog hides";
    EXPECT_TRUE(Active(bar)) << "lastActive keeps a non-dialog open";

    manager->Pop(true);
    EXPECT_EQ(Stack(), std::vector<Widget*>{bar});
    EXPECT_TRUE(Interactable(bar));
}

TEST_F(WidgetStackTest, PopShowsTheEntryBelowAndHidesThenDestroysOrPoolsTheTop) {
    Widget* level = Open(WidgetName::LevelPanel);
    world.Advance(0.5);
    // Held by Ref, which tests false after the object is destroyed; a raw pointer could not be
    // checked at that point.
    Ref<Widget> shop(Open(WidgetName::ShopPanle, true, false));
    EXPECT_FALSE(Interactable(level));
    EXPECT_TRUE(Active(level));

    manager->Pop(true);
    EXPECT_EQ(Stack(), std::vector<Widget*>{level});
    EXPECT_TRUE(Interactable(level));
    EXPECT_FALSE(level->UITweens()->isTweening) << "a non-dialog below is snapped, not replayed";
    EXPECT_TRUE(shop && shop->UITweens()->isHide) << "the top hides with its tween first";
    world.Advance(0.5);
    EXPECT_FALSE(shop) << "a panel that is not pooled is destroyed once its hide ends";
    // The one entry is the level panel, which is still open: a pooled panel is listed while it is
    // on the stack, not just after it is popped.
    EXPECT_EQ(manager->m_pooledWidgets.size(), 1u);

    manager->Pop(true);
    world.Advance(0.5);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(Active(level)) << "a pooled panel is kept inactive";
    EXPECT_EQ(Open(WidgetName::LevelPanel), level) << "and reused by the next push";
    EXPECT_TRUE(Active(level));
    // Three opens, two panels built: the last open took the level panel back from the pool.
    EXPECT_EQ(made, 2);
}

TEST_F(WidgetStackTest, RePushingAPooledPanelDuringItsHideKeepsItOpen) {
    Widget* level = Open(WidgetName::LevelPanel);
    world.Advance(0.5);
    manager->Pop(true);
    // Half of the 0.2 s hide has run, so its end is still ahead when the panel is pushed again.
    world.Advance(kTweenTime / 2);

    EXPECT_EQ(Open(WidgetName::LevelPanel), level);
    // Waits well beyond the old hide's end, so a completion left over from it would have switched
    // the panel off by now.
    world.Advance(1.0);
    EXPECT_TRUE(Active(level)) << "the old hide must not deactivate a panel on the stack";
    EXPECT_EQ(Stack(), std::vector<Widget*>{level});
    EXPECT_TRUE(level->UITweens()->isShow);
    EXPECT_EQ(level->transform()->localScale(), engine::Vector3::one());
}

TEST_F(WidgetStackTest, PushOfAnIdWithoutARowLeavesTheStackAsItWas) {
    Widget* bar = Open(WidgetName::TopBar);
    // Takes the row away, so the push fails at the lookup, before there is a panel to show.
    std::erase_if(database.database, [](const WidgetData& r) { return r.Id == WidgetName::ShopPanle; });

    EXPECT_EQ(Open(WidgetName::ShopPanle), nullptr);
    EXPECT_EQ(Stack(), std::vector<Widget*>{bar});
    // The panel below is to be touched only once the new one is known to exist; otherwise a failed
    // push would leave the screen closed or dead to input.
    EXPECT_TRUE(bar->IsActive());
    EXPECT_TRUE(Interactable(bar));
}

TEST_F(WidgetStackTest, PopByIdShowsEntryOneFirstAndRemovesThePanelWhereverItIs) {
    Widget* bar = Open(WidgetName::TopBar);
    Widget* level = Open(WidgetName::LevelPanel, true);
    Widget* shop = Open(WidgetName::ShopPanle, true);
    EXPECT_FALSE(Interactable(level));

    // The stack is shop, level, bar from the top, and the bar is removed from the bottom. Entry 1
    // is the level panel at this moment, so that is the one made interactable.
    manager->Pop(WidgetName::TopBar, true);
    EXPECT_EQ(Stack(), (std::vector<Widget*>{shop, level}));
    EXPECT_TRUE(Interactable(level)) << "entry 1 is shown again whatever the id names";
    EXPECT_FALSE(bar->IsActive());

    // This id has a row in the database but no open panel, so the call logs a message and leaves
    // both entries in place.
    manager->Pop(WidgetName::DailyPanel, true);
    EXPECT_TRUE(world.log().Contains("<color=red>There is no Active Widget by this Id:</color> DailyPanel"));
    EXPECT_EQ(manager->nowStackSize(), 2);
}

TEST_F(WidgetStackTest, EmptyStackPopsLogAndChangeNothing) {
    // Three ways of closing are tried on an empty stack. They have to return with a message
    // instead of reading an entry that is not there.
    manager->Pop(false);
    manager->Pop(WidgetName::TopBar, false);
    manager->SetPopOver(WidgetName::TopBar);
    EXPECT_TRUE(world.log().Contains("<color=red>There is no more Widget in stack:</color> -> "));
    EXPECT_TRUE(world.log().Contains("<color=red>There is no more item in stack:</color>"));
    EXPECT_EQ(manager->nowStackSize(), 0);
}

TEST_F(WidgetStackTest, PopAllSnapsEachNewSecondEntryAndEmptiesTheStack) {
    Widget* bar = Open(WidgetName::TopBar);
    Widget* level = Open(WidgetName::LevelPanel, true);
    Open(WidgetName::ShopPanle, true);

    manager->PopAllWidgets();
    // The stack is empty as soon as the call returns, while the panels still need time to leave
    // the screen.
    EXPECT_EQ(manager->nowStackSize(), 0);
    world.Advance(0.5);
    EXPECT_FALSE(Active(bar));
    EXPECT_FALSE(Active(level));
    // The level panel and the bar are pooled. The shop panel is not, so it leaves no entry behind.
    EXPECT_EQ(manager->m_pooledWidgets.size(), 2u) << "only the pooled panels are left";
}

TEST_F(WidgetStackTest, PanelsWithTheirOwnCanvasHostTheNextPanelsWhileActive) {
    // Replaces the default row, so this id now gives a panel with a canvas of its own that is
    // neither pooled nor a dialog.
    SetRow(WidgetName::DailyPanel, "Widgets/OwnCanvas", false, false);
    Widget* host = Open(WidgetName::DailyPanel);
    EXPECT_EQ(host->transform()->parent(), nullptr) << "a panel with a canvas keeps its place";

    // Pushed with lastActive, because the host has to stay active to take the new panel as a
    // child.
    Widget* level = Open(WidgetName::LevelPanel, true);
    EXPECT_EQ(level->transform()->parent(), host->transform());

    // An inactive host no longer counts, so the next panel falls back to the tagged canvas.
    host->gameObject()->SetActive(false);
    Widget* bar = Open(WidgetName::TopBar, true);
    EXPECT_EQ(bar->transform()->parent(), canvas->transform());
}

TEST_F(WidgetStackTest, CompositePushOpensTheHostAndItsTab) {
    SetRow(WidgetName::TopBar, "Widgets/Tabbed", false, false);
    // The requested id has no row of its own now, so the push can succeed only by opening the
    // composite host.
    std::erase_if(database.database, [](const WidgetData& r) { return r.Id == WidgetName::ShopPanle; });

    WidgetPushData request(WidgetName::ShopPanle, true, false, false, false, true);
    request.compositieId = WidgetName::TopBar;
    Widget* host = manager->Push(&request);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Id(), WidgetName::TopBar);
    // The top panel's own id is TopBar. The match comes from its tab, as moving the tab away below
    // turns the answer to false.
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::ShopPanle));
    // The cast holds because the row's path contains "Tabbed", for which MakePanel adds a
    // TabbedPanel.
    static_cast<TabbedPanel*>(host)->current = WidgetName::SettingPanel;
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::ShopPanle));
}

TEST_F(WidgetStackTest, ToStringListsIdsAndTheFourFlags) {
    WidgetPushData request;
    request.id = WidgetName::LevelPanel;
    // Just the id is set on the request, so the leading None and the four flags are defaults.
    EXPECT_EQ(request.ToString(), "None, LevelPanel, True, False, False, False");
}

// A panel whose own hide cannot run (a fill tween without an image) or never ends (endless
// loops) must still leave the screen when popped: closed at once, pooled or not.
TEST_F(WidgetStackTest, APanelWhoseHideCannotEndClosesAtOnceOnPop) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(UITween&);
    };
    const Case cases[] = {
        {"fill kind without an image", [](UITween& t) { t.tweenType = UITween::UITweenType::FillAmount; }},
        {"endless hide", [](UITween& t) { t.hideLoopTime = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widget* pooled = Open(WidgetName::LevelPanel);
        Ref<Widget> single(Open(WidgetName::ShopPanle, true));
        // Both shows finish first, so what is spoiled is the coming hide and not a tween already
        // running.
        world.Advance(0.5);
        c.spoil(*pooled->UITweens());
        c.spoil(*single->UITweens());

        manager->Pop(true);
        // The panel can still be read here: it is switched off inside Pop and destroyed by the
        // following step.
        EXPECT_FALSE(single->gameObject()->activeSelf()) << "gone from the screen at once";
        world.Step(1);
        EXPECT_FALSE(single) << "a panel that is not pooled is destroyed";
        manager->Pop(true);
        EXPECT_FALSE(Active(pooled)) << "a pooled panel is put away";
        EXPECT_EQ(manager->nowStackSize(), 0);
        EXPECT_EQ(manager->m_pooledWidgets.size(), 1u);
        // The pooled panel is the same object in the next case, so both fields that a case may
        // have changed are put back. The single panel is built anew and needs no repair.
        pooled->UITweens()->tweenType = UITween::UITweenType::uiScale;  // whole again for the next case
        pooled->UITweens()->hideLoopTime = 1;
    }
}

// Closing without tweens: the panel goes at once, a non-pooled one is destroyed and forgotten,
// and the panel below is not shown again.
TEST_F(WidgetStackTest, SetPopOverClosesANonPooledPanelAtOnceAndShowsNothingBelow) {
    Widget* level = Open(WidgetName::LevelPanel);
    Ref<Widget> shop(Open(WidgetName::ShopPanle, true, false));
    world.Advance(0.5);

    // Unlike Pop, this skips the hide tween and does not show the entry below. The level panel
    // keeps the non-interactable state it got when the shop was pushed over it.
    manager->SetPopOver(WidgetName::ShopPanle);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(shop->UITweens()->isTweening) << "no hide tween";
    EXPECT_EQ(Stack(), std::vector<Widget*>{level});
    EXPECT_EQ(manager->m_pooledWidgets.size(), 1u);
    EXPECT_FALSE(Interactable(level)) << "the panel below is left as it was";
    // Destruction is delayed, so the panel is still readable in the checks above and gone after
    // this step.
    world.Step(1);
    EXPECT_FALSE(shop);
}

// PushLastOne hides the top with its tween but leaves it on the stack.
TEST_F(WidgetStackTest, PushLastOneHidesTheTopWithItsTweenAndKeepsItOnTheStack) {
    Widget* level = Open(WidgetName::LevelPanel);
    world.Advance(0.5);
    manager->PushLastOne();
    EXPECT_TRUE(level->UITweens()->isHide && level->UITweens()->isTweening);
    EXPECT_TRUE(Active(level)) << "visible while its hide plays";
    // The two checks differ on purpose: IsActive already reports the panel as closed while its
    // game object stays active until the hide ends.
    EXPECT_FALSE(level->IsActive());
    world.Advance(0.5);
    EXPECT_FALSE(Active(level));
    EXPECT_EQ(Stack(), std::vector<Widget*>{level});
}

// With two panels that bring their own canvas, later panels go under the last active one.
TEST_F(WidgetStackTest, TheLastActiveOwnCanvasHostsTheNextPanel) {
    SetRow(WidgetName::DailyPanel, "Widgets/OwnCanvasA", false, false);
    SetRow(WidgetName::SettingPanel, "Widgets/OwnCanvasB", false, false);
    Widget* first = Open(WidgetName::DailyPanel);
    // lastActive keeps the first canvas panel active, so there really are two candidates when the
    // level panel is pushed.
    Widget* second = Open(WidgetName::SettingPanel, true);
    Widget* level = Open(WidgetName::LevelPanel, true);
    EXPECT_EQ(level->transform()->parent(), second->transform());

    // With the later candidate inactive, the choice goes back to the earlier one and not straight
    // to the tagged canvas.
    second->gameObject()->SetActive(false);
    Widget* bar = Open(WidgetName::TopBar, true);
    EXPECT_EQ(bar->transform()->parent(), first->transform());
}

// The menu buttons' toggle: a press pushes the panel when it is not open, pops it when it is
// on top, and replaces another open panel.
TEST_F(WidgetStackTest, TheMenuButtonToggleOpensClosesAndReplaces) {
    auto press = [this](WidgetName id) {
        if (manager->nowStackSize() > 0) {
            // Read before HideLastOne, which takes the panel off the stack and would make the
            // lookup fail.
            const bool open = manager->GetWidget(id) != nullptr;
            manager->HideLastOne(true);
            // The panel was open and has just been hidden, so pushing it now would undo the close.
            if (open) return;
        }
        manager->Push(id, true, true, false, false, true);
    };
    press(WidgetName::LevelPanel);
    ASSERT_EQ(manager->nowStackSize(), 1);
    Widget* level = manager->GetTopWidget();
    EXPECT_EQ(level->Id(), WidgetName::LevelPanel);

    press(WidgetName::LevelPanel);
    EXPECT_EQ(manager->nowStackSize(), 0) << "a second press closes it";
    world.Advance(0.5);
    EXPECT_FALSE(Active(level));

    press(WidgetName::LevelPanel);
    // The level panel is on top and the shop is not open, so the level is hidden first and the
    // shop pushed. The count goes from 1 to 0 and back to 1.
    press(WidgetName::ShopPanle);
    ASSERT_EQ(manager->nowStackSize(), 1) << "another panel's button replaces the open one";
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::ShopPanle);
    world.Advance(0.5);
    EXPECT_FALSE(Active(level));
}

// Uses a bare world instead of the fixture, whose constructor would create the tagged canvas.
// Adding the component is enough to raise the error; no push is needed.
TEST(WidgetManagerCreation, WithoutARootTaggedParentItLogsTheError) {
    engine::testing::World world;
    world.Create("WidgetManager")->AddComponent<WidgetManager>();
    EXPECT_TRUE(world.log().Contains("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>",
                                     engine::LogType::Error));
}

}  // namespace
}  // namespace game::Tessaly::Widget
