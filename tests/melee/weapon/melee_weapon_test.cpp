/*
 * Checks a melee weapon first on its own, then as a character equips it, and last as equipping
 * fills the runner pools of its skills. The fixtures build on each other: the equip fixture
 * supplies a weapon, a journal and a layer number the tests can change, and the prewarm fixture
 * gives that weapon a small combo tree. Equip and Unequip do their first work inside the call and
 * finish in a later frame, so the order matters: what a test checks before Step() is the immediate
 * effect, and what it checks after is the end of the run. Where the returned task is dropped, the
 * test looks only at state the character or the World holds.
 */
#include "melee/weapon/melee_weapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../unit_speed.h"
#include "melee/combos/combos.h"
#include "melee/melee_types.h"
#include "melee/munition/melee_munition.h"
#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/skill/skill.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/pools/runner_pools.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/tasks/awaitables.h"
#include "support/character_fixture.h"
#include "support/recording_instruction.h"

namespace riposte::melee {
namespace {

// Lists the keys in iteration order, so comparing two lists checks the order of the fields as well
// as their presence. The order expected below is not alphabetical, so the comparison needs an
// object that keeps its keys as they were inserted.
std::vector<std::string> Members(const runtime::Json& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object.items())
        members.push_back(key);
    return members;
}

TEST(MeleeWeaponTest, ItsComboTreeComesFromItsSelector) {
    MeleeWeapon weapon;
    EXPECT_EQ(weapon.Combo(), nullptr);  // an asset is chosen, and none is set
    auto combos = std::make_shared<Combos>();
    weapon.Combos().SetCombosAsset(combos);
    EXPECT_EQ(weapon.Combo(), &combos->Get());
    // The asset stays set, so the mode alone decides which tree is used. Comparing addresses shows
    // that the weapon hands out the selector's own tree and not a copy.
    weapon.Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    EXPECT_EQ(weapon.Combo(), &weapon.Combos().CombosEmbed());
}

TEST(MeleeWeaponTest, DefaultsAndFieldOrder) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterMeleeTypes(types);
    MeleeWeapon weapon;
    EXPECT_EQ(MeleeWeapon::TRANSITION, 0.25f);
    // Empty arguments are enough here, because the default layer is a constant that needs no
    // character.
    EXPECT_EQ(weapon.GetLayer({}), 5);
    EXPECT_EQ(weapon.State().Type(), framework::StateData::StateType::State);
    EXPECT_EQ(weapon.ParriedReaction(), nullptr);
    EXPECT_EQ(weapon.GetShield(), nullptr);
    auto shield = std::make_shared<Shield>();
    shield->SetName("Buckler");
    weapon.SetShield(shield);
    EXPECT_EQ(weapon.GetShield(), shield);

    const runtime::WriteResult base = runtime::WriteJson(framework::Weapon(), {&types, nullptr});
    const runtime::WriteResult written = runtime::WriteJson(weapon, {&types, nullptr});
    ASSERT_TRUE(base) << base.message;
    ASSERT_TRUE(written) << written.message;
    // Starting from what a plain framework weapon writes keeps this test valid when the base gains
    // a field. What it pins down is that the four melee fields come after the base ones, in this
    // order.
    std::vector<std::string> expected = Members(base.value);
    expected.insert(expected.end(), {"m_Shield", "m_State", "m_Layer", "m_Combos"});
    EXPECT_EQ(Members(written.value), expected);
    EXPECT_EQ(written.value["m_Shield"], "Buckler");  // a reference by name
}

TEST(MeleeWeaponTest, EachMunitionIsANewMeleeMunitionWithoutText) {
    const MeleeWeapon weapon;
    const std::unique_ptr<framework::Munition> first = weapon.CreateMunition();
    const std::unique_ptr<framework::Munition> second = weapon.CreateMunition();
    ASSERT_NE(first, nullptr);
    // Both munitions are still alive here, so different addresses do mean two objects.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<MeleeMunition*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<MeleeMunition*>(second.get()), nullptr);
    EXPECT_EQ(first->ToString(), "");
    // The copy is made through the base type, so the cast below shows that Clone keeps the derived
    // type.
    const std::unique_ptr<framework::Munition> copy = first->Clone();
    EXPECT_NE(copy, first);
    EXPECT_NE(dynamic_cast<MeleeMunition*>(copy.get()), nullptr);
    EXPECT_EQ(copy->ToString(), "");
}

