#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/render/Camera.h"

namespace game {

// Sets its camera up for a 2D screen of targetWidth x targetHeight: orthographic, one world
// unit per pixel of that size, the origin at the lower-left corner.
class OrthoCameraSetter : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> cachedTransform;
    int targetWidth = 1024;
    int targetHeight = 768;

    static engine::Vector2 screenSize();

    void Start() override;

private:
    static engine::Vector2 screenSize_;
};

}  // namespace game
