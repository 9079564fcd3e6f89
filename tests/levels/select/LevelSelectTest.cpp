/*
 * Checks the level choice from the grid up to the whole panel: the maker that lays out tiles and
 * page backgrounds, the panel over the shipped level table, its place on the widget stack, and the
 * pager that is dragged from page to page. Level numbers start at 1, while tile and page indices
 * start at 0, and a page holds ten tiles. The panel tests change the user's records before the
 * panel is made and then step the world so that it fills its tiles.
 */
#include <string>
#include <vector>

#include "levels/select/LevelIcon.h"
#include "levels/select/LevelListMaker.h"
#include "levels/select/LevelSelect.h"
#include "levels/select/SelectType1.h"
#include "tests/levels/LevelWorld.h"
#include "platform/audio/AudioManager.h"
#include "platform/runtime/TextAsset.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexLookup.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "levels/select/LevelBtn.h"
#include "levels/select/LevelPanel.h"
#include "ui/WidgetManager.h"
#include "tests/support/OfflinePromotion.h"

namespace game::levels_test {
namespace {

class LevelSelectTest : public LevelWorld {
protected:
    // Makes a UI object whose transform is a RectTransform; a null parent leaves it at the top of
    // the scene.
    engine::GameObject* Ui(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = world.Create(name);
        engine::RectTransform::Ensure(go)->SetParent(parent, false);
        return go;
    }
    // A grid maker with a tile and a page background template under one content object.
    LevelListMaker* Maker() {
        engine::GameObject* content = Ui("Content", nullptr);
        auto* maker = content->AddComponent<LevelListMaker>();
        maker->copyLevel = Ui("Tile", content->transform());
        maker->pagebg = Ui("PageBg", content->transform());
        return maker;
    }
    // Names of the children that begin with the prefix, in sibling order, which is also the order
    // they are drawn in. Searching backwards from position 0 can match at the start of the name
    // and nowhere else.
    static std::vector<std::string> ChildNames(engine::Transform* parent, const std::string& prefix) {
        std::vector<std::string> names;
        for (engine::Transform* child : parent->children())
            if (child->gameObject()->name().rfind(prefix, 0) == 0) names.push_back(child->gameObject()->name());
        return names;
    }
};

TEST_F(LevelSelectTest, TheGridMakesOneTilePerLevelAndABackgroundPerPage) {
    struct Case {
        int levels, tiles, pages;
    };
    // Ten tiles fill a page, so 11 levels need a second one. Zero levels still gives one tile, but
    // no background.
    for (Case c : {Case{40, 40, 4}, Case{10, 10, 1}, Case{11, 11, 2}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.levels);
        LevelListMaker* maker = Maker();
        engine::Transform* content = maker->transform();
        auto tiles = maker->MakeList(c.levels);
        // The template tile is removed by the end of the step. Its name also begins with Tile, so
        // if it stayed, the last count would be one too high.
        world.Step();
        ASSERT_EQ(tiles.size(), static_cast<size_t>(c.tiles));
        EXPECT_EQ(tiles.back()->name(), "Tile_" + std::to_string(c.tiles - 1));
        std::vector<std::string> pages = ChildNames(content, "PageBg_");
        ASSERT_EQ(pages.size(), static_cast<size_t>(c.pages));
        // The backgrounds stand in reverse among the children: for 40 levels they read PageBg_3,
        // PageBg_2, PageBg_1, PageBg_0.
        for (int p = 0; p < c.pages; ++p) EXPECT_EQ(pages[p], "PageBg_" + std::to_string(c.pages - 1 - p)) << "drawn behind";
        EXPECT_EQ(ChildNames(content, "Tile").size(), static_cast<size_t>(c.tiles)) << "the template is gone";
    }
}

TEST_F(LevelSelectTest, TilesRunPageByPageRowByRow) {
    LevelListMaker* maker = Maker();
    maker->tileXDistance = 150;
    maker->tileYDistance = -160;
    maker->pageDistance = 800;
    maker->positionOffset = {-300, 80};
    auto tiles = maker->MakeList(12);
    auto at = [&](int i) { return dynamic_cast<engine::RectTransform*>(tiles[i]->transform())->anchoredPosition(); };
    // Five tiles make a row. Tile 4 is at -300 + 4 * 150 = 300, tile 5 starts the next row at 80 -
    // 160 = -80, and tile 11 is the second one on page 1, at -300 + 800 + 150 = 650.
    EXPECT_EQ(at(4), engine::Vector2(300, 80));
    EXPECT_EQ(at(5), engine::Vector2(-300, -80));
    EXPECT_EQ(at(11), engine::Vector2(650, 80)) << "second page, first row";
    // Takes a level number, not a tile index: level 10 is the last on page 0.
    EXPECT_EQ(maker->GetLevelPage(10), 0);
    EXPECT_EQ(maker->GetLevelPage(11), 1);
}

TEST_F(LevelSelectTest, LevelKeysGiveTheirNumberOnly) {
    EXPECT_EQ(LevelSelect::LevelOfKey("level12"), 12);
    // The prefix must match and the rest must be digits to the end; anything else gives no number
    // rather than a partial one.
    for (const char* bad : {"level", "levelx", "level12b", "scene3", ""}) EXPECT_EQ(LevelSelect::LevelOfKey(bad), std::nullopt) << bad;
}

// The shipped panel over the shipped data table.
class LevelPanelContent : public LevelSelectTest {
protected:
    // The canvas name matters, because Tile looks its objects up by the full path from Canvas, and
    // Instantiate adds the (Clone) in that path.
    engine::GameObject* Panel() {
        engine::GameObject* canvas = Ui("Canvas", nullptr);
        return engine::Instantiate(Template("Widgets/LevelPanel"), canvas->transform());
    }
    // Gives null when there is no such tile, which the tests use to find the end of the grid.
    LevelIcon* Tile(int index) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/LevelPanel(Clone)/Pager/Content/Tile_" + std::to_string(index));
        return go ? go->GetComponent<LevelIcon>() : nullptr;
    }
    void Sounds() {
        engine::GameObject* go = world.Create("AudioManager");
        // Kept inactive while the component is set up, so that the manager starts with its sound
        // groups already in place.
        go->SetActive(false);
        go->AddComponent<engine::AudioManager>()->soundGroups = engine::Resources::Load<engine::TextAsset>("Audio/SoundGroups");
        go->SetActive(true);
    }
    // loadName is static and would carry a scene name over into the next test.
    ~LevelPanelContent() override { Loading::loadName.clear(); }
};

TEST_F(LevelPanelContent, ShowsEveryLevelWithLocksStarsAndTheCurrentLevelsPage) {
    Main* main = Main::Sington();
    TryGetRecord<VexLevelDataData>(main->GetGameDate(), "level1").record->set_nowStars(2);
    TryGetRecord<VexLevelDataData>(main->GetGameDate(), "level12").record->set_isunlcok(true);
    main->GetUserData()->set_nowlevel(12);
    engine::GameObject* panel = Panel();
    world.Step(2);

    ASSERT_NE(Tile(39), nullptr);
    // The table has 40 levels, so tile 39 is the last.
    EXPECT_EQ(Tile(40), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/LevelPanel(Clone)/Pager/Content/Tile"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Canvas/LevelPanel(Clone)/Pager/Content/PageBg_3"), nullptr);
    auto* pager = panel->GetComponentInChildren<SelectType1>();
    EXPECT_EQ(pager->maxPage, 4);
    EXPECT_EQ(pager->nowPage, 1) << "level 12 is on the second page";

