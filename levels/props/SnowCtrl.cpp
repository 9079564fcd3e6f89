#include "levels/props/SnowCtrl.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

void SnowCtrl::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 view = camera->transform()->forward();
    view.y = 0.0f;
    // Looking straight down there is no flat direction: keep the last one.
    if (view.sqrMagnitude() > 1e-8f) dir = view;
    const engine::Vector3 flat = dir.normalized();
    engine::Transform* t = transform();
    t->set_position(camera->transform()->position() + flat * distanc);
    t->Translate(engine::Vector3::up() * height, engine::Space::Self);
    t->set_rotation(engine::Quaternion::LookRotation(flat));
}

}  // namespace game
