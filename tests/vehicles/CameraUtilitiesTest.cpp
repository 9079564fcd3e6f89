/*
 * Runs each camera script inside a simulated world and checks the state it leaves after a known
 * number of frames. A test sets public fields, steps the world once so that Start sees them, feeds
 * axes, drags or target poses, then advances time and reads angles, positions or camera settings.
 * The orbit tests share the touch axes TX and TY, which either the fixture or a DragPad registers.
 * Time is simulated, so seconds in a test are frame counts, not waiting.
 */
#include <cmath>
#include <memory>

#include "VehicleWorld.h"
#include "platform/app/Screen.h"
#include "platform/core/Mathf.h"
#include "platform/input/TouchKitInput.h"
#include "platform/render/Camera.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/ui/GuiDrawList.h"
#include "platform/ui/PointerEventData.h"
#include "vehicles/camera/CameraCullByDistanceWithLayer.h"
#include "vehicles/camera/CameraTest.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/camera/CarCameraCtrl.h"
#include "vehicles/camera/FixToTarget.h"
#include "vehicles/camera/OrthoCameraSetter.h"
#include "vehicles/camera/RotateFollow.h"
#include "vehicles/controls/DragPad.h"

namespace game::vehicles_test {
namespace {

using engine::Vector3;

class OrbitCamera : public VehicleWorld {
protected:
    // The pad's two axes, held at set values as a finger would hold them.
    void Hold(float tx, float ty) {
        // The axes are registered on the first call only. Later calls just move their values, so a
        // test can change the drag halfway through a run.
        if (!tx_) {
            tx_ = std::make_shared<engine::TouchKitAxis>("TX");
            ty_ = std::make_shared<engine::TouchKitAxis>("TY");
            engine::TouchKitInput::RegisterAxis(tx_);
            engine::TouchKitInput::RegisterAxis(ty_);
        }
        tx_->set_value(tx);
        ty_->set_value(ty);
    }
    CameraTouchCtrl* Orbit(Vector3 start, bool drift) {
        auto* orbit = world.Create("CameraRoot")->AddComponent<CameraTouchCtrl>();
        // Both angles get the same start so that no swing is pending when the test begins. They
        // part later: a reset puts angle back at once while nowAngle still has to travel.
        orbit->angle = start;
        orbit->nowAngle = start;
        orbit->useAutoRota = drift;
        world.Step();  // Start
        return orbit;
    }

