/*
 * Drives SceneLoading through a SceneFlowWorld by direct calls, with progress objects attached,
 * and from a dropdown. Each case enters a starting scene, creates the component there, triggers a
 * load and steps the world before checking which scene is active. The order matters: Enter has to
 * come before Make, and a requested scene becomes active in a later step, not inside the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/TimeManager.h"
#include "shell/scenes/SceneLoadingList.h"
#include "tests/shell/scenes/SceneFlowWorld.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/scenes/SceneLoading.h"
#include "ui/scenes/UiSceneTypes.h"

namespace game::scenes_test {
namespace {

class Switcher : public ::testing::Test {
protected:
    // `w` is built before this body runs, so the engine and shell types are already registered
    // when these are added.
    Switcher() {
        RegisterGameDialogTypes(w.world.engine().types());
        RegisterUiSceneTypes(w.world.engine().types());
    }
    SceneLoading* Make() { return w.world.Create("Switcher")->AddComponent<SceneLoading>(); }
    // Matches error entries alone, because the load trace is expected at that level.
    bool Logged(const std::string& line) { return w.world.log().Contains(line, engine::LogType::Error); }

    SceneFlowWorld w;
};

TEST_F(Switcher, PlainLoadsByNameIndexAndReload) {
    struct Case {
        const char* from;
        std::function<void(SceneLoading*)> call;
        const char* lands;
        const char* line;
    };
    // An empty name falls back to build index 0, which is "Cover" in build.json. That case
    // therefore starts in "Garage", so that landing in "Cover" proves a load took place.
    const Case cases[] = {
        {"Garage", [](SceneLoading* s) { s->LoadScene(""); }, "Cover", "ApplicationLoadLevel -> index0 -> isAsyncFalse Time "},
        {"Cover", [](SceneLoading* s) { s->LoadScene("ingame"); }, "ingame", "ApplicationLoadLevel -> nameingame -> isAsyncFalse Time "},
        {"Garage", [](SceneLoading* s) { s->Reload(); }, "Garage", "ApplicationLoadLevel -> nameGarage -> isAsyncFalse Time "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        w.Enter(c.from);
        // Reload starts and ends in "Garage", so the active scene cannot show that it worked.
        // Clearing the log here makes sure the "Loaded scene" line found below comes from this
        // call and not from Enter.
        w.world.log().Clear();
        SceneLoading* s = Make();
        c.call(s);
        // No progress object was assigned, so the direct path is taken and no background operation
        // exists.
        EXPECT_EQ(s->loadingAsync, nullptr);
        w.world.Step(1);
        EXPECT_EQ(w.Active(), c.lands);
        EXPECT_TRUE(w.world.log().Contains("Loaded scene " + std::string(c.lands)));
        EXPECT_TRUE(Logged(c.line));
    }
}

// With a progress display the load runs in the background, shows its percentage and is
// held for one second of real time, paused game or not.
TEST_F(Switcher, BackgroundLoadShowsProgressAndActivatesAfterOneSecond) {
    w.Enter("Cover");
    // With game time stopped, a hold counted in scaled time would never end.
    TimeManager::set_scale(0.0f);
    SceneLoading* s = Make();
    s->loadingProcessInfoRoot = w.world.Create("Progress");
    s->loadingPercentText = w.world.Create("Percent")->AddComponent<engine::Text>();
    s->loadingSprite = engine::RectTransform::Ensure(w.world.Create("Bar"))->gameObject()->AddComponent<engine::Image>();
    engine::Ref<engine::GameObject> root = s->loadingProcessInfoRoot;
    w.world.Step(1);
    // Before a load is requested, the progress root is hidden and the text is empty.
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(s->loadingPercentText->text, "");

    s->LoadScene("Garage");
    EXPECT_TRUE(Logged("ApplicationLoadLevel -> nameGarage -> isAsyncTrue Time "));
    const double asked = w.Now();
    w.world.Step(2);
    EXPECT_TRUE(root->activeSelf());
    // The load is being held here, so its progress stands at 0.9, shown once as a percentage with
    // two decimals and once as the fill of the bar.
    EXPECT_EQ(s->loadingPercentText->text, "90.00%");
    EXPECT_EQ(s->loadingSprite->fillAmount(), 0.9f);
    while (w.Active() == "Cover" && w.Now() - asked < 3.0) w.world.Step(1);
    // The tolerance is about 0.058 s, so activation between roughly 0.942 and 1.058 s passes. The
    // loop above gives up after 3 s by the same clock, so a load that never activates fails here
    // instead of hanging the test.
    EXPECT_NEAR(w.Now() - asked, 1.0, 3.5 / 60.0);
    EXPECT_EQ(w.Active(), "Garage");
}

// The switcher's dropdowns list the scenes, show the current one, and load what is picked.
TEST_F(Switcher, DropdownsListTheScenesAndLoadThePick) {
    w.Enter("Cover");
    auto rect = [&](const std::string& name, engine::Transform* parent) {
        engine::RectTransform* rt = engine::RectTransform::Ensure(w.world.Create(name));
        if (parent) rt->SetParent(parent, false);
        rt->set_sizeDelta({160, 30});
        return rt;
    };
    // Builds one dropdown row whose label and check mark are children of the row itself.
    auto element = [&](const std::string& name, engine::Transform* parent) {
        auto* e = rect(name, parent)->gameObject()->AddComponent<DropDownItemElement>();
        e->elementText = rect("Label", e->transform())->gameObject()->AddComponent<engine::Text>();
        e->checkImage = rect("Check", e->transform())->gameObject()->AddComponent<engine::Image>();
        return e;
    };
    engine::RectTransform* box = rect("Dropdown", nullptr);
    auto* drop = box->gameObject()->AddComponent<DropDownItem>();
    drop->selectValue = element("Select", box);
    drop->itemPrefab = element("Template", box);
    drop->itemButtonRoot = rect("Menu", box);
    auto* list = w.world.Create("List")->AddComponent<SceneLoadingList>();
    list->sceneList = {"Cover", "Garage", "ingame"};
    SceneLoading* s = Make();
    s->sceneListPrefa = list;
    // The second entry is left null, so the run also covers an unfilled slot.
    s->changeButton = {drop, nullptr};
    w.world.Step(1);
    EXPECT_EQ(drop->itemList, list->sceneList);
    EXPECT_EQ(drop->Value(), "Cover");

    // Setting the value from code takes the place of a click on a row; the scene changes in the
    // next frame.
    drop->set_Value("Garage");
    w.world.Step(1);
    EXPECT_EQ(w.Active(), "Garage");
}

}  // namespace
}  // namespace game::scenes_test
