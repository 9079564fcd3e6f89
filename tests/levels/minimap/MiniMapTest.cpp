/*
 * Builds a round map and a goal arrow from bare objects in a test world, steps frames, and reads
 * back what they draw. The map fixture wires a centre, an icon layer and four edge limits before
 * it activates the map; a point made later registers while the world steps, and its icon is then
 * read through the point itself. The arrow fixture shares one anchor and one goal, and its tests
 * move the goal and read the arrow's scale, lean and position. Positions on the ground are x and
 * z, which become x and y on the map.
 */
#include <string>

#include "levels/minimap/MiniMap.h"
#include "levels/minimap/MiniMapPoint.h"
#include "levels/minimap/MissionArrow.h"
#include "tests/levels/LevelWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::levels_test {
namespace {

// A map of radius 100 round the origin, its edges at 100 up, down, left and right.
class MiniMapTest : public LevelWorld {
protected:
    MiniMapTest() {
        engine::GameObject* root = world.Create("MiniMap");
        // The object stays inactive until center, map and limits are filled, so code that runs on
        // activation finds them set.
        root->SetActive(false);
        engine::RectTransform::Ensure(root);
        minimap = root->AddComponent<MiniMap>();
        minimap->center = engine::RectTransform::Ensure(Child("Center", root->transform(), {0, 0}));
        minimap->map = engine::RectTransform::Ensure(Child("Map", minimap->center->transform(), {0, 0}));
        // The order is up, down, left, right. Each edge lies 100 from the centre, and the tests
        // count on the map's range being 100 as well.
        for (engine::Vector2 edge : {engine::Vector2(0, 100), engine::Vector2(0, -100), engine::Vector2(-100, 0), engine::Vector2(100, 0)})
            minimap->limits.emplace_back(Child("Limit", root->transform(), edge)->transform());
        root->SetActive(true);
        world.Step();
    }
    engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
        engine::GameObject* go = world.Create(name);
        engine::RectTransform::Ensure(go)->SetParent(parent, false);
        // Set after the parent, so the position is read relative to it.
        go->transform()->set_localPosition({at.x, at.y, 0});
        return go;
    }
    MiniMapPoint* Point(engine::Vector3 at) {
        engine::GameObject* go = world.Create("Bay");
        // Placed before the component is added, so the point is already at its spot when it first
        // registers.
        go->transform()->set_position(at);
        return go->AddComponent<MiniMapPoint>();
    }
    // Needs an icon to exist, so step the world before calling it on a new point.
    engine::Vector3 IconAt(MiniMapPoint* point) { return point->inMiniMapUI->transform()->position(); }
    MiniMap* minimap = nullptr;
};

TEST_F(MiniMapTest, APointAddedTwiceHasOneIconThatGoesWithIt) {
    MiniMapPoint* point = Point({10, 0, 20});
    point->uiColor = engine::Color::red();
    world.Step();
    // The step above has already registered the point, so this is a second add of the same one and
    // must change nothing.
    minimap->AddPoint(point);
    EXPECT_EQ(minimap->points.size(), 1u);
    EXPECT_EQ(minimap->map->childCount(), 1);
    ASSERT_TRUE(point->inMiniMapUI);
    EXPECT_EQ(point->inMiniMapUI->color, engine::Color::red());
    EXPECT_EQ(point->inMiniMapUI->gameObject()->name(), "Bay");

    point->gameObject()->SetActive(false);
    world.Step();
    EXPECT_TRUE(minimap->points.empty());
    EXPECT_EQ(minimap->map->childCount(), 0);
    point->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(minimap->points.size(), 1u) << "enabled again, it has a new icon";
}

