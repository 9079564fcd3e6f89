/*
 * Checks the promotion windows and the game view they contain, without any server. The fixture
 * makes a disabled manager and installs it as the shared instance, and the tests put games
 * straight into its lists. A game must also be cached with bytes and a file before a window treats
 * it as ready to show. Window tests build an object around a view, call Display or a layout
 * method, and then read the view, the manager's event lists or the rectangle. Where time matters,
 * frames or real seconds are advanced by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotInterstital.h"
#include "promotion/windows/PromotItem_UnSpecialItem.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game::PromotSystem {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using test_support::PromotFixtureGames;
using T = PromotResourceType;
using GamePtr = PromotFixtureGames::GamePtr;

// House windows built in code over a manager that reaches no server and runs no frame of its
// own (its start-up conversation stays off); games are marked cached by hand.
class PromotWindows : public ::testing::Test {
protected:
    // The data path is set before the manager is made, and CachesDir is later expected to lie in
    // that temporary folder.
    PromotWindows() {
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(data.path().string());
        m = PromotFixtureGames::OfflineManager(world);
        m->set_enabled(false);
        // The instance is static, so the destructor clears it. Its body runs before the world
        // member is destroyed, so no pointer to a dead manager is left behind.
        PromotSystemManagers::_instance = m;
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::InitState(11);
    }
    ~PromotWindows() override { PromotSystemManagers::_instance = nullptr; }

    // Cached with bytes and a file: pictures decode, clips have a path.
    void Cache(const GamePtr& game) {
        PromotFixtureGames::Cache(m->loadQueue, *game);
        // One small picture stands in for each resource, clips included, since the tests need a
        // clip's path and never play it.
        const auto png = std::make_shared<const std::vector<uint8_t>>(engine::Texture2D(4, 4).EncodeToPNG());
        std::filesystem::create_directories(PromotCache::CachesDir());
        for (const auto& r : game->resources) {
            // The loaders share the same bytes. This follows the fixture's Cache call, which sets
            // up the queue's entries for the game.
            m->loadQueue.GetResourceLoader(false, r)->data = png;
            std::ofstream(PromotCache::CachesDir() + r->GetCacheFileName(), std::ios::binary)
                .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        }
    }

    PromotDetailFillItem* View(GameObject* parent, const std::string& name) {
        GameObject* go = world.Create(name);
        RectTransform::Ensure(go);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<PromotDetailFillItem>();
    }

    // A window object with its root and main view, and the field the manager keeps it in.
    template <class W>
    W* Window(engine::Ref<engine::Behaviour>& field, GameObject* parent = nullptr, T shows = T::InterstitialHouseAd) {
        // Builds the least a window needs: a root to show or hide and a view under it. A parent is
        // passed only where the layout depends on a canvas.
        GameObject* go = world.Create("Window");
        if (parent) go->transform()->SetParent(parent->transform(), false);
        W* window = go->AddComponent<W>();
        GameObject* root = world.Create("Root");
        root->transform()->SetParent(go->transform(), false);
        window->itemRoot = root;
        window->detailItem = View(root, "View");
        // The single picture slot names the kind of resource the window has to find in a game.
        window->detailItem->imageInfos.resize(1);
        window->detailItem->imageInfos[0].resourceType = shows;
        // Display looks in this field and returns the window it finds there, so tests keep working
        // with the object built here.
        field = window;
        return window;
    }

    // An event moves from the first list to the second when a send begins, so only the sum counts
    // shows reliably.
    size_t Impressions() const { return m->currentDisplayedEventIds.size() + m->inSendingDisplayedEventIds.size(); }

    engine::testing::TempFolder data;
    engine::testing::World world;
    PromotSystemManagers* m = nullptr;
};

TEST_F(PromotWindows, NothingReadyHidesTheRootAndEveryThirtiethFrameLooksAgain) {
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    auto* window = Window<PromotInterstital>(m->currentPromotInterstital);
    ASSERT_EQ(PromotItem::Display<PromotInterstital>(m->currentPromotInterstital), window);
    EXPECT_TRUE(window->waitToShow);
    EXPECT_FALSE(window->itemRoot->activeSelf());

    const GamePtr game = PromotFixtureGames::Game("101", {T::Icon, T::InterstitialHouseAd});
    Cache(game);
    // The window is not told about the new game; it has to find it on its next look.
    m->promotInterstitialGames = {game};
    while (engine::Time::frameCount() % 30 != 29) world.Step();
    EXPECT_FALSE(window->itemRoot->activeSelf()) << "no look between the thirtieth frames";
    // The loop stopped at a remainder of 29, so this step reaches a multiple of 30, for example
    // from frame 59 to 60.
    world.Step();
    EXPECT_TRUE(window->itemRoot->activeSelf());
    EXPECT_FALSE(window->waitToShow);
    EXPECT_EQ(window->detailItem->gameInfo, game);
    // One show, one impression: the earlier look that found nothing was not counted.
    EXPECT_EQ(Impressions(), 1u);

    // Hide only switches the object off, while Destroy also empties the manager's field.
    PromotItem::Hide(window);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    PromotItem::Destroy(m->currentPromotInterstital);
    EXPECT_FALSE(m->currentPromotInterstital);
}

// With two games each show must differ from the one before; with a single game the same one is
// shown again and still counts as a new show.
TEST_F(PromotWindows, ShownGamesRotateEachMinuteOfRealTimeAndEachShowCounts) {
    for (int count : {2, 1}) {
        SCOPED_TRACE(count);
        // The manager is shared by both rounds, so its game and event lists are emptied to keep
        // the count of 4 valid for each.
        m->promotInterstitialGames.clear();
        m->promotInterstitialResourceReadyGames.clear();
        m->currentDisplayedEventIds.clear();
        for (int i = 0; i < count; ++i) {
            const GamePtr game = PromotFixtureGames::Game(std::to_string(101 + i), {T::InterstitialHouseAd});
            Cache(game);
            m->promotInterstitialGames.push_back(game);
        }
        engine::Ref<engine::Behaviour> field;
        auto* window = Window<PromotInterstital>(field);
        engine::Time::set_timeScale(0.0f);  // the game clock stopped: the minute is real time
        PromotItem::Display<PromotInterstital>(field);
        std::vector<std::string> shown = {window->detailItem->gameInfo->game_id};
        for (int minute = 0; minute < 3; ++minute) {
            // 59 s is just short of the minute and the further 1.1 s takes it to 60.1. Each change
            // starts a new minute, so the pattern repeats.
            world.Advance(59.0);
            EXPECT_EQ(window->detailItem->gameInfo->game_id, shown.back()) << "not before the minute is out";
            world.Advance(1.1);
            shown.push_back(window->detailItem->gameInfo->game_id);
        }
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i] == shown[i - 1], count == 1) << "show " << i;
        // The first display plus three changes make four.
        EXPECT_EQ(Impressions(), 4u);
        engine::Object::Destroy(window->gameObject());
        world.Step();
    }
}

// The width is the preset's share of the scaler's reference width: 1280 x 0.6 = 768, and in
// portrait 720 x 0.9 = 648. The height comes from the preset unchanged. The offset is half the
// height, inwards from the edge, so a height of 100 gives -50 at the top and 50 at the bottom.
TEST_F(PromotWindows, TheBannerIsAShareOfTheCanvasWidthAtTheAskedEdge) {
    GameObject* canvas = world.Create("PromotCanvas");
    RectTransform::Ensure(canvas)->set_sizeDelta({1280.0f, 720.0f});
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* banner = Window<PromotBanner>(m->currentPromotBannerItem, canvas, T::Icon);
    banner->bannerSizeLandscapePreset = {{PromotBannerType::Banner, 0.6f, 100.0f}};
    banner->bannerSizePortraitPreset = {{PromotBannerType::Banner, 0.9f, 150.0f}};
    RectTransform* rect = banner->detailItem->rectTransform();

    struct Case {
        const char* name;
        Vector2 reference;
        bool portrait;
        PromotBannerType type;
        PromotBannerPosition edge;
        Vector2 size;
        Vector2 anchor;
        float y;
    };
    using P = PromotBannerPosition;
    using K = PromotBannerType;
    // The order of the cases matters. The third finds no preset for its type and must keep the
    // layout of the second, so it expects 769 and the bottom edge although it asks for the top.
    const Case cases[] = {
        {"landscape, top", {1280.0f, 720.0f}, false, K::Banner, P::Top, {768, 100}, {0.5f, 1.0f}, -50.0f},
        {"the product's whole part", {1281.9f, 720.0f}, false, K::Banner, P::Botton, {769, 100}, {0.5f, 0.0f}, 50.0f},
        {"no smart preset: kept", {1280.0f, 720.0f}, false, K::SmartBanner, P::Top, {769, 100}, {0.5f, 0.0f}, 50.0f},
        {"portrait preset", {720.0f, 1280.0f}, true, K::Banner, P::Top, {648, 150}, {0.5f, 1.0f}, -75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->referenceResolution = c.reference;
        engine::Screen::set_orientation(c.portrait ? engine::ScreenOrientation::Portrait
                                                   : engine::ScreenOrientation::LandscapeLeft);
        banner->SetToTargetLayout(c.type, c.edge);
        // The type is remembered even when no preset matched and the rectangle stayed as it was.
        EXPECT_EQ(banner->nowType, c.type);
        EXPECT_EQ(rect->rect().width, c.size.x);
        EXPECT_EQ(rect->rect().height, c.size.y);
        EXPECT_EQ(rect->anchorMin(), c.anchor);
        EXPECT_EQ(rect->anchorMax(), c.anchor);
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{0.0f, c.y}));
    }
}

TEST_F(PromotWindows, ACombinationWindowShowsGamesWithAllItsKinds) {
    const GamePtr both = PromotFixtureGames::Game("101", {T::Icon, T::RectangleHouseAd});
    const GamePtr iconOnly = PromotFixtureGames::Game("102", {T::Icon});
    Cache(both);
    Cache(iconOnly);
    // The game with only an icon comes first, so a window that took the first cached game would
    // fail here.
    m->promotGames = {iconOnly, both};
    engine::Ref<engine::Behaviour> field;
    auto* window = Window<PromotItem_UnSpecialItem>(field, nullptr, T::RectangleHouseAd);
    window->resourceTypes = {T::RectangleHouseAd, T::Icon};
    PromotItem::Display<PromotItem_UnSpecialItem>(field);
    EXPECT_EQ(window->detailItem->gameInfo, both);
    // The kinds were given in the opposite order; displaying the window leaves them sorted.
    EXPECT_EQ(window->resourceTypes, (std::vector<T>{T::Icon, T::RectangleHouseAd}));
}

// The game view on its own.
TEST_F(PromotWindows, TheViewFillsTextsRatingButtonsAndIdsPicturesFirst) {
    GameObject* holder = world.Create("Holder");
    PromotDetailFillItem* view = View(holder, "View");
    auto* bar = world.Create("Rating")->AddComponent<engine::Image>();
    view->rating_value = bar;
    view->gameName = world.Create("Name")->AddComponent<engine::Text>();
    // One slot for a picture and one for a clip, so each resource of the game below has a place to
    // go.
    view->imageInfos.resize(1);
    view->imageInfos[0].resourceType = T::Icon;
    view->imageInfos[0].image = world.Create("Icon")->AddComponent<engine::Image>();
    view->videoInfos.resize(1);
    view->videoInfos[0].resourceType = T::ShortVideo;
    for (const char* name : {"Free1", "Free2", "Paid1", "Paid2"}) {
        GameObject* button = world.Create(name);
        (name[0] == 'F' ? view->freeDownLoadButtons : view->payforDownLoadButtons).push_back(button);
    }

    // An empty price means free. Both rounds fill the same view, so the second also proves that
    // the free button from the first is hidden again.
    for (const char* price : {"", "0.99"}) {
        SCOPED_TRACE(price);
        const GamePtr game = PromotFixtureGames::Game("103", {T::ShortVideo, T::Icon});
        game->rating_value = 4.5;
        game->price = price;
        Cache(game);
        view->FillInfo(game);
        // The bar shows the rating out of five: 4.5 / 5 = 0.9.
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
        EXPECT_EQ(view->gameName->text, "Game 103");
        // The game lists its clip first, yet the icon's id 1030 comes before the clip's 1034,
        // because the view gathers pictures before videos.
        EXPECT_EQ(view->resource_ids, (std::vector<std::string>{"1030", "1034"}));
        EXPECT_NE(view->imageInfos[0].image->sprite, nullptr);
        // Exactly one of the two buttons of the matching group is shown and none of the other;
        // which one it is does not matter here.
        int freeShown = 0, paidShown = 0;
        for (const auto& b : view->freeDownLoadButtons) freeShown += b->activeSelf();
        for (const auto& b : view->payforDownLoadButtons) paidShown += b->activeSelf();
        EXPECT_EQ(freeShown, *price ? 0 : 1);
        EXPECT_EQ(paidShown, *price ? 1 : 0);
    }

    // A record with no details is refused with an error before the view is touched, so the name
    // from the last round stays.
    auto empty = std::make_shared<PromotFixtureGames::Record>();
    view->FillInfo(empty);
    EXPECT_TRUE(world.log().Contains("Null Game Info", engine::LogType::Error));
    EXPECT_EQ(view->gameName->text, "Game 103") << "an empty record changes nothing shown";
}

TEST_F(PromotWindows, TheVideoSlotTellsItsPathOnTheFirstCheckThenOnChangesOnly) {
    PromotDetailFillItem* view = View(world.Create("Holder"), "View");
    view->videoInfos.resize(1);
    view->videoInfos[0].resourceType = T::ShortVideo;
    std::vector<std::string> heard;
    // The listener hears the slot's path, and the length of this list is how repeated messages are
    // noticed.
    view->videoInfos[0].stateChangeEvent.AddListener([&](std::string path) { heard.push_back(std::move(path)); });

    view->CheckInfos();
    view->CheckInfos();
    EXPECT_EQ(heard, (std::vector<std::string>{""})) << "the first check speaks even without a path";

    const GamePtr game = PromotFixtureGames::Game("103", {T::ShortVideo});
    Cache(game);
    view->FillInfo(game);
    // Filling in the same game again, and the frames after it, must add no message, so the total
    // stays at two.
    view->FillInfo(game);
    world.Step(3);
    ASSERT_EQ(heard.size(), 2u);
    // The cached file's name holds the type and the resource id, here type 4 and id 1034.
    EXPECT_NE(heard[1].find("4_1034"), std::string::npos) << heard[1];
    // Clearing changes the path back to empty, which is a change and so is told once more.
    view->ClearInfo();
    EXPECT_EQ(heard.back(), "");
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace game::PromotSystem
