#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"
#include "tools/road/Map.h"
#include "tools/road/RoadMapCreator.h"
#include "tools/road/RoadPoint.h"
#include "vehicles/steering/AICar.h"
#include "levels/props/SnowCtrl.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

std::pair<int, int> CellOf(engine::Vector3 p) {
    return {static_cast<int>(std::lround(p.x / RoadMapCreator::kCell)), static_cast<int>(std::lround(p.z / RoadMapCreator::kCell))};
}

// How far p lies from the leg a-b, on the ground.
float OffLeg(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    p.y = a.y = b.y = 0;
    const engine::Vector3 ab = b - a;
    const float t = std::clamp(engine::Vector3::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
    return (a + ab * t - p).magnitude();
}

// A generated road level in the play scene: the recorded road is laid once (the copy the
// editor saved with the records goes), each tile shows the chosen map's scenery, and the
// tiles' lanes join at the borders into one route that runs out along the road and back,
// which a traffic car follows.
TEST(RoadLevel, TheRecordedRoadIsLaidOnceAndItsLanesJoinIntoOneRoute) {
    for (int level : {12, 19}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "ingame";
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(level);
            host.Run(30, 1.0 / 60.0);
            ASSERT_NE(CarParkGameRule::single.get(), nullptr);
            auto creators = engine::GameObject::FindObjectsOfType<RoadMapCreator>();
            ASSERT_EQ(creators.size(), 1u);
            const RoadMapCreator& road = *creators.front();
            ASSERT_GE(road.mapsName.size(), 4u);

            std::set<std::pair<int, int>> cells;
            int tiles = 0;
            for (Map* map : engine::GameObject::FindObjectsOfType<Map>()) {
                const engine::Vector3 at = map->transform()->position();
                EXPECT_TRUE(cells.insert(CellOf(at)).second)
                    << "two tiles at " << at.x << ", " << at.z;
                EXPECT_EQ(map->transform()->parent(), nullptr) << "a rebuilt tile stands alone";
                for (const char* skin : {"0", "1", "2", "3"})
                    EXPECT_EQ(map->transform()->Find(skin)->gameObject()->activeSelf(), std::string(skin) == "0") << skin;
                ++tiles;
            }
            EXPECT_EQ(tiles, static_cast<int>(road.mapsName.size()) + 2) << "every tile, the start and the end";

            // From the start tile's first marker the route leads round and back to it, through
            // markers on every tile.
            auto markers = engine::GameObject::FindObjectsOfType<RoadPoint>();
            RoadPoint* first = nullptr;
            for (RoadPoint* m : markers)
                if (m->transform()->position().magnitude() < 70 && m->gameObject()->name() == "Loop1") first = m;
            ASSERT_NE(first, nullptr);
            std::set<std::pair<int, int>> visited;
            int steps = 0;
            const RoadPoint* at = first;
            do {
                visited.insert(CellOf(at->transform()->position()));
                at = at->next.get();
            } while (at && at != first && ++steps < 1000);
            EXPECT_EQ(at, first) << "the route closes";
            EXPECT_EQ(visited, cells);

            // Level 19's traffic car sets off from the end tile and follows the joined lanes back
            // along the road, tile after tile, on its wheels and on the road.
            auto cars = engine::GameObject::FindObjectsOfType<AICar>();
            ASSERT_EQ(cars.size(), level == 19 ? 1u : 0u);
            if (cars.empty()) continue;
            engine::Transform* car = cars.front()->transform();
            std::set<std::pair<int, int>> driven;
            for (int second = 0; second < 40; ++second) {
                host.Run(60, 1.0 / 60.0);
                driven.insert(CellOf(car->position()));
                // Off the route's nearest leg by no more than a lane.
                float nearest = 1e9f;
                for (RoadPoint* m : markers)
                    if (m->next) nearest = std::min(nearest, OffLeg(car->position(), m->transform()->position(),
                                                                   m->next->transform()->position()));
                EXPECT_LT(nearest, 3.0f) << "at " << car->position().x << ", " << car->position().z;
                EXPECT_GT(car->up().y, 0.9f);
            }
            EXPECT_GE(driven.size(), 4u) << "the car drove across tiles";
        }
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    engine::Content::SetRoot({});
}

// Snow falls on the snow map only: the road's start tile shows its snow variant there, whose
// snowfall keeps ahead of the camera as the car drives off; on the first map there is none.
TEST(RoadLevel, SnowFallsAheadOfTheCameraOnTheSnowMapOnly) {
    for (const char* map : {"scene4", "scene1"}) {
        SCOPED_TRACE(map);
        const bool snowMap = std::string(map) == "scene4";
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "ingame";
        o.scriptFile = data / "drive.txt";
        std::ofstream(o.scriptFile) << "1.5 axis Vertical 0.3\n";
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(12);
            Main::Sington()->GetUserData()->set_nowScene(map);
            host.Run(60 * 8, 1.0 / 60.0);
            auto snow = engine::GameObject::FindObjectsOfType<SnowCtrl>();
            ASSERT_EQ(snow.size(), snowMap ? 1u : 0u);
            if (!snowMap) continue;
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            const engine::Vector3 offset = snow.front()->transform()->position() - camera->transform()->position();
            EXPECT_GT(camera->transform()->position().z, 15.0f) << "the camera followed the car up the road";
            // Placed before the camera follows the car in the frame: a frame's move behind.
            EXPECT_NEAR(std::hypot(offset.x, offset.z), 4.0f, 0.5f);
            EXPECT_NEAR(offset.y, 6.0f, 0.5f);
        }
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