    LevelIcon* first = Tile(0);
    EXPECT_FALSE(first->islock);
    EXPECT_EQ(first->levelText->text, "1");
    EXPECT_TRUE(first->stars[0]->gameObject()->activeSelf());
    EXPECT_TRUE(first->stars[1]->gameObject()->activeSelf());
    EXPECT_FALSE(first->stars[2]->gameObject()->activeSelf());
    EXPECT_FALSE(first->lockimage->gameObject()->activeSelf());

    EXPECT_EQ(Tile(11)->levelText->text, "12");
    // Level 2 stays locked although level 12 is open: a tile follows its own record and not the
    // highest level reached.
    LevelIcon* locked = Tile(1);
    EXPECT_TRUE(locked->islock);
    EXPECT_TRUE(locked->lockimage->gameObject()->activeSelf());
    EXPECT_FALSE(locked->levelText->gameObject()->activeSelf());
    // The star row is hidden by scaling it to nothing, not by switching it off.
    EXPECT_EQ(locked->star->transform()->localScale().x, 0.0f);
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 0u);
}

TEST_F(LevelPanelContent, AnUnlockedTileStartsItsLevelALockedOneOnlyClicks) {
    Sounds();
    // A level that neither clicked tile stands for, so any write to it shows.
    Main::Sington()->GetUserData()->set_nowlevel(7);
    Panel();
    world.Step(2);
    Tile(1)->OnClick();
    EXPECT_FALSE(engine::AudioManager::PlayingVariations("Menu_Click01").empty());
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 7);
    EXPECT_EQ(Loading::loadName, "");

    Tile(0)->OnClick();
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 1);
    EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(LevelPanelContent, ThePanelComesFromTheStackAndItsCloseGoesBackThenToTheCover) {
    using Tessaly::Widget::WidgetManager;
    using Tessaly::Widget::WidgetName;
    Ui("Canvas", nullptr)->set_tag("Parent");
    auto* stack = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    auto* panel = dynamic_cast<LevelPanel*>(stack->Push(WidgetName::LevelPanel, true, true, false, false, true));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->UITweens(), nullptr);
    world.Advance(0.5);
    // With the panel on the stack, closing pops it and loads no scene. The same object is closed
    // again below with the stack empty, and that is what starts the change to the cover.
    panel->OnClose();
    world.Advance(0.5);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ChangeScene>(), nullptr);
    panel->OnClose();
    auto* change = engine::GameObject::FindObjectOfType<ChangeScene>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->loadName, "Cover");
    // The panel's banner starts the ad hub, which meets no promotion server in a test run.
    EXPECT_EQ(test_support::ErrorsBesidesOfflinePromotion(world.log()), std::vector<std::string>{});
}

