// A crowd fighting in facing pairs at 60 Hz: every character has a melee stance, a sword whose
// combo tree chains three tap skills, a hit reaction, a body collider and a blade striker with a
// trail. Each presses A every 12 frames (the crowd is staggered: a twelfth presses each frame)
// while its blade sweeps sideways through its partner, so skills start and end, strikes and
// trails begin and hits land and start reactions all through the timed frames (a press during a
// skill is taken by the combo or dropped, so starts come in the waves of the press groups:
// "start_frames" and "hit_frames" count the timed frames that started a skill and landed a hit).
//
// Two armouries: the shipped content (assets/content: the sword with its combo asset, skills,
// clips and reactions, and the sword's prop, which carries the blade striker and its trail) is
// the headline; the sword built in code (an embedded "Slash", "Slash 2", "Slash 3" chain, a
// "Flinch" reaction, a blade object of its own) is the older reference, kept so that its totals
// stay comparable across builds. The blade's sweep stands in for the swing animation the
// content's clips only time; the pairs stand close enough for the content's blade to reach.
//
// The fight is warmed up first, then each iteration is one World::Step. Reported: CPU per step
// (the benchmark's time), the worst step, heap allocations per step counted over every timed
// step, exceptions thrown per step (each a malloc in the C++ runtime that operator new does not
// see), and skill starts, strikes begun and hits (hit reactions started) per step; "hits" and
// "strikes" are also given as totals so that two builds can be compared for identical outcomes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "customizer/customizer_types.h"
#include "exception_counter.h"
#include "melee/combos/combo_item.h"
#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "melee/weapon/weapon_prop.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/assets/content_folder.h"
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
constexpr float SWEEP_REACH = 0.9f;  // metres either side of the blade's resting place
constexpr int WARM_UP_FRAMES = 240;
constexpr int PAIRS_PER_ROW = 50;

std::shared_ptr<Skill> MakeSkill(const std::string& name) {
    auto skill = std::make_shared<Skill>();
    skill->SetName(name);
    skill->SetAnimation(std::make_shared<runtime::AnimationClip>(name, 0.5f));
    skill->Effects().SetHitPause(false);
    return skill;
}

// The sword built in code: "Slash", "Slash 2", "Slash 3" chained on A.
std::shared_ptr<MeleeWeapon> MakeSword() {
    auto sword = std::make_shared<MeleeWeapon>();
    sword->SetName("Sword");
    sword->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    ComboTree& tree = sword->Combos().CombosEmbed();
    int parent = -1;
    for (const char* name : {"Slash", "Slash 2", "Slash 3"}) {
        ComboItem item;
        item.SetSkill(MakeSkill(name));
        parent =
            parent < 0 ? tree.AddRoot(std::move(item)) : tree.AddChild(parent, std::move(item));
    }
    auto reaction = std::make_shared<framework::ReactionAsset>();
    reaction->SetAnimation(std::make_shared<runtime::AnimationClip>("Flinch", 0.3f));
    reaction->SetTransitionOut(0.1f);
    sword->SetHitReaction(std::move(reaction));
    return sword;
}

// Where the fighters' swords come from.
enum class Armoury { Content, Code };

// What the fighters carry: the sword, and for the content's sword the prop that shows it (and
// carries its blade), with how far apart partners stand.
struct Kit {
    std::shared_ptr<MeleeWeapon> sword;
    std::shared_ptr<WeaponProp> prop;  // null for the code's sword
    float partnerDistance = 2.0f;
};

struct Fighter {
    framework::CharacterHost* host = nullptr;
    MeleeStance* stance = nullptr;
    runtime::Transform* blade = nullptr;  // what the sweep moves: the blade object or the prop
    glm::vec3 rest{0.0f};                 // its local position at the middle of the sweep
    int phase = 0;                        // the frame offset of its presses and sweep
};

struct Crowd {
    runtime::World world;
    std::vector<Fighter> fighters;
    std::string error;  // why the content could not be loaded; empty when the crowd stands
    std::int64_t frame = 0;
    std::int64_t starts = 0;
    std::int64_t strikes = 0;
    std::int64_t hits = 0;

    Crowd(int count, Armoury armoury) {
        framework::RegisterFrameworkTypes(world.Types());
        RegisterMeleeTypes(world.Types());
        const Kit kit = armoury == Armoury::Content ? LoadKit() : CodeKit();
        if (kit.sword == nullptr) return;
        fighters.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            fighters.push_back(AddFighter(i, kit));
        for (std::size_t i = 0; i + 1 < fighters.size(); i += 2) {
            fighters[i].host->GetCombat().SetPrimaryTarget(&fighters[i + 1].host->GetSceneObject());
            fighters[i + 1].host->GetCombat().SetPrimaryTarget(&fighters[i].host->GetSceneObject());
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i)
            Step();
    }

    // The shipped sword and its prop; no sword (and `error` set) when the content fails to load.
    Kit LoadKit() {
        customizer::RegisterCustomizerTypes(world.Types());
        const std::filesystem::path folder = std::filesystem::path(RIPOSTE_ASSETS_DIR) / "content";
        const runtime::ContentReport report =
            runtime::LoadContentFolder(folder, world.Assets(), world.Types());
        for (const runtime::Diagnostic& diagnostic : report.diagnostics) {
            if (diagnostic.severity == runtime::Diagnostic::Severity::Error)
                error += diagnostic.ToString() + "\n";
        }
        Kit kit{world.Assets().Find<MeleeWeapon>("Sword"),
                world.Assets().Find<WeaponProp>("Sword Prop"), 1.6f};
        if (kit.sword == nullptr || kit.prop == nullptr || kit.prop->Strikers().empty()) {
            error += folder.string() + ": no \"Sword\" with a \"Sword Prop\" carrying a striker";
            return {};
        }
        // Materials are rendering resources rather than content: the prop's trail names one.
        AddTrailMaterial(kit.prop->Strikers().front().m_TrailMaterial);
        return kit;
    }

