/*
 * Lays out images, masks and text on a 1280 x 720 canvas, renders one frame and checks the pixels
 * that reach the screen. A test builds its widgets through the shared scene helper, calls Draw,
 * then reads the captured texture pixel by pixel or counts the lit pixels of a rect. Draw has to
 * come before any read, since it is the call that creates the texture. Layout and screenshot both
 * measure from the lower-left corner, so the same numbers serve for placing and for checking.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiScene.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

using uitest::UiScene;

// The UI as drawn over a black screen: read back from a screenshot of the whole screen.
class UiDrawingTest : public ::testing::Test {
public:
    UiScene ui;
    std::unique_ptr<Texture2D> shot;

    void Draw() {
        ui.world.Step();
        shot = std::make_unique<Texture2D>(1280, 720);
        shot->ReadPixels(Rect(0, 0, 1280, 720), 0, 0);
    }
    // Pixels of a rect that are not the black screen.
    int Lit(int x, int y, int w, int h) const {
        // A channel has to exceed 40 for its pixel to count, so a faint (40, 40, 40) still passes
        // for black.
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const Color32 c = shot->GetPixel32(px, py);
                if (c.r > 40 || c.g > 40 || c.b > 40) ++n;
            }
        return n;
    }
};

TEST_F(UiDrawingTest, ImagesTakeTheirSpriteAndColourAndMasksCutThem) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color(0, 1, 0, 1));
    Image* plain = ui.Add<Image>("plain", 100, 100, 200, 100);
    plain->color = Color::red();
    Image* sprite = ui.Add<Image>("sprite", 400, 100, 100, 100);
    sprite->sprite = Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f});
    RectTransform* window = ui.Rect("window", 600, 100, 50, 50);
    window->gameObject()->AddComponent<RectMask2D>();
    // The image covers x 600..1000 but its parent's mask ends at 650: 625 shows blue, while 660,
    // still inside the image, stays black.
    ui.Add<Image>("wide", 0, 0, 400, 50, window)->color = Color::blue();
    Draw();

    EXPECT_EQ(shot->GetPixel32(150, 150), Color32(255, 0, 0, 255));
    // One pixel left of the red rect, which catches an edge that is off by one.
    EXPECT_EQ(shot->GetPixel32(99, 150), Color32(0, 0, 0, 255));
    EXPECT_EQ(shot->GetPixel32(450, 150), Color32(0, 255, 0, 255));
    EXPECT_EQ(shot->GetPixel32(625, 125), Color32(0, 0, 255, 255));
    EXPECT_EQ(shot->GetPixel32(660, 125), Color32(0, 0, 0, 255));
}

TEST_F(UiDrawingTest, TextShowsInsideItsRectWhereItsAlignmentPutsIt) {
    Text* left = ui.Add<Text>("left", 100, 500, 600, 60);
    left->text = "Parking";
    left->fontSize = 40;
    left->color = Color::white();
    left->alignment = TextAnchor::MiddleLeft;
    Text* right = ui.Add<Text>("right", 100, 300, 600, 60);
    right->text = "Level 1";
    right->fontSize = 40;
    right->color = Color::white();
    right->alignment = TextAnchor::MiddleRight;
    Text* wrapped = ui.Add<Text>("wrapped", 800, 100, 200, 300);
    wrapped->text = "one two three four five six";
    wrapped->fontSize = 30;
    wrapped->color = Color::white();
    Draw();

    EXPECT_GT(Lit(100, 500, 200, 60), 200);
    EXPECT_EQ(Lit(400, 500, 300, 60), 0);
    // The rect spans x 100..700, so right-aligned text has to leave the left half empty.
    EXPECT_EQ(Lit(100, 300, 300, 60), 0);
    EXPECT_GT(Lit(500, 300, 200, 60), 200);
    // Nothing spills out of the rects sideways; wrapping makes several lines.
    EXPECT_EQ(Lit(0, 0, 100, 720), 0);
    EXPECT_EQ(Lit(1000, 0, 280, 720), 0);
    // Upper left: lines of 30 from the top of the rect (y 400) down, the third at 310..340.
    EXPECT_GT(Lit(800, 370, 200, 30), 100);
    EXPECT_GT(Lit(800, 310, 200, 30), 100);
    // Five lines of 30 down from y 400 end at 250, so the six words may take five lines at most.
    EXPECT_EQ(Lit(800, 100, 200, 150), 0);
}

}  // namespace
}  // namespace engine
