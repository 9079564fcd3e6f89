/*
 * Drives the screenshot preview, the badge that counts saved pictures and the gallery pager
 * through simulated frames, and reads their fields back. Each test builds its own ScreenshotRig,
 * puts a picture in through ShowWithCheck, GetScreenshot or Load, then advances the world by a
 * time chosen just before or just after an expected change. The badge count and the time scale are
 * static, so they are checked through their classes and not through the rig. The Pager tests share
 * a fixture that opens the gallery on a list of records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "shell/TimeManager.h"
#include "shell/screenshot/TextureUtility.h"
#include "tests/shell/ScreenshotRig.h"

namespace game::MobileScreenshot {
namespace {

using testing::ScreenshotRig;

// Writes a small red 16 by 8 picture into the rig's folder and returns its record. A test that
// needs several pictures has to pass different names, since the name alone tells the files apart.
ScreenshotDataPtr SavedPicture(ScreenshotRig& rig, const std::string& name = "20260101000001.jpg") {
    return MobileScreenshotManager::TextureToFile(TextureUtility::CreateColorTexture(engine::Color(1, 0, 0, 1), 16, 8),
                                                  rig.Folder() + name);
}

TEST(ScreenshotPreview, AutomaticModeShowsFourSecondsThenFliesIntoTheBadge) {
    ScreenshotRig rig(/*autoHide=*/true);
    // ShowWithCheck is called directly here, without GetScreenshot, so the lock is taken by hand.
    // The later check of inProcess then shows that closing the preview releases it.
    rig.manager->LockScreenshotProcess(rig.captureButton);
    ASSERT_TRUE(rig.preview->ShowWithCheck(SavedPicture(rig)));
    EXPECT_FALSE(rig.preview->buttons[0]->activeSelf()) << "no buttons in automatic mode";
    // 3.9 s is just short of the four seconds; the next advance of 0.2 s brings the total to 4.1
    // s, just past them.
    rig.world.Advance(3.9);
    EXPECT_TRUE(rig.preview->gameObject()->activeSelf());
    EXPECT_EQ(rig.preview->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "the game waits meanwhile";
    rig.world.Advance(0.2);
    EXPECT_LT(rig.preview->canvasGroup->alpha, 1.0f) << "the flight and the fade have begun";
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    rig.world.Advance(1.0);
    EXPECT_FALSE(rig.preview->gameObject()->activeSelf()) << "the fade closed it before the flight ended";
    EXPECT_FALSE(rig.manager->inProcess);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    // The total is now 5.5 s, past the 4 s of showing plus a flight of about 1.35 s. At 5.1 s the
    // preview was already closed but the flight was still under way, hence the count of 0 above.
    rig.world.Advance(0.4);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1) << "counted when the flight ends";
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 1);
    EXPECT_TRUE(rig.world.log().Contains("EndShowAnimation"));
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST(ScreenshotPreview, TheSaveFlightTakesItsTimeTurnsAndShrinksToTheBadge) {
    ScreenshotRig rig;
    ASSERT_TRUE(rig.preview->ShowWithCheck(SavedPicture(rig)));
    rig.world.Step();  // the preview starts and keeps its rest placement
    engine::RectTransform* root = rig.preview->animationRoot.get();
    float turned = 0.0f, last = root->localEulerAngles().z, smallest = 1.0f;
    bool ended = false;
    double endedAt = 0.0;
    rig.preview->SaveCurrentScreenshot();
    // The cap of 120 frames is two seconds at 60 frames a second, so a flight that never ends
    // fails at the ASSERT below and does not hang the test.
    for (int frame = 1; frame <= 120 && !ended; ++frame) {
        rig.world.Step();
        // Closing has to be noticed before the angle and scale are read: the root is back at rest
        // by then, and its reset would be added to the turn as if it were part of the flight.
        if (!rig.preview->gameObject()->activeSelf()) {
            ended = true;
            endedAt = frame / 60.0;
            break;
        }
        const float z = root->localEulerAngles().z;
        // Gives the shortest signed turn since the last frame, across the jump between 0 and 360.
        // From 5 to 355 degrees: 350 + 540 = 890, the remainder by 360 is 170, minus 180 is -10.
        // This holds while the root turns less than 180 degrees a frame.
        float delta = std::fmod(z - last + 540.0f, 360.0f) - 180.0f;
        turned += delta;
        last = z;
        // Frame 36 is 0.6 s into the flight. The badge is 1/20 of the picture's size, and twice
        // that is 0.1.
        if (frame == 36) EXPECT_NEAR(root->localScale().x, 0.1f, 0.01f) << "phase one ends at twice the badge's share";
        smallest = std::min(smallest, root->localScale().x);
    }
    ASSERT_TRUE(ended);
    EXPECT_NEAR(endedAt, 1.35, 0.05);
    // The flight makes more than one full turn, which a single angle reading could not show. The
    // wide tolerance also covers the closing frame, whose turn is not added.
    EXPECT_NEAR(turned, -430.0f, 20.0f);
    // The second phase shrinks the picture to an eighth of the first phase's scale, 0.0125. The
    // last reading is taken a frame before the end, so it may still be slightly larger.
    EXPECT_NEAR(smallest, 0.1f * 0.125f, 0.005f);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);
    EXPECT_EQ(root->localScale(), engine::Vector3::one()) << "back at rest for the next picture";
    EXPECT_TRUE(rig.preview->buttons[0]->activeSelf());
}

