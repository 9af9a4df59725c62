// A crowd fighting in facing pairs at 60 Hz: every character has a melee stance, a sword whose
// embedded combo tree chains three tap skills, a hit reaction, a body collider and a blade
// striker with a trail on its hand. Each presses A every 12 frames (the crowd is staggered so
// that every frame starts skills) while its blade sweeps sideways through its partner, so every
// frame begins and ends strikes, lands hits, starts reactions and begins trails.
//
// The fight is warmed up first (the pools and lists reach their peak), then each iteration is
// one World::Step. Reported: CPU per step (the benchmark's time), the worst step, heap
// allocations per step counted over every timed step, exceptions thrown per step (each a malloc
// in the C++ runtime that operator new does not see), and skill starts, strikes begun and hits
// (hit reactions started) per step; "hits" and "strikes" are also given as totals so that two
// builds can be compared for identical outcomes.
//
// The scene is built in code: no shipped content holds this fight yet.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "exception_counter.h"
#include "melee/combos/combo_item.h"
#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int PRESS_EVERY = 12;
constexpr int SWEEP_FRAMES = 24;
constexpr int WARM_UP_FRAMES = 240;
constexpr int PAIRS_PER_ROW = 50;

std::shared_ptr<Skill> MakeSkill(const std::string& name) {
    auto skill = std::make_shared<Skill>();
    skill->SetName(name);
    skill->SetAnimation(std::make_shared<runtime::AnimationClip>(name, 0.5f));
    skill->Effects().SetHitPause(false);
    return skill;
}

// The sword every character carries: "Slash", "Slash 2", "Slash 3" chained on A.
std::shared_ptr<MeleeWeapon> MakeSword() {
    auto sword = std::make_shared<MeleeWeapon>();
    sword->SetName("Sword");
    sword->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    ComboTree& tree = sword->Combos().CombosEmbed();
    int parent = -1;
    for (const char* name : {"Slash", "Slash 2", "Slash 3"}) {
        ComboItem item;
        item.SetSkill(MakeSkill(name));
        parent = parent < 0 ? tree.AddRoot(std::move(item)) : tree.AddChild(parent, std::move(item));
    }
    auto reaction = std::make_shared<framework::ReactionAsset>();
    reaction->SetAnimation(std::make_shared<runtime::AnimationClip>("Flinch", 0.3f));
    reaction->SetTransitionOut(0.1f);
    sword->SetHitReaction(std::move(reaction));
    return sword;
}

struct Fighter {
    framework::CharacterHost* host = nullptr;
    MeleeStance* stance = nullptr;
    runtime::Transform* blade = nullptr;
    int phase = 0;  // the frame offset of its presses and sweep
};

struct Crowd {
    runtime::World world;
    std::vector<Fighter> fighters;
    std::int64_t frame = 0;
    std::int64_t starts = 0;
    std::int64_t strikes = 0;
    std::int64_t hits = 0;

    explicit Crowd(int count) {
        framework::RegisterFrameworkTypes(world.Types());
        RegisterMeleeTypes(world.Types());
        world.Resources().Add<runtime::Material>(
            "Trail", std::make_shared<runtime::Material>(std::make_shared<runtime::Shader>("Trail")));
        const std::shared_ptr<MeleeWeapon> sword = MakeSword();
        fighters.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            fighters.push_back(AddFighter(i, sword));
        for (std::size_t i = 0; i + 1 < fighters.size(); i += 2) {
            fighters[i].host->GetCombat().SetPrimaryTarget(&fighters[i + 1].host->GetSceneObject());
            fighters[i + 1].host->GetCombat().SetPrimaryTarget(&fighters[i].host->GetSceneObject());
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i)
            Step();
    }

    // The i-th fighter: pairs stand 2 m apart facing each other, 4 m from the next pair.
    Fighter AddFighter(int i, const std::shared_ptr<MeleeWeapon>& sword) {
        const int pair = i / 2;
        const bool second = i % 2 == 1;
        runtime::SceneObject& object = world.CreateObject("fighter " + std::to_string(i));
        const glm::vec3 origin(static_cast<float>(pair % PAIRS_PER_ROW) * 4.0f, 0.0f,
                               static_cast<float>(pair / PAIRS_PER_ROW) * 6.0f);
        object.GetTransform().SetPositionAndRotation(
            origin + glm::vec3(0.0f, 0.0f, second ? 2.0f : 0.0f),
            runtime::AngleAxis(second ? 180.0f : 0.0f, {0.0f, 1.0f, 0.0f}));
        auto& host = object.AddComponent<framework::CharacterHost>();
        object.AddComponent<runtime::SphereCollider>().SetRadius(0.5f);
        runtime::SceneObject& blade = world.CreateObject("blade", &object.GetTransform());
        auto& striker = blade.AddComponent<Striker>();
        auto sphere = std::make_unique<StrikerSphere>();
        sphere->SetRadius(0.4f);
        striker.SetShape(std::move(sphere));
        striker.GetTrail().SetMaterial("Trail");
        (void)host.GetCombat().Equip(sword);
        auto& stance = host.GetCombat().GetStance<MeleeStance>();
        Attacks& attacks = stance.GetAttacks();
        attacks.SkillState().EventAnticipation().Subscribe(this, [this] { ++starts; });
        attacks.SkillState().EventStrike().Subscribe(this, [this] { ++strikes; });
        attacks.ReactionState().EventEnter().Subscribe(this, [this] { ++hits; });
        return {&host, &stance, &blade.GetTransform(), (i * 5) % PRESS_EVERY};
    }

    // Sweeps every blade a step along its arc, presses for those whose turn it is, steps.
    void Step() {
        for (Fighter& fighter : fighters) {
            const std::int64_t t = frame + fighter.phase;
            const float angle = 6.2831853f * static_cast<float>(t % SWEEP_FRAMES) / SWEEP_FRAMES;
            fighter.blade->SetLocalPosition({0.9f * std::sin(angle), 0.0f, 1.3f});
            if (t % PRESS_EVERY == 0) fighter.stance->InputExecute(MeleeKey::A);
        }
        world.Step(FRAME_SECONDS);
        ++frame;
    }
};

void CrowdFight(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const std::int64_t starts = crowd.starts;
    const std::int64_t strikes = crowd.strikes;
    const std::int64_t hits = crowd.hits;
    std::int64_t allocations = 0;
    std::int64_t exceptions = 0;
    std::int64_t steps = 0;
    double worst = 0.0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        const std::int64_t thrownBefore = bench::ExceptionCount();
        const auto start = std::chrono::steady_clock::now();
        crowd.Step();
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        exceptions += bench::ExceptionCount() - thrownBefore;
        worst = std::max(worst, std::chrono::duration<double, std::milli>(end - start).count());
        ++steps;
    }
    const auto perStep = [steps](std::int64_t total) {
        return static_cast<double>(total) / static_cast<double>(std::max<std::int64_t>(steps, 1));
    };
    state.counters["allocs/step"] = perStep(allocations);
    state.counters["throws/step"] = perStep(exceptions);
    state.counters["starts/step"] = perStep(crowd.starts - starts);
    state.counters["strikes/step"] = perStep(crowd.strikes - strikes);
    state.counters["hits/step"] = perStep(crowd.hits - hits);
    state.counters["strikes"] = static_cast<double>(crowd.strikes - strikes);
    state.counters["hits"] = static_cast<double>(crowd.hits - hits);
    state.counters["worst_ms"] = worst;
}

BENCHMARK(CrowdFight)->Arg(100)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFight)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFight)->Arg(10000)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace riposte::melee
