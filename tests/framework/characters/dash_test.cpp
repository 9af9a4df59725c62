/*
 * Checks a character's dodge state, which is a time window opened by StartDodge, and OnDodge,
 * which raises an event and then runs the dodge instructions of the equipped weapons. An
 * instruction that journals its self and target shows the order of these runs and the arguments
 * they get.
 */
#include "platform/framework/characters/dash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/characters/character_host.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;

// Journals "<label>: <self> -> <target>".
class PairInstruction final : public ScriptInstruction {
public:
    PairInstruction(Journal& journal, std::string label)
        : m_Journal(&journal), m_Label(std::move(label)) {}
    runtime::Task<> Run(ScriptArgs args) const override {
        const auto name = [](const runtime::SceneObject* object) {
            return object != nullptr ? object->GetName() : std::string("none");
        };
        m_Journal->push_back(m_Label + ": " + name(args.Self()) + " -> " + name(args.Target()));
        // The task is already complete, so the instructions finish within the OnDodge call and the
        // test needs no step.
        return runtime::Task<>::Completed();
    }
    std::string GetTitle() const override { return m_Label; }

private:
    Journal* m_Journal;
    std::string m_Label;
};

class DashTest : public testing::CharacterFixture {
protected:
    Journal m_Journal;
    Dash& m_Dash = m_Character.GetDash();
};

TEST_F(DashTest, TheDodgeWindowLastsItsSecondsOnTheCharactersClock) {
    EXPECT_FALSE(m_Dash.IsDodge());
    m_Dash.StartDodge(0.5f);
    EXPECT_TRUE(m_Dash.IsDodge());
    // A step is a quarter second: the window of 0.5 is still open after one step and closed after
    // two, so its end is exclusive.
    Step();
    EXPECT_TRUE(m_Dash.IsDodge());
    Step();
    EXPECT_FALSE(m_Dash.IsDodge());

    m_Dash.StartDodge(1.0f);
    // A new call replaces the running window instead of extending it, so zero seconds closes it at
    // once.
    m_Dash.StartDodge(0.0f);
    EXPECT_FALSE(m_Dash.IsDodge());
}

TEST_F(DashTest, ADodgeIsAnnouncedThenRunsEveryWeaponsDodgeInstructionsAgainstTheAttacker) {
    runtime::SceneObject& attacker = m_World.CreateObject("attacker");
    for (const char* id : {"sword", "bare", "dagger"}) {
        auto weapon = std::make_shared<Weapon>();
        weapon->SetId(id);
        // The middle weapon gets no instructions, which shows that it adds nothing and does not
        // keep the dagger from its turn.
        if (std::string(id) != "bare")
            weapon->OnDodgeInstructions().Add(std::make_unique<PairInstruction>(m_Journal, id));
        (void)m_Character.GetCombat().Equip(weapon);
    }
    m_Dash.EventDodge().Subscribe(this, [this](const ScriptArgs& args) {
        m_Journal.push_back("event: " + args.Self()->GetName());
    });

    // The attacker is passed as self and the dodging character as target. The event receives the
    // args in that order, while the weapons' instructions receive them swapped.
    m_Dash.OnDodge(ScriptArgs(&attacker, &m_Object));
    EXPECT_EQ(m_Journal, (Journal{"event: attacker", "sword: character -> attacker",
                                  "dagger: character -> attacker"}));
}

}  // namespace
}  // namespace riposte::framework
