// The shipped duels played round after round: each scenario of assets/scenarios is built once
// from the shipped content by the duel runner (one World, the combat log listening), then its
// script is replayed over and over in that World. After each round the fighters go back to their
// starting poses and state (the running attack, reaction and gestures stopped, the guard
// lowered, defence, poise and the guard's last-outcome times restored), so that every round
// plays as the first did: a guard raised, two blocks and a break (which lowers the guard and
// plays the defender's stagger, the shield's response); a guard raised and a parry (with the
// attacker's recoil); a heavy charged, released and landing with its poise armour; and, for
// reference, an unguarded three-hit combo with its reactions.
//
// A few rounds are played first, then each iteration is one frame: the script's inputs now due
// (or the reset at a round's end), World::Step, and the log read and emptied as a command
// printing it would. The timed frames are whole rounds. Reported: CPU per step (the benchmark's
// time), heap allocations and exceptions thrown per step counted over every timed step, the heap
// allocations of the untimed first round after the build ("first_round_allocs": what the first
// use of each skill, reaction and effect still costs in a fresh World), and what the timed
// frames did, from the combat log: rounds, strikes by outcome, charge releases,
// guard raises and lowerings, reactions started, and "defence_frames", the timed frames that
// blocked, parried, broke a guard or released a charge; "gestures" counts the times a fighter's
// gestures began from none. The benchmark reports an error unless the timed rounds replay the
// first round's events.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "allocation_counter.h"
#include "duel/duel.h"
#include "duel/scenario.h"
#include "exception_counter.h"
#include "melee/combat_log/combat_event.h"
#include "melee/combat_log/combat_log.h"
#include "melee/skill/skill.h"
#include "melee/stance/melee_stance.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

constexpr int WARM_UP_ROUNDS = 3;
// Timed frames: a whole number of rounds of every shipped scenario (120, 180 and 210 frames).
constexpr int TIMED_FRAMES = 2520;

// A fighter as the round starts.
struct Fighter {
    framework::CharacterHost* host = nullptr;
    MeleeStance* stance = nullptr;
    std::shared_ptr<MeleeWeapon> weapon;  // for play-skill steps
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float defence = 0.0f;
    float poise = 0.0f;
    bool gesturing = false;  // a gesture played at the end of the last frame
};

// A script step resolved to its fighter (and skill), due on frame `frame` of the round.
struct Cue {
    std::int64_t frame = 0;
    std::size_t fighter = 0;
    duel::ScriptAction action = duel::ScriptAction::Press;
    MeleeKey key = MeleeKey::A;
    std::shared_ptr<Skill> skill;
};

// What the log recorded, by event kind and by strike outcome, and the times a fighter's
// gestures began from none (a skill's clip, a reaction's, or the stagger a guard break plays
// through the shield's response; a gesture replacing a playing one is not counted).
struct Tally {
    std::array<std::int64_t, 11> kinds{};
    std::array<std::int64_t, 6> strikes{};
    std::int64_t gestures = 0;

    std::int64_t Kind(CombatEventKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
    std::int64_t Strikes(StrikeOutcome outcome) const {
        return strikes[static_cast<std::size_t>(outcome)];
    }
    // The moments of defence and charge: blocks, parries, breaks and charge releases.
    std::int64_t Defences() const {
        return Strikes(StrikeOutcome::Block) + Strikes(StrikeOutcome::Parry) +
               Strikes(StrikeOutcome::Break) + Kind(CombatEventKind::ChargeRelease);
    }
    // What this tally recorded since `earlier`.
    Tally Since(const Tally& earlier) const {
        Tally since;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            since.kinds[i] = kinds[i] - earlier.kinds[i];
        for (std::size_t i = 0; i < strikes.size(); ++i)
            since.strikes[i] = strikes[i] - earlier.strikes[i];
        since.gestures = gestures - earlier.gestures;
        return since;
    }
    // True when this tally is `rounds` times what `round` played: the same strikes, skill
    // starts, reactions, gestures, guard raises and charges (the cancels and guard lowerings of
    // the resets between rounds aside).
    bool Repeats(const Tally& round, std::int64_t rounds) const {
        if (gestures != rounds * round.gestures) return false;
        for (std::size_t i = 0; i < strikes.size(); ++i)
            if (strikes[i] != rounds * round.strikes[i]) return false;
        for (const CombatEventKind kind :
             {CombatEventKind::SkillStart, CombatEventKind::ReactionStart,
              CombatEventKind::GuardRaise, CombatEventKind::ChargeHold,
              CombatEventKind::ChargeRelease}) {
            if (Kind(kind) != rounds * round.Kind(kind)) return false;
        }
        return true;
    }
};

struct Fight {
    std::unique_ptr<duel::Duel> duel;
    std::string error;  // why the scenario could not be built; empty when it stands
    std::vector<Fighter> fighters;
    std::vector<Cue> cues;  // by frame
    std::int64_t roundFrames = 0;
    float frameSeconds = 0.0f;
    std::int64_t frame = 0;  // within the round
    std::size_t nextCue = 0;
    std::int64_t rounds = 0;  // rounds begun
    Tally tally;
    Tally firstRound;  // what the first round recorded
    // The heap allocations of the first round's frames.
    std::int64_t firstRoundAllocations = 0;

