/*
 * Drives the info window, the message box and the contact panel in a live test world and checks
 * what they show and which answers come back. Info window answers are sent by method name and land
 * in a Receiver's call list, while message box answers are closures that append to `ran`. Some
 * effects are visible at once and others only after a frame, so the tests step the world before
 * they look at delivered answers or destroyed objects. One-answer-per-dialog, reuse of an open box
 * and a fresh box after closing are the main rules held here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogWorld.h"
#include "platform/io/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestInput.h"
#include "ui/dialogs/FillInfo.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"

namespace game::dialogs_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The window rect has to exist before a dialog is asked for, because the dialog is expected to
// attach itself under it.
class InfoDialog : public DialogWorld {
protected:
    InfoDialog() { window = Rect("FWindow", 800, 600); }
    // Searches the world instead of reading `sington`, so a replaced dialog that was left behind
    // would still be counted.
    static std::vector<InfoWindowsCtrl*> Open() { return GameObject::FindObjectsOfType<InfoWindowsCtrl>(); }
    // These dialogs hide a button by scaling it to 0 and show it at 1; the active flag says
    // nothing about it here, unlike in the message box.
    static float Scale(const engine::Ref<GameObject>& button) { return button->transform()->localScale().x; }

    engine::RectTransform* window = nullptr;
};

TEST_F(InfoDialog, TheNewestQuestionReplacesTheOpenOneUnderTheWindow) {
    Receiver* garage = MakeReceiver("garage");
    Receiver* map = MakeReceiver("map");
    // The first name is sent to the target when the answer is yes, the last one when it is no. The
    // flag between them picks the form: false gives a yes/no question, true a tip with a single
    // button.
    InfoWindowsCtrl::AddInfo(garage->gameObject(), "first", "BuyYes", false, "");
    // Asked in the same frame as the first question, so the replacement has to work before any
    // frame has run.
    InfoWindowsCtrl::AddInfo(map->gameObject(), InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
    world.Step();

    ASSERT_EQ(Open().size(), 1u);
    InfoWindowsCtrl* dialog = Open()[0];
    EXPECT_EQ(InfoWindowsCtrl::sington.get(), dialog);
    EXPECT_EQ(dialog->info->text, "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(dialog->messTarget.get(), map->gameObject());
    EXPECT_EQ(dialog->transform()->parent(), window);
    EXPECT_EQ(dialog->transform()->localScale(), Vector3::one());
    EXPECT_EQ(static_cast<engine::RectTransform*>(dialog->transform())->anchoredPosition(), engine::Vector2::zero());
    // A question collapses the tip's button and leaves yes and no at full size.
    EXPECT_EQ((std::vector<float>{Scale(dialog->ok), Scale(dialog->yes), Scale(dialog->no)}),
              (std::vector<float>{0, 1, 1}));

    // Only the second target may hear this, which shows that the target and the answer name were
    // replaced together.
    dialog->OnYes();
    world.Step();
    EXPECT_EQ(map->calls, (std::vector<std::string>{"GoShop"}));
    EXPECT_TRUE(garage->calls.empty()) << "the replaced question never answers";
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(Errors().empty());
}

// An empty answer name means "nothing to tell": neither button sends it, and no missing
// receiver is reported.
TEST_F(InfoDialog, EmptyAnswerNamesAreNotSent) {
    Receiver* shop = MakeReceiver();
    InfoWindowsCtrl::AddInfo(shop->gameObject(), "Buy?", "GoShop", false, "");
    // The yes name is set here but the no name is empty, so pressing no must close the window
    // without falling back to the yes name.
    InfoWindowsCtrl::sington->OnNo();
    world.Step();
    EXPECT_TRUE(Open().empty());

    InfoWindowsCtrl::AddInfo(shop->gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
    InfoWindowsCtrl* tip = InfoWindowsCtrl::sington.get();
    EXPECT_EQ((std::vector<float>{Scale(tip->ok), Scale(tip->yes), Scale(tip->no)}), (std::vector<float>{1, 0, 0}));
    // A tip is dismissed through OnYes as well; with an empty name that only closes it.
    tip->OnYes();
    world.Step();

    // Covers both dialogs above, since the same receiver was the target of each.
    EXPECT_TRUE(shop->calls.empty());
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(InfoDialog, TheTemplatesButtonsAnswerWhenTapped) {
    Receiver* shop = MakeReceiver();
    InfoWindowsCtrl::AddInfo(shop->gameObject(), "Buy?", "BuyYes", false, "GoShop");
    world.Step();
    // Goes through the input path instead of calling OnYes, so it fails if the template's button
    // is not wired to the dialog.
    engine::UiTestInput::Tap(InfoWindowsCtrl::sington->yes.get());
    world.Step(2);
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"BuyYes"}));
    EXPECT_TRUE(Open().empty());
}

// Each dialog answers once: a second press before it is gone (the same frame) must not buy
// twice.
TEST_F(InfoDialog, TwoPressesInOneFrameAnswerOnce) {
    Receiver* garage = MakeReceiver("garage");
    InfoWindowsCtrl::AddInfo(garage->gameObject(), "Buy this car?", "BuyYes", false, "GoShop");
    world.Step();
    // A Ref turns false once its object is destroyed, so it can still be tested after the step,
    // where a raw pointer could not.
    engine::Ref<InfoWindowsCtrl> dialog = InfoWindowsCtrl::sington;
    dialog->OnYes();
    dialog->OnYes();
    // The opposite answer is blocked too: after the first press GoShop must not be sent either.
    dialog->OnNo();
    world.Step();
    EXPECT_EQ(garage->calls, (std::vector<std::string>{"BuyYes"}));
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(InfoWindowsCtrl::sington);
}

// Message box buttons are shown and hidden by their active flag, so the helpers read activeSelf.
// Actions made by Note record their label in click order.
class MessageBoxes : public DialogWorld {
public:
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    static std::vector<bool> Buttons(MessageBox* box) {
        return {Shown(box->okButton), Shown(box->yesButton), Shown(box->noButton), Shown(box->cancelButton)};
    }
    std::vector<std::string> ran;
    // The action captures the fixture by pointer and the label by value, so it may run later, but
    // only while the fixture is alive.
    MessageBox::Action Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(MessageBoxes, EachFormShowsItsButtonsAndRunsOnlyTheClickedAction) {
    struct Case {
        const char* form;
        void (*show)(MessageBoxes&);
        std::vector<bool> buttons;  // ok, yes, no, cancel
        const char* okLabel;
        std::vector<std::string> ranWhenAllShownAreClicked;
    };
    // Two rows show special cases. An empty label for no turns the question into a single-button
    // box that carries the yes label and the yes action, and the no action is dropped. A null
    // cancel action hides the cancel button.
    const Case cases[] = {
        {"tip", [](MessageBoxes& t) { MessageBox::ShowTip("Saved", "Fine", t.Note("ok")); }, {true, false, false, false},
         "Fine", {"ok"}},
        {"yes/no", [](MessageBoxes& t) { MessageBox::ShowYesNoDialog("Quit?", "Yes", t.Note("yes"), "No", t.Note("no")); },
         {false, true, true, false}, "", {"yes", "no"}},
        {"yes/no with no label", [](MessageBoxes& t) { MessageBox::ShowYesNoDialog("Quit?", "Sure", t.Note("yes"), "", t.Note("no")); },
         {true, false, false, false}, "Sure", {"yes"}},
        {"options", [](MessageBoxes& t) {
             MessageBox::ShowOptions("Pick", "A", t.Note("yes"), "B", t.Note("no"), t.Note("cancel"));
         }, {false, true, true, true}, "", {"yes", "no", "cancel"}},
        {"options without cancel", [](MessageBoxes& t) {
             MessageBox::ShowOptions("Pick", "A", t.Note("yes"), "B", t.Note("no"), nullptr);
         }, {false, true, true, false}, "", {"yes", "no"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ran.clear();
        c.show(*this);
        // No step is needed between showing and reading: the box exists and is filled in as soon
        // as the call returns.
        MessageBox* box = MessageBox::Instance();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Buttons(box), c.buttons);
        // An empty label in the table marks the forms that hide this button, so its text is not
        // compared.
        if (*c.okLabel) {
            EXPECT_EQ(box->okButtonText->text, c.okLabel);
        }
        // Clicks the visible buttons in the same order as Buttons() lists them. For the options
        // form that gives yes, no, cancel, which is the order expected in `ran`.
        for (const engine::Ref<engine::Button>* b : {&box->okButton, &box->yesButton, &box->noButton, &box->cancelButton})
            if (Shown(*b)) box->OnButtonClick(b->get());
        EXPECT_EQ(ran, c.ranWhenAllShownAreClicked);
        EXPECT_TRUE(box->gameObject()->activeSelf()) << "the box stays open until an action closes it";
    }
    // Holds only because no action in the table closes the box, so the five forms refill the same
    // one.
    EXPECT_EQ(GameObject::FindObjectsOfType<MessageBox>().size(), 1u) << "one box, reused";
}

TEST_F(MessageBoxes, ClosingFromTheActionMakesAFreshBoxNextTime) {
    // The box is closed from inside its own click handling, while its action is still running.
    MessageBox::ShowTip("Saved", "OK", [] { MessageBox::Instance()->CloseMessageBox(); });
    engine::Ref<MessageBox> first = MessageBox::Instance();
    // The id is saved as a number because the first box is gone by the time it is compared, and a
    // new object could reuse the old address.
    const int firstId = first->GetInstanceID();
    engine::UiTestInput::Tap(first->okButton->gameObject());
    world.Step(2);
    EXPECT_FALSE(first);

    MessageBox::ShowRatepanel("us");
    MessageBox* second = MessageBox::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->rateText->text, "Show your love by giving us 5 stars! Or tell us what do you think.");
    // The rate panel swaps the ordinary message part for the star part of the same box.
    EXPECT_FALSE(second->messageBoxRoot->activeSelf());
    EXPECT_TRUE(second->starRoot->activeSelf());
}

// The rate-me flow: the answer closes the box and asks the next question in the same tap.
// The next question gets a fresh box at once; the closed one is hidden at once.
TEST_F(MessageBoxes, CloseThenAskTheNextQuestionInOneTap) {
    // If ShowTip picked up the box that is just being closed, the new question would disappear
    // together with it.
    MessageBox::ShowYesNoDialog("Enjoying the game?", "Yes", [this] {
        MessageBox::Instance()->CloseMessageBox();
        MessageBox::ShowTip("Then rate us!", "OK", Note("rate"));
    }, "No", nullptr);
    engine::Ref<MessageBox> first = MessageBox::Instance();
    world.Step();
    engine::UiTestInput::Tap(first->yesButton->gameObject());
    world.Step(2);

    EXPECT_FALSE(first);
    auto boxes = GameObject::FindObjectsOfType<MessageBox>();
    // Exactly one box is left after the frames: the closed one is destroyed and the tip survives.
    ASSERT_EQ(boxes.size(), 1u);
    MessageBox* next = boxes[0];
    EXPECT_EQ(MessageBox::Instance(), next);
    EXPECT_EQ(next->messageText->text, "Then rate us!");
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_EQ(Buttons(next), (std::vector<bool>{true, false, false, false}));
    engine::UiTestInput::Tap(next->okButton->gameObject());
    world.Step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"rate"}));
}

TEST_F(MessageBoxes, AFailingActionIsLoggedAndTheBoxCarriesOn) {
    // The exception must not leave OnButtonClick; its text is appended to the logged line.
    MessageBox::ShowYesNoDialog("Go?", "Yes", [] { throw std::runtime_error("no shop"); }, "No", nullptr);
    MessageBox* box = MessageBox::Instance();
    box->OnButtonClick(box->yesButton.get());
    box->OnButtonClick(box->noButton.get());  // no action set: nothing
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Callback Excute Error:no shop"}));
}

TEST_F(DialogWorld, ContactPanelOpensCopiesAndCloses) {
    GameObject* button = world.Create("ContactButton");
    // OpenInfo is called on a component that sits on the button, and the panel it opens carries a
    // FillInfo of its own, hence two in the world.
    button->AddComponent<FillInfo>()->OpenInfo();
    auto panels = GameObject::FindObjectsOfType<FillInfo>();
    ASSERT_EQ(panels.size(), 2u);
    // The search order is not relied on: the panel is the one whose contact text is set, as the
    // button's component was added bare.
    FillInfo* panel = panels[0]->contactText ? panels[0] : panels[1];
    ASSERT_TRUE(panel->contactText);

    panel->CopyToBoard();
    EXPECT_EQ(engine::Clipboard::GetText(), panel->contactText->text);
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(engine::Clipboard::GetText().empty());
    panel->ClosePanel();
    world.Step();
    // The one left is the button's own component, so the panel can be opened again.
    EXPECT_EQ(GameObject::FindObjectsOfType<FillInfo>().size(), 1u);
}

}  // namespace
}  // namespace game::dialogs_test
