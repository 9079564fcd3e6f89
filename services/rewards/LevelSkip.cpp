#include "services/rewards/LevelSkip.h"

#include "platform/runtime/SceneManager.h"
#include "shell/TimeManager.h"
#include "shell/data/Main.h"
#include "shell/scenes/Loading.h"

namespace game {

std::shared_ptr<VexLevelDataData> NextLevelOrNull() {
    Main* main = Main::Sington();
    std::shared_ptr<VexLevelDataData> next = main->GetNowLevelData(main->GetUserData()->nowlevel() + 1);
    return next && !next->Key.empty() ? next : nullptr;
}

void ReloadPlayScene() {
    TimeManager::set_scale(1.0f);
    Loading::LoadScene(engine::SceneManager::GetActiveScene().name(), "Loading");
}

}  // namespace game