TEST(ScreenshotPreview, TheEndScaleIsClampedByTheBadgeSize) {
    struct Case {
        float w, h, scale;
        bool badgeShown;
    };
    // The expected scale is twice the badge's share of the picture, held between 0.01 and 0.25.
    // For example, 1/400 doubled is 0.005 and is raised to 0.01, while 640 by 360 is half the
    // picture, doubles to 1 and is cut to 0.25.
    const std::vector<Case> cases{
        {64, 36, 0.1f, true},        // 1/20 of the picture's diagonal
        {3.2f, 1.8f, 0.01f, true},   // 1/400: the lower bound
        {640, 360, 0.25f, true},     // larger than the largest scale
        {64, 36, 0.25f, false},      // no badge: the largest scale
    };
    for (const Case& c : cases) {
        ScreenshotRig rig;
        // The badge's size and visibility are set before the save, because the end scale depends
        // on both.
        rig.badge->rootTransform->set_sizeDelta({c.w, c.h});
        rig.badge->gameObject()->SetActive(c.badgeShown);
        ASSERT_TRUE(rig.preview->ShowWithCheck(SavedPicture(rig)));
        rig.world.Step();
        rig.preview->SaveCurrentScreenshot();
        // By 0.45 s the picture has reached the scale of phase one, and it has not yet begun the
        // further shrinking. The flight test reads the same 0.1 at 0.6 s.
        rig.world.Advance(0.45);
        EXPECT_NEAR(rig.preview->animationRoot->localScale().x, c.scale, 0.002f) << c.w << " badge " << c.badgeShown;
    }
}

TEST(ScreenshotPreview, DiscardDeletesTheFileAndKeepsTheCount) {
    ScreenshotRig rig;
    // Starting from 3 makes both a wrong increment and a wrong reset visible at the end.
    MobileScreenshotBrowerButton::FreshElementCount(3);
    auto picture = SavedPicture(rig);
    rig.manager->LockScreenshotProcess(rig.captureButton);
    ASSERT_TRUE(rig.preview->ShowWithCheck(picture));
    rig.world.Step();
    rig.preview->DiscardCurrentScreenshot();
    // No frame runs between the discard and this check, so the file must go at once and not when
    // the hide animation ends.
    EXPECT_FALSE(engine::File::Exists(picture->path));
    rig.world.Advance(1.1);
    EXPECT_FALSE(rig.preview->gameObject()->activeSelf());
    EXPECT_FALSE(rig.manager->inProcess);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 3);
}

TEST(ScreenshotPreview, ACaptureUnderThePausedGameLeavesItPaused) {
    ScreenshotRig rig;
    TimeManager::set_scale(0.0f);  // as the win panel leaves it
    // Takes the whole path through the manager, which needs a few frames before the preview is up,
    // hence StepUntilPreview.
    rig.manager->GetScreenshot(rig.captureButton);
    rig.StepUntilPreview();
    ASSERT_TRUE(rig.preview->gameObject()->activeSelf());
    rig.preview->SaveCurrentScreenshot();
    // 1.5 s outlasts the flight of about 1.35 s, and it has to finish although the time scale is
    // 0.
    rig.world.Advance(1.5);
    EXPECT_FALSE(rig.preview->gameObject()->activeSelf());
    // Closing restores the scale found at the capture, here 0, and does not simply set it to 1.
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_FALSE(rig.manager->inProcess);
}