    // The code's sword; its blades' trails use the material "Trail".
    Kit CodeKit() {
        AddTrailMaterial("Trail");
        return {MakeSword(), nullptr};
    }

    void AddTrailMaterial(const std::string& name) {
        world.Resources().Add<runtime::Material>(
            name, std::make_shared<runtime::Material>(std::make_shared<runtime::Shader>(name)));
    }

    // The code's blade: an object of its own in front of the fighter, with a sphere striker.
    runtime::Transform& AddCodeBlade(runtime::SceneObject& object) {
        runtime::SceneObject& blade = world.CreateObject("blade", &object.GetTransform());
        blade.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.3f});
        auto& striker = blade.AddComponent<Striker>();
        auto sphere = std::make_unique<StrikerSphere>();
        sphere->SetRadius(0.4f);
        striker.SetShape(std::move(sphere));
        striker.GetTrail().SetMaterial("Trail");
        return blade.GetTransform();
    }

    // The i-th fighter: partners stand `kit.partnerDistance` apart facing each other, pairs
    // 4 m apart in rows 6 m apart.
    Fighter AddFighter(int i, const Kit& kit) {
        const int pair = i / 2;
        const bool second = i % 2 == 1;
        runtime::SceneObject& object = world.CreateObject("fighter " + std::to_string(i));
        const glm::vec3 origin(static_cast<float>(pair % PAIRS_PER_ROW) * 4.0f, 0.0f,
                               static_cast<float>(pair / PAIRS_PER_ROW) * 6.0f);
        object.GetTransform().SetPositionAndRotation(
            origin + glm::vec3(0.0f, 0.0f, second ? kit.partnerDistance : 0.0f),
            runtime::AngleAxis(second ? 180.0f : 0.0f, {0.0f, 1.0f, 0.0f}));
        auto& host = object.AddComponent<framework::CharacterHost>();
        object.AddComponent<runtime::SphereCollider>().SetRadius(0.5f);
        runtime::SceneObject* model =
            kit.prop != nullptr ? &kit.prop->BuildProp(object, world.Types()) : nullptr;
        runtime::Transform& blade = model != nullptr ? model->GetTransform() : AddCodeBlade(object);
        (void)host.GetCombat().Equip(kit.sword, model);
        auto& stance = host.GetCombat().GetStance<MeleeStance>();
        Attacks& attacks = stance.GetAttacks();
        attacks.SkillState().EventAnticipation().Subscribe(this, [this] { ++starts; });
        attacks.SkillState().EventStrike().Subscribe(this, [this] { ++strikes; });
        attacks.ReactionState().EventEnter().Subscribe(this, [this] { ++hits; });
        return {&host, &stance, &blade, blade.LocalPosition(), (i * 5) % PRESS_EVERY};
    }

    // Sweeps every blade a step along its arc, presses for those whose turn it is, steps.
    void Step() {
        for (Fighter& fighter : fighters) {
            const std::int64_t t = frame + fighter.phase;
            const float angle = 6.2831853f * static_cast<float>(t % SWEEP_FRAMES) / SWEEP_FRAMES;
            fighter.blade->SetLocalPosition(fighter.rest +
                                            glm::vec3(SWEEP_REACH * std::sin(angle), 0.0f, 0.0f));
            if (t % PRESS_EVERY == 0) fighter.stance->InputExecute(MeleeKey::A);
        }
        world.Step(FRAME_SECONDS);
        ++frame;
    }
};

void CrowdFight(benchmark::State& state, Armoury armoury) {
    Crowd crowd(static_cast<int>(state.range(0)), armoury);
    if (!crowd.error.empty()) {
        state.SkipWithError(crowd.error.c_str());
        return;
    }
    const std::int64_t starts = crowd.starts;
    const std::int64_t strikes = crowd.strikes;
    const std::int64_t hits = crowd.hits;
    std::int64_t allocations = 0;
    std::int64_t exceptions = 0;
    std::int64_t steps = 0;
    std::int64_t startFrames = 0;  // timed steps that started a skill
    std::int64_t hitFrames = 0;    // and that landed a hit
    double worst = 0.0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        const std::int64_t thrownBefore = bench::ExceptionCount();
        const std::int64_t startsBefore = crowd.starts;
        const std::int64_t hitsBefore = crowd.hits;
        const auto start = std::chrono::steady_clock::now();
        crowd.Step();
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        exceptions += bench::ExceptionCount() - thrownBefore;
        startFrames += crowd.starts > startsBefore ? 1 : 0;
        hitFrames += crowd.hits > hitsBefore ? 1 : 0;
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
    state.counters["start_frames"] = static_cast<double>(startFrames);
    state.counters["hit_frames"] = static_cast<double>(hitFrames);
    state.counters["worst_ms"] = worst;
}

// Each armoury at each N, over as many timed frames as the reference totals were taken over.
const bool REGISTERED = [] {
    for (const auto& [name, armoury] : {std::pair{"CrowdFight/content", Armoury::Content},
                                        std::pair{"CrowdFight/code", Armoury::Code}}) {
        for (const auto& [count, frames] : {std::pair{100, 1200}, {1000, 600}, {10000, 60}}) {
            benchmark::RegisterBenchmark(name, CrowdFight, armoury)
                ->Arg(count)
                ->Iterations(frames)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace riposte::melee
