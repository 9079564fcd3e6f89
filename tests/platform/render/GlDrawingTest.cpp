/*
 * Draws small scenes with the OpenGL backend and checks single pixels of the result. Tests build
 * cameras and boxes through the fixture, step the world, then read colours back from the screen or
 * from a render texture. They cover clearing, lighting, texture mapping, blending, viewports and
 * textures without pixels. Colours are compared with a tolerance, so small rounding differences
 * between devices do not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// Pictures drawn by the OpenGL device of a small screen (a machine without EGL fails here:
// drawing is part of the game). A camera at the origin looks along +Z at boxes.
class GlDrawingTest : public ::testing::Test {
public:
    testing::World world;

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing tries to draw
        // without a device.
        ASSERT_NE(GlBackend::Headless(), nullptr) << "no OpenGL device (" << GlBackend::HeadlessError()
                                                << "): install the packages scripts/setup.sh lists";
        RenderSurface::Current().SetSize(64, 48);
    }
    Camera* MakeCamera(Color background) {
        auto* cam = world.Create("cam")->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        return cam;
    }
    // Returns the material, not the object: the renderer shares this instance, so a caller can
    // still set its colour or texture once the box exists.
    std::shared_ptr<Material> Box(Vector3 at, Vector3 size, const std::string& shader = "Unlit/Color") {
        GameObject* go = world.Create("box");
        go->transform()->set_position(at);
        go->transform()->set_localScale(size);
        go->AddComponent<MeshFilter>();
        auto material = std::make_shared<Material>(shader);
        go->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
        return material;
    }
    // Copies the full 64 by 48 picture to look at one pixel, so call it after Step. ReadPixels
    // takes its data from the active render texture if there is one; a test that sets one has to
    // reset it before coming back here.
    Color32 At(int x, int y) {
        Texture2D shot(64, 48);
        shot.ReadPixels(Rect(0, 0, 64, 48), 0, 0);
        return shot.GetPixel32(x, y);
    }
};

// Alpha is not compared. Subtracting byte channels works in int, so a smaller got gives abs a
// negative number and not a wrapped byte, and the casts print numbers instead of characters.
void ExpectNear(Color32 got, Color32 want, int tolerance = 3) {
    EXPECT_LE(std::abs(got.r - want.r), tolerance) << "r " << int(got.r) << " vs " << int(want.r);
    EXPECT_LE(std::abs(got.g - want.g), tolerance) << "g " << int(got.g) << " vs " << int(want.g);
    EXPECT_LE(std::abs(got.b - want.b), tolerance) << "b " << int(got.b) << " vs " << int(want.b);
}

TEST_F(GlDrawingTest, BoxesOverTheClearColourLitAndUnlit) {
    MakeCamera(Color::blue());
    Box({-1, 0, 5}, {1, 1, 1})->set_color(Color::red());
    auto lit = Box({1, 0, 5}, {1, 1, 1}, "Standard");
    lit->set_color(Color::white());
    auto* sun = world.Create("sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->intensity = 0.5f;
    sun->transform()->set_forward({0, 0, 1});  // straight onto the faces the camera sees
    world.Step();

    ExpectNear(At(0, 0), Color32(0, 0, 255, 255));
    // Columns 20 and 44 lie 12 to either side of the centre column 32, one on each box.
    ExpectNear(At(20, 24), Color32(255, 0, 0, 255));
    // Ambient plus half a light, square on.
    const Color ambient = FramePacket{}.ambient;
    // The light meets the faces at a right angle, so its whole intensity of 0.5 adds to each
    // ambient channel, and the white material leaves the sum unchanged.
    ExpectNear(At(44, 24), Color32(Color(ambient.r + 0.5f, ambient.g + 0.5f, ambient.b + 0.5f, 1)), 4);
}

TEST_F(GlDrawingTest, TextureOffsetScaleAndBlendingShow) {
    MakeCamera(Color::black());
    auto texture = std::make_shared<Texture2D>(2, 1);
    // Point filtering keeps the two texels from mixing, which would tint the sampled pixels.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    auto m = Box({0, 0, 5}, {12, 12, 1});
    m->set_mainTexture(texture);
    // Half the texture across the whole face: only its right (green) half shows.
    m->set_mainTextureOffset({0.5f, 0});
    // Across the face u runs from 0.5 to 0.5 + 0.5 = 1, which is the second texel alone.
    m->set_mainTextureScale({0.5f, 1});
    // Small and nearer to the camera, the pane covers the centre pixel while column 10 still shows
    // the bare texture.
    auto glass = Box({0, 0, 3}, {0.4f, 0.4f, 0.1f}, "Unlit/Transparent");
    glass->set_color(Color(1, 1, 1, 0.5f));
    world.Step();

    ExpectNear(At(10, 24), Color32(0, 255, 0, 255));
    // White at alpha 0.5 over (0, 255, 0): red and blue become 0.5 * 255, about 128, and green
    // stays 255.
    ExpectNear(At(32, 24), Color32(128, 255, 128, 255));

    // New pixels reach the device on the next frame that draws.
    texture->SetPixel(1, 0, Color::blue());
    world.Step();
    ExpectNear(At(10, 24), Color32(0, 0, 255, 255));
}

TEST_F(GlDrawingTest, ViewportsOrthographicCamerasAndRenderTextures) {
    Camera* left = MakeCamera(Color::red());
    left->rect = Rect(0, 0, 0.5f, 1);
    Camera* right = MakeCamera(Color::green());
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->orthographic = true;
    right->orthographicSize = 1;
    right->depth = 1;
    Box({50, 0, 5}, {1, 1, 1})->set_color(Color::white());
    // The left camera stays at the origin, where a box at x = 50 is far out of view, so its half
    // of the screen remains plain red.
    right->transform()->set_position({50, 0, 0});
    auto target = std::make_shared<RenderTexture>(16, 16);
    Camera* mirror = MakeCamera(Color::black());
    // With a target of its own, this camera's black background does not overwrite the two halves
    // of the screen.
    mirror->targetTexture = target;
    mirror->transform()->set_position({50, 0, 0});
    world.Step();

    ExpectNear(At(5, 5), Color32(255, 0, 0, 255));
    ExpectNear(At(60, 2), Color32(0, 255, 0, 255));
    // Orthographic size 1 over 48 pixels: the unit box spans the middle 24 rows.
    ExpectNear(At(48, 24), Color32(255, 255, 255, 255));
    // The box covers rows 12 to 35, so row 10 is background. Column 48 is the middle of the right
    // half, which spans 32 to 63.
    ExpectNear(At(48, 10), Color32(0, 255, 0, 255));
    // The render texture's camera drew the box too; reading it back needs it active.
    RenderTexture::set_active(target);
    Texture2D shot(16, 16);
    shot.ReadPixels(Rect(0, 0, 16, 16), 0, 0);
    // Without this, later reads would still come from the 16 by 16 target and not from the screen.
    RenderTexture::set_active(nullptr);
    ExpectNear(shot.GetPixel32(8, 8), Color32(255, 255, 255, 255));
    ExpectNear(shot.GetPixel32(0, 0), Color32(0, 0, 0, 255));
}

TEST_F(GlDrawingTest, ATextureWithNoPixelsIsLeftOutAndSaidOnce) {
    MakeCamera(Color::black());
    auto m = Box({0, 0, 5}, {1, 1, 1});
    auto broken = std::make_shared<RenderTexture>(8, 8);
    broken->set_name("released");
    // The object stays alive and assigned to the material after its pixels are gone, which is the
    // state the expected message describes.
    broken->Release();
    m->set_mainTexture(broken);
    // Three frames meet the same texture, yet the list below must hold exactly one error, so the
    // report may not repeat for each frame.
    for (int i = 0; i < 3; ++i) {
        world.Step();
        At(0, 0);
    }
    EXPECT_EQ(world.log().Messages(LogType::Error),
              std::vector<std::string>{"Drawing: the texture 'released' cannot be drawn (it has no pixels); what shows it is left out"});
    // The box is skipped altogether: the centre pixel it would cover shows the background.
    ExpectNear(At(32, 24), Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace engine