TEST(ScreenshotPreview, ADelayedPreviewOpensOnRealTimeWithTheGamePaused) {
    ScreenshotRig rig;
    rig.preview->delayShow = 0.5f;
    TimeManager::set_scale(0.0f);
    auto picture = SavedPicture(rig);
    // True means the preview was accepted, not that it is visible yet: with a delay it is still
    // inactive on the next line.
    ASSERT_TRUE(rig.preview->ShowWithCheck(picture));
    EXPECT_FALSE(rig.preview->gameObject()->activeSelf());
    EXPECT_EQ(rig.preview->showElement->data, picture) << "the picture is bound at once";
    // 0.45 s is just short of the 0.5 s delay, and the next advance passes it at 0.55 s. With the
    // scale at 0, a delay counted in game time would never run out.
    rig.world.Advance(0.45);
    EXPECT_FALSE(rig.preview->gameObject()->activeSelf());
    rig.world.Advance(0.1);
    EXPECT_TRUE(rig.preview->gameObject()->activeSelf());
    EXPECT_FALSE(rig.preview->ShowWithCheck(std::make_shared<ScreenshotData>())) << "no path, no preview";
}

TEST(ScreenshotBadge, CountsSavesAndClearsWhenTheGalleryOpens) {
    ScreenshotRig rig;
    EXPECT_EQ(rig.badge->dotFlag->localScale(), engine::Vector3::zero());
    MobileScreenshotBrowerButton::AddElementCount();
    rig.world.Advance(0.6);
    EXPECT_EQ(rig.badge->dotFlag->localScale(), engine::Vector3::one()) << "grown from nothing";
    MobileScreenshotBrowerButton::AddElementCount();
    // A dot that is already showing pulses instead of growing again: at 0.2 s it is near its peak
    // of 1.2, and at 0.45 s it is back at 1.
    rig.world.Advance(0.2);
    EXPECT_NEAR(rig.badge->dotFlag->localScale().x, 1.2f, 0.02f) << "a pulse at the top";
    rig.world.Advance(0.25);
    EXPECT_NEAR(rig.badge->dotFlag->localScale().x, 1.0f, 0.02f) << "and back";
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 2);

    MobileScreenshotBrowerButton::FreshElementCount(-4);
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0) << "never below 0";
    // A count above 0 is needed so that the click has something to clear.
    MobileScreenshotBrowerButton::FreshElementCount(2);
    rig.badge->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();  // its own click handler
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0);
    EXPECT_TRUE(rig.gallery->gameObject()->activeSelf());
    // The count drops at once, but the dot needs a moment to shrink away.
    rig.world.Advance(0.3);
    EXPECT_EQ(rig.badge->dotFlag->localScale(), engine::Vector3::zero());
}

// Pager with d = 500 (a 490 wide element and the 10 gap).
struct Pager : ::testing::Test {
    ScreenshotRig rig;
    // The records carry made-up paths with no files behind them, which is enough for positions and
    // labels. Tests that look at textures build their lists with SavedPicture. A showIndex of -1
    // asks for no particular page.
    void Open(int pictures, int showIndex = -1) {
        std::vector<ScreenshotDataPtr> list;
        for (int i = 0; i < pictures; ++i) list.push_back(std::make_shared<ScreenshotData>("shot" + std::to_string(i)));
        rig.gallery->Load(list, showIndex);
        rig.gallery->gameObject()->SetActive(true);
    }
};

TEST_F(Pager, PositionsMapToPagesAndPagesToRecordsAroundTheLoop) {
    Open(0);
    struct Case {
        float p;
        int page;
    };
    // Pages go up as the strip moves left, so the page is -p / 500 rounded, and an exact half goes
    // to the page nearer 0. So -250 (0.5) is page 0, -251 is page 1, 750 (-1.5) is page -1 and 751
    // is page -2.
    for (const Case& c : std::vector<Case>{{0, 0}, {-250, 0}, {-251, 1}, {-1000, 2}, {300, -1}, {750, -1}, {751, -2}}) {
        EXPECT_EQ(rig.gallery->CaculatePageIndex(c.p), c.page) << c.p;
    }
    EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(-1, 5), 4);
    EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(7, 5), 2);
    // An empty list gives 0, where a plain remainder would divide by zero.
    EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(3, 0), 0);
    EXPECT_EQ(rig.pageLabel->text, "0 / 0");
    EXPECT_TRUE(rig.gallery->emptyListTip->activeSelf());
    EXPECT_FALSE(rig.gallery->leftButton->gameObject()->activeSelf());
}

