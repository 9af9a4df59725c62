// The designer-facing texts of every melee condition and event, their summaries with sample
// fields, and their registration for authored data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "melee/melee_types.h"
#include "melee/properties/get_weapon_melee.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_block.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_break.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_parry.h"
#include "melee/visual_scripting/conditions/condition_melee_has_equipped.h"
#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"
#include "melee/visual_scripting/conditions/condition_melee_input_against_target.h"
#include "melee/visual_scripting/conditions/condition_melee_input_to_target.h"
#include "melee/visual_scripting/conditions/condition_melee_is_blocking.h"
#include "melee/visual_scripting/conditions/condition_melee_was_canceled.h"
#include "melee/visual_scripting/events/event_melee_equip_weapon.h"
#include "melee/visual_scripting/events/event_melee_hit.h"
#include "melee/visual_scripting/events/event_melee_on_input_charge.h"
#include "melee/visual_scripting/events/event_melee_on_input_execute.h"
#include "melee/visual_scripting/events/event_melee_unequip_weapon.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/scripting/script_conditions.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"
#include "support/node_texts.h"

namespace riposte::melee {
namespace {

using framework::ScriptCondition;
using framework::ScriptEvent;

using Texts = testing::NodeTexts;
using testing::NodeTextsOf;

// What a sample node is made from: a scene object named "Hero" and a weapon named "Sword".
struct Sample {
    // The getter keeps pointing at this scene object, so the world that owns it must outlive the
    // sample and the nodes made from it.
    runtime::SceneObject& hero;
    std::shared_ptr<MeleeWeapon> sword;
    // Builds a new getter at each call, so nodes made from one sample do not share it.
    framework::SceneObjectGetter Hero() const {
        return framework::GetSceneObjectInstance::Create(&hero);
    }
};

// One row of the condition table. The static texts are stored ready-made, while the node itself is
// made inside the test, because its sample objects exist only once the fixture is built.
struct ConditionCase {
    // Also used as the suffix of the test's name, so it must be unique in the table and a valid
    // identifier.
    const char* name;  // the class name it is registered under
    Texts actual;
    Texts expected;
    // Returns a new node at each call; the test gives its node away to a list.
    std::function<std::unique_ptr<ScriptCondition>(const Sample&)> make;
    std::string summary;               // of the sample
    // Compared as a sequence, so the order counts as well as the names.
    std::vector<std::string> members;  // the sample's JSON members after "type"
};

// Turns a function that fills in a concrete node into a factory for the base type. Callers name
// Node outright, because a lambda does not let the compiler deduce the parameters of a
// std::function.
template <class Node>
std::function<std::unique_ptr<ScriptCondition>(const Sample&)> Make(
    std::function<void(Node&, const Sample&)> set) {
    // The setter is captured by copy, since the factory is stored in a table row and called long
    // after this function has returned.
    return [set](const Sample& sample) {
        auto node = std::make_unique<Node>();
        set(*node, sample);
        // The pointer to the concrete node converts to one to ScriptCondition on return, passing
        // ownership to the caller.
        return node;
    };
}

// The setter for conditions whose only sample field is the character. It is handed to Make by
// name, with the node type spelled out.
template <class Node>
void HeroOnly(Node& node, const Sample& sample) {
    node.m_Character = sample.Hero();
}

// Shared ground for the condition and event tests: a world whose registry knows both the framework
// and the melee types, and the objects a sample refers to. GoogleTest builds a new fixture for
// each case, so no case sees another's nodes.
class MeleeNodeTextsTest : public ::testing::Test {
protected:
    MeleeNodeTextsTest() {
        // The framework's types are registered along with the melee ones because the nodes hold
        // framework getters, which have to be written as JSON too.
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        // This name is what the equipped condition's summary shows, "has Hero Equipped Sword".
        m_Sword->SetName("Sword");
    }

    // The members are built in this order, and m_Sample uses the two before it. It is also
    // destroyed first, so its reference to the hero never outlasts the world.
    runtime::World m_World;
    std::shared_ptr<MeleeWeapon> m_Sword = std::make_shared<MeleeWeapon>();
    Sample m_Sample{m_World.CreateObject("Hero"), m_Sword};
};

// Joins the shared world to one row of the condition table, which the test reads with GetParam.
class ConditionTextsTest : public MeleeNodeTextsTest,
                           public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTextsTest, TextsSummaryAndRegistration) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(c.actual.title, c.expected.title);
    EXPECT_EQ(c.actual.category, c.expected.category);
    EXPECT_EQ(c.actual.description, c.expected.description);

    // The node is made from this fixture's own sample, so the summary can name its hero and sword.
    std::unique_ptr<ScriptCondition> node = c.make(m_Sample);
    EXPECT_EQ(node->GetSummary(), c.summary);

