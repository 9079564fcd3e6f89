/*
 * Fills the type registry with four tween enums, each as a hand-written table from member name to
 * integer value. Content refers to members by these strings, so renaming one breaks data that uses
 * the old name, even if the enumerator itself is unchanged. A member added to one of the enums has
 * no name in its table until a row is added. The function keeps no state; everything goes into the
 * registry it is given.
 */
#include "platform/tween/TweenTypes.h"

#include <cstdint>

#include "platform/core/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/UpdateType.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& reg) {
    // The explicit cast gives the table 64-bit integers whatever the underlying type of Ease is.
    auto E = [](Ease e) { return static_cast<int64_t>(e); };
    reg.Enum<Ease>("Ease", {
        {"Linear", E(Ease::Linear)},
        {"InSine", E(Ease::InSine)}, {"OutSine", E(Ease::OutSine)}, {"InOutSine", E(Ease::InOutSine)},
        {"InQuad", E(Ease::InQuad)}, {"OutQuad", E(Ease::OutQuad)}, {"InOutQuad", E(Ease::InOutQuad)},
        {"InCubic", E(Ease::InCubic)}, {"OutCubic", E(Ease::OutCubic)}, {"InOutCubic", E(Ease::InOutCubic)},
        {"InQuart", E(Ease::InQuart)}, {"OutQuart", E(Ease::OutQuart)}, {"InOutQuart", E(Ease::InOutQuart)},
        {"InQuint", E(Ease::InQuint)}, {"OutQuint", E(Ease::OutQuint)}, {"InOutQuint", E(Ease::InOutQuint)},
        {"InExpo", E(Ease::InExpo)}, {"OutExpo", E(Ease::OutExpo)}, {"InOutExpo", E(Ease::InOutExpo)},
        {"InCirc", E(Ease::InCirc)}, {"OutCirc", E(Ease::OutCirc)}, {"InOutCirc", E(Ease::InOutCirc)},
        {"InElastic", E(Ease::InElastic)}, {"OutElastic", E(Ease::OutElastic)}, {"InOutElastic", E(Ease::InOutElastic)},
        {"InBack", E(Ease::InBack)}, {"OutBack", E(Ease::OutBack)}, {"InOutBack", E(Ease::InOutBack)},
        {"InBounce", E(Ease::InBounce)}, {"OutBounce", E(Ease::OutBounce)}, {"InOutBounce", E(Ease::InOutBounce)},
    });
    reg.Enum<LoopType>("LoopType", {{"Restart", int(LoopType::Restart)},
                                    {"Yoyo", int(LoopType::Yoyo)},
                                    {"Incremental", int(LoopType::Incremental)}});
    reg.Enum<RotateMode>("RotateMode", {{"Fast", int(RotateMode::Fast)},
                                        {"FastBeyond360", int(RotateMode::FastBeyond360)},
                                        {"WorldAxisAdd", int(RotateMode::WorldAxisAdd)},
                                        {"LocalAxisAdd", int(RotateMode::LocalAxisAdd)}});
    // UpdateType gives no explicit values, so the numbers follow its declaration order: Normal 0,
    // Unscaled 1, Real 2. Reordering the enum changes the registered numbers while the names stay
    // the same.
    reg.Enum<UpdateType>("UpdateType", {{"Normal", int(UpdateType::Normal)},
                                        {"Unscaled", int(UpdateType::Unscaled)},
                                        {"Real", int(UpdateType::Real)}});
}

}  // namespace engine
