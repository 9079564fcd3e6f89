/*
 * Drives the road generator and its tiles directly and compares the results with hand-worked
 * numbers. A test fills the template list and the quotas of the fixture's generator, then calls
 * it. One path draws a new road and records a name, a position and an angle for each tile; the
 * other lays tiles again from such records. The remaining tests cover a single tile: its turn, its
 * skin child and its renderers.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Content.h"
#include "platform/testing/World.h"
#include "tools/road/Map.h"
#include "tools/road/RoadMapCreator.h"
#include "vehicles/scenery/MapSkinIndex.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }
// Angles may come back negative or as a full turn; adding 360 before the remainder gives -90 as
// 270 and 360 as 0.
float Yaw(engine::Transform* t) { return std::fmod(t->eulerAngles().y + 360.0f, 360.0f); }

// The shipped exit tables, tile templates built in code, and a generator to chain them.
class RoadTiles : public ::testing::Test {
protected:
    RoadTiles() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        creator = world.Create("Road")->AddComponent<RoadMapCreator>();
        creator->autoCreat = false;
        creator->startMap = Tile("Start");
        creator->endMap = Tile("End");
    }
    // These three are static and outlive the fixture, so a random source or skin function left in
    // place would carry over into the next test.
    ~RoadTiles() override {
        engine::Random::ResetSource();
        MapSkinIndex::current = nullptr;
        engine::Content::SetRoot({});
    }

    // Templates are ordinary live objects at the origin, so a search for Map components finds them
    // along with the laid copies. With the flags left false, a template is drawn without touching
    // a quota.
    engine::GameObject* Tile(const std::string& name, bool easy = false, bool medium = false, bool hard = false,
                             bool is90 = false) {
        engine::GameObject* go = world.Create(name);
        Map* map = go->AddComponent<Map>();
        map->easy = easy;
        map->medium = medium;
        map->hard = hard;
        map->is90 = is90;
        return go;
    }

    engine::testing::World world;
    RoadMapCreator* creator = nullptr;
};

// CrearWorld draws until a limit stops it. Five easy tiles use up a quota of 5 and leave the
// medium 3 untouched; an unflagged template runs on to the cap of 1000; a quota of -1 stops the
// road before its first tile. In the third case each draw takes one from the easy quota and is
// then refused by the medium one, so 2 falls to 0 with nothing laid.
TEST_F(RoadTiles, QuotasAndAttemptsBoundTheRoad) {
    struct Case {
        const char* what;
        std::vector<std::vector<bool>> templates;  // easy, medium, hard flags of each template
        int easy, medium, hard;
        size_t tiles;
        int easyLeft, mediumLeft;
    } cases[] = {
        {"flagged templates, no quota", {{true, false, false}, {false, false, true}}, 0, 0, 0, 0, 0, 0},
        {"one unflagged template", {{false, false, false}}, 0, 0, 0, 1000, 0, 0},
        {"easy quota charged before medium refuses", {{true, true, false}}, 2, 0, 0, 0, 0, 0},
        {"negative quota", {{false, false, false}}, -1, 0, 0, 0, -1, 0},
        {"quota limits the flagged tiles", {{true, false, false}}, 5, 3, 0, 5, 0, 3},
    };
    for (const Case& c : cases) {
        creator->maps.clear();
        for (size_t i = 0; i < c.templates.size(); ++i) {
            const auto& f = c.templates[i];
            creator->maps.emplace_back(Tile("T" + std::to_string(i), f[0], f[1], f[2]));
        }
        creator->easyCount = c.easy;
        creator->mediumCount = c.medium;
        creator->hardCount = c.hard;
        creator->CrearWorld();
        EXPECT_EQ(creator->mapsName.size(), c.tiles) << c.what;
        EXPECT_EQ(creator->mapsPosition.size(), c.tiles) << c.what;
        EXPECT_EQ(creator->mapsAnlge.size(), c.tiles) << c.what;
        // The start and end tiles are loaded and parented to the generator but get no entry in the
        // recorded lists, hence the 2.
        EXPECT_EQ(creator->loadmap.size(), c.tiles + 2) << c.what;
        EXPECT_EQ(creator->transform()->childCount(), static_cast<int>(c.tiles + 2)) << c.what;  // the last road is gone
        // Time is granted per recorded tile: 5 tiles give 65, and the start and end tiles add
        // nothing.
        EXPECT_FLOAT_EQ(creator->BestTime, 13.0f * c.tiles) << c.what;
        EXPECT_EQ(creator->easyCountSave, c.easyLeft) << c.what;
        EXPECT_EQ(creator->mediumCountSave, c.mediumLeft) << c.what;
        for (const auto& e : world.log().Messages(engine::LogType::Error)) ADD_FAILURE() << c.what << ": " << e;
    }
}

TEST_F(RoadTiles, AnEasyAndMediumTileUsesUpTheEasyQuotaInItsFirstTwoDraws) {
    creator->maps = {Tile("Both", true, true)};
    creator->easyCountSave = 2;
    creator->mediumCountSave = 0;
    const int left[] = {1, 0, 0};
    for (int expected : left) {
        // A refused draw still returns true. The first two lower the easy count before the medium
        // quota refuses; the third is refused at the easy quota, so the count stays at 0 and does
        // not go negative.
        ASSERT_TRUE(creator->CreatOne());
        EXPECT_EQ(creator->easyCountSave, expected);
        EXPECT_EQ(creator->mediumCountSave, 0);
    }
    EXPECT_TRUE(creator->loadmap.empty());
}

TEST_F(RoadTiles, StraightsRunNorthFromTheOriginWhateverTheStartTileExit) {
    creator->startMap->GetComponent<Map>()->outMapVec = {1, 0};
    creator->maps = {Tile("Straight")};
    creator->CrearWorld();
    ASSERT_EQ(creator->mapIndex.size(), 1000u);
    // One grid cell is 130 units, so index (0, 1) stands at z = 130. The 1000 tiles fill cells 1
    // to 1000, and the end tile takes the next one, 1001.
    EXPECT_TRUE(Near(creator->mapsPosition[0], {0, 0, 130}));
    EXPECT_EQ(creator->mapIndex[0], (Vector2{0, 1}));
    EXPECT_EQ(creator->mapIndex[999], (Vector2{0, 1000}));
    EXPECT_EQ(creator->mapsName[0], "Straight");
    EXPECT_EQ(creator->loadmap.front()->gameObject()->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(Near(creator->endMapPosition, {0, 0, 1001 * 130}));
    EXPECT_NEAR(creator->endMapAngle.y, 180, 1e-3);
}

TEST_F(RoadTiles, TheEndTileFacesBackAlongTheLastExit) {
    struct Case {
        Vector2 lastExit;
        float yaw;
    } cases[] = {{{1, 0}, 270}, {{-1, 0}, 90}, {{0, 1}, 180}, {{0, -1}, 0}};
    creator->easyCount = -1;  // only the start and end tiles
    creator->maps = {Tile("Straight")};
    for (const Case& c : cases) {
        // With no tile between them, the end tile follows the start tile's own exit: (1, 0) puts
        // it at x = 130 with yaw 270, looking back along -x.
        creator->startMap->GetComponent<Map>()->outMapVec = c.lastExit;
        creator->CrearWorld();
        EXPECT_TRUE(Near(creator->endMapPosition, {c.lastExit.x * 130, 0, c.lastExit.y * 130})) << c.yaw;
        EXPECT_NEAR(std::fmod(creator->endMapAngle.y + 360.0f, 360.0f), c.yaw, 1e-3) << c.yaw;
        EXPECT_FLOAT_EQ(creator->BestTime, 0);
    }
}

TEST_F(RoadTiles, ACornerTakesTheExitOfTheDrawnCandidate) {
    struct Case {
        uint32_t word;
        Vector2 entry;
        float yaw;
        Vector2 exit;
    } cases[] = {
        {0u, {1, 0}, 90, {0, -1}},
        {0xffffffffu, {1, 0}, 180, {0, 1}},
        {0u, {0, 1}, 0, {1, 0}},
        {0xffffffffu, {-1, 0}, 0, {0, -1}},
        {0u, {0, 0}, 0, {7, 7}},  // no row: not turned, the template's exit kept
    };
    for (const Case& c : cases) {
        // 0 and 0xffffffff are the ends of the 32-bit range, so the draw is tried at both
        // extremes. For entry (1, 0) they give yaw 90 with exit (0, -1) and yaw 180 with exit (0,
        // 1).
        engine::Random::SetSource([w = c.word] { return w; });
        engine::GameObject* tile = Tile("Corner", false, false, false, true);
        Map* map = tile->GetComponent<Map>();
        // (7, 7) is no grid direction, so an exit that was not replaced shows up at once. For
        // entry (0, 0) it has to survive, and the call still returns true.
        map->outMapVec = {7, 7};
        EXPECT_TRUE(map->ChooseRotateRandom(c.entry));
        EXPECT_NEAR(Yaw(tile->transform()), c.yaw, 1e-3) << c.entry.x << "," << c.entry.y;
        EXPECT_EQ(map->outMapVec, c.exit) << c.entry.x << "," << c.entry.y;
        EXPECT_EQ(map->mapDatas.size(), 4u);
    }
}

TEST_F(RoadTiles, TheSameSeedLaysTheSameRoad) {
    creator->maps = {Tile("Straight"), Tile("Corner", false, false, false, true), Tile("Hard", false, false, true)};
    creator->hardCount = 3;
    std::vector<std::vector<std::string>> names;
    std::vector<std::vector<Vector3>> angles;
    for (int run = 0; run < 2; ++run) {
        engine::Random::InitState(42);
        creator->CrearWorld();
        // CrearWorld starts these lists anew on each call, so the results are copied out before
        // the next run.
        names.push_back(creator->mapsName);
        angles.push_back(creator->mapsAnlge);
    }
    EXPECT_EQ(names[0], names[1]);
    ASSERT_EQ(angles[0].size(), angles[1].size());
    for (size_t i = 0; i < angles[0].size(); ++i) EXPECT_TRUE(Near(angles[0][i], angles[1][i]));
    EXPECT_EQ(creator->hardCountSave, 0);
}

TEST_F(RoadTiles, TheRebuildLaysEverySameNamedTemplateWhereRecorded) {
    engine::GameObject* a = Tile("A");
    engine::GameObject* twin = Tile("A");
    twin->AddComponent<engine::MeshRenderer>();  // tells the twin's copies apart
    creator->maps = {a, twin, Tile("B")};
    creator->mapsName = {"A", "Missing", "B"};
    creator->mapsPosition = {{0, 0, 130}, {0, 0, 260}, {130, 0, 130}};
    creator->mapsAnlge = {{0, 45, 0}, {0, 0, 0}, {0, 270, 0}};
    creator->startMapPosition = {};
    creator->endMapPosition = {260, 0, 130};
    creator->endMapAngle = {0, 90, 0};
    const size_t before = engine::GameObject::FindObjectsOfType<Map>().size();
    // CreatLevel reads entry i of the three recorded lists together and lays a copy of every
    // template with that name. "A" gives two tiles on one spot, "Missing" gives none and "B" gives
    // one; with start and end that makes 5.
    creator->CreatLevel();
    struct Placed {
        Vector3 at;
        float yaw;
        int count;
    } expected[] = {{{0, 0, 130}, 45, 2}, {{0, 0, 260}, 0, 0}, {{130, 0, 130}, 270, 1}, {{260, 0, 130}, 90, 1}};
    std::vector<Map*> all = engine::GameObject::FindObjectsOfType<Map>();
    EXPECT_EQ(all.size(), before + 5);  // two A, one B, the start and the end
    // The origin is left out of the expected spots because the templates stand there as well as
    // the start copy.
    for (const Placed& p : expected) {
        int count = 0;
        for (Map* m : all) {
            if (!Near(m->transform()->position(), p.at)) continue;
            ++count;
            EXPECT_NEAR(Yaw(m->transform()), p.yaw, 1e-3);
            EXPECT_EQ(m->transform()->parent(), nullptr);
        }
        EXPECT_EQ(count, p.count) << p.at.x << "," << p.at.z;
    }
}

TEST_F(RoadTiles, ATemplateHoldingTheGeneratorIsNeverLaid) {
    engine::GameObject* self = creator->gameObject();
    self->AddComponent<Map>();
    creator->maps = {self};
    creator->mapsName = {"Road"};
    creator->mapsPosition = {{0, 0, 130}};
    creator->mapsAnlge = {{0, 0, 0}};
    // Copying this object would copy the generator along with it. It is offered as start tile,
    // recorded tile and drawn tile, and the search below must still find one generator.
    creator->startMap = self;
    creator->CreatLevel();
    EXPECT_FALSE(creator->CreatOne());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<RoadMapCreator>().size(), 1u);
    EXPECT_TRUE(world.log().Contains("holds a road generator", engine::LogType::Error));
}

// The Map looks for children named 0 to 3, turns on the one equal to the chosen skin and turns off
// the others; a child such as "Road" is not touched. Skin 5 matches none, so all four go off. In
// the fourth case "0" and "1" are already off when "2" is not found, so "3" keeps the active state
// it had.
TEST_F(RoadTiles, ATileShowsOnlyTheSkinOfTheChosenMap) {
    struct Case {
        int skin;
        std::vector<std::string> children;
        std::vector<bool> active;  // of the children, in order
        bool logged;
    } cases[] = {
        {2, {"0", "1", "2", "3"}, {false, false, true, false}, false},
        {0, {"0", "1", "2", "3", "Road"}, {true, false, false, false, true}, false},
        {5, {"0", "1", "2", "3"}, {false, false, false, false}, false},
        {3, {"0", "1", "3"}, {false, false, true}, true},  // "2" is missing: the earlier changes stay
        {1, {"1", "2"}, {true, true}, false},              // no "0": left alone
    };
    for (const Case& c : cases) {
        MapSkinIndex::current = [s = c.skin] { return s; };
        const size_t errorsBefore = world.log().Count(engine::LogType::Error);
        engine::GameObject* tile = world.Create("Tile");
        std::vector<engine::GameObject*> children;
        for (const std::string& name : c.children) {
            engine::GameObject* child = world.Create(name);
            child->transform()->SetParent(tile->transform(), false);
            children.push_back(child);
        }
        tile->AddComponent<Map>();
        world.Step();
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(children[i]->activeSelf(), c.active[i]) << "skin " << c.skin << " child " << c.children[i];
        EXPECT_EQ(world.log().Count(engine::LogType::Error) > errorsBefore, c.logged) << "skin " << c.skin;
        engine::Object::DestroyImmediate(tile);
    }
}

TEST_F(RoadTiles, ATileBatchesItselfATenthOfASecondAfterCreationAndTogglesItsRenderers) {
    engine::GameObject* tile = world.Create("Tile");
    engine::GameObject* kerb = world.Create("Kerb");
    kerb->transform()->SetParent(tile->transform(), false);
    auto* road = tile->AddComponent<engine::MeshRenderer>();
    auto* side = kerb->AddComponent<engine::MeshRenderer>();
    // The Map gathers its own renderer and its child's as it is added: the list is complete before
    // a frame has run, so both renderers have to exist first.
    Map* map = tile->AddComponent<Map>();
    ASSERT_EQ(map->list.size(), 2u);
    world.Step(3);  // 0.05 s
    EXPECT_FALSE(road->isPartOfStaticBatch());
    // At 60 frames a second, 3 + 4 = 7 frames make about 0.117 s, just past the tenth of a second.
    world.Step(4);
    EXPECT_TRUE(road->isPartOfStaticBatch());
    EXPECT_TRUE(side->isPartOfStaticBatch());
    map->SetDisVisibal();
    EXPECT_FALSE(road->enabled());
    EXPECT_FALSE(side->enabled());
    map->SetVisibal();
    EXPECT_TRUE(road->enabled());
    EXPECT_TRUE(side->enabled());
}

}  // namespace
}  // namespace game
