#include "platform/framework/combat/combat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/tasks/awaitables.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

runtime::Task<> WaitAFrame(runtime::TaskScheduler& tasks) { co_await runtime::NextFrame(tasks); }

// Writes "<id>.equip(<self>, <target>)" and "<id>.unequip(...)"; its equip run lasts a frame.
class RecordingWeapon final : public Weapon {
public:
    RecordingWeapon(std::vector<std::string>& journal, std::string id) : m_Journal(journal) {
        SetId(std::move(id));
    }

    runtime::Task<> RunOnEquip(CharacterHost& character, ScriptArgs args) override {
        Record("equip", args);
        return WaitAFrame(character.GetWorld().GetTasks());
    }
    runtime::Task<> RunOnUnequip(CharacterHost& /*character*/, ScriptArgs args) override {
        Record("unequip", args);
        return runtime::Task<>::Completed();
    }

private:
    void Record(const char* run, const ScriptArgs& args) {
        const auto name = [](const runtime::SceneObject* object) {
            return object == nullptr ? std::string("none") : object->GetName();
        };
        m_Journal.push_back(IdText() + "." + run + "(" + name(args.Self()) + ", " +
                            name(args.Target()) + ")");
    }

    std::vector<std::string>& m_Journal;
};

class CombatTest : public testing::CharacterFixture {
protected:
    std::shared_ptr<RecordingWeapon> MakeWeapon(std::string id) {
        return std::make_shared<RecordingWeapon>(m_Journal, std::move(id));
    }
    std::vector<std::string> EquippedIds() const {
        std::vector<std::string> ids;
        for (const EquippedWeapon& entry : m_Combat.EquippedWeapons())
            ids.push_back(entry.Asset()->IdText());
        return ids;
    }

    Combat& m_Combat = m_Character.GetCombat();
    std::vector<std::string> m_Journal;
};

TEST_F(CombatTest, ChangingThePrimaryTargetRaisesTheEventWithTheNewTarget) {
    runtime::SceneObject& foe = m_World.CreateObject("foe");
    std::vector<runtime::SceneObject*> changes;
    m_Combat.EventChangeTarget().Subscribe(
        this, [&](runtime::SceneObject* target) { changes.push_back(target); });

    EXPECT_EQ(m_Combat.PrimaryTarget(), nullptr);
    m_Combat.SetPrimaryTarget(&foe);
    m_Combat.SetPrimaryTarget(&foe);  // no change, no event
    EXPECT_EQ(m_Combat.PrimaryTarget(), &foe);
    m_Combat.SetPrimaryTarget(nullptr);
    EXPECT_EQ(changes, (std::vector<runtime::SceneObject*>{&foe, nullptr}));

    m_Combat.SetPrimaryTarget(&foe);
    m_World.Destroy(foe);
    EXPECT_EQ(m_Combat.PrimaryTarget(), nullptr);
}

TEST_F(CombatTest, EquippedWeaponsKeepEquipOrderAndRunTheirEquipAndUnequipRuns) {
    runtime::SceneObject& blade = m_World.CreateObject("blade");
    const auto sword = MakeWeapon("sword");
    const auto shield = MakeWeapon("shield");
    const runtime::Task<> equipping = m_Combat.Equip(sword, &blade);
    EXPECT_FALSE(equipping.IsDone());  // the weapon's own run
    (void)m_Combat.Equip(shield);
    EXPECT_TRUE(m_Combat.Equip(MakeWeapon("sword")).IsCompleted());  // the id is taken
    EXPECT_TRUE(m_Combat.Equip(nullptr).IsCompleted());

    EXPECT_EQ(EquippedIds(), (std::vector<std::string>{"sword", "shield"}));
    EXPECT_EQ(m_Combat.EquippedWeapons()[0].Model(), &blade);
    EXPECT_EQ(m_Combat.EquippedWeapons()[1].Model(), nullptr);
    EXPECT_TRUE(m_Combat.IsEquipped(sword->Id()));
    Step();
    EXPECT_TRUE(equipping.IsCompleted());

    EXPECT_TRUE(m_Combat.Unequip(*sword).IsCompleted());
    EXPECT_TRUE(m_Combat.Unequip(*sword).IsCompleted());  // no longer equipped: no run
    EXPECT_FALSE(m_Combat.IsEquipped(sword->Id()));
    EXPECT_EQ(EquippedIds(), (std::vector<std::string>{"shield"}));
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"sword.equip(character, blade)",
                                                   "shield.equip(character, none)",
                                                   "sword.unequip(character, blade)"}));
}

TEST(Weapon, TheIdentifierIsKeptWithItsHash) {
    Weapon weapon;
    EXPECT_EQ(weapon.IdText(), "weapon-id");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("weapon-id")));
    weapon.SetId("katana");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("katana")));

    ASSERT_TRUE(
        runtime::ReadJsonText(R"({"m_Name": "Axe", "m_Id": "axe"})", weapon, "axe.json").ok);
    EXPECT_EQ(weapon.Name(), "Axe");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("axe")));
}

}  // namespace
}  // namespace riposte::framework
