/*
 * Checks that the banner and interstitial templates show a cached game at the expected place on
 * the screen. The fixture points the content root at the source tree, builds a promotion manager
 * that works offline and plants one game with its picture in the manager's lists and loaders. Each
 * test asks the manager for a window, lets two frames pass and reads the window's game and
 * rectangle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotInterstital.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game::PromotSystem {
namespace {

using test_support::PromotFixtureGames;
using T = PromotResourceType;

// The shipped window templates, made by the manager for games cached by hand.
class HouseWindowTemplates : public ::testing::Test {
protected:
    HouseWindowTemplates() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(data.path().string());
        m = PromotFixtureGames::OfflineManager(world);
        m->set_enabled(false);
        world.Create("EventSystem")->AddComponent<engine::EventSystem>();
        PromotSystemManagers::_instance = m;
        PromotSystemManagers::isBannerWantShowNow = false;
        engine::Random::InitState(3);
        game = PromotFixtureGames::Game("101", {T::Icon, T::InterstitialHouseAd});
        PromotFixtureGames::Cache(m->loadQueue, *game);
        // One encoded 8 x 8 picture is shared by the loaders of both resources, so they hold data
        // before a window is asked for.
        const auto png = std::make_shared<const std::vector<uint8_t>>(engine::Texture2D(8, 8).EncodeToPNG());
        for (const auto& r : game->resources) m->loadQueue.GetResourceLoader(false, r)->data = png;
        m->promotGames = {game};
        m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
        m->promotInterstitialGames = {game};
    }
    // These statics and the content root outlive the fixture; left alone, they would hand a later
    // test a pointer to a manager whose world is gone.
    ~HouseWindowTemplates() override {
        PromotSystemManagers::_instance = nullptr;
        PromotSystemManagers::isBannerWantShowNow = false;
        engine::Content::SetRoot({});
    }

    // The view's rectangle on the 1280 x 720 screen: left, bottom, right, top.
    static std::array<float, 4> OnScreen(PromotDetailFillItem* view) {
        // Corners 0 and 2 lie opposite each other, lower left and upper right, which is enough for
        // an upright rectangle.
        const auto c = view->rectTransform()->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }

    // Declared before the world so that it is destroyed after it: the folder is still there while
    // the world's objects go.
    engine::testing::TempFolder data;
    engine::testing::World world;
    PromotSystemManagers* m = nullptr;
    PromotFixtureGames::GamePtr game;
};

// At both edges the banner is 100 high and 768 wide, from 256 to 1024, which leaves 256 free on
// either side. The test does not close the first banner before asking for the second, so it
// fetches the current item from the manager on each pass.
TEST_F(HouseWindowTemplates, TheBannerTouchesTheAskedEdgeCentred) {
    struct Case {
        PromotBannerPosition edge;
        float bottom, top;
    };
    for (const Case& c : {Case{PromotBannerPosition::Top, 620, 720}, Case{PromotBannerPosition::Botton, 0, 100}}) {
        m->ShowBannerAd(PromotBannerShowOptions(c.edge, PromotBannerType::Banner));
        world.Step(2);
        auto* banner = dynamic_cast<PromotBanner*>(m->currentPromotBannerItem.get());
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->itemRoot->activeSelf());
        EXPECT_EQ(banner->detailItem->gameInfo, game);
        const auto r = OnScreen(banner->detailItem.get());
        EXPECT_NEAR(r[0], 256, 0.5);
        EXPECT_NEAR(r[2], 1024, 0.5);
        EXPECT_NEAR(r[1], c.bottom, 0.5);
        EXPECT_NEAR(r[3], c.top, 0.5);
    }
}

// From 128 to 1152 the window is centred, with 128 left on either side.
TEST_F(HouseWindowTemplates, TheInterstitialShowsItsGameAndClosesByItsButton) {
    m->ShowInterstitialAds();
    world.Step(2);
    auto* window = dynamic_cast<PromotInterstital*>(m->currentPromotInterstital.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m->InShowingInterstitalTypePromotItem());
    EXPECT_EQ(window->detailItem->gameInfo, game);
    const auto r = OnScreen(window->detailItem.get());
    EXPECT_NEAR(r[0], 128, 0.5);
    EXPECT_NEAR(r[2], 1152, 0.5);
    ASSERT_TRUE(world.Tap("Close"));
    EXPECT_FALSE(m->InShowingInterstitalTypePromotItem());
}

}  // namespace
}  // namespace game::PromotSystem
