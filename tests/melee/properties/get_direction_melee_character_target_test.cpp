/*
 * Checks a getter that yields the offset from the player's character to its primary combat target,
 * scaled by a ratio held between 0 and 1. The tests read it with a separate object as the args'
 * self while they change the target, the ratio or the registered player. The last test takes it
 * through JSON with a type registry of its own.
 */
#include "melee/properties/get_direction_melee_character_target.h"

#include <gtest/gtest.h>

#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/input/player_registry.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {
namespace {

using runtime::Json;

// The fixture's character is the player; its opponent stands 4 units ahead.
class GetDirectionMeleeCharacterTargetTest : public testing::CharacterFixture {
protected:
    // The player stands off the origin, so the opponent's position (1, 0, 6) cannot pass for the
    // offset (0, 0, 4).
    GetDirectionMeleeCharacterTargetTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Object);
        m_Object.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
        m_Opponent.GetTransform().SetPosition({1.0f, 0.0f, 6.0f});
    }

    // The self passed here is not the player, so a right answer must come from the getter's own
    // default character.
    glm::vec3 Read(float ratio) {
        GetDirectionMeleeCharacterTarget getter;
        getter.m_Ratio = ratio;
        return getter.Get(framework::ScriptArgs(&m_Self, nullptr));
    }

    runtime::SceneObject& m_Opponent = m_World.CreateObject("opponent");
    runtime::SceneObject& m_Self = m_World.CreateObject("self");
};

TEST_F(GetDirectionMeleeCharacterTargetTest, ScalesTheOffsetToThePlayersTargetByTheRatio) {
    EXPECT_EQ(Read(0.5f), glm::vec3(0.0f));  // no target yet
    m_Character.GetCombat().SetPrimaryTarget(&m_Opponent);
    struct Case {
        float ratio;
        float length;
    };
    // The offset is 4 long: 0.5 gives 2, 1.7 is held to 1 and gives 4, and -1 is held to 0 and
    // gives none.
    for (const Case& c : {Case{0.5f, 2.0f}, Case{1.7f, 4.0f}, Case{-1.0f, 0.0f}}) {
        EXPECT_EQ(Read(c.ratio), glm::vec3(0.0f, 0.0f, c.length)) << "ratio " << c.ratio;
    }
    EXPECT_EQ(
        GetDirectionMeleeCharacterTarget::Create().Get(framework::ScriptArgs(&m_Self, nullptr)),
        glm::vec3(0.0f, 0.0f, 2.0f));
}

TEST_F(GetDirectionMeleeCharacterTargetTest, IsZeroWithoutACharacter) {
    m_Character.GetCombat().SetPrimaryTarget(&m_Opponent);
    // The first character keeps its target, so the zeros below come from the player lookup alone.
    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Opponent);  // no CharacterHost
    EXPECT_EQ(Read(0.5f), glm::vec3(0.0f));
    framework::PlayerRegistry::Get(m_World).SetPlayer(nullptr);
    EXPECT_EQ(Read(0.5f), glm::vec3(0.0f));
}

TEST_F(GetDirectionMeleeCharacterTargetTest, IsWrittenAndReadByClassName) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterMeleeTypes(types);
    const runtime::SerializationContext context{&types, nullptr};

    const framework::ValueGetter<glm::vec3> getter = GetDirectionMeleeCharacterTarget::Create();
    const runtime::WriteResult written = runtime::WriteJson(getter, context);
    ASSERT_TRUE(written) << written.message;
    const Json expected = Json::parse(R"({"m_Property": {"type": "GetDirectionMeleeCharacterTarget",
        "m_Character": {"m_Property": {"type": "GetGameObjectPlayer"}}, "m_Ratio": 0.5}})");
    EXPECT_EQ(written.value, expected);

    m_Character.GetCombat().SetPrimaryTarget(&m_Opponent);
    framework::ValueGetter<glm::vec3> read;
    // The JSON omits m_Character, which must keep its default, the player. A ratio of 1 gives 4,
    // where the default of 0.5 would give 2.
    ASSERT_TRUE(runtime::ReadJson(
        Json::parse(
            R"({"m_Property": {"type": "GetDirectionMeleeCharacterTarget", "m_Ratio": 1.0}})"),
        read, {context, {}, {}}));
    EXPECT_EQ(read.Get(framework::ScriptArgs(&m_Self, nullptr)), glm::vec3(0.0f, 0.0f, 4.0f));
}

}  // namespace
}  // namespace riposte::melee::test
