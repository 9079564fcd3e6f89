#include "vehicles/foot/Player.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

constexpr float kTurnPerSecond = 100.0f;
constexpr float kBodyTurnRate = 5.0f;

}  // namespace

void Player::Start() { controller = gameObject()->GetComponent<engine::CharacterController>(); }

void Player::Update() {
    const float v = engine::CarInput::GetAxis("Vertical");
    float h = engine::CarInput::GetAxis("Horizontal");
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();

    moveDirection = {0.0f, moveDirection.y, 0.0f};
    moveDirection += self->forward() * v * speed;
    moveDirection.y -= gravity * dt;

    if (body && v != 0.0f) {
        const engine::Quaternion facing =
            v > 0.0f ? engine::Quaternion::identity() : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        engine::Transform* b = body->transform();
        b->set_localRotation(engine::Quaternion::Lerp(b->localRotation(), facing, kBodyTurnRate * dt));
    }
    // The body faces backward on a backward walk, so steering is mirrored to match it.
    if (v < 0.0f) h = -h;
    self->Rotate(engine::Vector3::up(), h * kTurnPerSecond * dt);

    ChangeState(v != 0.0f || h != 0.0f ? PlayerState::walk : PlayerState::stand);

    if (!controller) return;
    controller->Move(moveDirection * dt);
    // Standing on ground ends a fall, so a walk off an edge drops from rest instead of
    // with all the speed gravity gathered since the start.
    if (controller->isGrounded()) moveDirection.y = 0.0f;
}

void Player::ChangeState(PlayerState newState) {
    if (newState == state) return;
    state = newState;
    if (animator) animator->SetTrigger(newState == PlayerState::walk ? "Walk" : "Stand");
}

}  // namespace game
