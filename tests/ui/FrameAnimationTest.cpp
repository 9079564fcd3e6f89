/*
 * Runs flip-books, switching child frames, rotating and typed texts, a colour gradient and
 * pause-holding tips in a simulated engine world and checks what they show. Each test builds its
 * objects on the fixture, moves time on by counted frames with Step or by seconds with Advance,
 * then reads the components' fields. Several tests also change the global time scale: what still
 * moves at scale zero runs on real time, and what stands still runs on game time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Gradient.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/TimeManager.h"
#include "ui/GameUiTypes.h"
#include "ui/menus/MenuTypes.h"
#include "ui/effects/ChangeText.h"
#include "ui/effects/ColorAniamtion.h"
#include "ui/effects/FrameImageAnimation.h"
#include "ui/effects/TextAnimation.h"
#include "ui/effects/UiAnimation.h"
#include "ui/menus/DelayShowTip.h"
#include "ui/menus/Tip.h"

namespace game {
namespace {

using engine::Ref;

class FrameAnimations : public ::testing::Test {
protected:
    FrameAnimations() {
        RegisterGameUiTypes(world.engine().types());
        RegisterMenuTypes(world.engine().types());
    }
    // The sprites share one texture and differ by pointer and name, which is enough to tell which
    // frame an image shows. A count of 0 gives an empty list.
    std::vector<std::shared_ptr<engine::Sprite>> Sprites(int count) {
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        std::vector<std::shared_ptr<engine::Sprite>> out;
        for (int i = 0; i < count; ++i) {
            auto s = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
            s->set_name("frame" + std::to_string(i));
            out.push_back(s);
        }
        return out;
    }
    // A flip-book that does not start by itself, on an image.
    UiAnimation* Book(int sprites) {
        engine::GameObject* go = world.Create("book");
        engine::RectTransform::Ensure(go);
        go->AddComponent<engine::Image>();
        auto* book = go->AddComponent<UiAnimation>();
        book->aotoPlay = false;
        book->lSprites = Sprites(sprites);
        return book;
    }
    engine::testing::World world;
};

// Ten sprites and one extra pass make 20 advances of three engine frames each, so the stop falls
// on engine frame 60. After 3 * 19 + 2 = 59 frames there have been 19 advances and the book stands
// on sprite 19 - 10 = 9.
TEST_F(FrameAnimations, TenSpritesWithOneExtraPassStopAtTheTwentiethAdvance) {
    world.set_frameTime(0.02);  // an advance every third frame: 0.06 s is the first total above 0.05
    UiAnimation* book = Book(10);
    int finished = 0, firstFrameShown = 0;
    // Registered before the play starts because PlayOnce shows frame 0 within the call. The second
    // showing comes at the tenth advance, when the extra pass begins.
    book->RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { ++firstFrameShown; }));
    book->PlayOnce([&] { ++finished; }, false);
    EXPECT_EQ(firstFrameShown, 1);

    world.Step(3 * 19 + 2);
    EXPECT_TRUE(book->doPlay);
    EXPECT_EQ(book->curFrame, 9);
    EXPECT_EQ(firstFrameShown, 2);
    world.Step(1);
    EXPECT_FALSE(book->doPlay);
    EXPECT_FALSE(book->shower->enabled());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(book->_loop, 1);  // refilled for the next start
}

TEST_F(FrameAnimations, AnAdvanceNeedsMoreThanTheFrameTimeAndTakesAtMostOneFrame) {
    world.set_frameTime(0.05);
    UiAnimation* book = Book(10);
    book->StartPlay();
    world.Step(1);
    EXPECT_EQ(book->curFrame, 0);  // exactly fSep is not more than it
    world.Step(1);
    EXPECT_EQ(book->curFrame, 1);
    world.set_frameTime(0.5);
    world.Step(3);
    EXPECT_EQ(book->curFrame, 4);  // long frames still advance one at a time
}

TEST_F(FrameAnimations, APausedGameStillTurnsTheFlipBookAndHalfSpeedHalvesIt) {
    world.set_frameTime(0.06);
    UiAnimation* book = Book(10);
    book->StartPlay();
    TimeManager::set_scale(0.0f);
    world.Step(4);
    EXPECT_EQ(book->curFrame, 4);
    // At half speed a 0.06 s frame adds 0.03 s, so two frames are needed to pass 0.05 s and four
    // frames turn the book from 4 to 6.
    TimeManager::set_scale(0.5f);
    world.Step(4);
    EXPECT_EQ(book->curFrame, 6);
}

TEST_F(FrameAnimations, PlayOnceWithDestroyRemovesTheObjectAfterOnePassOfRealTime) {
    UiAnimation* book = Book(10);
    // The Ref tests false once the object is destroyed, when the book pointer must no longer be
    // used.
    Ref<engine::GameObject> object(book->gameObject());
    TimeManager::set_scale(0.0f);
    book->PlayOnce(true);
    world.Advance(0.45);
    EXPECT_TRUE(object);
    world.Advance(0.1);
    EXPECT_FALSE(object);
}

TEST_F(FrameAnimations, AFlipBookWithoutSpritesSaysSoOnceAndWaits) {
    UiAnimation* book = Book(0);
    book->StartPlay();
    world.Step(10);
    book->PlayOnce(false);
    EXPECT_EQ(world.log().Messages(engine::LogType::Error).size(), 1u);
}

// A looping flip-book made by a finish callback that starts it again: each play begins after
// the one that ended, never inside the stop that called the callback and never past the last
// sprite.
TEST_F(FrameAnimations, AFinishThatStartsThePlayAgainBeginsTheNextPlayAfterTheLastOneEnded) {
    struct Case {
        const char* name;
        int loop;
        bool viaPlayOnce;
        bool showsFrameZeroAgain;  // with no extra pass, a start past the end has no pass to play
    };
    for (const Case& c : {Case{"StartPlay", 1, false, true}, Case{"StartPlay without extra passes", 0, false, false},
                          Case{"PlayOnce", 1, true, true}}) {
        SCOPED_TRACE(c.name);
        world.set_frameTime(0.06);  // one advance per engine frame
        UiAnimation* book = Book(3);
        // Both the configured number of extra passes and the running counter are set, so that the
        // first play already uses the case's value.
        book->loop = book->_loop = c.loop;
        int finishes = 0, depth = 0, deepest = 0;
        // A named std::function lets the body hand itself to PlayOnce again. Depth rises on entry
        // and falls on exit, so a restart that finished inside this call would enter it a second
        // time and bring deepest to 2.
        std::function<void()> finish = [&] {
            ++finishes;
            deepest = std::max(deepest, ++depth);
            if (c.viaPlayOnce) book->PlayOnce(finish, false);
            else book->StartPlay();
            --depth;
        };
        book->finishAction = finish;
        book->StartPlay();
        bool zeroAfterFinish = false;
        for (int frame = 0; frame < 30; ++frame) {
            world.Step(1);
            if (book->doPlay) {
                ASSERT_GE(book->curFrame, 0);
                ASSERT_LT(book->curFrame, 3);
                EXPECT_EQ(book->shower->sprite, book->lSprites[static_cast<size_t>(book->curFrame)]);
            }
            // Frame 0 counts only after a first finish, which leaves out the opening play, and
            // only while the image is enabled, since a stop switches it off.
            if (finishes > 0 && book->doPlay && book->curFrame == 0 && book->shower->enabled())
                zeroAfterFinish = true;
        }
        EXPECT_EQ(deepest, 1) << "a restart ran inside the stop that called it";
        EXPECT_GE(finishes, 2);
        EXPECT_LE(finishes, 30) << "at most one stop per frame";
        EXPECT_EQ(zeroAfterFinish, c.showsFrameZeroAgain);
        // Destroyed within the loop body because the book holds callbacks that refer to this
        // pass's local variables, and it would otherwise stay in the shared world during the next
        // case.
        engine::Object::DestroyImmediate(book->gameObject());
    }
}

TEST_F(FrameAnimations, ChildFramesTakeTurnsAtTheirInterval) {
    engine::GameObject* root = world.Create("frames");
    auto* anim = root->AddComponent<FrameImageAnimation>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* child = world.Create("f" + std::to_string(i));
        child->transform()->SetParent(root->transform(), false);
        anim->frames.emplace_back(child->transform());
    }
    anim->frameInterval = 0.5f;
    // A frame is taken as shown when its local x scale is 1; the result is the first such index,
    // or -1 if there is none.
    auto shown = [anim] {
        for (size_t i = 0; i < anim->frames.size(); ++i)
            if (anim->frames[i]->localScale().x == 1.0f) return static_cast<int>(i);
        return -1;
    };
    world.Step();
    EXPECT_EQ(shown(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        world.Advance(0.5);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(FrameAnimations, ChangingTextsRotateOnGameTimeFromTheOneAfterThePick) {
    engine::GameObject* go = world.Create("tips");
    engine::RectTransform::Ensure(go);
    auto* text = go->AddComponent<engine::Text>();
    auto* change = go->AddComponent<ChangeText>();
    change->strs = {"A", "B", "C"};
    world.Step();
    // The starting text is whatever was picked, so the expected one is worked out from it: a pick
    // of 2 is followed by (2 + 1) % 3 = 0.
    const int first = change->nowIndex;
    EXPECT_EQ(text->text, change->strs[static_cast<size_t>(first)]);
    EXPECT_LT(text->color.a, 0.2f);  // fading in
    world.Advance(2.05);
    EXPECT_EQ(text->text, change->strs[static_cast<size_t>((first + 1) % 3)]);
    TimeManager::set_scale(0.0f);
    // Three paused seconds are longer than the 2.05 s that brought the last change, so an
    // unchanged text shows that the rotation waits on game time.
    world.Advance(3.0);
    EXPECT_EQ(text->text, change->strs[static_cast<size_t>((first + 1) % 3)]);
}

TEST_F(FrameAnimations, LoopingTextAndColourRunWhileThePlayIsPaused) {
    TimeManager::set_scale(0.0f);
    engine::GameObject* go = world.Create("effects");
    engine::RectTransform::Ensure(go);
    auto* label = go->AddComponent<engine::Text>();
    auto* image = world.Create("swatch")->AddComponent<engine::Image>();

    auto* typing = go->AddComponent<TextAnimation>();
    typing->item = label;
    typing->tipInfo = "Parking";
    typing->endValue = 10.0f;  // beyond the text: the whole text for the rest of the loop
    auto* colour = go->AddComponent<ColorAniamtion>();
    colour->item = image;
    colour->colorGradient.set_colorKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}});
    colour->endValue = 1.0f;

    world.Step();
    // The loop lasts one second and counts to 10, so 0.35 s gives about 3.5, cut to three letters,
    // and 0.75 s gives 7.5, past the seven letters. The gradient runs from black to white, so red
    // equals the fraction of the loop.
    world.Advance(0.35);
    EXPECT_EQ(label->text, "Par");
    EXPECT_NEAR(image->color.r, 0.35f, 0.03f);
    world.Advance(0.4);
    EXPECT_EQ(label->text, "Parking");
    world.Advance(0.3);  // the next loop starts over
    EXPECT_NEAR(image->color.r, 0.05f, 0.04f);

    colour->EndTween();
    const float kept = image->color.r;
    world.Advance(0.3);
    EXPECT_EQ(image->color.r, kept);
}

TEST_F(FrameAnimations, ATipHoldsThePauseUntilATapAfterItsFirstRealSecond) {
    engine::GameObject* go = world.Create("tip");
    go->AddComponent<Tip>();
    Ref<engine::GameObject> tip(go);
    world.Step();
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    auto tap = [this] {
        engine::InputSystem::Current().PressMouseButton(0);
        world.Step();
        engine::InputSystem::Current().ReleaseMouseButton(0);
        world.Step();
    };
    world.Advance(0.5);
    tap();
    EXPECT_TRUE(tip);
    // The tap at half a second was ignored; 0.6 s more takes the tip past one second. The scale is
    // 0 all the while, so the wait has to be measured in real time.
    world.Advance(0.6);
    tap();
    EXPECT_FALSE(tip);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(FrameAnimations, ATipDestroyedBeforeItsTapGivesThePauseBack) {
    engine::GameObject* go = world.Create("tip");
    go->AddComponent<Tip>();
    world.Step();
    ASSERT_EQ(TimeManager::scale(), 0.0f);
    // Removing the tip without a tap must also restore the scale, or the game would stay frozen
    // with nothing left to tap.
    engine::Object::Destroy(go);
    world.Step();
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(FrameAnimations, ADelayedTipShowsOnGameTimeAndResumesPlayOnALateTap) {
    engine::GameObject* holder = world.Create("holder");
    engine::GameObject* tip = world.Create("tip");
    tip->transform()->SetParent(holder->transform(), false);
    auto* delayed = holder->AddComponent<DelayShowTip>();
    delayed->tip = tip;
    world.Step();
    EXPECT_FALSE(tip->activeSelf());
    world.Advance(1.05);
    EXPECT_TRUE(tip->activeSelf());
    // Showing the tip detaches it from its holder. The closing tap only deactivates it and puts it
    // back under the holder, so unlike Tip the object survives.
    EXPECT_EQ(tip->transform()->parent(), nullptr);
    EXPECT_EQ(TimeManager::scale(), 0.0f);

    auto tap = [this] {
        engine::InputSystem::Current().PressMouseButton(0);
        world.Step();
        engine::InputSystem::Current().ReleaseMouseButton(0);
        world.Step();
    };
    tap();
    EXPECT_TRUE(tip->activeSelf());  // not yet readable
    world.Advance(1.0);
    tap();
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->transform()->parent(), holder->transform());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

}  // namespace
}  // namespace game
