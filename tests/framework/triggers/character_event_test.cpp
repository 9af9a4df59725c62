/*
 * Checks that a character event finds its character through a getter and hands it to the enable
 * and disable hooks, and that both hooks are skipped when there is none. Each test adds a trigger
 * that owns a recording event and then disables it, so a getter that works leaves one enable and
 * one disable line. The hooks run without a world step, so the character is set up before the
 * trigger is added.
 */
#include "platform/framework/triggers/character_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;

// Journals the character hooks with the name of the character's object.
class RecordingCharacterEvent final : public CharacterEvent {
public:
    explicit RecordingCharacterEvent(Journal& journal) : m_Journal(&journal) {}

protected:
    void OnEnable(Trigger& /*trigger*/, CharacterHost& character) override {
        m_Journal->push_back("enable " + character.GetSceneObject().GetName());
    }
    void OnDisable(Trigger& /*trigger*/, CharacterHost& character) override {
        m_Journal->push_back("disable " + character.GetSceneObject().GetName());
    }

private:
    Journal* m_Journal;
};

class CharacterEventTest : public ::testing::Test {
protected:
    Trigger& AddTrigger(SceneObjectGetter character = {}) {
        auto event = std::make_unique<RecordingCharacterEvent>(m_Journal);
        // A getter without a kind prints "(none)". The event then keeps the getter it was built
        // with, which is the one that leads to the player.
        if (character.ToString() != "(none)") event->m_Character = std::move(character);
        return m_Owner.AddComponent<Trigger>(std::move(event));
    }

    runtime::World m_World;
    runtime::SceneObject& m_Hero = m_World.CreateObject("hero");
    runtime::SceneObject& m_Owner = m_World.CreateObject("owner");
    Journal m_Journal;
};

TEST_F(CharacterEventTest, HooksReceiveThePlayersCharacterByDefault) {
    m_Hero.AddComponent<CharacterHost>();
    PlayerRegistry::Get(m_World).SetPlayer(&m_Hero);
    Trigger& trigger = AddTrigger();
    trigger.SetEnabled(false);
    EXPECT_EQ(m_Journal, (Journal{"enable hero", "disable hero"}));
}

TEST_F(CharacterEventTest, HooksAreSkippedWhenTheGetterYieldsNoCharacter) {
    AddTrigger().SetEnabled(false);  // no player registered
    EXPECT_TRUE(m_Journal.empty());
    AddTrigger(GetSceneObjectInstance::Create(&m_Hero)).SetEnabled(false);  // no CharacterHost
    EXPECT_TRUE(m_Journal.empty());
}

TEST_F(CharacterEventTest, TheGetterIsReadForTheTriggersObject) {
    // Only the owner has a CharacterHost here, so its name in the journal shows that the getter
    // was read with the trigger's own object as self.
    m_Owner.AddComponent<CharacterHost>();
    AddTrigger(GetSceneObjectSelf::Create()).SetEnabled(false);
    EXPECT_EQ(m_Journal, (Journal{"enable owner", "disable owner"}));
}

}  // namespace
}  // namespace riposte::framework
