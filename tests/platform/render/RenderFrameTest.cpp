/*
 * Draws with cameras that clear to plain colours and reads the pixels back with
 * Texture2D::ReadPixels. The read takes from the active RenderTexture if one is set and from the
 * screen otherwise, so the target test sets the active texture just before each read and puts null
 * back after it. The screen test reads once from a coroutine at the end of the frame and once
 * after Step has returned.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class RenderFrameTest : public ::testing::Test {
public:
    testing::World world;
    Camera* MakeCamera(const char* name, Color background, float depth) {
        auto* cam = world.Create(name)->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        // Cameras draw in rising order of depth, so a higher one covers what lower ones drew.
        cam->depth = depth;
        return cam;
    }
};

// What a capture routine sees: the finished screen read at the end of the frame.
struct Capturer : Behaviour {
    std::shared_ptr<Texture2D> shot;
    Routine Capture() {
        co_await WaitForEndOfFrame();
        const int w = RenderSurface::Current().width(), h = RenderSurface::Current().height();
        shot = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, false);
        shot->ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        shot->Apply();
    }
};

TEST_F(RenderFrameTest, ReadPixelsOfTheScreenGivesTheCamerasClearColour) {
    RenderSurface::Current().SetSize(64, 48);
    const Color32 sky(20, 120, 220, 255);
    // This red must not show in the first frame, because the front camera clears the whole screen
    // after it.
    Camera* back = MakeCamera("back", Color::red(), -1);
    Camera* front = MakeCamera("front", sky, 0);
    // A higher camera drawing only the right half, over the "front" one.
    Camera* inset = MakeCamera("inset", Color::green(), 5);
    // The rect is in fractions of the screen: 0.5 of 64 pixels is column 32, so column 31 is the
    // last one of sky and 32 the first of green.
    inset->rect = Rect(0.5f, 0, 0.5f, 1);

    auto* capturer = world.Create("capturer")->AddComponent<Capturer>();
    capturer->StartCoroutine(capturer->Capture());
    // One step covers the drawing and the end of the frame, so the capture has finished when it
    // returns.
    world.Step();
    ASSERT_TRUE(capturer->shot);
    EXPECT_EQ(capturer->shot->GetPixel32(0, 0), sky);
    EXPECT_EQ(capturer->shot->GetPixel32(31, 47), sky);
    EXPECT_EQ(capturer->shot->GetPixel32(32, 0), Color32(0, 255, 0, 255));

    // With no camera clearing, the next frame's screen is black again.
    front->set_enabled(false);
    inset->gameObject()->SetActive(false);
    // This camera still runs but clears depth only, so neither its red nor the colours of the last
    // frame may remain.
    back->clearFlags = CameraClearFlags::Depth;
    world.Step();
    Texture2D after(64, 48, TextureFormat::RGB24);
    after.ReadPixels(Rect(0, 0, 64, 48), 0, 0);
    EXPECT_EQ(after.GetPixel32(10, 10), Color32(0, 0, 0, 255));
}

TEST_F(RenderFrameTest, RenderIntoATargetAndReadItBackWhenActive) {
    Camera* cam = MakeCamera("cam", Color(0, 0, 1, 1), 0);
    auto target = std::make_shared<RenderTexture>(32, 16, 24);
    cam->targetTexture = target;
    // Render draws at once, without a World step, so the target can be read straight after it.
    cam->Render();
    cam->targetTexture = nullptr;

    RenderTexture::set_active(target);
    Texture2D shot(32, 16, TextureFormat::RGB24, false);
    shot.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
    EXPECT_EQ(shot.GetPixel32(31, 15), Color32(0, 0, 255, 255));
    RenderTexture::set_active(nullptr);

    // Reading past the source's edge copies what fits and says so.
    Texture2D wide(40, 16);
    RenderTexture::set_active(target);
    wide.ReadPixels(Rect(0, 0, 40, 16), 0, 0);
    RenderTexture::set_active(nullptr);
    EXPECT_TRUE(world.log().Contains("out of bounds", LogType::Error));
    EXPECT_EQ(wide.GetPixel32(0, 0), Color32(0, 0, 255, 255));
    // The target is 32 wide, so column 35 has no source pixel and stays as it was in the new
    // texture.
    EXPECT_EQ(wide.GetPixel32(35, 0), Color32());
}

}  // namespace
}  // namespace engine
