/*
 * Checks that the set instructions write a usable value to their destination and leave the
 * destination alone when the getter yields none. The skill test writes to a named local variable
 * on the button and reads it back through the same setter. The shield test writes to a ShieldCell,
 * whose counter tells a skipped write from a write of an empty pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "melee/properties/get_shield_melee.h"
#include "melee/properties/property_get_skill.h"
#include "melee/properties/set_skill_variables.h"
#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_shield.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_skill.h"
#include "platform/framework/variables/local_name_variables.h"

namespace riposte::melee::test {
namespace {

using ShieldPointer = std::shared_ptr<const framework::IShield>;

// A shield destination that keeps what it is given and counts the writes.
class ShieldCell final : public framework::ValueSetterKind<ShieldPointer> {
public:
    // The cell is shared with the test, which reads the stored shield after the setter has been
    // moved away.
    explicit ShieldCell(std::shared_ptr<ShieldPointer> cell) : m_Cell(std::move(cell)) {}
    void Set(const ShieldPointer& value, const framework::ScriptArgs& /*args*/) override {
        *m_Cell = value;
        ++m_Writes;
    }
    int Writes() const { return m_Writes; }

private:
    std::shared_ptr<ShieldPointer> m_Cell;
    int m_Writes = 0;
};

class InstructionMeleeSetValueTest : public InstructionFixture {
protected:
    // The skill test's variable "combo" lives in this component, so the button needs it before any
    // instruction runs.
    InstructionMeleeSetValueTest() { m_Button.AddComponent<framework::LocalNameVariables>(); }

    framework::ScriptArgs ButtonArgs() { return framework::ScriptArgs(&m_Button, nullptr); }
};

// The skill goes to the button's local variable "combo"; a none skill leaves it as it was.
TEST_F(InstructionMeleeSetValueTest, SetSkillStoresASkillAndIgnoresNone) {
    InstructionMeleeSetSkill set;
    auto to = std::make_unique<SetSkillLocalName>();
    to->m_Variable.SetName("combo");
    set.m_To = PropertySetSkill(std::move(to));
    set.m_Skill = GetSkillInstance::Create(m_Slash);
    EXPECT_TRUE(Run(set).IsCompleted());
    EXPECT_EQ(set.m_To.Get(ButtonArgs()), m_Slash);

    set.m_Skill = PropertyGetSkill();
    EXPECT_TRUE(Run(set).IsCompleted());
    EXPECT_EQ(set.m_To.Get(ButtonArgs()), m_Slash);
}

TEST_F(InstructionMeleeSetValueTest, SetShieldStoresOnlyAMeleeShield) {
    auto cell = std::make_shared<ShieldPointer>();
    auto kind = std::make_unique<ShieldCell>(cell);
    // Taken before the move below. Moving the unique_ptr does not move the object, so the
    // reference holds while set.m_To keeps this kind.
    const ShieldCell& writes = *kind;
    InstructionMeleeSetShield set;
    set.m_To = framework::ValueSetter<ShieldPointer>(std::move(kind));
    EXPECT_TRUE(Run(set).IsCompleted());
    EXPECT_EQ(writes.Writes(), 0) << "the default getter yields none";

    const auto shield = std::make_shared<Shield>();
    set.m_Shield = GetShieldMeleeInstance::Create(shield);
    EXPECT_TRUE(Run(set).IsCompleted());
    EXPECT_EQ(writes.Writes(), 1);
    EXPECT_EQ(*cell, shield);
}

}  // namespace
}  // namespace riposte::melee::test
