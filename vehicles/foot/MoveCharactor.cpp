/*
 * Drives a character from the input axes on each physics step. One chain of branches picks the
 * movement together with its animation clip, and the mouse turn is applied after it, whichever
 * branch ran. Move and Fade do nothing when their component was not found, so the branches need no
 * checks of their own.
 */
#include "vehicles/foot/MoveCharactor.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "vehicles/VectorText.h"

namespace game {

void MoveCharactor::Start() {
    cc = gameObject()->GetComponent<engine::CharacterController>();
    ani = gameObject()->GetComponent<engine::Animation>();
}

void MoveCharactor::Move(engine::Vector3 localVelocity) {
    // Callers give the velocity in the character's own axes; converting it here makes forward
    // follow the current heading.
    if (cc) cc->SimpleMove(transform()->TransformDirection(localVelocity));
}

void MoveCharactor::Fade(const char* clip) {
    if (ani) ani->CrossFade(clip);
}

void MoveCharactor::FixedUpdate() {
    using engine::Input;
    using engine::Vector3;
    const float h = Input::GetAxis("Horizontal");
    const float v = Input::GetAxis("Vertical");
    // The order sets the priority: h = 0.5 with v = 1 strafes and does not run, and firing is
    // reached only when neither axis passes its threshold.
    if (h > 0.1f) {
        Move(Vector3::right() * xspeed);
        Fade("strafeRight");
    } else if (h < -0.1f) {
        Move(Vector3::left() * xspeed);
        Fade("strafeLeft");
    } else if (v > 0.01f) {
        Fade("run");
        engine::Debug::Log(VectorText(transform()->TransformDirection(Vector3::forward())));
        Fade("run");
        Move(Vector3::forward() * xspeed);
    } else if (v < -0.01f) {
        Fade("moveBackward");
        Move(Vector3::back() * (0.8f * xspeed));
    } else if (Input::GetAxis("Fire1") > 0.001f) {
        // While triplefire holds an effect no second one is made, and holding the button only
        // keeps the clip playing. A failed load leaves it unset, so the next step tries again.
        if (!triplefire && tripleFire) {
            if (const auto* effect = engine::Resources::Load<engine::ObjectTemplate>("TripleFire")) {
                engine::GameObject* shot = engine::Instantiate(effect, tripleFire->transform());
                shot->transform()->set_localPosition(Vector3::zero());
                shot->transform()->set_localRotation(engine::Quaternion::identity());
                triplefire = shot;
            }
        }
        Fade("multiShot");
    } else {
        Fade("idle");
    }
    const float turn = Input::GetAxis("Mouse X");
    if (turn != 0.0f) transform()->Rotate(Vector3::up(), turn * rotateSpeed * engine::Time::deltaTime());
}

}  // namespace game
