#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace game {

// A tree that can be knocked down. Whoever strikes it makes its body fall and calls
// destroyTree once (guarding with `istruck`, which this class never reads); the tree then
// fades out on layer 21 and is gone 15 s later.
class TreeControl : public engine::Behaviour {
public:
    static constexpr int kFallenLayer = 21;
    static constexpr float kFadeSeconds = 15.0f;

    bool istruck = false;
    std::shared_ptr<engine::Material> material;  // the fading copy is made from it

    void destroyTree();
    void destroy();
    void addMaterial();
};

}  // namespace game
