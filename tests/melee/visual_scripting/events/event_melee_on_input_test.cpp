// "On Input Charge" and "On Input Execute".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../duel_fixture.h"
#include "melee/visual_scripting/events/event_melee_on_input_charge.h"
#include "melee/visual_scripting/events/event_melee_on_input_execute.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/triggers/trigger.h"
#include "support/target_journal_instruction.h"

namespace riposte::melee {
namespace {

using Journal = std::vector<std::string>;

// The attacker is the player; a listener object carries the triggers.
class EventMeleeOnInputTest : public test::DuelFixture {
protected:
    EventMeleeOnInputTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_AttackerObject);
    }
    template <class Event>
    framework::Trigger& AddTrigger(MeleeKey key, Journal& runs) {
        // The key is set while the event is still held here, since ownership then moves into the
        // trigger. The returned reference lets a test switch the trigger on and off.
        auto event = std::make_unique<Event>();
        event->m_Key = key;
        return m_Listener.AddComponent<framework::Trigger>(
            std::move(event), testing::TargetJournalInstruction::List(runs));
    }

    Journal m_ChargeRuns;  // outlive the world
    Journal m_ExecuteRuns;
    runtime::SceneObject& m_Listener = m_World.CreateObject("listener");
};

// Both triggers listen for the same key, one on the charge channel and one on the execute channel,
// so a run in the wrong journal would reveal a mix-up of the two.
TEST_F(EventMeleeOnInputTest, EachFiresOncePerConsumedPressOfItsKeyOnItsChannel) {
    AddTrigger<EventMeleeOnInputCharge>(MeleeKey::B, m_ChargeRuns);
    AddTrigger<EventMeleeOnInputExecute>(MeleeKey::B, m_ExecuteRuns);

    m_AttackerStance.InputCharge(MeleeKey::B);
    EXPECT_TRUE(m_ChargeRuns.empty());  // recorded, not consumed yet
    Step();
    EXPECT_EQ(m_ChargeRuns, Journal{"attacker"});
    // Further frames without a new press must not repeat the run.
    Step(3);
    EXPECT_EQ(m_ChargeRuns.size(), 1u);

    // Wrong keys on both channels: neither journal may grow.
    m_AttackerStance.InputCharge(MeleeKey::A);
    m_AttackerStance.InputExecute(MeleeKey::C);
    Step();
    EXPECT_EQ(m_ChargeRuns.size(), 1u);
    EXPECT_TRUE(m_ExecuteRuns.empty());

    // The right key on the execute channel adds an execute run and leaves the charge count at one.
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(m_ChargeRuns.size(), 1u);
    EXPECT_EQ(m_ExecuteRuns, Journal{"attacker"});
    // A second press of the same key fires again, so the trigger is not used up by its first run.
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    EXPECT_EQ(m_ChargeRuns.size(), 2u);
}

TEST_F(EventMeleeOnInputTest, APressThatExpiresUnconsumedFiresNothing) {
    AddTrigger<EventMeleeOnInputCharge>(MeleeKey::B, m_ChargeRuns);
    StartSlash();  // the skill holds presses until it may chain
    m_AttackerStance.InputCharge(MeleeKey::B);
    // Long enough for the slash to end and for the held press to run out. The phase check matters:
    // once idle, the stance would consume a press that was still waiting, so an empty journal
    // means that it expired.
    Step(64);
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
    EXPECT_TRUE(m_ChargeRuns.empty());
}

TEST_F(EventMeleeOnInputTest, DisabledOrDestroyedTriggersStopListening) {
    // Counted before the trigger is added, so that the count after its destruction can be compared
    // without knowing who else listens to the stance.
    const std::size_t others = m_AttackerStance.EventInputExecute().Count();
    framework::Trigger& trigger = AddTrigger<EventMeleeOnInputExecute>(MeleeKey::B, m_ExecuteRuns);
    // Disabled before the press, so the press is consumed with nobody listening and is not
    // delivered later when the trigger is enabled again.
    trigger.SetEnabled(false);
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_TRUE(m_ExecuteRuns.empty());

    // Switching on, off and on again would leave two subscriptions if disabling did not remove the
    // first, and the single press below would then run the list twice.
    trigger.SetEnabled(true);
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(m_ExecuteRuns.size(), 1u);  // one subscription after re-enabling

    m_World.Destroy(m_Listener);
    // Destroying the listener object must take its subscription off the stance, which lives on.
    EXPECT_EQ(m_AttackerStance.EventInputExecute().Count(), others);
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(m_ExecuteRuns.size(), 1u);
}

TEST_F(EventMeleeOnInputTest, TheChosenCharacterIsFollowed) {
    auto event = std::make_unique<EventMeleeOnInputExecute>();
    event->m_Key = MeleeKey::B;
    // Replaces the default character, which is the player and here the attacker.
    event->m_Character = framework::GetSceneObjectInstance::Create(&m_DefenderObject);
    m_Listener.AddComponent<framework::Trigger>(
        std::move(event), testing::TargetJournalInstruction::List(m_ExecuteRuns));
    // Both characters press the same key in the same frame. The single "defender" entry shows that
    // the attacker's press was not heard.
    m_AttackerStance.InputExecute(MeleeKey::B);
    m_DefenderStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(m_ExecuteRuns, Journal{"defender"});
}

}  // namespace
}  // namespace riposte::melee
