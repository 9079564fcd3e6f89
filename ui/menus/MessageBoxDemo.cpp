/*
 * Opens the message box in its tip, yes/no and options forms; each callback reports the choice
 * through ShowMessage, which opens a further tip.
 */
#include "ui/menus/MessageBoxDemo.h"

#include "ui/dialogs/MessageBox.h"

namespace game {

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", [this] { ShowMessage("You click Ok"); });
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog(
        "Do you want to have a test!", "Yes", [this] { ShowMessage("You click Yes"); }, "No",
        [this] { ShowMessage("You click No"); });
}

void MessageBoxDemo::ShowOption() {
    // The third callback has no label of its own and reports giving up.
    MessageBox::ShowOptions(
        "Which one would you choose?", "Die", [this] { ShowMessage("You choose Die"); }, "Live",
        [this] { ShowMessage("You choose Live"); }, [this] { ShowMessage("You just give up!"); });
}

// The null callback ends the chain, as nothing further is opened from here.
void MessageBoxDemo::ShowMessage(std::string text) { MessageBox::ShowTip(text, "Get it", nullptr); }

}  // namespace game
