/*
 * A timer, first after two seconds and then every second, draws an idle name and cross-fades to
 * it.
 */
#include "levels/dinosaurs/DinosaurAnimation.h"

#include <array>

#include "platform/core/Random.h"

namespace game {
namespace {
constexpr std::array<const char*, 4> kIdles{"idle_01", "idle_02", "idle_03", "idle_eat"};
}  // namespace

void DinosaurAnimation::Start() { InvokeRepeating("ChangeIdle", 2.0f, 1.0f); }

void DinosaurAnimation::ChangeIdle() {
    const char* next = kIdles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kIdles.size())))];
    // A draw of the state already current on layer 0 is dropped, so that idle is not restarted.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(next)) return;
    animator->CrossFade(next, 0.5f);
}

}  // namespace game
