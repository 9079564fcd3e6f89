/*
 * Checks that the enum settings of a tween can be set and read as text through the type registry.
 * A small component exposes one field of each enum, and the test goes through its field
 * descriptions instead of assigning members directly.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenTypes.h"

namespace engine {
namespace {

// The defaults differ from the values written later, so a write that did nothing would be noticed.
struct Pulse : Behaviour {
    Ease easeType = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
};

TEST(TweenTypes, ComponentFieldsOfTweenSettingsReadAndWriteByMemberName) {
    testing::World world;
    TypeRegistry& reg = world.engine().types();
    RegisterTweenTypes(reg);
    reg.Type<Pulse>("Pulse")
        .Base<Behaviour>()
        .Field("easeType", &Pulse::easeType)
        .Field("loopType", &Pulse::loopType)
        .Field("rotateMode", &Pulse::rotateMode);
    Pulse* p = world.Create()->AddComponent<Pulse>();
    const TypeInfo* info = reg.Of<Pulse>();
    // Stops the test here, since the lines below dereference info.
    ASSERT_NE(info, nullptr);

    EXPECT_TRUE(info->FindField("easeType")->SetFromText(*p, "InOutBounce"));
    EXPECT_TRUE(info->FindField("loopType")->SetFromText(*p, "Yoyo"));
    EXPECT_TRUE(info->FindField("rotateMode")->SetFromText(*p, "FastBeyond360"));
    EXPECT_EQ(p->easeType, Ease::InOutBounce);
    EXPECT_EQ(p->loopType, LoopType::Yoyo);
    EXPECT_EQ(p->rotateMode, RotateMode::FastBeyond360);
    EXPECT_EQ(info->FindField("easeType")->GetText(*p), "InOutBounce");
    // A name that is not a member is refused with false, and the field keeps the value it had.
    EXPECT_FALSE(info->FindField("easeType")->SetFromText(*p, "EaseOutQuad"));
    EXPECT_EQ(p->easeType, Ease::InOutBounce);
}

}  // namespace
}  // namespace engine