TEST_F(MiniMapTest, IconsFollowTheGroundPositionAndStayOnTheMap) {
    EXPECT_FLOAT_EQ(minimap->range, 100.0f);
    // The height of 7 is dropped: world (30, 7, 40) is drawn at (30, 40, 0).
    MiniMapPoint* inside = Point({30, 7, 40});
    // Its z of 250 lies past the top edge, so y becomes 100 while x stays 30.
    MiniMapPoint* above = Point({30, 0, 250});
    world.Step(2);
    EXPECT_EQ(IconAt(inside), engine::Vector3(30, 40, 0));
    EXPECT_EQ(IconAt(above), engine::Vector3(30, 100, 0)) << "clamped to the top edge, x kept";

    // With the range in use, a point 150 away along x is drawn 100 from the centre in the same
    // direction.
    minimap->useRange = true;
    MiniMapPoint* far = Point({150, 0, 0});
    world.Step(2);
    engine::Vector3 drawn = IconAt(far);
    EXPECT_NEAR(drawn.x, 100.0f, 1e-3f);
    EXPECT_NEAR(drawn.y, 0.0f, 1e-3f);
}

TEST_F(MiniMapTest, PointsOutliveTheMapQuietly) {
    MiniMapPoint* point = Point({0, 0, 0});
    world.Step();
    engine::Object::Destroy(minimap->gameObject());
    world.Step();
    EXPECT_FALSE(MiniMap::single);
    // Both switches come after the map is gone, so leaving and joining must each cope with an
    // empty MiniMap::single. The error count at the end is the check.
    point->gameObject()->SetActive(false);
    point->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 0u);
}

class ArrowTest : public LevelWorld {
protected:
    ArrowTest() {
        anchor = world.Create("Anchor")->transform();
        goal = world.Create("Goal")->transform();
        arrow = world.Create("Arrow")->AddComponent<MissionArrow>();
        // The arrow sits at target and points to lookTarget. The anchor is not moved, so the
        // goal's coordinates give the distance directly.
        arrow->target = anchor;
        arrow->lookTarget = goal;
    }
    engine::Transform* anchor = nullptr;
    engine::Transform* goal = nullptr;
    MissionArrow* arrow = nullptr;
};

// Both limits are inclusive: 50 and 3000 show the arrow, 49 and 3001 hide it. The goal at (0, 400,
// 50) is about 403 away in space but 50 along the ground.
TEST_F(ArrowTest, ShowsOnlyForTargetsBetween50And3000AlongTheGround) {
    struct Case {
        engine::Vector3 at;
        bool shown;
    };
    for (Case c : {Case{{0, 0, 49}, false}, Case{{0, 0, 50}, true}, Case{{0, 400, 50}, true}, Case{{0, 0, 3000}, true},
                   Case{{3001, 0, 0}, false}}) {
        // One of x and z is 0 in each case, so the sum is the ground distance.
        SCOPED_TRACE(c.at.x + c.at.z);
        goal->set_position(c.at);
        world.Step();
        EXPECT_EQ(arrow->transform()->localScale().x, c.shown ? 1.0f : 0.0f);
    }
    // At 500 the goal is within the limits, so the show flag alone accounts for the hidden arrow.
    goal->set_position({0, 0, 500});
    arrow->show = false;
    world.Step();
    EXPECT_EQ(arrow->transform()->localScale().x, 0.0f);
    // With show switched on again, a null lookTarget by itself must hide the arrow.
    arrow->lookTarget = nullptr;
    arrow->show = true;
    world.Step();
    EXPECT_EQ(arrow->transform()->localScale().x, 0.0f);
}

// A goal straight ahead leans the arrow 15 degrees about x and none about z; a goal at its right
// gives 0 and 20.
TEST_F(ArrowTest, LeansForwardForTargetsAheadAndSidewaysForTargetsAtRightAngles) {
    goal->set_position({0, 0, 500});
    world.Step(2);
    EXPECT_NEAR(arrow->angleOffset.x, 15.0f, 1e-3f);
    EXPECT_NEAR(arrow->angleOffset.z, 0.0f, 1e-3f);
    EXPECT_NEAR(arrow->transform()->eulerAngles().y, 0.0f, 1e-3f);

    goal->set_position({500, 0, 0});
    world.Step(2);
    EXPECT_NEAR(arrow->angleOffset.x, 0.0f, 1e-2f);
    EXPECT_NEAR(arrow->angleOffset.z, 20.0f, 1e-2f);
    EXPECT_NEAR(arrow->transform()->position().x, 0.0f, 1e-4f) << "it stays at its anchor";
}

}  // namespace
}  // namespace game::levels_test
