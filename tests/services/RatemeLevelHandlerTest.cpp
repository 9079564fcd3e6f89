#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestInput.h"
#include "services/RatemeLevelHandler.h"
#include "services/StarButton.h"
#include "services/StarHandler.h"
#include "tests/services/AdsWorld.h"
#include "ui/dialogs/MessageBox.h"

namespace game::ads_test {
namespace {

// The shipped handler and message box templates; wins report through the win panel's callback.
class Rateme : public AdsWorld {
protected:
    Rateme() {
        world.Create("EventSystem")->AddComponent<engine::EventSystem>();
        SDKManager::Instance();
    }
    RatemeLevelHandler* Handler() { return RatemeLevelHandler::GetInstance(); }
    void Win(int level) {
        Handler()->CompleteLevel(std::to_string(level), [this] { ++winButtons; });
    }
    static MessageBox* OpenBox() {
        MessageBox* box = MessageBox::_instance.get();
        return box && box->gameObject()->activeSelf() ? box : nullptr;
    }
    static void Press(const engine::Ref<engine::Button>& button) { OpenBox()->OnButtonClick(button.get()); }
    StarHandler* Stars() {
        MessageBox* box = OpenBox();
        return box && box->starRoot ? box->starRoot->GetComponent<StarHandler>() : nullptr;
    }
    // A new run of the game: the handler and the hub start again over the same stored settings.
    void Restart() {
        engine::Object::Destroy(Handler()->gameObject());
        world.Step(1);
        Handler();
    }
    int winButtons = 0;
};

TEST_F(Rateme, ThirdNewLevelPromptsAndNoEndsItWithTheWinButtons) {
    Win(1);
    Win(2);
    EXPECT_EQ(winButtons, 2) << "no prompt yet: the win buttons show at once";
    EXPECT_EQ(OpenBox(), nullptr);
    Win(2);
    EXPECT_EQ(winButtons, 3);
    EXPECT_TRUE(world.log().Contains(" Already have target ID : 2", engine::LogType::Log));

    Win(3);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(winButtons, 3) << "the win buttons wait for the answer";
    EXPECT_EQ(OpenBox()->messageText->text, "Are you enjoying " + engine::Application::productName() + " ?");
    EXPECT_EQ(engine::Prefs::GetString("Rateme_nowLevel"), "1,2,3");
    EXPECT_EQ(engine::Prefs::GetString("Rateme_preLevel"), "1,2,3");
    EXPECT_EQ(engine::Prefs::GetInt("Rateme_nowShowRateme"), 1);
    EXPECT_FALSE(Handler()->canShowDialgoNow);

    Press(OpenBox()->noButton);
    EXPECT_EQ(winButtons, 4);
    EXPECT_EQ(OpenBox(), nullptr);
    Win(3);
    EXPECT_EQ(winButtons, 5) << "a replay never prompts";
}

TEST_F(Rateme, TwoPromptsARunAndANewRunAllowsTwoMore) {
    int prompts = 0;
    for (int level = 1; level <= 9; ++level) {
        Win(level);
        if (OpenBox()) {
            ++prompts;
            Press(OpenBox()->noButton);
            world.Step(1);
        }
    }
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(winButtons, 9);
    Restart();
    EXPECT_EQ(engine::Prefs::GetInt("Rateme_nowShowRateme"), 0);
    EXPECT_TRUE(Handler()->canShowDialgoNow) << "three levels are waiting since the last prompt";
    Win(10);
    EXPECT_NE(OpenBox(), nullptr);
}

TEST_F(Rateme, StarPanelAnswers) {
    struct Case {
        const char* answer;
        bool disabledAfter;
        bool opensStore;
        const char* counter;
    };
    const Case cases[] = {{"star", true, true, "rating ok tap times {0}"},
                          {"never", true, false, "rating never tap times {0}"},
                          {"maybe", false, false, "rating maybelater tap times {0}"}};
    int level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        engine::Prefs::DeleteKey("ratemeDisabled");
        engine::Prefs::SetInt("Rateme_nowShowRateme", 0);
        const size_t urls = engine::Application::openedURLs().size();
        const int before = winButtons;
        for (int i = 0; i < 3; ++i) Win(++level);
        ASSERT_NE(OpenBox(), nullptr);
        Press(OpenBox()->yesButton);
        ASSERT_NE(Stars(), nullptr);
        EXPECT_TRUE(OpenBox()->starRoot->activeSelf());
        EXPECT_EQ(OpenBox()->rateText->text, "Show your love by giving " + engine::Application::productName() +
                                                 " 5 stars! Or tell us what do you think.");
        EXPECT_EQ(winButtons, before + 2) << "yes keeps the prompt open";
        world.Step(1);  // the stars are numbered on the panel's first frame
        StarHandler* stars = Stars();
        if (std::string(c.answer) == "star") {
            engine::GameObject* third = stars->StarRoot->transform()->children()[2]->gameObject();
            EXPECT_EQ(third->GetComponent<StarButton>()->ID, 2);
            EXPECT_TRUE(engine::UiTestInput::Tap(third));
            world.Step(1);
        } else if (std::string(c.answer) == "never") {
            stars->NeverClicked();
        } else {
            stars->MaybeClicked();
        }
        EXPECT_EQ(winButtons, before + 3);
        EXPECT_EQ(OpenBox(), nullptr);
        EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), c.disabledAfter ? 1 : 0);
        EXPECT_EQ(engine::Application::openedURLs().size() > urls, c.opensStore);
        EXPECT_EQ(engine::Prefs::GetInt(c.counter), 1);
        world.Step(1);
    }
    EXPECT_EQ(engine::Prefs::GetInt("rating display times {0}"), 3);
}