    explicit Fight(const std::string& scenario) {
        const std::filesystem::path path =
            std::filesystem::path(RIPOSTE_ASSETS_DIR) / "scenarios" / (scenario + ".json");
        duel::ScenarioFile file;
        runtime::ReadResult result = duel::ReadScenarioFile(path, file);
        if (result) {
            duel = std::make_unique<duel::Duel>();
            result = duel->Build(file.scenario, file.path, file.text);
        }
        if (!result) {
            error = result.message;
            return;
        }
        roundFrames = duel->FrameCount();
        frameSeconds = 1.0f / duel->Rate();
        AddFighters(file.scenario);
        AddCues(file.scenario);
        const std::int64_t allocated = bench::AllocationCount();
        for (std::int64_t i = 0; i < roundFrames; ++i)
            Step();
        firstRoundAllocations = bench::AllocationCount() - allocated;
        firstRound = tally;
        for (std::int64_t i = roundFrames; i < WARM_UP_ROUNDS * roundFrames; ++i)
            Step();
    }

    void AddFighters(const duel::Scenario& scenario) {
        runtime::World& world = duel->GetWorld();
        for (const duel::ScenarioCharacter& authored : scenario.characters) {
            runtime::SceneObject* object = world.FindRoot(authored.name);
            Fighter fighter;
            fighter.host = object->GetComponent<framework::CharacterHost>();
            fighter.stance = &fighter.host->GetCombat().GetStance<MeleeStance>();
            fighter.weapon = world.Assets().Find<MeleeWeapon>(authored.weapon);
            fighter.position = object->GetTransform().Position();
            fighter.rotation = object->GetTransform().Rotation();
            fighter.defence = fighter.host->GetCombat().GetGuard().Defense();
            fighter.poise = fighter.host->GetCombat().GetPoise().Current();
            fighters.push_back(fighter);
        }
    }

    // Each step on the first frame that starts at or after its time, as the duel runner does.
    void AddCues(const duel::Scenario& scenario) {
        const std::vector<std::string>& names = duel->FighterNames();
        for (const duel::ScriptStep& step : scenario.script) {
            std::int64_t due = 0;
            while (static_cast<double>(due) / duel->Rate() + 5e-7 < step.time)
                ++due;
            const auto found = std::find(names.begin(), names.end(), step.character);
            cues.push_back({due, static_cast<std::size_t>(found - names.begin()), step.action,
                            step.key, duel->GetWorld().Assets().Find<Skill>(step.skill)});
        }
        std::stable_sort(cues.begin(), cues.end(),
                         [](const Cue& a, const Cue& b) { return a.frame < b.frame; });
    }

    void Apply(const Cue& cue) {
        Fighter& fighter = fighters[cue.fighter];
        framework::Guard& guard = fighter.host->GetCombat().GetGuard();
        switch (cue.action) {
            case duel::ScriptAction::Press:
            case duel::ScriptAction::Release:
                fighter.stance->InputExecute(cue.key);
                break;
            case duel::ScriptAction::Hold:
                fighter.stance->InputCharge(cue.key);
                break;
            case duel::ScriptAction::RaiseGuard:
                (void)guard.Raise();
                break;
            case duel::ScriptAction::LowerGuard:
                guard.Lower();
                break;
            case duel::ScriptAction::PlaySkill:
                fighter.stance->PlaySkill(fighter.weapon, cue.skill, nullptr);
                break;
        }
    }

