/*
 * Checks that the melee instructions can be created, saved and loaded by their registered names.
 * The names drive the test: each one creates an instruction through the world's type registry, and
 * all go into one list that is written as JSON, read into a second list and written again. The two
 * documents are compared, so the instructions need no equality operators of their own.
 */
#include "melee/visual_scripting/instructions/instruction_types.h"

#include <gtest/gtest.h>

#include <string_view>

#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::melee::test {
namespace {

using InstructionTypesTest = InstructionFixture;

// Each instruction, made by name with its defaults, is written under its name and reads back
// into the same document, so its default kinds are registered and its fields round-trip.
TEST_F(InstructionTypesTest, EveryInstructionIsWrittenByNameAndReadsBack) {
    // The order matters, since the written list is compared with this array index by index.
    constexpr std::string_view NAMES[] = {
        "InstructionMeleeEquipWeapon",    "InstructionMeleeInputCharge",
        "InstructionMeleeInputExecute",   "InstructionMeleeInputSetBuffer",
        "InstructionMeleeReact",          "InstructionMeleeResetBlockTime",
        "InstructionMeleeResetBreakTime", "InstructionMeleeResetHitsBuffer",
        "InstructionMeleeResetParryTime", "InstructionMeleeSetDefense",
        "InstructionMeleeSetShield",      "InstructionMeleeSetSkill",
        "InstructionMeleeSkill",          "InstructionMeleeStartBlocking",
        "InstructionMeleeStopBlocking",   "InstructionMeleeTryCancel",
        "InstructionMeleeUnequipWeapon",  "InstructionMeleeWaitSkill",
    };
    const runtime::TypeRegistry& types = m_World.Types();
    framework::ScriptInstructions list;
    for (const std::string_view name : NAMES) {
        auto instruction = types.Create<framework::ScriptInstruction>(name);
        // Stops at a name that is not registered, before a null instruction can enter the list.
        ASSERT_NE(instruction, nullptr) << name;
        list.Add(std::move(instruction));
    }
    const runtime::SerializationContext context{&types, nullptr};
    const runtime::WriteResult written = runtime::WriteJson(list, context);
    ASSERT_TRUE(written) << written.message;
    // The size is settled first so that the loop below indexes only entries that exist.
    ASSERT_EQ(written.value["m_List"].size(), std::size(NAMES));
    for (std::size_t i = 0; i < std::size(NAMES); ++i)
        EXPECT_EQ(written.value["m_List"][i]["type"], NAMES[i]);

    framework::ScriptInstructions read;
    const runtime::ReadResult result =
        runtime::ReadJson(written.value, read, {context, {}, {}, nullptr});
    ASSERT_TRUE(result) << result.message;
    const runtime::WriteResult again = runtime::WriteJson(read, context);
    ASSERT_TRUE(again) << again.message;
    // Equal documents show that reading lost nothing that was written. A field left out of both
    // writes would not be noticed here.
    EXPECT_EQ(again.value, written.value);
}

}  // namespace
}  // namespace riposte::melee::test
