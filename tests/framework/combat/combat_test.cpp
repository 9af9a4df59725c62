/*
 * Checks a character's combat: its primary target, equipped weapons, munition values,
 * invincibility and choice of hit reaction. Recording weapons write their equip and unequip runs
 * to the fixture's journal, and their equip task lasts a frame, so tests can tell the moment of a
 * call from the end of its run. Combat keeps weapons in equip order, keyed by identifier, and that
 * order also decides whose reaction is played. The last test covers how a weapon's identifier, its
 * hash and its JSON form stay in step.
 */
#include "platform/framework/combat/combat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/tasks/awaitables.h"
#include "support/character_fixture.h"
#include "support/recording_instruction.h"

namespace riposte::framework {
namespace {

// A separate coroutine, so that the weapon's equip hook can remain a plain function.
runtime::Task<> WaitAFrame(runtime::TaskScheduler& tasks) { co_await runtime::NextFrame(tasks); }

// Writes "<id>.equip(<self>, <target>)" and "<id>.unequip(...)"; its equip run lasts a frame.
class RecordingWeapon final : public Weapon {
public:
    RecordingWeapon(std::vector<std::string>& journal, std::string id) : m_Journal(journal) {
        SetId(std::move(id));
    }

    runtime::Task<> RunOnEquip(CharacterHost& character, ScriptArgs args) override {
        // Not being a coroutine, this function writes its entry as soon as it is called; just the
        // returned task lasts until the next frame.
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

    // Held by reference, so the journal must outlive any run of this weapon.
    std::vector<std::string>& m_Journal;
};

// A munition value that shows the serial number it was made with.
class SerialMunition final : public Munition {
public:
    explicit SerialMunition(int serial) : m_Serial(serial) {}
    std::unique_ptr<Munition> Clone() const override {
        return std::make_unique<SerialMunition>(m_Serial);
    }
    std::string ToString() const override { return std::to_string(m_Serial); }

private:
    int m_Serial;
};

// Numbers the munition values it makes from 1.
class SerialWeapon final : public Weapon {
public:
    std::unique_ptr<Munition> CreateMunition() const override {
        return std::make_unique<SerialMunition>(++m_Made);
    }

private:
    // Mutable because CreateMunition is const. The count belongs to the weapon, so characters
    // sharing one weapon draw from the same series.
    mutable int m_Made = 0;
};

// Fails a frame after it starts.
class FailingInstruction final : public ScriptInstruction {
public:
    runtime::Task<> Run(ScriptArgs args) const override {
        // Suspending first means the error is thrown after Equip has returned its task, so it has
        // to travel through that task.
        co_await runtime::NextFrame(args.Self()->GetWorld().GetTasks());
        throw runtime::ArgumentError("the instruction failed");
    }
    std::string GetTitle() const override { return "Fail"; }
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
    // Three calls gave two entries, because setting the same target again is no change. Clearing
    // the target does count and passes null.
    EXPECT_EQ(changes, (std::vector<runtime::SceneObject*>{&foe, nullptr}));

    m_Combat.SetPrimaryTarget(&foe);
    m_World.Destroy(foe);
    // The target reads as null once its object is destroyed, without another SetPrimaryTarget
    // call.
    EXPECT_EQ(m_Combat.PrimaryTarget(), nullptr);
}

TEST_F(CombatTest, EquippedWeaponsKeepEquipOrderAndRunTheirEquipAndUnequipRuns) {
    runtime::SceneObject& blade = m_World.CreateObject("blade");
    const auto sword = MakeWeapon("sword");
    const auto shield = MakeWeapon("shield");
    const runtime::Task<> equipping = m_Combat.Equip(sword, &blade);
    EXPECT_FALSE(equipping.IsDone());  // the weapon's own run
    (void)m_Combat.Equip(shield);
    // This is a different object with the same text, so the refusal goes by identifier and not by
    // address.
    EXPECT_TRUE(m_Combat.Equip(MakeWeapon("sword")).IsCompleted());  // the id is taken
    // A null weapon is tolerated: the task is complete at once and nothing is equipped.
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
    // Six calls left three entries, since the duplicate, the null weapon and the repeated unequip
    // start no run. The prop given at equip time is passed as the target of both the equip and the
    // unequip run.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"sword.equip(character, blade)",
                                                   "shield.equip(character, none)",
                                                   "sword.unequip(character, blade)"}));
}