// A layer number the test changes between runs; never written, so it needs no registration.
class LayerCell final : public framework::ValueGetterKind<double> {
public:
    explicit LayerCell(std::shared_ptr<double> value) : m_Value(std::move(value)) {}
    // Reads through the shared pointer on each call, so a number the test stores after handing
    // over the getter is the one the next run gets.
    double Get(const framework::ScriptArgs& /*args*/) const override { return *m_Value; }

private:
    std::shared_ptr<double> m_Value;
};

// Waits a frame, then fails.
class FailingInstruction final : public framework::ScriptInstruction {
public:
    runtime::Task<> Run(framework::ScriptArgs args) const override {
        runtime::SceneObject* self = args.Self();
        // Without a self object there is no World whose frames could be awaited, so the run ends
        // here and does not fail.
        if (self == nullptr) co_return;
        // The wait moves the throw into a later frame. The error therefore ends up in the task and
        // does not come out of the Equip call.
        co_await runtime::NextFrame(self->GetWorld().GetTasks());
        throw std::runtime_error("the sheath is stuck");
    }
    std::string GetTitle() const override { return "Fail"; }
};

// The fixture's character equips and unequips weapons; its journal records the instructions.
class MeleeWeaponEquipTest : public testing::CharacterFixture {
protected:
    MeleeWeaponEquipTest() {
        // Each recorder given a 1 is still running when the call returns and is done after one
        // Step. It writes its label at the start and the label with "done" at the end.
        m_Weapon->OnEquipInstructions().Add(
            std::make_unique<testing::RecordingInstruction>("equip", 1));
        m_Weapon->OnUnequipInstructions().Add(
            std::make_unique<testing::RecordingInstruction>("unequip", 1));
    }

    // Gives the weapon a pose and a layer read from the cell.
    void AddPose() {
        m_Weapon->SetState(framework::StateData::FromClip(m_Pose));
        // The getter shares m_Layer with the fixture, so assigning to *m_Layer changes the layer
        // without touching the weapon again.
        m_Weapon->SetLayer(framework::ValueGetter<double>(std::make_unique<LayerCell>(m_Layer)));
    }
    framework::Combat& Combat() { return m_Character.GetCombat(); }

    testing::InstructionJournal& m_Journal = m_Object.AddComponent<testing::InstructionJournal>();
    // Members are initialized before the constructor's body runs, so the weapon already exists
    // when the instructions are added to it.
    std::shared_ptr<MeleeWeapon> m_Weapon = std::make_shared<MeleeWeapon>();
    std::shared_ptr<runtime::AnimationClip> m_Pose =
        std::make_shared<runtime::AnimationClip>("Hold", 1.0f);
    // Starts at the weapon's own default layer, so tests that leave it alone can look on layer 5
    // with or without AddPose.
    std::shared_ptr<double> m_Layer = std::make_shared<double>(5.0);
};

TEST_F(MeleeWeaponEquipTest, AWeaponWithoutPoseOnlyRunsItsInstructions) {
    const runtime::Task<> equip = Combat().Equip(m_Weapon);
    // The recorder still waits for its frame, which keeps the whole equip run open until the Step.
    EXPECT_FALSE(equip.IsDone());
    Step();
    EXPECT_TRUE(equip.IsCompleted());
    // Layer 5 is where a pose would play by default. It stays empty because this weapon was given
    // none.
    EXPECT_FALSE(m_Character.GetStateLayers().IsPlaying(5));

    const runtime::Task<> unequip = Combat().Unequip(*m_Weapon);
    EXPECT_FALSE(unequip.IsDone());
    Step();
    EXPECT_TRUE(unequip.IsCompleted());
    EXPECT_EQ(m_Journal.Labels(),
              (std::vector<std::string>{"equip", "equip done", "unequip", "unequip done"}));
}

