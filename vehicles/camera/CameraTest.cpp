/*
 * Keeps a smoothed copy of the target's Euler angles in wantAngle and builds the camera's rotation
 * from it each frame, while the position is copied without smoothing. A damping of 0 on x or y
 * freezes that axis; on z it hands the roll over to autoRotate.
 */
#include "vehicles/camera/CameraTest.h"

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/runtime/Time.h"
#include "platform/ui/GUI.h"
#include "vehicles/VectorText.h"

namespace game {

void CameraTest::Update() {
    if (!target) return;
    using engine::Mathf;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 aim = target->eulerAngles();
    wantAngle.x = Mathf::LerpAngle(wantAngle.x, aim.x, angleDamping.x * dt);
    wantAngle.y = Mathf::LerpAngle(wantAngle.y, aim.y, angleDamping.y * dt);
    if (angleDamping.z != 0.0f) {
        wantAngle.z = Mathf::LerpAngle(wantAngle.z, aim.z, angleDamping.z * dt);
    } else if (autoRotate) {
        // Picks the nearer of level and upside down: a roll of 30 settles at 0, one of 170 at 180.
        const float upright = (aim.z > 90.0f && aim.z < 270.0f) ? 180.0f : 0.0f;
        wantAngle.z = Mathf::LerpAngle(wantAngle.z, upright, 2.0f * dt);
    }
    transform()->set_position(target->position());
    // The offset is multiplied on the right, so it turns about the camera's already smoothed axes.
    transform()->set_rotation(engine::Quaternion::Euler(wantAngle) * engine::Quaternion::Euler(angleOffset));
}

void CameraTest::OnGUI() {
    if (!target) return;
    engine::GUI::Label(engine::Rect(10, 10, 150, 100),
                       QuaternionText(target->rotation()) + "\n" + QuaternionText(transform()->rotation()));
}

}  // namespace game