TEST_F(CombatTest, EquipAndUnequipAreAnnouncedBeforeTheirRunsAndKeepTheProp) {
    runtime::SceneObject& blade = m_World.CreateObject("blade");
    // Builds a handler for either event. The event name is captured by value, because the returned
    // lambda outlives this call.
    const auto record = [this](const char* event) {
        return [this, event](const Weapon& weapon, runtime::SceneObject* model) {
            m_Journal.push_back(std::string(event) + " " + weapon.IdText() + "(" +
                                (model != nullptr ? model->GetName() : "none") + ")");
        };
    };
    m_Combat.EventEquip().Subscribe(this, record("event.equip"));
    m_Combat.EventUnequip().Subscribe(this, record("event.unequip"));
    const auto sword = MakeWeapon("sword");
    const auto dagger = MakeWeapon("dagger");
    (void)m_Combat.Equip(sword, &blade);
    (void)m_Combat.Equip(dagger);

    EXPECT_EQ(m_Combat.GetProp(*sword), &blade);
    EXPECT_EQ(m_Combat.GetProp(*dagger), nullptr);
    (void)m_Combat.Unequip(*sword);
    // The prop belongs to the equipped entry and goes with it.
    EXPECT_EQ(m_Combat.GetProp(*sword), nullptr);
    // An announcement comes directly before the run it belongs to, and the unequip event still
    // carries the prop.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{
                             "event.equip sword(blade)", "sword.equip(character, blade)",
                             "event.equip dagger(none)", "dagger.equip(character, none)",
                             "event.unequip sword(blade)", "sword.unequip(character, blade)"}));
}

TEST_F(CombatTest, EveryEquipGetsItsOwnMunitionValue) {
    const auto weapon = std::make_shared<SerialWeapon>();
    EXPECT_EQ(m_Combat.GetMunition(*weapon), nullptr);
    (void)m_Combat.Equip(weapon);
    // A second character equips the same weapon object, so the two munition values come from one
    // counter and must still be kept apart.
    auto& other = m_World.CreateObject("other").AddComponent<CharacterHost>();
    (void)other.GetCombat().Equip(weapon);
    ASSERT_NE(m_Combat.GetMunition(*weapon), nullptr);
    // The first character still holds 1 although the weapon has since made 2, which shows that the
    // value is stored per character and not in the weapon.
    EXPECT_EQ(m_Combat.GetMunition(*weapon)->ToString(), "1");
    EXPECT_EQ(other.GetCombat().GetMunition(*weapon)->ToString(), "2");

    std::vector<std::string> changes;
    m_Combat.EventMunitionChange().Subscribe(
        this, [&](const Weapon& changed) { changes.push_back(changed.IdText()); });
    m_Combat.SetMunition(*weapon, std::make_unique<SerialMunition>(7));
    m_Combat.SetMunition(*weapon, nullptr);                                         // ignored
    m_Combat.SetMunition(*MakeWeapon("bow"), std::make_unique<SerialMunition>(8));  // not equipped
    EXPECT_EQ(m_Combat.GetMunition(*weapon)->ToString(), "7");
    // Just the one accepted change raises the event. The text is the identifier of a weapon whose
    // SetId was never called.
    EXPECT_EQ(changes, (std::vector<std::string>{"weapon-id"}));
    EXPECT_EQ(Weapon().CreateMunition()->ToString(), "");
}

TEST_F(CombatTest, TheBaseRunsRunTheWeaponsInstructionsAndEndWithTheirErrors) {
    auto& journal = m_Object.AddComponent<testing::InstructionJournal>();
    const auto weapon = std::make_shared<Weapon>();
    weapon->OnEquipInstructions().Add(std::make_unique<testing::RecordingInstruction>("on", 1));
    weapon->OnUnequipInstructions().Add(std::make_unique<testing::RecordingInstruction>("off"));
    const runtime::Task<> equipping = m_Combat.Equip(weapon);
    // The "on" instruction is still running when Equip returns and ends in the next step, whereas
    // "off" below completes within the call.
    EXPECT_FALSE(equipping.IsDone());
    Step();
    EXPECT_TRUE(equipping.IsCompleted());
    EXPECT_TRUE(m_Combat.Unequip(*weapon).IsCompleted());
    EXPECT_EQ(journal.Labels(), (std::vector<std::string>{"on", "on done", "off", "off done"}));

    const auto broken = std::make_shared<Weapon>();
    broken->OnEquipInstructions().Add(std::make_unique<FailingInstruction>());
    const runtime::Task<> failing = m_Combat.Equip(broken);
    Step();
    // The exception thrown inside the instruction is kept in the equip task: neither Equip nor the
    // step throws, and the caller finds it by asking the task.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(failing.Error()), runtime::ArgumentError);
}

TEST_F(CombatTest, AnUnequipRunKeepsItsWeaponAliveUntilItEnds) {
    auto& journal = m_Object.AddComponent<testing::InstructionJournal>();
    auto weapon = std::make_shared<Weapon>();
    weapon->OnUnequipInstructions().Add(std::make_unique<testing::RecordingInstruction>("off", 1));
    (void)m_Combat.Equip(weapon);
    // A weak pointer observes the weapon without keeping it alive.
    const std::weak_ptr<Weapon> watch = weapon;
    // The exchange empties the local pointer and leaves the weapon owned by a temporary that dies
    // at the end of this statement. Combat drops its entry too, so from the next line on the
    // pending run alone must keep the weapon alive.
    const runtime::Task<> unequipping = m_Combat.Unequip(*std::exchange(weapon, nullptr));
    EXPECT_FALSE(watch.expired()) << "the run still reads the weapon's instructions";
    Step();
    EXPECT_TRUE(unequipping.IsCompleted());
    EXPECT_EQ(journal.Labels(), (std::vector<std::string>{"off", "off done"}));
    // Once the run has ended, its hold on the weapon must be released as well.
    EXPECT_TRUE(watch.expired());
}