    std::shared_ptr<engine::TouchKitAxis> tx_, ty_;
};

TEST_F(OrbitCamera, DriftsAtThreeDegreesPerSecondOnlyWhenAskedAndTurnsWithThePad) {
    struct Case {
        bool drift;
        float tx;
        // Drift and drag add up: TX 10 gives 10 * 0.5 = 5 degrees per second, and with the drift
        // of -3 that leaves 2, so the last case turns 4 degrees in two seconds.
        float yawPerSecond;  // at the 1280 px reference screen: 0.5 per unit of TX
    } cases[] = {{true, 0, -3}, {false, 0, 0}, {false, 10, 5}, {true, 10, 2}};
    for (const Case& c : cases) {
        Hold(c.tx, 0);
        CameraTouchCtrl* orbit = Orbit({20, 0, 0}, c.drift);
        // Read after the step inside Orbit, so whatever that first frame turned is not counted in
        // the two measured seconds.
        const float before = orbit->angle.y;
        world.Advance(2.0);
        EXPECT_NEAR(orbit->angle.y - before, 2 * c.yawPerSecond, 0.1f) << c.drift << " " << c.tx;
        // Destroyed at once, so that only one orbit camera answers the axes in the next case.
        engine::Object::DestroyImmediate(orbit->gameObject());
    }
}

TEST_F(OrbitCamera, PitchStaysBetweenNineAndFortyDegrees) {
    CameraTouchCtrl* orbit = Orbit({20, 0, 0}, false);
    // At 0.5 degrees per unit this is 500 degrees per second, so the 11 degrees from 20 to the
    // limit are used up in the first frames and the rest of the second shows that the limit holds.
    Hold(0, 1000);  // dragging down tilts the camera down
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(orbit->angle.x, 9.0f);
    Hold(0, -1000);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(orbit->angle.x, 40.0f);
    // The transform trails angle, so it gets three more seconds to settle before it is compared
    // with the limit.
    world.Advance(3.0);
    EXPECT_NEAR(orbit->transform()->eulerAngles().x, 40.0f, 0.01f);  // the object followed
}

TEST_F(OrbitCamera, AResetAfterManyTurnsSwingsBackLessThanOneTurn) {
    CameraTouchCtrl* orbit = Orbit({20, 30, 0}, true);
    // The yaw falls by about 1000 degrees per second from the drag and 3 from the drift, so angle
    // ends near 30 - 5015 = -4985 and nowAngle trails behind it.
    Hold(-2000, 0);
    world.Advance(5.0);  // more than ten turns the negative way
    ASSERT_LT(orbit->nowAngle.y, -3600.0f);
    engine::NotificationCenter::Default().PostNotification(nullptr, "ResetCamera");
    EXPECT_EQ(orbit->angle, Vector3(20, 30, 0));
    // The reset drops whole turns from nowAngle: -4000, for example, becomes -4000 + 11 * 360 =
    // -40. Without this the camera would spin back through every turn it had made.
    EXPECT_GT(orbit->nowAngle.y, -360.0f);
    EXPECT_LE(orbit->nowAngle.y, 0.0f);  // folded toward zero, keeping the sign
    // With nowAngle above -360 and at most 0, the distance to the yaw of 30 must stay under 360 +
    // 30.
    EXPECT_LT(std::fabs(orbit->nowAngle.y - 30.0f), 390.0f);
}

TEST_F(OrbitCamera, SpeedScalesWithTheScreenWidth) {
    struct Case {
        int width;
        float speed;
    } cases[] = {{1280, 0.5f}, {640, 1.0f}, {2560, 0.25f}};
    for (const Case& c : cases) {
        // The width is set before the camera exists because speed is checked straight after its
        // Start. The speed is 0.5 * 1280 / width, so half the width doubles it, and a drag across
        // the whole screen turns the camera equally far.
        engine::Screen::SetResolution(c.width, 720, true);
        CameraTouchCtrl* orbit = Orbit({20, 0, 0}, false);
        EXPECT_FLOAT_EQ(orbit->speed, c.speed) << c.width;
        engine::Object::DestroyImmediate(orbit->gameObject());
    }
}

TEST_F(OrbitCamera, TheDragPadReportsFingerSpeedAndRestsWhenTheFingerStops) {
    engine::GameObject* go = world.Create("TouchPad");
    DragPad* pad = go->AddComponent<DragPad>();
    engine::PointerEventData drag;
    drag.delta = {4, -2};
    // Two drags arrive within one frame and must be summed. The axis is then pixels per second
    // times 0.25: 8 * 60 * 0.25 = 120 for TX and -60 for TY.
    pad->OnDrag(drag);
    pad->OnDrag(drag);
    world.Step();  // 8 px right and 4 down over 1/60 s
    EXPECT_NEAR(engine::TouchKitInput::GetAxis("TX"), 8 * 60 * 0.25f, 1e-3f);
    EXPECT_NEAR(engine::TouchKitInput::GetAxis("TY"), -4 * 60 * 0.25f, 1e-3f);
    // No drag arrived during this frame, so the axis must drop to zero instead of keeping the last
    // speed.
    world.Step();
    EXPECT_EQ(engine::TouchKitInput::GetAxis("TX"), 0.0f);
    go->SetActive(false);
    EXPECT_FALSE(engine::TouchKitInput::AxisExists("TX"));
}

TEST_F(VehicleWorld, CullDistancesGoToTheCameraAndTheEditorStepsFillTheGaps) {
    engine::GameObject* go = world.Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->farClipPlane = 800;
    auto* cull = go->AddComponent<CameraCullByDistanceWithLayer>();
    cull->cullDistance = {0, 0, 0, -5, 0, 0, 0, 0, 120};  // content may list fewer than 32
    // A value already on the camera shows that applying the list overwrites unlisted layers too.
    camera->layerCullDistances[20] = 55;
    world.Step();
    EXPECT_EQ(camera->layerCullDistances[8], 120.0f);  // applied on the first frame
    EXPECT_EQ(camera->layerCullDistances[20], 0.0f);   // unlisted layers: the far clip

    // FreashData fills the list up to 32 entries and replaces those that are not above zero with
    // the far clip of 800. Layer 3 had -5 and layer 31 had no entry, while the 120 of layer 8
    // survives.
    cull->FreashData();
    EXPECT_EQ(cull->cullDistance[0], 800.0f);
    EXPECT_EQ(cull->cullDistance[3], 800.0f);
    EXPECT_EQ(cull->cullDistance[8], 120.0f);
    EXPECT_EQ(cull->cullDistance[31], 800.0f);
    // DefaultData discards set distances as well, including the 120 that FreashData kept.
    cull->DefaultData();
    EXPECT_EQ(cull->cullDistance[8], 800.0f);
}

TEST_F(VehicleWorld, ChaseCameraKeepsItsDistanceAlongTheTargetsOwnDirection) {
    engine::Transform* car = world.Create("Heli")->transform();
    car->set_position({10, 0, 0});
    car->set_eulerAngles({0, 90, 0});  // facing +x, so "behind" is -x
    auto* chase = world.Create("Camera")->AddComponent<CarCameraCtrl>();
    chase->transform()->set_position({10, 0, 5});
    chase->target = car;
    chase->distance = 6;
    chase->changeSpeed = 2;
    // The direction is read in the target's own axes. Turned by the yaw of 90, up and back become
    // +y and -x, and 6 / sqrt(2) is about 4.24, so the camera should settle near (5.76, 4.24, 0)
    // although it starts beside the target.
    chase->dir = Vector3(0, 1, -1).normalized();
    world.Advance(5.0);
    const Vector3 p = chase->transform()->position();
    EXPECT_NEAR(Vector3::Distance(p, car->position()), 6.0f, 0.05f);
    EXPECT_NEAR(p.x, 10 - 6 / std::sqrt(2.0f), 0.1f);
    EXPECT_NEAR(p.y, 6 / std::sqrt(2.0f), 0.1f);
    // The dot product of two unit vectors above 0.999 means the camera looks within about 2.6
    // degrees of the target.
    EXPECT_GT(Vector3::Dot(chase->transform()->forward(), (car->position() - p).normalized()), 0.999f);
}

TEST_F(VehicleWorld, OrthographicSetUpGivesOneUnitPerPixelFromTheLowerLeftCorner) {
    engine::GameObject* go = world.Create("UICamera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* ortho = go->AddComponent<OrthoCameraSetter>();
    ortho->targetWidth = 1280;
    ortho->targetHeight = 720;
    world.Step();
    EXPECT_EQ(OrthoCameraSetter::screenSize(), engine::Vector2(1280, 720));
    EXPECT_TRUE(camera->orthographic);
    // An orthographic size is half the visible height, 720 / 2. With the camera at the middle of
    // the 1280 by 720 area, world (0, 0) falls on the lower left corner.
    EXPECT_EQ(camera->orthographicSize, 360.0f);
    EXPECT_EQ(camera->farClipPlane, 10000.0f);
    EXPECT_EQ(go->transform()->position(), Vector3(640, 360, -1500));
}

TEST_F(VehicleWorld, AttachmentsFollowTheirTargets) {
    engine::Transform* target = world.Create("Target")->transform();
    target->set_position({1, 2, 3});
    target->set_eulerAngles({30, 90, 10});
    auto* fix = world.Create("Fix")->AddComponent<FixToTarget>();
    fix->target = target;
    engine::GameObject* parent = world.Create("Parent");
    // The turned parent separates local from world rotation. Only the target's pitch of 30 may
    // reach the child's local angles; its yaw of 90 and roll of 10 must not.
    parent->transform()->set_eulerAngles({0, 45, 0});
    engine::GameObject* pitch = Child(parent, "Pitch");
    pitch->AddComponent<RotateFollow>()->target = target;
    world.Step();
    EXPECT_EQ(fix->transform()->position(), target->position());
    EXPECT_GT(Vector3::Dot(fix->transform()->forward(), target->forward()), 0.9999f);
    const Vector3 local = pitch->transform()->localEulerAngles();
    EXPECT_NEAR(local.x, 30.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    EXPECT_NEAR(local.z, 0.0f, 0.01f);
}

TEST_F(VehicleWorld, DebugCameraRollsUprightByItselfAndShowsBothRotations) {
    engine::Transform* target = world.Create("Target")->transform();
    target->set_eulerAngles({0, 0, 170});  // nearly upside down
    auto* cam = world.Create("DebugCamera")->AddComponent<CameraTest>();
    cam->target = target;
    cam->autoRotate = true;
    cam->angleDamping = {1, 1, 0};
    world.Advance(10.0);
    // The roll goes to the nearest half turn: 170 settles at 180, and 60 further down settles at
    // 0.
    EXPECT_NEAR(cam->wantAngle.z, 180.0f, 1.0f);
    target->set_eulerAngles({0, 0, 60});
    world.Advance(10.0);
    // DeltaAngle treats 359.5 and -0.5 alike, so it does not matter from which side the roll
    // reaches zero.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(cam->wantAngle.z, 0.0f), 0.0f, 1.0f);

    const auto& gui = engine::GuiDrawList::Current().commands();
    // One command after many frames shows that the drawing of each frame replaces the last instead
    // of piling up.
    ASSERT_EQ(gui.size(), 1u);
    EXPECT_EQ(gui[0].position, engine::Rect(10, 10, 150, 100));
    EXPECT_NE(gui[0].text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace game::vehicles_test