    // Every fighter back as the round started.
    void Reset() {
        for (Fighter& fighter : fighters) {
            fighter.stance->ForceCancel();
            framework::Combat& combat = fighter.host->GetCombat();
            framework::Guard& guard = combat.GetGuard();
            guard.Lower();
            guard.SetDefense(fighter.defence);
            guard.SetLastBlockTime(framework::Guard::NO_TIME);
            guard.SetLastParryTime(framework::Guard::NO_TIME);
            guard.SetLastBreakTime(framework::Guard::NO_TIME);
            combat.GetPoise().Reset(fighter.poise);
            fighter.host->GetGestures().StopAll(0.0f, 0.0f);
            fighter.host->GetTransform().SetPositionAndRotation(fighter.position, fighter.rotation);
        }
    }

    // One frame: a new round's reset, the inputs now due, the step, the log read and emptied.
    void Step() {
        if (frame == roundFrames) {
            Reset();
            frame = 0;
            nextCue = 0;
        }
        if (frame == 0) ++rounds;
        while (nextCue < cues.size() && cues[nextCue].frame <= frame)
            Apply(cues[nextCue++]);
        duel->GetWorld().Step(frameSeconds);
        ++frame;
        CombatLog& log = duel->Log();
        for (const CombatEvent& event : log.Events()) {
            ++tally.kinds[static_cast<std::size_t>(event.kind)];
            if (event.kind == CombatEventKind::Strike)
                ++tally.strikes[static_cast<std::size_t>(event.strike)];
        }
        log.Clear();
        for (Fighter& fighter : fighters) {
            const bool gesturing = fighter.host->GetGestures().IsPlaying();
            tally.gestures += gesturing && !fighter.gesturing ? 1 : 0;
            fighter.gesturing = gesturing;
        }
    }
};

void DuelFrames(benchmark::State& state, const std::string& scenario) {
    Fight fight(scenario);
    if (!fight.error.empty()) {
        state.SkipWithError(fight.error.c_str());
        return;
    }
    const Tally before = fight.tally;
    const std::int64_t roundsBefore = fight.rounds;
    std::int64_t allocations = 0;
    std::int64_t exceptions = 0;
    std::int64_t steps = 0;
    std::int64_t defenceFrames = 0;
    for (auto _ : state) {
        const std::int64_t allocated = bench::AllocationCount();
        const std::int64_t thrown = bench::ExceptionCount();
        const std::int64_t defences = fight.tally.Defences();
        fight.Step();
        allocations += bench::AllocationCount() - allocated;
        exceptions += bench::ExceptionCount() - thrown;
        defenceFrames += fight.tally.Defences() > defences ? 1 : 0;
        ++steps;
    }
    const std::int64_t rounds = fight.rounds - roundsBefore;
    const Tally timed = fight.tally.Since(before);
    if (!timed.Repeats(fight.firstRound, rounds)) {
        state.SkipWithError("the timed rounds did not replay the first round");
        return;
    }
    const auto perStep = [steps](std::int64_t total) {
        return static_cast<double>(total) / static_cast<double>(std::max<std::int64_t>(steps, 1));
    };
    const auto kind = [&](CombatEventKind which) { return static_cast<double>(timed.Kind(which)); };
    const auto strikes = [&](StrikeOutcome outcome) {
        return static_cast<double>(timed.Strikes(outcome));
    };
    state.counters["allocs/step"] = perStep(allocations);
    state.counters["throws/step"] = perStep(exceptions);
    state.counters["first_round_allocs"] = static_cast<double>(fight.firstRoundAllocations);
    state.counters["rounds"] = static_cast<double>(rounds);
    state.counters["hits"] = strikes(StrikeOutcome::Hit);
    state.counters["blocks"] = strikes(StrikeOutcome::Block);
    state.counters["parries"] = strikes(StrikeOutcome::Parry);
    state.counters["breaks"] = strikes(StrikeOutcome::Break);
    state.counters["charges"] = kind(CombatEventKind::ChargeRelease);
    state.counters["guards"] = kind(CombatEventKind::GuardRaise);
    state.counters["lowers"] = kind(CombatEventKind::GuardLower);
    state.counters["reactions"] = kind(CombatEventKind::ReactionStart);
    state.counters["gestures"] = static_cast<double>(timed.gestures);
    state.counters["defence_frames"] = static_cast<double>(defenceFrames);
}

const bool REGISTERED = [] {
    for (const char* scenario : {"combo_guard_break", "parry", "charged_heavy", "combo_idle"}) {
        benchmark::RegisterBenchmark((std::string("DuelFrames/") + scenario).c_str(), DuelFrames,
                                     std::string(scenario))
            ->Iterations(TIMED_FRAMES)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace riposte::melee
