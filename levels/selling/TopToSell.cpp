/*
 * Switches on the linked hint object at start when the user's current level is 1.
 */
#include "levels/selling/TopToSell.h"

#include "shell/data/Main.h"
#include "shell/data/VexUserDataData.h"

namespace game {

void TopToSell::Start() {
    // On other levels obj keeps the active state it already had, since nothing here hides it.
    if (obj && Main::Sington()->GetUserData()->nowlevel() == 1) obj->SetActive(true);
}

}  // namespace game