TEST_F(CombatTest, InvincibilityLastsItsSecondsOnTheCharactersClock) {
    EXPECT_FALSE(m_Combat.IsInvincible());
    m_Combat.SetInvincible(0.5f);
    EXPECT_TRUE(m_Combat.IsInvincible());
    // The half second is two steps long: invincibility holds after the first and is over exactly
    // at the second.
    Step();
    EXPECT_TRUE(m_Combat.IsInvincible());
    Step();
    EXPECT_FALSE(m_Combat.IsInvincible());

    m_Combat.SetInvincible(2.0f);
    // The later call replaces the time still left, so zero ends invincibility at once.
    m_Combat.SetInvincible(0.0f);
    EXPECT_FALSE(m_Combat.IsInvincible());
}

TEST_F(CombatTest, AHitReactionIsTheRequestedOneThenTheWeaponsInOrderThenTheDefault) {
    const auto clip = std::make_shared<runtime::AnimationClip>("Flinch", 1.0f);
    const auto reaction = [&](bool canRun) {
        auto made = std::make_shared<ReactionAsset>();
        // A reaction without an animation cannot run, which gives the test a reaction that is
        // present but must be passed over.
        if (canRun) made->SetAnimation(clip);
        return made;
    };
    const auto armed = [&](std::string id, std::shared_ptr<ReactionAsset> hit) {
        auto weapon = MakeWeapon(std::move(id));
        weapon->SetHitReaction(std::move(hit));
        (void)m_Combat.Equip(weapon);
        return weapon;
    };
    // The first two weapons have nothing to play, one for lack of a reaction and one for lack of
    // an animation, so the search has to go past both.
    armed("bare", nullptr);
    armed("stiff", reaction(false));
    const auto third = reaction(true);
    // The axe can react too, but the sword was equipped earlier and wins.
    const auto fourth = reaction(true);
    const auto sword = armed("sword", third);
    const auto axe = armed("axe", fourth);
    const auto fallback = reaction(true);
    m_Combat.SetDefaultReaction(fallback);
    // Plays a hit and returns the reaction that was chosen, or null when none was.
    const auto played = [&](const std::shared_ptr<ReactionAsset>& requested) {
        return m_Combat.RunHitReaction({}, {}, requested).Reaction();
    };

    const auto requested = reaction(true);
    EXPECT_EQ(played(requested), requested);
    // A requested reaction that cannot run is treated like no request, and the choice falls to the
    // weapons.
    EXPECT_EQ(played(reaction(false)), third);
    EXPECT_EQ(played(nullptr), third);
    (void)m_Combat.Unequip(*sword);
    (void)m_Combat.Unequip(*axe);
    // The bare and stiff weapons are still equipped, but neither can react, so the default is
    // reached.
    EXPECT_EQ(played(nullptr), fallback);
    m_Combat.SetDefaultReaction(nullptr);
    EXPECT_EQ(played(nullptr), nullptr);
    m_Character.SetDead(true);
    // A dead character plays nothing, even for a requested reaction that could run.
    EXPECT_EQ(played(requested), nullptr);
}

TEST(Weapon, TheIdentifierIsKeptWithItsHash) {
    Weapon weapon;
    EXPECT_EQ(weapon.IdText(), "weapon-id");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("weapon-id")));
    weapon.SetId("katana");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("katana")));

    // The JSON holds the identifier as text, so reading it must also refresh the hash; otherwise
    // Id would still answer for "katana".
    ASSERT_TRUE(
        runtime::ReadJsonText(R"({"m_Name": "Axe", "m_Id": "axe"})", weapon, "axe.json").ok);
    EXPECT_EQ(weapon.Name(), "Axe");
    EXPECT_EQ(weapon.Id(), static_cast<int>(runtime::StringHash("axe")));

    const runtime::WriteResult written = runtime::WriteJson(weapon);
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    for (const auto& [key, value] : written.value.items())
        members.push_back(key);
    // The list fixes the order of the written members as well as their names. The hash is not
    // among them, as it follows from the text.
    EXPECT_EQ(members,
              (std::vector<std::string>{"m_Name", "m_Id", "m_Title", "m_Description", "m_Icon",
                                        "m_Color", "m_HitReaction", "m_ParriedReaction",
                                        "m_OnEquip", "m_OnUnequip", "m_OnDodge"}));
}

}  // namespace
}  // namespace riposte::framework
