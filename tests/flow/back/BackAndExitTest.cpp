/*
 * Checks the two ways back out of a menu: the on-screen back button and the Escape key. The button
 * tests build a panel stack, push panels and watch a click pop a panel, restore cached ones or
 * start a scene change. The key tests add a checker that opens the exit dialog from a template,
 * and count the dialogs after each press. The panel cache and the last scene name are static, so
 * the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Button.h"
#include "promotion/PromotMoreGamesList.h"
#include "flow/back/CheckExitGame.h"
#include "flow/back/ExitGame.h"
#include "flow/back/MainBackButton.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/services/AdsWorld.h"
#include "ui/WidgetManager.h"
#include "ui/tabs/WidgetPopAndCacheButton.h"

namespace game::ads_test {
namespace {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

// A menu scene with the game's panel stack and content: a canvas tagged "Parent", the
// shipped panel database and templates.
class BackWorld : public AdsWorld {
protected:
    BackWorld() {
        world.Create("Canvas")->set_tag("Parent");
        stack = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    }
    ~BackWorld() override {
        WidgetPopAndCacheButton::cacheWidgets.clear();
        ChangeScene::lastSceneName.clear();
    }

    // The Button is added before MainBackButton and Reset is called by hand, since Click goes
    // through the backButton field. The step gives the new component a frame before the first
    // click.
    MainBackButton* MakeBackButton() {
        engine::GameObject* go = world.Create("Back");
        go->AddComponent<engine::Button>();
        auto* back = go->AddComponent<MainBackButton>();
        back->Reset();
        world.Step();
        return back;
    }
    void Click(MainBackButton* back) { back->backButton->onClick.Invoke(); }
    // An object named "changer" is taken as the sign that a scene change has begun, so tests need
    // not wait for the new scene.
    bool Changing() const { return engine::GameObject::Find("changer") != nullptr; }

    WidgetManager* stack = nullptr;
};

// The clicks fall at 0, 0.5, 1.0 and 2.0 s. The one at 1.0 s counts although the dropped one came
// only 0.5 s before it, so a dropped click does not restart the waiting time.
TEST_F(BackWorld, TheBackButtonPopsPanelsIgnoresQuickClicksThenLeavesForItsScene) {
    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
    stack->Push(WidgetName::ShopPanle, true, true, false, false, true);
    MainBackButton* back = MakeBackButton();

    Click(back);
    EXPECT_EQ(stack->nowStackSize(), 1);
    world.Advance(0.5);
    Click(back);
    EXPECT_EQ(stack->nowStackSize(), 1) << "a click 0.5 s later is dropped";
    EXPECT_TRUE(world.log().Contains("Ignore Double Click", engine::LogType::Error));
    world.Advance(0.5);
    Click(back);
    EXPECT_EQ(stack->nowStackSize(), 0) << "a click 1 s after the first counts";
    EXPECT_FALSE(Changing());
    world.Advance(1.0);
    Click(back);
    EXPECT_TRUE(Changing()) << "with nothing left to pop it changes to \"Cover\"";
}

TEST_F(BackWorld, CachedPanelsComeBackBeforeTheSceneIsLeft) {
    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
    WidgetPopAndCacheButton::CacheWidgets();
    ASSERT_EQ(stack->nowStackSize(), 0);
    // The scene name is empty and the stack has no panels, so the cached panel alone makes the
    // button needed.
    EXPECT_TRUE(MainBackButton::NeedBackButton(""));

    // Although "Cover" is given, restoring wins: the panel returns to the top, the cache empties
    // and no scene change starts.
    EXPECT_TRUE(MainBackButton::OnBackAction(stack, "Cover"));
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::LevelPanel));
    EXPECT_FALSE(Changing());
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

// A scene without a panel stack cannot take the cache back: the click claims no restore and
// goes on to the back scene, and the cache waits for a scene that has a stack.
TEST_F(BackWorld, CachedPanelsWithNoStackToTakeThemClaimNothingAndTheSceneIsLeft) {
    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
    WidgetPopAndCacheButton::CacheWidgets();
    MainBackButton* back = MakeBackButton();
    // Immediate destruction makes Instance() null at once, with no frame in between. From here the
    // button serves as the calling object, as the stack is gone.
    engine::Object::DestroyImmediate(stack->gameObject());
    ASSERT_EQ(WidgetManager::Instance(), nullptr);

    // With no scene name either, nothing can be done, so the result is false and the cached panel
    // is kept.
    EXPECT_FALSE(MainBackButton::OnBackAction(back, ""));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 1);
    EXPECT_TRUE(MainBackButton::OnBackAction(back, "Cover"));
    EXPECT_TRUE(Changing());
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 1);
}

TEST_F(BackWorld, WithNothingToDoTheButtonShrinksAndItsStandInsShow) {
    MainBackButton* back = MakeBackButton();
    back->backSceneName = "";
    back->checkifNeedItem = true;
    engine::GameObject* standIn = world.Create("Logo");
    standIn->SetActive(false);
    // The null entry checks that an empty slot in the list is tolerated.
    back->conflitItems = {standIn, nullptr};
    world.Step();
    EXPECT_EQ(back->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(standIn->activeSelf());
    EXPECT_FALSE(MainBackButton::OnBackAction(back, "")) << "a click does nothing";

    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
    world.Step();
    EXPECT_EQ(back->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(standIn->activeSelf());
}

// Adds the Escape key's checker to the menu world. Each test calls MakeCheck before PressBack, and
// may alter the checker in between.
class BackKey : public BackWorld {
protected:
    CheckExitGame* MakeCheck() {
        auto* check = world.Create("BackKey")->AddComponent<CheckExitGame>();
        // Turned off so that the dialog is tested without an ad ahead of it.
        check->showAdaBeforeDialog = false;
        check->exitGamePrefab = engine::Resources::Load<engine::ObjectTemplate>("ExitGame");
        return check;
    }
    void PressBack() {
        engine::InputSystem::Current().TapKey(engine::KeyCode::Escape);
        // Two frames run per press; the missing-template test relies on that number.
        world.Step(2);
    }
    static int Dialogs() {
        int n = 0;
        for (ExitGame* dialog : engine::GameObject::FindObjectsOfType<ExitGame>()) n += dialog ? 1 : 0;
        return n;
    }
};

TEST_F(BackKey, OpensOneDialogAtATimeAndANewOneAfterClose) {
    CheckExitGame* check = MakeCheck();
    PressBack();
    ASSERT_EQ(Dialogs(), 1);
    EXPECT_EQ(check->exitGameInstance->name(), "ExitGame");
    PressBack();
    EXPECT_EQ(Dialogs(), 1) << "the key is inert while the dialog is open";

    check->exitGameInstance->GetComponent<ExitGame>()->No();
    // The closed dialog is counted only after a frame has run, which gives its removal time to
    // take effect.
    world.Step();
    EXPECT_EQ(Dialogs(), 0);
    PressBack();
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(BackKey, IsInertWhileLoadingAndWhileTheMoreGamesListShows) {
    CheckExitGame* check = MakeCheck();
    auto& graph = engine::SceneGraph::Current();
    const int menu = graph.activeScene();
    graph.SetActiveScene(graph.CreateScene("Loading"));
    PressBack();
    EXPECT_EQ(Dialogs(), 0) << "inert in the loading scene";
    // The loading scene must be tested first: neither object exists yet, so finding one would show
    // that a later guard had run and created it. The list is created further down, once the menu
    // scene is active again.
    EXPECT_EQ(engine::GameObject::Find("PromotSystemManagers"), nullptr) << "later guards are not reached";
    EXPECT_EQ(engine::GameObject::Find("PromotMoreGamesList"), nullptr);
    graph.SetActiveScene(menu);

    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->rootItem);
    list->gameObject()->SetActive(true);  // the list is on screen
    // The list's own object and its root item are both switched on, and the next check confirms
    // that the list then counts as showing.
    list->rootItem->SetActive(true);
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    PressBack();
    EXPECT_EQ(Dialogs(), 0) << "inert while the more-games list shows";
    EXPECT_FALSE(check->exitGameInstance);
}

TEST_F(BackKey, AMissingTemplateIsReportedEveryFrameAndOpensNothing) {
    CheckExitGame* check = MakeCheck();
    check->exitGamePrefab = nullptr;
    PressBack();
    EXPECT_EQ(Dialogs(), 0);
    size_t reports = 0;
    for (const auto& e : world.log().Messages(engine::LogType::Error))
        reports += e == "BackKey --> Null ExitGame Prefab" ? 1 : 0;
    // PressBack runs two frames and MakeCheck none, so one report per frame gives exactly 2.
    EXPECT_EQ(reports, 2u);
}

TEST_F(BackKey, TheDialogCountsItsDisplayAndEachAnswer) {
    MakeCheck();
    PressBack();
    auto* dialog = engine::GameObject::FindObjectOfType<ExitGame>();
    ASSERT_NE(dialog, nullptr);
    // Opening the dialog is enough to count a display, before any answer. The braces are part of
    // the stored key, which is read here with "{0}" left as it is.
    EXPECT_EQ(engine::Prefs::GetInt("exit page display times {0}", 0), 1);
    dialog->ShowMoreGame();
    // No frame runs between the three calls, so the same dialog object takes Yes after No, and
    // each answer adds to its own counter.
    dialog->No();
    dialog->Yes();
    for (const char* key : {"exit page moregames tap times {0}", "exit page close tap times {0}",
                            "exit page exit tap times {0}"})
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1) << key;
    EXPECT_TRUE(world.engine().quitRequested());
    EXPECT_TRUE(world.log().Contains("Application.Quit()", engine::LogType::Log));
}

}  // namespace
}  // namespace game::ads_test