TEST_F(Pager, StepsGlideAPageASecondAndFarPagesComeBackWithinTheLoopBound) {
    Open(3);
    rig.world.Step();
    // At rest on page 0 the three elements show records 0, 1 and the last.
    for (auto& e : rig.gallery->screenshotElementList) {
        const float x = e->Position();
        const int record = x == 0 ? 0 : x == 500 ? 1 : 2;
        EXPECT_EQ(e->data->path, "shot" + std::to_string(record)) << x;
    }
    EXPECT_EQ(rig.gallery->screenshotElementList[0]->gameObject()->name(), "Element_0");

    // One page is 500 units and the glide covers it in one second, so the speed is 500. After 0.5
    // s the strip is near -250, give or take about a frame's 8 units, and after 1.05 s it rests
    // exactly at -500.
    rig.gallery->PageStep(1);
    EXPECT_FLOAT_EQ(rig.gallery->pageMoveSpeed, 500.0f);
    rig.world.Advance(0.5);
    EXPECT_NEAR(rig.gallery->PagePosition(), -250.0f, 10.0f);
    rig.world.Advance(0.55);
    EXPECT_FLOAT_EQ(rig.gallery->PagePosition(), -500.0f);
    EXPECT_EQ(rig.pageLabel->text, "2 / 3");

    rig.gallery->ShowPageElement(3, true);
    EXPECT_EQ(rig.pageLabel->text, "1 / 3") << "page 3 shows record 0";
    // Page 16 is brought back by 15, a multiple of the 3 records, so record 1 stays in view while
    // the strip stands at -500 and not at -8000.
    rig.gallery->ShowPageElement(16, true);
    EXPECT_EQ(rig.gallery->TargetDataIndex(), 1) << "16 - 15";
    EXPECT_FLOAT_EQ(rig.gallery->PagePosition(), -500.0f);
    EXPECT_EQ(rig.pageLabel->text, "2 / 3");
    rig.world.Step();
    EXPECT_EQ(rig.gallery->currentData()->path, "shot1");
}

TEST_F(Pager, OpeningPastTheEndLandsOnTheLastPageAndLoopOffStopsTheButtons) {
    Open(3, 5);
    EXPECT_FLOAT_EQ(rig.gallery->PagePosition(), -1000.0f) << "page 2, without a glide";
    EXPECT_EQ(rig.pageLabel->text, "3 / 3");

    // Turned off before the list is loaded again, so that Load already sets the buttons by it.
    // Page 0 then has nothing to its left and page 3, the last of 4, nothing to its right.
    rig.gallery->loop = false;
    Open(4, 0);
    EXPECT_FALSE(rig.gallery->leftButton->interactable);
    EXPECT_TRUE(rig.gallery->rightButton->interactable);
    rig.gallery->ShowPageElement(3, true);
    EXPECT_TRUE(rig.gallery->leftButton->interactable);
    EXPECT_FALSE(rig.gallery->rightButton->interactable);
}

TEST_F(Pager, APreloadLimitKeepsOnlyPicturesAroundThePage) {
    rig.gallery->preLoadDataLimit = 4;
    std::vector<ScreenshotDataPtr> list;
    for (int i = 0; i < 10; ++i) list.push_back(SavedPicture(rig, "2026010100000" + std::to_string(i) + ".jpg"));
    rig.gallery->Load(list, 0);
    EXPECT_EQ(rig.gallery->preLoadDataLimit, 5) << "an even limit goes up by one";
    rig.gallery->gameObject()->SetActive(true);
    rig.world.Step();
    for (int i = 0; i < 10; ++i) {
        // Five pictures around page 0 are two on each side, counted around the loop: records 8, 9,
        // 0, 1 and 2. Records 3 to 7 hold no texture.
        const bool kept = i <= 2 || i >= 8;
        EXPECT_EQ(list[static_cast<size_t>(i)]->tex != nullptr, kept) << i;
    }
}

TEST_F(Pager, ALimitBelowThePoolShrinksThePoolAndFreesNothing) {
    // Two elements a side would make a pool of 5, more than the limit of 3. The count drops to 1 a
    // side, which gives 2 * 1 + 1 = 3 elements.
    rig.gallery->preLoadCountInSidee = 2;
    rig.gallery->preLoadDataLimit = 3;
    std::vector<ScreenshotDataPtr> list;
    for (int i = 0; i < 6; ++i) list.push_back(SavedPicture(rig, "2026010100000" + std::to_string(i) + ".jpg"));
    rig.gallery->Load(list, 0);
    rig.gallery->gameObject()->SetActive(true);
    rig.world.Step();
    EXPECT_EQ(rig.gallery->preLoadCountInSidee, 1);
    EXPECT_EQ(rig.gallery->screenshotElementList.size(), 3u);
    // Six pictures are above the limit of 3, yet each keeps its texture: in this case the limit
    // cuts the pool, not the pictures.
    for (const auto& d : list) EXPECT_NE(d->tex, nullptr);
}

}  // namespace
}  // namespace game::MobileScreenshot
