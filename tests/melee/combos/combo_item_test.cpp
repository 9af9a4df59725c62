/*
 * Pins down what a new ComboItem answers before anything is set, how it prints and how its timeout
 * is read. Empty script arguments are enough here.
 */
#include "melee/combos/combo_item.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/values/constant_getters.h"

namespace riposte::melee {
namespace {

TEST(ComboItem, Defaults) {
    const ComboItem item;
    EXPECT_FALSE(item.IsDisabled());
    EXPECT_EQ(item.Key(), MeleeKey::A);
    EXPECT_EQ(item.Mode(), MeleeMode::Tap);
    EXPECT_EQ(item.When(), MeleeExecute::InOrder);
    EXPECT_FALSE(item.AutoRelease());
    EXPECT_EQ(item.GetTimeout(framework::ScriptArgs()), 1.0f);
    // The delay holds 0.5 even while it is off, so a value alone does not mean that a delay
    // applies.
    EXPECT_FALSE(item.HasDelay().IsEnabled());
    EXPECT_EQ(item.HasDelay().Value(), 0.5f);
    EXPECT_TRUE(item.CheckConditions(framework::ScriptArgs()));
    EXPECT_EQ(item.Skill(), nullptr);
}

TEST(ComboItem, TextFormIsTheSkillName) {
    ComboItem item;
    EXPECT_EQ(item.ToString(), "(none)");
    auto skill = std::make_shared<Skill>();
    skill->SetName("Heavy Slash");
    item.SetSkill(skill);
    EXPECT_EQ(item.ToString(), "Heavy Slash");
}

TEST(ComboItem, TimeoutIsReadAsAFloat) {
    ComboItem item;
    item.SetTimeout(framework::GetNumberConstant::Create(0.1));
    // As a double, 0.1 differs from 0.1f, so this exact comparison passes only if the result is
    // narrowed to float.
    EXPECT_EQ(item.GetTimeout(framework::ScriptArgs()), 0.1f);
}

}  // namespace
}  // namespace riposte::melee
