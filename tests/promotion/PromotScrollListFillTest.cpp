/*
 * Fills a promotion scroll list by hand and checks which games it keeps, which views it shows and
 * which status objects are active. The fixture builds the scroll view, content, item parent and
 * model view in one world; games then go in through SetInfos or AddInfos. Results are read back
 * from the list's own fields and from the active state of its views and flags. A fetch is imitated
 * by assigning a request object and writing its state, so the tests decide when it is in flight
 * and when it has ended.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "promotion/PromotDebug.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollList_UnPromotGames.h"
#include "promotion/windows/PromotDetailFillItem.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using PromotSystem::PromotDetailFillItem;
using PromotSystem::PromotGameList;
using PromotSystem::PromotResourceInfoLoaderState;
using PromotSystem::PromotScrollList;
using test_support::PromotFixtureGames;

// A vertical list of 100-high game views whose model view sits under the item parent, with
// one status object of each kind. No manager runs: the views bind nothing.
class ListFill : public ::testing::Test {
protected:
    ListFill() {
        RegisterGameTypes(world.engine().types());
        RectTransform* view = Rect("List", nullptr);
        view->set_sizeDelta({400, 300});
        RectTransform* content = Rect("Content", view);
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        items = Rect("Items", content);
        items->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        RectTransform* model = Rect("GameView", items);
        auto* cell = model->gameObject()->AddComponent<engine::LayoutElement>();
        cell->set_minWidth(400);
        cell->set_minHeight(100);
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        list = view->gameObject()->AddComponent<PromotScrollList>();
        // Called only after the scroll view, its content and the item parent with its layout group
        // exist, because these are what GetItems wires the list to.
        list->GetItems();
        list->itemPrefab = model->gameObject()->AddComponent<PromotDetailFillItem>();
        for (const char* name : {"Empty", "HasItems", "Loading", "DragToLoad", "AllLoaded"}) flags[name] = world.Create(name);
        list->emptyItemFlags = {flags["Empty"]};
        list->hasItemsFlags = {flags["HasItems"]};
        list->loadingMoreContentFlags = {flags["Loading"]};
        list->dragToLoadMoreContentFlags = {flags["DragToLoad"]};
        list->hasLoadAllContentFlags = {flags["AllLoaded"]};
    }
    RectTransform* Rect(const std::string& name, RectTransform* parent) {
        RectTransform* r = RectTransform::Ensure(world.Create(name));
        if (parent) r->SetParent(parent, false);
        return r;
    }
    // The ids run from `from` to from + count - 1, so Games(8, 5) holds "8" to "12" and a test can
    // tell which games were kept.
    static PromotGameList Games(int from, int count) {
        PromotGameList games;
        for (int i = from; i < from + count; ++i) games.push_back(PromotFixtureGames::Game(std::to_string(i), {}));
        return games;
    }
    // Counts active views and not the size of `items`, because surplus views stay in that pool and
    // are only switched off.
    int shownViews() const {
        int shown = 0;
        for (const auto& view : list->items) shown += view->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // The map is walked in key order, so the expected strings name the flags alphabetically,
    // whatever order they were created or switched on in.
    std::string shownFlags() {
        std::string out;
        for (auto& [name, flag] : flags)
            if (flag->activeSelf()) out += (out.empty() ? "" : " ") + name;
        return out;
    }

    engine::testing::World world;
    RectTransform* items = nullptr;
    PromotScrollList* list = nullptr;
    std::map<std::string, GameObject*> flags;
};

TEST_F(ListFill, CountLimitCutsAPageAndEndsTheList) {
    struct Case {
        int page;
        size_t held;
        bool allLoaded;
    } cases[] = {{5, 10, true}, {2, 10, false}};
    // Eight games are held and the limit is 10. A page of 5 has room for two, so it is cut and the
    // list is marked as ended; a page of 2 reaches exactly 10 with nothing cut, and the list stays
    // open.
    for (const Case& c : cases) {
        list->infos = Games(0, 8);
        // The first case leaves this true, so it has to be cleared for the second case to show
        // anything.
        list->hasLoadAllContent = false;
        list->maxCountLimit = 10;
        const PromotGameList page = Games(8, c.page);
        list->AddInfos(&page);
        EXPECT_EQ(list->infos.size(), c.held) << c.page;
        EXPECT_EQ(list->hasLoadAllContent, c.allLoaded) << c.page;
        EXPECT_EQ(list->infos.back()->game_id, "9") << "the first games of the page are the ones kept";
        EXPECT_EQ(shownViews(), 10) << "one view per game";
    }
}

TEST_F(ListFill, ViewsArePooledAndTheSurplusHidden) {
    const PromotGameList five = Games(0, 5);
    list->SetInfos(&five);
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_FALSE(list->itemPrefab->gameObject()->activeSelf()) << "the model view in the scene is hidden";
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list->items[i]->gameInfo, five[i]);
        EXPECT_EQ(list->items[i]->transform()->parent(), items);
    }
    // Remembered so that the second fill can be shown to reuse the same object, not an equal new
    // one.
    const GameObject* first = list->items[0]->gameObject();
    const PromotGameList two = Games(10, 2);
    list->SetInfos(&two);
    EXPECT_EQ(list->items.size(), 5u) << "no view destroyed or made";
    EXPECT_EQ(list->items[0]->gameObject(), first);
    EXPECT_EQ(shownViews(), 2);
    EXPECT_EQ(list->items[1]->gameInfo, two[1]);
    EXPECT_EQ(shownFlags(), "DragToLoad HasItems") << "hidden views still count as views";
    EXPECT_FLOAT_EQ(list->scrollRect->content->rect().height, 2 * 100) << "sized by the games, not the views";
}

TEST_F(ListFill, StatusObjectsFollowTheFetch) {
    list->UpdateScrollSizeState();
    EXPECT_EQ(shownFlags(), "Empty");
    const PromotGameList three = Games(0, 3);
    // The request is in place before AddInfos, so the flags are worked out while it has not yet
    // succeeded.
    list->request = std::make_shared<PromotSystem::GetGameInfoRequest>(list->gameObject(), nullptr, 0);
    list->AddInfos(&three);
    EXPECT_EQ(shownFlags(), "HasItems Loading") << "a fetch in flight";
    list->request->state = PromotResourceInfoLoaderState::Success;
    list->UpdateScrollSizeState();
    EXPECT_EQ(shownFlags(), "DragToLoad HasItems");
    list->AddInfos(nullptr);  // the closing call after the last page
    EXPECT_TRUE(list->hasLoadAllContent);
    EXPECT_EQ(shownFlags(), "AllLoaded HasItems");
}

TEST_F(ListFill, OtherGamesListAsksOnceWhileAFetchIsInFlight) {
    auto* other = world.Create("Other")->AddComponent<PromotSystem::PromotScrollList_UnPromotGames>();
    other->request = std::make_shared<PromotSystem::GetGameInfoRequest>(other->gameObject(), nullptr, 0);
    // Holding a second reference keeps the first request alive, so a new one could not appear at
    // the same address and pass as equal.
    const auto asked = other->request;
    PromotSystem::PromotDebug::SetDebug(true);
    other->LoadNextPage();
    PromotSystem::PromotDebug::SetDebug(false);
    EXPECT_EQ(other->request, asked) << "no second request";
    EXPECT_TRUE(world.log().Contains("In Requesting"));
    // With the request marked as finished, the in-flight check no longer applies, and the ended
    // list is the one reason left not to ask.
    other->hasLoadAllContent = true;
    other->request->state = PromotResourceInfoLoaderState::Success;
    other->LoadNextPage();
    EXPECT_EQ(other->request, asked) << "an ended list asks for nothing";
}

}  // namespace
}  // namespace game
