/*
 * Checks that a setter passes writes, reads and text to the kind it owns, and that it can be used
 * without one. A recording kind keeps the last value and args, which lets the tests see what
 * arrived. Both setters and getters also take a bare scene object in place of full args.
 */
#include "platform/framework/values/value_setter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/framework/values/constant_getters.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// Remembers the last write and the args it came with; reads the value back.
class RememberNumber final : public ValueSetterKind<double> {
public:
    void Set(const double& value, const ScriptArgs& args) override {
        m_Value = value;
        m_Args = args;
    }
    double Get(const ScriptArgs& /*args*/) const override { return m_Value; }
    std::string ToString() const override { return "Memory"; }

    // Public so that a test can look at the last write directly, without going through Get.
    double m_Value = 0.0;
    ScriptArgs m_Args;
};

TEST(ValueSetterTest, WithoutAKindWritesNothingAndReadsBackZero) {
    const ValueSetter<double> setter;
    // With no kind the 3.0 is dropped, so the read below gives zero.
    setter.Set(3.0, ScriptArgs());
    EXPECT_EQ(setter.Get(ScriptArgs()), 0.0);
    EXPECT_EQ(setter.ToString(), "(none)");
}

TEST(ValueSetterTest, ForwardsWritesReadsAndTextToItsKind) {
    runtime::World world;
    runtime::SceneObject& box = world.CreateObject("box");
    auto kind = std::make_unique<RememberNumber>();
    // Taken before the move: the setter then owns the kind, and this reference stays valid as long
    // as the setter keeps it.
    RememberNumber& memory = *kind;
    // Set works on a const setter because the write changes the kind, not the setter itself.
    const ValueSetter<double> setter(std::move(kind));

    setter.Set(2.5, ScriptArgs());
    EXPECT_EQ(setter.Get(ScriptArgs()), 2.5);
    EXPECT_EQ(setter.ToString(), "Memory");

    setter.Set(4.0, &box);  // a bare object is both self and target
    EXPECT_EQ(memory.m_Value, 4.0);
    EXPECT_EQ(memory.m_Args.Self(), &box);
    EXPECT_EQ(memory.m_Args.Target(), &box);
}

TEST(ValueSetterTest, GettersReadABareObjectAsSelf) {
    runtime::World world;
    runtime::SceneObject& box = world.CreateObject("box");
    EXPECT_EQ(GetSceneObjectSelf::Create().Get(&box).Get(), &box);
    EXPECT_EQ(GetNumberConstant::Create(1.5).Get(&box), 1.5);
    EXPECT_EQ(ValueGetter<double>().Get(&box), 0.0);
}

}  // namespace
}  // namespace riposte::framework
