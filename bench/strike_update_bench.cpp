// One strike update of a skill whose three strikers sweep through a crowd of eight characters
// already struck in this run: every sweep gathers them all again and each is left out as
// resolved, which is a strike's steady state. The attacker's stance update runs without stepping
// the World, so the run stays in its strike phase while the blades move. Reports allocations per
// update (counted by the replaced global operator new), which must be 0 once the lists have
// grown.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "melee/combos/combo_item.h"
#include "melee/skill/skill.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 64.0f;
constexpr int CROWD = 8;
constexpr int BLADES = 3;

// An attacker in the strike phase of "Slash", ringed by a crowd inside its blades' reach.
struct Melee {
    runtime::World world;
    runtime::SceneObject& attacker = world.CreateObject("attacker");
    framework::CharacterHost& host = attacker.AddComponent<framework::CharacterHost>();
    MeleeStance& stance = host.GetCombat().GetStance<MeleeStance>();
    std::vector<runtime::SceneObject*> blades;
    int frame = 0;

    Melee() {
        for (int i = 0; i < BLADES; ++i) {
            runtime::SceneObject& blade =
                world.CreateObject("blade " + std::to_string(i), &attacker.GetTransform());
            auto sphere = std::make_unique<StrikerSphere>();
            sphere->SetRadius(1.5f);
            blade.AddComponent<Striker>().SetShape(std::move(sphere));
            blades.push_back(&blade);
        }
        for (int i = 0; i < CROWD; ++i) {
            runtime::SceneObject& enemy = world.CreateObject("enemy " + std::to_string(i));
            const float angle = 6.2831853f * static_cast<float>(i) / CROWD;
            enemy.GetTransform().SetPosition({std::sin(angle), 0.0f, std::cos(angle)});
            enemy.AddComponent<framework::CharacterHost>();
            enemy.AddComponent<runtime::SphereCollider>().SetRadius(0.5f);
        }
        auto skill = std::make_shared<Skill>();
        skill->SetAnimation(std::make_shared<runtime::AnimationClip>("Slash", 1.0f));
        skill->Effects().SetHitPause(false);
        skill->Strike().SetPredictions(4);
        auto weapon = std::make_shared<MeleeWeapon>();
        weapon->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
        ComboItem item;
        item.SetSkill(skill);
        weapon->Combos().CombosEmbed().AddRoot(std::move(item));
        (void)host.GetCombat().Equip(weapon);
        stance.InputExecute(MeleeKey::A);
        // The strike begins 20 frames after the skill: its first update strikes the crowd.
        for (int i = 0; i < 24; ++i)
            world.Step(FRAME_SECONDS);
    }

    // Swings the blades a little further around the attacker.
    void MoveBlades() {
        const float angle = 0.05f * static_cast<float>(frame++);
        for (std::size_t i = 0; i < blades.size(); ++i) {
            const float offset = angle + 2.0943951f * static_cast<float>(i);
            blades[i]->GetTransform().SetLocalPosition({std::sin(offset), 0.5f, std::cos(offset)});
        }
    }
};

void StrikeUpdate(benchmark::State& state) {
    Melee melee;
    if (melee.stance.CurrentPhase() != MeleePhase::Strike) {
        state.SkipWithError("the skill is not striking");
        return;
    }
    melee.MoveBlades();
    melee.stance.OnUpdate();  // grows the reused lists
    std::int64_t allocations = 0;
    std::int64_t updates = 0;
    for (auto _ : state) {
        melee.MoveBlades();
        const std::int64_t before = bench::AllocationCount();
        melee.stance.OnUpdate();
        allocations += bench::AllocationCount() - before;
        ++updates;
    }
    benchmark::DoNotOptimize(melee.stance.GetAttacks().SkillState().HitsBuffer().size());
    state.counters["resolved"] =
        static_cast<double>(melee.stance.GetAttacks().SkillState().HitsBuffer().size());
    state.counters["allocs/op"] =
        static_cast<double>(allocations) / static_cast<double>(updates > 0 ? updates : 1);
}
BENCHMARK(StrikeUpdate);

}  // namespace
}  // namespace riposte::melee