TEST_F(MeleeWeaponEquipTest, BothRunsReadTheLayerWhenTheyRun) {
    AddPose();
    *m_Layer = 3.0;
    (void)Combat().Equip(m_Weapon);
    // The 3 was stored after the getter was handed over, so a state on this layer shows that the
    // equip run asked for the number itself. No Step has run yet: the pose starts within the call.
    const framework::StateLayerPlay* play = m_Character.GetStateLayers().Find(3);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->State().Clip(), m_Pose);
    EXPECT_EQ(play->Mode(), framework::BlendMode::Blend);
    EXPECT_EQ(play->Config().DelayIn(), 0.0f);
    EXPECT_EQ(play->Config().Speed(), 1.0f);
    EXPECT_EQ(play->Config().Weight(), 1.0f);
    EXPECT_EQ(play->Config().TransitionIn(), MeleeWeapon::TRANSITION);
    EXPECT_EQ(play->Config().TransitionOut(), 0.0f);
    Step();

    *m_Layer = 4.0;
    (void)Combat().Unequip(*m_Weapon);
    Step();
    // The cell said 4 when the unequip ran, so that run addressed layer 4 and left the pose on
    // layer 3 playing. A layer remembered from the equip would have stopped it.
    ASSERT_NE(m_Character.GetStateLayers().Find(3), nullptr);
    EXPECT_FALSE(m_Character.GetStateLayers().Find(3)->IsStopping());

    *m_Layer = 3.0;
    (void)Combat().Equip(m_Weapon);
    (void)Combat().Unequip(*m_Weapon);
    // With the cell back at 3, both runs address the same layer and the pose is stopped. It is
    // looked up again because runs since the first lookup have changed what plays there.
    play = m_Character.GetStateLayers().Find(3);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsStopping());
    EXPECT_EQ(play->StopDelay(), 0.0f);
    EXPECT_EQ(play->StopTransitionOut(), MeleeWeapon::TRANSITION);
}

TEST_F(MeleeWeaponEquipTest, TheGuardTakesTheHighestPriorityShieldOfTheEquippedWeapons) {
    // Makes a weapon with its own id, so several can be equipped side by side. A negative priority
    // is this helper's sign for "no shield" and never reaches a Shield.
    auto armed = [](const std::string& id, int priority) {
        auto weapon = std::make_shared<MeleeWeapon>();
        weapon->SetId(id);
        if (priority >= 0) {
            auto shield = std::make_shared<Shield>();
            shield->SetPriority(priority);
            weapon->SetShield(shield);
        }
        return weapon;
    };
    const auto plain = armed("plain", -1);
    const auto low = armed("low", 1);
    const auto high = armed("high", 5);
    const auto tie = armed("tie", 5);
    (void)Combat().Equip(plain);
    EXPECT_EQ(Combat().GetGuard().Shield(), nullptr);
    (void)Combat().Equip(low);
    (void)Combat().Equip(high);
    (void)Combat().Equip(tie);
    // Both high and tie have priority 5, and the one equipped first keeps the guard. Equipping an
    // equal shield later does not replace it.
    EXPECT_EQ(Combat().GetGuard().Shield(), high->GetShield());
    (void)Combat().Unequip(*high);
    // Taking the holder away makes the guard choose again among the weapons left: tie with 5 goes
    // before low with 1, and low follows once tie is gone too.
    EXPECT_EQ(Combat().GetGuard().Shield(), tie->GetShield());
    (void)Combat().Unequip(*tie);
    EXPECT_EQ(Combat().GetGuard().Shield(), low->GetShield());
}

TEST_F(MeleeWeaponEquipTest, TheCharacterKeepsAMeleeMunitionForTheWeapon) {
    (void)Combat().Equip(m_Weapon);
    // The cast gives null for a missing munition as well as for one of another type, so this
    // single check covers both.
    EXPECT_NE(dynamic_cast<MeleeMunition*>(Combat().GetMunition(*m_Weapon)), nullptr);
}

