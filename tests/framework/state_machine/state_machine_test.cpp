/*
 * Tests the order in which a state machine exits, enters and updates its states, above all when a
 * hook itself requests a change. RecordingState writes a journal line per hook and event, with the
 * active flag and the current pointer as they stood at that moment, so comparing journals checks
 * order and state together. Callbacks set on a state call Change from inside its hooks. Those
 * nested changes run to their end before the outer call resumes, and the outer call must then
 * notice that it has been overtaken.
 */
#include "platform/framework/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;

// Writes "<name>.<hook>" for each hook and event, with "(active)" when the flag is set and
// "(current)" when the machine points at it during the hook. `onEnter` and `onUpdate` run after
// the entry is written, to request changes from inside a hook.
class RecordingState final : public MachineState {
public:
    RecordingState(Journal& journal, std::string name)
        : m_Journal(journal), m_Name(std::move(name)) {
        // The events are journalled apart from the hooks, which shows that an event is raised
        // after its hook has returned.
        EventEnter().Subscribe(this, [this] { m_Journal.push_back(m_Name + ".entered"); });
        EventExit().Subscribe(this, [this] { m_Journal.push_back(m_Name + ".exited"); });
    }

    std::function<void(StateMachine&)> onEnter;
    std::function<void(StateMachine&)> onExit;
    std::function<void(StateMachine&)> onUpdate;

protected:
    void WhenEnter(StateMachine& machine) override { Hook("WhenEnter", machine, onEnter); }
    void WhenExit(StateMachine& machine) override { Hook("WhenExit", machine, onExit); }
    void WhenUpdate(StateMachine& machine) override { Hook("WhenUpdate", machine, onUpdate); }

private:
    // The line is written before the callback runs, so it records the flags as the machine set
    // them, untouched by a nested change.
    void Hook(const char* hook, StateMachine& machine, std::function<void(StateMachine&)>& then) {
        std::string entry = m_Name + "." + hook;
        if (IsActive()) entry += "(active)";
        if (machine.Current() == this) entry += "(current)";
        m_Journal.push_back(entry);
        if (then) {
            auto action = std::move(then);  // one shot, so a re-entry does not loop
            action(machine);
        }
    }

    Journal& m_Journal;
    std::string m_Name;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Declared ahead of the states because they hold a reference to it.
    Journal m_Journal;
    StateMachine m_Machine;
    RecordingState m_A{m_Journal, "A"};
    RecordingState m_B{m_Journal, "B"};
    RecordingState m_C{m_Journal, "C"};
};

TEST_F(StateMachineTest, StartsWithoutAStateAndUpdatesNothing) {
    EXPECT_EQ(m_Machine.Current(), nullptr);
    m_Machine.Update();
    EXPECT_TRUE(m_Journal.empty());
}

TEST_F(StateMachineTest, ChangeExitsThenEntersAndUpdateReachesTheCurrentState) {
    m_Machine.Change(m_A);
    m_Machine.Update();
    m_Machine.Change(m_B);
    m_Machine.Update();

    EXPECT_EQ(m_Machine.Current(), &m_B);
    EXPECT_FALSE(m_A.IsActive());
    EXPECT_TRUE(m_B.IsActive());
    // On exit the active flag is already cleared while Current still points at the leaving state,
    // hence "(current)" without "(active)". On entry both are set before WhenEnter runs.
    EXPECT_EQ(m_Journal,
              (Journal{"A.WhenEnter(active)(current)", "A.entered", "A.WhenUpdate(active)(current)",
                       "A.WhenExit(current)", "A.exited", "B.WhenEnter(active)(current)",
                       "B.entered", "B.WhenUpdate(active)(current)"}));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateReEntersIt) {
    m_Machine.Change(m_A);
    m_Journal.clear();
    // A change to the current state is not ignored: it goes through a full exit and entry.
    m_Machine.Change(m_A);
    EXPECT_EQ(m_Journal, (Journal{"A.WhenExit(current)", "A.exited", "A.WhenEnter(active)(current)",
                                  "A.entered"}));
    EXPECT_TRUE(m_A.IsActive());
}

TEST_F(StateMachineTest, ChangeDuringEntryTakesEffectBeforeTheRequestReturns) {
    m_A.onEnter = [this](StateMachine& machine) {
        machine.Change(m_B);
        m_Journal.push_back("A requested B");
    };
    m_Machine.Change(m_A);

    EXPECT_EQ(m_Machine.Current(), &m_B);
    EXPECT_FALSE(m_A.IsActive());
    // A was left during its own entry, so its enter event is not raised after its exit.
    EXPECT_EQ(m_Journal, (Journal{"A.WhenEnter(active)(current)", "A.WhenExit(current)", "A.exited",
                                  "B.WhenEnter(active)(current)", "B.entered", "A requested B"}));
}

TEST_F(StateMachineTest, ReEntryDuringEntryRunsTheEntryTwiceAndRaisesOneEnterEvent) {
    // The nested change exits A, enters it again and raises "A.entered". When the outer entry
    // resumes, A is once more current and active, yet it must not raise the event a second time,
    // so looking at those two alone would not reveal the overtaken entry.
    m_A.onEnter = [this](StateMachine& machine) { machine.Change(m_A); };
    m_Machine.Change(m_A);
    EXPECT_EQ(m_Journal, (Journal{"A.WhenEnter(active)(current)", "A.WhenExit(current)", "A.exited",
                                  "A.WhenEnter(active)(current)", "A.entered"}));
}

TEST_F(StateMachineTest, ChangeDuringUpdateTakesEffectBeforeTheRequestReturns) {
    m_Machine.Change(m_A);
    m_Journal.clear();
    m_A.onUpdate = [this](StateMachine& machine) {
        machine.Change(m_B);
        m_Journal.push_back("A requested B");
    };
    m_Machine.Update();
    // "A requested B" comes last because the exit of A and the entry of B both finish inside the
    // Change call made from A's update.
    EXPECT_EQ(m_Journal,
              (Journal{"A.WhenUpdate(active)(current)", "A.WhenExit(current)", "A.exited",
                       "B.WhenEnter(active)(current)", "B.entered", "A requested B"}));
}

TEST_F(StateMachineTest, ChangeDuringExitReplacesTheExitingChange) {
    m_Machine.Change(m_A);
    m_Journal.clear();
    // A is already leaving for B when it asks for C. A.WhenExit does not run again, C is entered
    // inside the nested call, and "A.exited" follows once the hook returns. The outer change to B
    // is then dropped, so B is not entered.
    m_A.onExit = [this](StateMachine& machine) { machine.Change(m_C); };
    m_Machine.Change(m_B);

    EXPECT_EQ(m_Machine.Current(), &m_C);
    EXPECT_FALSE(m_B.IsActive());
    EXPECT_EQ(m_Journal, (Journal{"A.WhenExit(current)", "C.WhenEnter(active)(current)",
                                  "C.entered", "A.exited"}));
}

}  // namespace
}  // namespace riposte::framework