TEST_F(LevelPanelContent, TheLevelButtonOpensThePanelOverTheTopOneAndClosesItAgain) {
    using Tessaly::Widget::WidgetManager;
    using Tessaly::Widget::WidgetName;
    Ui("Canvas", nullptr)->set_tag("Parent");
    auto* stack = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    auto* button = world.Create("LevelButton")->AddComponent<LevelBtn>();
    stack->Push(WidgetName::SettingPanel, true, true, false, false, true);
    world.Advance(0.5);
    button->LevelClick();
    world.Advance(0.5);
    EXPECT_EQ(stack->nowStackSize(), 1);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::LevelPanel)) << "the settings made way";
    // The button acts as a switch: with the level panel on top, a click pops it instead of pushing
    // another.
    button->LevelClick();
    world.Advance(0.5);
    EXPECT_EQ(stack->nowStackSize(), 0);
}

class PagerTest : public LevelSelectTest {
protected:
    // Four pages of 800 units. With both scales at 1, a drag moves the content by just as many
    // units as the pointer, so the distances in the tests can be read as parts of a page. The step
    // at the end lets the pager start with these values.
    PagerTest() {
        engine::GameObject* go = Ui("Pager", nullptr);
        content = engine::RectTransform::Ensure(Ui("Content", go->transform()));
        pager = go->AddComponent<SelectType1>();
        pager->rectTransfrom = content;
        pager->pageDistance = 800;
        pager->maxPage = 4;
        pager->moveScale = 1;
        pager->screenScale = 1;
        world.Step();
    }
    // A drag of the given steps along x, then the pointer lifts.
    void Drag(const std::vector<float>& steps) {
        // No frame runs between the events, so a slow drag and a flick differ in the size of their
        // steps and not in time.
        engine::PointerEventData data;
        pager->OnPointerDown(data);
        data.dragging = true;
        for (float s : steps) {
            data.delta = {s, 0};
            pager->OnDrag(data);
        }
        pager->OnEndDrag(data);
        pager->OnPointerUp(data);
    }
    // A list of n equal steps, followed by the tail, which serves as the flick.
    static std::vector<float> Steps(int n, float each, std::vector<float> tail = {}) {
        std::vector<float> out(n, each);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    engine::RectTransform* content = nullptr;
    SelectType1* pager = nullptr;
};

TEST_F(PagerTest, ADragEndsOnAWholePage) {
    struct Case {
        const char* what;
        std::vector<float> steps;
        int page;
    };
    // 24 * -20 is -480, or 0.6 of 800, enough to turn the page by distance. -60 - 180 and 12 * -20
    // both come to -240, or 0.3 of a page; just the one with the large last step turns. The flick
    // back covers 110, about a seventh of a page, and still returns to page 0.
    for (const Case& c : {Case{"slow 0.6 page", Steps(24, -20), 1}, Case{"0.3 page with a flick", Steps(3, -20, {-180}), 1},
                          Case{"slow 0.3 page", Steps(12, -20), 0}, Case{"flick back from page 1", Steps(2, 20, {70}), 0}}) {
        SCOPED_TRACE(c.what);
        // The label also selects the starting page, so the text here and in the table must stay
        // the same.
        if (std::string(c.what) == "flick back from page 1") {
            pager->nowPage = 1;
            // Gives the content time to glide to the starting page, so a case does not depend on
            // where the one before it ended.
            world.Advance(3);
        } else {
            pager->nowPage = 0;
            world.Advance(3);
        }
        Drag(c.steps);
        EXPECT_EQ(pager->nowPage, c.page);
        world.Advance(3);
        EXPECT_NEAR(content->anchoredPosition().x, -800.0f * c.page, 1.0f) << "snapped";
    }
}

TEST_F(PagerTest, WithFixedLimitsTheContentStaysWithinTheFirstAndLastPage) {
    pager->fixLimit = true;
    Drag(Steps(5, 100));
    // Read with no frame after the drag, so it is the drag itself that holds the limit and not the
    // later snap. Moving 500 to the right stays at 0, and 4000 to the left stops at the last of
    // the four pages, 3 * -800.
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    Drag(Steps(40, -100));
    EXPECT_EQ(content->anchoredPosition().x, -2400.0f);
    EXPECT_EQ(pager->nowPage, 3);
}

}  // namespace
}  // namespace game::levels_test