    const runtime::TypeRegistry& types = m_World.Types();
    // The name is looked up from the object's actual type through the base. It has to happen
    // before the node is moved into the list below.
    EXPECT_EQ(types.NameOf<ScriptCondition>(*node), c.name);
    // The node is written as an entry of a list, so that its type name is stored beside its
    // fields.
    framework::ScriptConditions list;
    list.Add(std::move(node));
    const runtime::WriteResult written = runtime::WriteJson(list, {&types, nullptr});
    // The document is read only if the write succeeded; otherwise the test ends with the writer's
    // message.
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    // The list holds a single node, hence index 0. Its "type" entry is skipped because the name
    // has already been checked against the registry.
    for (const auto& [key, value] : written.value["m_List"][0].items())
        if (key != "type") members.push_back(key);
    EXPECT_EQ(members, c.members);
}

const std::vector<std::string> CHARACTER{"m_Character"};
// Shared by the three time conditions.
const std::vector<std::string> CHARACTER_TIME{"m_Character", "m_Time"};

// The lambda at the end names each case after its class, so a failure shows the condition and not
// just an index. For the time conditions, the block and parry rows set their fields, while the
// break row keeps the defaults and so expects "Self" and 1.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionTextsTest,
    ::testing::Values(
        ConditionCase{"ConditionMeleeCompareTimeLastBlock",
                      NodeTextsOf<ConditionMeleeCompareTimeLastBlock>(),
                      {"Time since Last Block", "Melee/Time since Last Block", {}},
                      Make<ConditionMeleeCompareTimeLastBlock>([](auto& node, const Sample& s) {
                          node.m_Character = s.Hero();
                          // A fraction is shown as it is, "< 0.5".
                          node.m_Time = framework::GetNumberConstant::Create(0.5);
                      }),
                      "Block Time of Hero < 0.5",
                      CHARACTER_TIME},
        ConditionCase{"ConditionMeleeCompareTimeLastBreak",
                      NodeTextsOf<ConditionMeleeCompareTimeLastBreak>(),
                      {"Time since Last Break", "Melee/Time since Last Break", {}},
                      Make<ConditionMeleeCompareTimeLastBreak>([](auto&, const Sample&) {}),
                      "Break Time of Self < 1",
                      CHARACTER_TIME},
        ConditionCase{"ConditionMeleeCompareTimeLastParry",
                      NodeTextsOf<ConditionMeleeCompareTimeLastParry>(),
                      {"Time since Last Parry", "Melee/Time since Last Parry", {}},
                      Make<ConditionMeleeCompareTimeLastParry>([](auto& node, const Sample& s) {
                          node.m_Character = s.Hero();
                          // A whole number is shown without decimals: 2.0 reads as "< 2".
                          node.m_Time = framework::GetNumberConstant::Create(2.0);
                      }),
                      "Parry Time of Hero < 2",
                      CHARACTER_TIME},
        ConditionCase{"ConditionMeleeHasEquipped",
                      NodeTextsOf<ConditionMeleeHasEquipped>(),
                      {"Has Equipped Melee", "Melee/Has Equipped Melee", {}},
                      Make<ConditionMeleeHasEquipped>([](auto& node, const Sample& s) {
                          node.m_Character = s.Hero();
                          // Both fields appear in the summary, so this row needs the sword as well
                          // as the hero.
                          node.m_Weapon = GetWeaponMeleeInstance::Create(s.sword);
                      }),
                      "has Hero Equipped Sword",
                      {"m_Character", "m_Weapon"}},
        ConditionCase{"ConditionMeleeInPhase",
                      NodeTextsOf<ConditionMeleeInPhase>(),
                      {"In Attack Phase", "Melee/In Attack Phase", {}},
                      Make<ConditionMeleeInPhase>([](auto& node, const Sample& s) {
                          node.m_Character = s.Hero();
                          // Two flags are combined to show that the summary lists each one, joined
                          // by a bar: "Anticipation | Strike".
                          node.m_Phases = MeleePhaseMask::Anticipation | MeleePhaseMask::Strike;
                      }),
                      "Hero is Anticipation | Strike",
                      {"m_Character", "m_Phases"}},
        ConditionCase{"ConditionMeleeIsBlocking",
                      NodeTextsOf<ConditionMeleeIsBlocking>(),
                      {"Is Blocking", "Melee/Is Blocking", {}},
                      Make<ConditionMeleeIsBlocking>(HeroOnly<ConditionMeleeIsBlocking>),
                      "Hero Blocking",
                      CHARACTER},
        ConditionCase{"ConditionMeleeWasCanceled",
                      NodeTextsOf<ConditionMeleeWasCanceled>(),
                      {"Last Cancel Successful", "Melee/Last Cancel Successful", {}},
                      Make<ConditionMeleeWasCanceled>(HeroOnly<ConditionMeleeWasCanceled>),
                      "last Cancel on Hero was Successful",
                      CHARACTER},
        ConditionCase{"ConditionMeleeInputToTarget",
                      NodeTextsOf<ConditionMeleeInputToTarget>(),
                      {"Push to Target", "Input/Push to Target", {}},
                      Make<ConditionMeleeInputToTarget>(HeroOnly<ConditionMeleeInputToTarget>),
                      "is Hero Push to Target",
                      CHARACTER},
        ConditionCase{
            "ConditionMeleeInputAgainstTarget",
            NodeTextsOf<ConditionMeleeInputAgainstTarget>(),
            {"Pull from Target", "Input/Pull from Target", {}},
            Make<ConditionMeleeInputAgainstTarget>(HeroOnly<ConditionMeleeInputAgainstTarget>),
            "is Hero Pull from Target",
            CHARACTER}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Covers nodes as they are before a designer touches them. The defaults are not alike: blocking,
// phase and equipped conditions start on the player, while the parry time condition starts on
// "Self". An empty phase mask reads as "None" and an unset weapon as "(none)".
TEST_F(MeleeNodeTextsTest, DefaultFieldsReadInSummaries) {
    EXPECT_EQ(ConditionMeleeIsBlocking().GetSummary(), "Player Blocking");
    EXPECT_EQ(ConditionMeleeInPhase().GetSummary(), "Player is None");
    EXPECT_EQ(ConditionMeleeHasEquipped().GetSummary(), "has Player Equipped (none)");
    EXPECT_EQ(ConditionMeleeCompareTimeLastParry().GetSummary(), "Parry Time of Self < 1");
}

// Writes one event as a member, as a trigger does.
struct EventHolder {
    // The holder owns the event, and being held through the base pointer makes the writer record
    // the concrete type.
    std::unique_ptr<ScriptEvent> m_Event;
    // This name becomes the key under which the test finds the event in the document.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Event", m_Event); }
};

// One row of the event table. Unlike a condition's row it has no summary and takes no sample,
// since events are checked with their default fields.
struct EventCase {
    // The registered class name, which also names the test case.
    const char* name;
    Texts actual;
    Texts expected;
    std::function<std::unique_ptr<ScriptEvent>()> make;
    std::vector<std::string> members;  // the default's JSON members after "type"
};

// Returns a factory instead of an event, because a row is copied as a test parameter and a
// unique_ptr cannot be.
template <class Node>
std::function<std::unique_ptr<ScriptEvent>()> MakeEvent() {
    return [] { return std::make_unique<Node>(); };
}

// Gives each event row the same registered types as the condition tests.
class EventTextsTest : public MeleeNodeTextsTest,
                       public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTextsTest, TextsAndRegistration) {
    const EventCase& c = GetParam();
    EXPECT_EQ(c.actual.title, c.expected.title);
    EXPECT_EQ(c.actual.category, c.expected.category);
    EXPECT_EQ(c.actual.description, c.expected.description);

    // The holder takes over the new event and keeps it for both the name lookup and the write.
    EventHolder holder{c.make()};
    const runtime::TypeRegistry& types = m_World.Types();
    // An event type that is not registered under this name fails here, before its fields are
    // looked at.
    EXPECT_EQ(types.NameOf<ScriptEvent>(*holder.m_Event), c.name);
    const runtime::WriteResult written = runtime::WriteJson(holder, {&types, nullptr});
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    // Only the event's own object is walked, so the holder's key does not appear among the
    // members.
    for (const auto& [key, value] : written.value["m_Event"].items())
        if (key != "type") members.push_back(key);
    EXPECT_EQ(members, c.members);
}

