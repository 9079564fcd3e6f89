#include "services/rewards/skiplevelContral.h"

#include "platform/core/GameObject.h"
#include "services/rewards/LevelSkip.h"

namespace game {

void skiplevelContral::Start() {
    std::shared_ptr<VexLevelDataData> next = NextLevelOrNull();
    gameObject()->SetActive(next && !next->isunlcok());
}

}  // namespace game