TEST_F(MeleeWeaponEquipTest, AnErrorInTheEquipInstructionsEndsTheRunWithIt) {
    AddPose();
    MeleeWeapon& weapon = *m_Weapon;
    // Drops the fixture's "equip" recorder, so "after" is the only label this run could write.
    weapon.OnEquipInstructions() = framework::ScriptInstructions();
    weapon.OnEquipInstructions().Add(std::make_unique<FailingInstruction>());
    weapon.OnEquipInstructions().Add(std::make_unique<testing::RecordingInstruction>("after"));
    const runtime::Task<> equip = Combat().Equip(m_Weapon);
    EXPECT_TRUE(m_Character.GetStateLayers().IsPlaying(5));  // the pose started first
    // The failing instruction waits one frame, so its error is thrown during this Step.
    Step();
    ASSERT_TRUE(equip.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(equip.Error()), std::runtime_error);
    // An empty journal shows that the error ended the list before the instruction behind it could
    // start.
    EXPECT_TRUE(m_Journal.Labels().empty());
}

// A weapon whose embedded tree starts two skills (and holds an item without one), in a World
// that can copy their sequences.
class MeleeWeaponPrewarmTest : public MeleeWeaponEquipTest {
protected:
    // Cast to the unsigned type of the runner counts, so the comparisons below do not mix signed
    // and unsigned numbers.
    static constexpr auto PREWARM = static_cast<std::size_t>(RunMeleeSequence::PREWARM_COUNTER);

    MeleeWeaponPrewarmTest() {
        Register(m_World);
        m_Weapon->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
        ComboTree& tree = m_Weapon->Combos().CombosEmbed();
        // The finisher hangs below the slash, so filling its pool takes a walk through the
        // children and not just the roots. The last root has no skill and must be passed over.
        const int root = tree.AddRoot(Item(m_Slash));
        tree.AddChild(root, Item(m_Finisher));
        tree.AddRoot(ComboItem());
    }

    // Takes the World as a parameter because each one has its own type registry, and a test with a
    // second World must fill that one too.
    static void Register(runtime::World& world) {
        framework::RegisterFrameworkTypes(world.Types());
        RegisterMeleeTypes(world.Types());
    }
    // A skill playing a one-second clip, so that a run lasts past its start.
    static std::shared_ptr<Skill> MakeSkill(const std::string& name) {
        auto skill = std::make_shared<Skill>();
        skill->SetName(name);
        skill->SetAnimation(std::make_shared<runtime::AnimationClip>(name, 1.0f));
        return skill;
    }
    static ComboItem Item(std::shared_ptr<Skill> skill) {
        ComboItem item;
        item.SetSkill(std::move(skill));
        return item;
    }
    // The runners of `skill`'s pool in `world`, all of them or the idle ones; 0 without a pool.
    static std::size_t Runners(runtime::World& world, const Skill& skill, bool idleOnly = false) {
        const auto& made = skill.MeleeSequence().Template();
        // Pools are looked up by template, and a skill has none before its weapon is equipped, so
        // there is nothing to ask for yet.
        if (made == nullptr) return 0;
        framework::RunnerPools& pools = framework::RunnerPools::Of(world);
        return idleOnly ? pools.IdleCount(*made) : pools.RunnerCount(*made);
    }
    // The pools of this World (one object per runner template).
    std::size_t Pools() {
        return framework::RunnerPools::Of(m_World)
            .GetSceneObject()
            .GetTransform()
            .Children()
            .size();
    }
    void StartSlash() {
        m_Slash->Run(m_Character, 1.0f, test::UNIT_SPEED, std::make_shared<CancelMeleeSequence>(),
                     framework::ScriptArgs(&m_Object, nullptr));
    }

    std::shared_ptr<Skill> m_Slash = MakeSkill("Slash");
    std::shared_ptr<Skill> m_Finisher = MakeSkill("Finisher");
};

