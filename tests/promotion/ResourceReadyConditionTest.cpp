/*
 * Checks when the more-games dialog considers enough resources downloaded to go ahead. One offline
 * manager with three promoted games is shared by a table of cases; each case sets the screen
 * orientation and the dialog's two requirement lists, then compares the answer. No frames are
 * stepped, so the cached resources stay the same throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game {
namespace {

using PromotSystem::PromotSystemManagers;
using test_support::PromotFixtureGames;
using T = PromotSystem::PromotResourceType;

// The list dialog's wait for downloads, against a manager holding three promoted games of
// which the first two have their icons cached.
TEST(ResourceReadyCondition, FollowsTheListOfTheCanvasOrientation) {
    // Each config entry pairs a number of games with the kinds they need. With two of three icons
    // cached, asking for 3 fails and 2 passes; 9 is cut to the 3 games held and still fails.
    struct Case {
        const char* what;
        bool require;
        engine::ScreenOrientation orientation;
        std::vector<ResourceReadyConfig> landscape, portrait;
        bool ready;
    } cases[] = {
        {"not asked for", false, engine::ScreenOrientation::LandscapeLeft, {{3, {T::Icon}}}, {}, true},
        {"three icons in landscape", true, engine::ScreenOrientation::LandscapeLeft, {{3, {T::Icon}}}, {{2, {T::Icon}}}, false},
        {"two icons in portrait", true, engine::ScreenOrientation::Portrait, {{3, {T::Icon}}}, {{2, {T::Icon}}}, true},
        {"more than held counts all three", true, engine::ScreenOrientation::Portrait, {}, {{9, {T::Icon}}}, false},
        {"an empty or countless entry is no condition", true, engine::ScreenOrientation::LandscapeLeft,
         {{0, {T::Icon}}, {3, {}}}, {}, true},
        {"every entry must pass", true, engine::ScreenOrientation::LandscapeRight, {{2, {T::Icon}}, {1, {T::ShortVideo}}},
         {}, false},
    };
    engine::testing::TempFolder data;
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    engine::Application::SetPersistentDataPath(data.path().string());
    PromotSystemManagers* m = PromotFixtureGames::OfflineManager(world);
    // Makes this manager the shared instance by hand, so the dialog's check works on the games
    // prepared here.
    PromotSystemManagers::_instance = m;
    const auto a = PromotFixtureGames::Game("1", {T::Icon, T::ShortVideo});
    const auto b = PromotFixtureGames::Game("2", {T::Icon});
    const auto c = PromotFixtureGames::Game("3", {T::Icon});
    PromotFixtureGames::Cache(m->loadQueue, *b);
    PromotFixtureGames::Cache(m->loadQueue, *a);
    m->promotGames = {b, a, c};
    auto* list = world.Create("PromotMoreGamesList")->AddComponent<PromotMoreGamesList>();
    // Inside the loop c is the case and hides the third game of the same name.
    for (const Case& c : cases) {
        engine::Screen::set_orientation(c.orientation);
        list->requireResourceReady = c.require;
        list->landscapeResourceReadyConfig = c.landscape;
        list->portraitResourceReadyConfig = c.portrait;
        EXPECT_EQ(list->CheckGameResouceReadyCondition(), c.ready) << c.what;
    }
    // The world owns the manager and is destroyed when the test returns; a pointer left here would
    // dangle for later tests.
    PromotSystemManagers::_instance = nullptr;
}

}  // namespace
}  // namespace game
