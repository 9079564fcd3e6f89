/*
 * Defines the shared static reference CarParkGameRule::single, which starts out empty.
 */
#include "levels/CarParkGameRule.h"

namespace game {

engine::Ref<CarParkGameRule> CarParkGameRule::single;

}  // namespace game