// The two input events store a key beside the character.
const std::vector<std::string> CHARACTER_KEY{"m_Character", "m_Key"};

// The equip events store just a character. The hit event expects an empty list, meaning that
// nothing but its type is written.
INSTANTIATE_TEST_SUITE_P(
    Events, EventTextsTest,
    ::testing::Values(
        EventCase{"EventMeleeEquipWeapon",
                  NodeTextsOf<EventMeleeEquipWeapon>(),
                  {"On Equip Weapon", "Melee/On Equip Weapon",
                   "Executed when the Character equips a new Melee Weapon"},
                  MakeEvent<EventMeleeEquipWeapon>(),
                  CHARACTER},
        EventCase{"EventMeleeUnequipWeapon",
                  NodeTextsOf<EventMeleeUnequipWeapon>(),
                  {"On Unequip Weapon", "Melee/On Unequip Weapon",
                   "Executed when the Character removes a new Melee Weapon"},
                  MakeEvent<EventMeleeUnequipWeapon>(),
                  CHARACTER},
        EventCase{"EventMeleeOnInputCharge",
                  NodeTextsOf<EventMeleeOnInputCharge>(),
                  {"On Input Charge", "Melee/On Input Charge",
                   "Executed when the Character starts to run a Charge input command"},
                  MakeEvent<EventMeleeOnInputCharge>(),
                  CHARACTER_KEY},
        EventCase{"EventMeleeOnInputExecute",
                  NodeTextsOf<EventMeleeOnInputExecute>(),
                  {"On Input Execute", "Melee/On Input Execute",
                   "Executed when the Character starts to run the Execute input command"},
                  MakeEvent<EventMeleeOnInputExecute>(),
                  CHARACTER_KEY},
        EventCase{"EventMeleeHit",
                  NodeTextsOf<EventMeleeHit>(),
                  {"On Melee Hit", "Melee/On Melee Hit",
                   "Executed when the Trigger receives a hit from a melee Skill"},
                  MakeEvent<EventMeleeHit>(),
                  {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace riposte::melee