TEST_F(MeleeWeaponPrewarmTest, EquippingFillsThePoolsOfTheTreesSkillsSoTheirFirstStartMakesNone) {
    EXPECT_EQ(m_Slash->MeleeSequence().Template(), nullptr);
    (void)Combat().Equip(m_Weapon);
    for (const auto& skill : {m_Slash, m_Finisher}) {
        SCOPED_TRACE(skill->Name());
        ASSERT_NE(skill->MeleeSequence().Template(), nullptr);
        EXPECT_EQ(Runners(m_World, *skill), PREWARM);
        // As many idle runners as runners in all: equipping made them but started none.
        EXPECT_EQ(Runners(m_World, *skill, true), PREWARM);
    }
    // The tree has three items but only two skills, so the item without one adds no pool.
    EXPECT_EQ(Pools(), 2u);

    // Kept to compare after the start: a second template would mean a second pool, and the runners
    // made in advance would go unused.
    const auto made = m_Slash->MeleeSequence().Template();
    StartSlash();
    EXPECT_EQ(m_Slash->MeleeSequence().Template(), made);
    EXPECT_EQ(Runners(m_World, *m_Slash), PREWARM);
    EXPECT_EQ(Runners(m_World, *m_Slash, true), PREWARM - 1);  // the start took a made one
}

TEST_F(MeleeWeaponPrewarmTest, EquippingAgainLeavesMadePoolsAsTheyAre) {
    (void)Combat().Equip(m_Weapon);
    // One busy runner makes the counts below telling. Topping the idle ones up to PREWARM again
    // would raise the total to PREWARM + 1.
    StartSlash();
    auto fromAsset = std::make_shared<MeleeWeapon>();
    fromAsset->SetId("from-asset");
    auto combos = std::make_shared<Combos>();
    // The same skill reached through an asset has the same template, so this weapon shares the
    // pool that is already filled.
    combos->Get().AddRoot(Item(m_Slash));
    fromAsset->Combos().SetCombosAsset(combos);
    framework::Combat& rival =
        m_World.CreateObject("rival").AddComponent<framework::CharacterHost>().GetCombat();

    // The cases run in this order in one World, each on top of what the earlier ones left, so a
    // runner added by any of them would also show in those after it.
    const struct {
        const char* name;
        std::function<void()> equip;
    } cases[] = {
        {"the same weapon again", [&] { (void)Combat().Equip(m_Weapon); }},
        {"after unequipping it",
         [&] {
             (void)Combat().Unequip(*m_Weapon);
             (void)Combat().Equip(m_Weapon);
         }},
        {"another weapon with the skill from its asset", [&] { (void)Combat().Equip(fromAsset); }},
        {"another character with the same weapon", [&] { (void)rival.Equip(m_Weapon); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.equip();
        EXPECT_EQ(Runners(m_World, *m_Slash), PREWARM);
        EXPECT_EQ(Runners(m_World, *m_Slash, true), PREWARM - 1);  // the started one still runs
        EXPECT_EQ(Runners(m_World, *m_Finisher), PREWARM);
        EXPECT_EQ(Pools(), 2u);
    }
}

TEST_F(MeleeWeaponPrewarmTest, EachWorldGetsItsOwnPools) {
    (void)Combat().Equip(m_Weapon);
    runtime::World other;
    // The new World's registry starts without the melee types, and the sequences cannot be copied
    // there until they are registered.
    Register(other);
    (void)other.CreateObject("other").AddComponent<framework::CharacterHost>().GetCombat().Equip(
        m_Weapon);
    // Both counts go through the skill's one template, which therefore has a separate pool in each
    // World.
    EXPECT_EQ(Runners(other, *m_Slash), PREWARM);
    EXPECT_EQ(Runners(m_World, *m_Slash), PREWARM);
    EXPECT_NE(&framework::RunnerPools::Of(other), &framework::RunnerPools::Of(m_World));
}

}  // namespace
}  // namespace riposte::melee