TEST_F(Rateme, HoveringLightsTheStarsUpToThePointer) {
    for (int i = 1; i <= 3; ++i) Win(i);
    Press(OpenBox()->yesButton);
    world.Step(1);
    StarHandler* stars = Stars();
    stars->HoverStar(2);
    std::vector<bool> lit;
    for (engine::Transform* t : stars->StarRoot->transform()->children())
        lit.push_back(t->gameObject()->GetComponent<engine::Image>()->sprite == stars->SelectedSprite);
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
    stars->HoverExitStar(2);
    EXPECT_EQ(stars->StarRoot->transform()->children()[0]->gameObject()->GetComponent<engine::Image>()->sprite,
              stars->UnselectedSprite);
}

TEST_F(Rateme, DisabledForGoodOnlyByAStoredOne) {
    engine::Prefs::SetString("Rateme_nowLevel", "4,7,9");
    for (int stored : {2, 1}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetInt("ratemeDisabled", stored);
        Handler()->CheckLevelTrigger();
        EXPECT_EQ(Handler()->canShowDialgoNow, stored != 1);
    }
    EXPECT_TRUE(world.log().Contains("Is Diable : True", engine::LogType::Log));
}

TEST_F(Rateme, ListText) {
    EXPECT_EQ(RatemeLevelHandler::String2Array("4,7"), (std::vector<std::string>{"4", "7"}));
    EXPECT_EQ(RatemeLevelHandler::String2Array(""), std::vector<std::string>{});
    EXPECT_EQ(RatemeLevelHandler::List2String({"1", "2", "3"}), "1,2,3");
}

TEST_F(Rateme, PromptAfterTheNextSceneLoadWhenNotOnTheWinScreen) {
    Handler()->onlyShowDiaglogAfterGameCompleteMenu = false;
    for (int i = 1; i <= 3; ++i) Win(i);
    EXPECT_EQ(winButtons, 3);
    EXPECT_EQ(OpenBox(), nullptr);
    engine::SceneManager::LoadScene("Help");
    world.Step(2);
    EXPECT_NE(OpenBox(), nullptr);
    EXPECT_EQ(Handler(), RatemeLevelHandler::UnSafeInstance()) << "kept across the load";
}

}  // namespace
}  // namespace game::ads_test
