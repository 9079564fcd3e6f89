#include "dev/levels/SlerpTest.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

// Direction turned by angle, length blended: the spherical path between two offsets.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    t = engine::Mathf::Clamp01(t);
    const float la = a.magnitude(), lb = b.magnitude();
    const float length = la + (lb - la) * t;
    if (la < 1e-6f || lb < 1e-6f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 from = a / la, to = b / lb;
    const float cosine = engine::Mathf::Clamp(engine::Vector3::Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-5f) return engine::Vector3::Lerp(a, b, t);
    engine::Vector3 axis = engine::Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-10f) {  // opposite: any axis square to them
        axis = engine::Vector3::Cross(from, engine::Vector3::up());
        if (axis.sqrMagnitude() < 1e-10f) axis = engine::Vector3::Cross(from, engine::Vector3::right());
    }
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle * t * engine::Mathf::Rad2Deg, axis.normalized());
    return (turn * from) * length;
}

}  // namespace

void SlerpTest::Start() { startime = engine::Time::time(); }

void SlerpTest::Update() {
    if (!rise || !set || !mid) return;
    // No duration: the arc is run at once, so it stands at the end.
    const float fraction = times > 0.0f ? (engine::Time::time() - startime) / times : 1.0f;
    transform()->set_position(Slerp(rise->position() - mid->position(), set->position() - mid->position(), fraction));
}

}  // namespace game
