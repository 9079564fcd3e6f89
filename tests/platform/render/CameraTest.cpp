/*
 * Checks a camera's conversions between world, viewport and screen space, and the rules that
 * choose the main camera and a camera's size. The fixture places cameras in a test world, and the
 * tests compare results with positions worked out by hand or send a point out and back. Several
 * expectations rest on a render surface of 1280 by 720 that those tests do not set themselves.
 * Depth along the view travels in z, and the inverse conversions need it to recover the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSurface.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
public:
    testing::World world;
    Camera* Make(const char* name, const Vector3& position, const Quaternion& rotation = Quaternion::identity()) {
        GameObject* go = world.Create(name);
        go->transform()->set_position(position);
        go->transform()->set_rotation(rotation);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveCentreAndEdgesOfTheView) {
    // Turned to look along +X, so the test also covers the camera's own frame.
    Camera* cam = Make("cam", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    cam->fieldOfView = 60;
    const float w = 1280, h = 720;
    const Vector3 forward{1, 0, 0};
    ExpectNear(cam->WorldToScreenPoint(Vector3(1, 2, 3) + forward * 10), {w / 2, h / 2, 10});
    // Half the vertical field of view up lands on the top edge; the sides follow the aspect.
    const float up = 10 * std::tan(30.0f * 3.14159265f / 180.0f);
    // At depth 10, 360 pixels cover about 5.77 units, so an error in world units grows some 62
    // times in pixels; the tolerance is wider to match.
    ExpectNear(cam->WorldToScreenPoint({11, 2 + up, 3}), {w / 2, h, 10}, 0.05f);
    const float right = up * w / h;
    // A yaw of 90 degrees turns the camera's right from +X to -Z, so the right edge lies at
    // smaller z. The offset is 5.77 * 1280 / 720, about 10.26.
    ExpectNear(cam->WorldToViewportPoint({11, 2, 3 - right}), {1.0f, 0.5f, 10});
    // A point behind the camera reports a negative depth.
    EXPECT_LT(cam->WorldToScreenPoint({-5, 2, 3}).z, 0);
}

TEST_F(CameraTest, OrthographicOfHalfScreenHeightMapsPixelsOneToOne) {
    const float w = 1280, h = 720;
    Camera* cam = Make("ortho", {w / 2, h / 2, -1500});
    cam->orthographic = true;
    // The size is half the visible height: 360 gives 720 units over 720 pixels. With the camera at
    // the screen's centre, world x and y equal pixel coordinates, and the plane z = 0 lies 1500
    // deep.
    cam->orthographicSize = h / 2;
    cam->farClipPlane = 10000;
    const Vector3 points[] = {{0, 0, 0}, {w, h, 0}, {100, 650, 0}, {1279.5f, 0.25f, 0}};
    for (const Vector3& p : points) {
        ExpectNear(cam->WorldToScreenPoint(p), {p.x, p.y, 1500});
        ExpectNear(cam->ScreenToWorldPoint({p.x, p.y, 1500}), p);
    }
}

TEST_F(CameraTest, ViewportAndScreenRoundTripsAndRays) {
    Camera* cam = Make("cam", {0, 5, -10}, Quaternion::Euler(20, 30, 0));
    cam->rect = Rect(0.25f, 0, 0.5f, 1);  // a camera drawing to the middle half of the screen
    const Vector3 world{3, -1, 7};
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
    // 0.25 of 1280 is 320, and 0.5 of 1280 is 640, so the aspect follows the viewport and not the
    // whole screen.
    EXPECT_FLOAT_EQ(cam->pixelRect().x, 320);
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);

    // The ray through a point's screen position passes through the point.
    const Vector3 s = cam->WorldToScreenPoint(world);
    const Ray ray = cam->ScreenPointToRay({s.x, s.y, 0});
    // With a unit direction, checked below, the dot product is the distance to the ray's closest
    // point, which equals world only if the ray passes through it.
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);

    cam->orthographic = true;
    // Pixel (10, 10) lies outside the viewport, which starts at x = 320; the ray must still run
    // parallel to the view.
    const Ray straight = cam->ScreenPointToRay({10, 10, 0});
    ExpectNear(straight.direction, cam->transform()->forward());
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = Make("other", {});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first", {});
    first->gameObject()->set_tag("MainCamera");
    Camera* second = Make("second", {});
    second->gameObject()->set_tag("MainCamera");
    // Of two tagged cameras the one made first wins. Disabling the component or deactivating its
    // object then takes a camera out of the choice.
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
    Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, SizeFollowsTargetTextureAndSurface) {
    Camera* cam = Make("cam", {});
    RenderSurface::Current().SetSize(800, 600);
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // An aspect set by hand overrides the texture's 256 / 128 = 2 until ResetAspect.
    cam->set_aspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // A zero width is refused: an error is logged and the earlier width of 800 stays.
    RenderSurface::Current().SetSize(0, 10);
    EXPECT_TRUE(world.log().Contains("at least 1", LogType::Error));
    EXPECT_EQ(RenderSurface::Current().width(), 800);
}

}  // namespace
}  // namespace engine
