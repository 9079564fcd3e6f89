/*
 * Turns two stick readings into animation, turning and walking, once a frame from Update.
 * animatorTest stores the readings in VerticalValue and HorizontalValue, and SpeedFactor maps the
 * vertical one to a stepped speed.
 */
#include "dev/levels/BendTreeTest.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"

namespace game {

// With speed 20 and speedScale 1.5, a reading of 0.5 walks at 20, 0.8 at 30 and 1 at 45; any
// negative reading walks back at 20.
float BendTreeTest::SpeedFactor(float vertical) const {
    if (vertical < 0.0f) return -1.0f;
    if (vertical <= 0.2f) return 0.0f;  // 0 and a light touch stand still
    if (vertical < 0.6f) return 1.0f;
    if (vertical < 1.0f) return speedScale;
    return speedScale * speedScale;
}

void BendTreeTest::animatorTest() {
    VerticalValue = engine::CarInput::GetAxis("VerticalAni");
    HorizontalValue = engine::CarInput::GetAxis("HorizontalAni");
    engine::Debug::Log(engine::ToText(VerticalValue) + "   y");
    engine::Debug::Log(engine::ToText(HorizontalValue) + "     x");
    const float dt = engine::Time::deltaTime();
    if (animator) {
        animator->SetFloat("direction", HorizontalValue, 0.1f, dt);
        animator->SetFloat("speed", VerticalValue, 0.1f, dt);
    }
    if (HorizontalValue > 0.1f || HorizontalValue < -0.1f)
        transform()->Rotate(engine::Vector3::up(), rotSpeed * dt * HorizontalValue, engine::Space::World);
    const float factor = SpeedFactor(VerticalValue);
    if (factor != 0.0f && cc) cc->SimpleMove(transform()->forward() * speed * factor);
}

// Counts calls, not seconds, and starts again at 0 once the stored reading is 0.01 or below.
void BendTreeTest::timeBox() {
    if (VerticalValue > 0.01f) time += 1.0f;
    else time = 0.0f;
}

}  // namespace game
