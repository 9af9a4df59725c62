// One frame of a duel recorded by a combat log: the attacker chains three slashes round after
// round into a defender who guards every other round (blocks, then a break) and flinches when
// hit, so the frames hold presses, phase changes, strikes, guards and reactions. The same duel
// runs beside it in a second World without a log; both are stepped each iteration and their
// allocations counted apart. "log allocs/frame" is what the log adds (must be 0 once its
// buffers have grown); "allocs/frame" is the logged World's whole frame.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "allocation_counter.h"
#include "melee/combat_log/combat_log.h"
#include "melee/combos/combo_item.h"
#include "melee/shield/shield.h"
#include "melee/skill/skill.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 64.0f;
constexpr int ROUND_FRAMES = 192;
// The frames of a round at which the attacker presses A: the start, then during each strike.
constexpr int PRESSES[] = {0, 30, 75};

std::shared_ptr<Skill> Slash(const std::string& name) {
    auto skill = std::make_shared<Skill>();
    skill->SetName(name);
    skill->SetAnimation(std::make_shared<runtime::AnimationClip>(name, 1.0f));
    skill->Effects().SetHitPause(false);
    skill->SetPower(framework::GetNumberConstant::Create(4.0));
    return skill;
}

ComboItem Tap(std::shared_ptr<Skill> skill) {
    ComboItem item;
    item.SetSkill(std::move(skill));
    return item;
}

// The attacker at the origin facing the defender 2 m ahead; its blade reaches the defender's
// body. With `logged` a combat log records the World.
struct Duel {
    runtime::World world;
    runtime::SceneObject& attackerObject = world.CreateObject("attacker");
    runtime::SceneObject& defenderObject = world.CreateObject("defender");
    framework::CharacterHost& attacker = attackerObject.AddComponent<framework::CharacterHost>();
    framework::CharacterHost& defender = defenderObject.AddComponent<framework::CharacterHost>();
    MeleeStance& stance = attacker.GetCombat().GetStance<MeleeStance>();
    std::optional<CombatLog> log;
    int frame = 0;
    // Events recorded so far, by kind.
    std::array<std::int64_t, 11> kinds{};

    explicit Duel(bool logged) {
        defender.GetTransform().SetPositionAndRotation(
            {0.0f, 0.0f, 2.0f}, runtime::AngleAxis(180.0f, {0.0f, 1.0f, 0.0f}));
        defenderObject.AddComponent<runtime::SphereCollider>().SetRadius(0.5f);
        runtime::SceneObject& blade = world.CreateObject("blade", &attackerObject.GetTransform());
        blade.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.25f});
        auto sphere = std::make_unique<StrikerSphere>();
        sphere->SetRadius(0.5f);
        blade.AddComponent<Striker>().SetShape(std::move(sphere));

        auto sword = std::make_shared<MeleeWeapon>();
        sword->SetName("Sword");
        sword->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
        ComboTree& tree = sword->Combos().CombosEmbed();
        const int root = tree.AddRoot(Tap(Slash("Slash")));
        tree.AddChild(tree.AddChild(root, Tap(Slash("Slash 2"))), Tap(Slash("Slash 3")));
        (void)attacker.GetCombat().Equip(sword);
        attacker.GetCombat().SetPrimaryTarget(&defenderObject);

        auto flinch = std::make_shared<framework::ReactionAsset>();
        flinch->SetName("Flinch");
        flinch->SetAnimation(std::make_shared<runtime::AnimationClip>("Flinch", 0.5f));
        auto shield = std::make_shared<Shield>();
        shield->SetName("Buckler");
        auto buckler = std::make_shared<MeleeWeapon>();
        buckler->SetId("buckler");
        buckler->SetShield(shield);
        buckler->SetHitReaction(flinch);
        (void)defender.GetCombat().Equip(buckler);
        if (logged) log.emplace(world);
    }

    // One frame of the script; the log is read and emptied as a command printing it would.
    std::size_t Step() {
        const int inRound = frame % ROUND_FRAMES;
        const bool guarding = (frame / ROUND_FRAMES) % 2 == 1;
        if (inRound == 0 && guarding) (void)defender.GetCombat().GetGuard().Raise();
        if (inRound == 0 && !guarding) defender.GetCombat().GetGuard().Lower();
        for (const int press : PRESSES)
            if (inRound == press) stance.InputExecute(MeleeKey::A);
        world.Step(FRAME_SECONDS);
        ++frame;
        if (!log) return 0;
        const std::size_t events = log->Events().size();
        for (const CombatEvent& event : log->Events())
            ++kinds[static_cast<std::size_t>(event.kind)];
        log->Clear();
        return events;
    }
};

void LoggedDuelFrame(benchmark::State& state) {
    Duel logged(true);
    Duel plain(false);
    // Four rounds grow every reused buffer (events, names, pools, strike lists).
    for (int i = 0; i < 4 * ROUND_FRAMES; ++i) {
        logged.Step();
        plain.Step();
    }
    for (const CombatEventKind kind :
         {CombatEventKind::Press, CombatEventKind::Strike, CombatEventKind::ReactionStart,
          CombatEventKind::GuardRaise, CombatEventKind::GuardLower}) {
        if (logged.kinds[static_cast<std::size_t>(kind)] == 0) {
            state.SkipWithError("the duel does not show every kind of moment");
            return;
        }
    }
    std::int64_t loggedAllocations = 0;
    std::int64_t plainAllocations = 0;
    std::int64_t frames = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        std::int64_t before = bench::AllocationCount();
        events += logged.Step();
        loggedAllocations += bench::AllocationCount() - before;
        before = bench::AllocationCount();
        plain.Step();
        plainAllocations += bench::AllocationCount() - before;
        ++frames;
    }
    const auto perFrame = [frames](double count) {
        return count / static_cast<double>(frames > 0 ? frames : 1);
    };
    state.counters["events/frame"] = perFrame(static_cast<double>(events));
    state.counters["allocs/frame"] = perFrame(static_cast<double>(loggedAllocations));
    state.counters["log allocs/frame"] =
        perFrame(static_cast<double>(loggedAllocations - plainAllocations));
}
BENCHMARK(LoggedDuelFrame);

}  // namespace
}  // namespace riposte::melee
