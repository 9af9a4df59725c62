#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "duel/scenario.h"
#include "melee/combat_log/combat_log.h"
#include "melee/trails/edge_segment.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::melee {
class MeleeStance;
class MeleeWeapon;
class Skill;
}  // namespace riposte::melee

namespace riposte::duel {

// One fighter's state at the end of a frame.
struct FighterSample {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    melee::MeleePhase phase = melee::MeleePhase::None;
    std::string skill;       // the skill playing or charging; empty for none
    bool canCancel = false;  // a playing skill may be cancelled (and chained) now
    float poise = 0.0f;
    float defence = 0.0f;
    bool guardRaised = false;
};

// A striker of a fighter's run that swept this frame: where its shape's centre was.
struct StrikerSample {
    std::size_t fighter = 0;
    std::string id;
    glm::vec3 position{0.0f};
    float radius = 0.0f;
};

// A trail ribbon showing this frame: its output segments, oldest first.
struct TrailSample {
    std::size_t fighter = 0;
    std::string id;
    std::vector<melee::EdgeSegment> segments;
};

// Everything recorded of one frame.
struct FrameSample {
    std::int64_t frame = 0;  // the runtime's frame number once the frame has run
    double time = 0.0;       // seconds of scenario time at the end of the frame
    std::uint64_t hash = 0;  // StateHash at the end of the frame
    std::size_t events = 0;  // combat-log events recorded by the end of the frame
    std::vector<FighterSample> fighters;
    std::vector<StrikerSample> strikers;
    std::vector<TrailSample> trails;
};

// A script step that was applied, with the frame that applied it.
struct AppliedStep {
    std::int64_t frame = 0;
    double time = 0.0;
    ScriptStep step;
};

// A scenario played headless in a World of its own: content loaded from the scenario's folder,
// one character per fighter (a CharacterHost with a melee stance, a body collider, the weapon
// equipped with its prop built from the content's WeaponProp, the shield worn through a weapon
// of its own), the primary targets set, the script applied frame by frame, the combat log
// attached from the first frame and a sample recorded at the end of every frame. Pinned.
class Duel {
public:
    // `seed` seeds the World's random source.
    explicit Duel(std::uint64_t seed = runtime::World::DEFAULT_SEED);
    Duel(const Duel&) = delete;
    Duel& operator=(const Duel&) = delete;
    ~Duel();

    // Loads the content `scenario` names (relative to `scenarioFile`'s folder) and builds the
    // fighters. `text` is the scenario's text, for the lines of messages. Call once; on failure
    // the message names the file, the member and what is wrong, and the duel must not run.
    runtime::ReadResult Build(const Scenario& scenario, const std::filesystem::path& scenarioFile,
                              std::string_view text);

    // Frames per second; the scenario's rate unless changed before the first frame.
    float Rate() const { return m_Rate; }
    void SetRate(float hz);
    // The frame count of the scenario's length at the rate.
    std::int64_t FrameCount() const;
    // True once every frame has run.
    bool Done() const { return m_Frame >= FrameCount(); }

    // Runs one frame: the script steps now due, World::Step, then the frame's sample.
    void StepFrame();
    // Runs every remaining frame.
    void Run();

    // A deterministic FNV-1a hash of the simulation: per fighter the exact bits of its
    // position, rotation, phase, poise, defence and guard.
    std::uint64_t StateHash() const;

    runtime::World& GetWorld() { return m_World; }
    const melee::CombatLog& Log() const { return m_Log; }
    // The log for a reader that empties it as it goes (a long run replaying the script).
    melee::CombatLog& Log() { return m_Log; }
    const std::vector<FrameSample>& Samples() const { return m_Samples; }
    const std::vector<AppliedStep>& AppliedSteps() const { return m_Applied; }
    // Fighter names in scenario order, as samples index them.
    const std::vector<std::string>& FighterNames() const { return m_Names; }
    const Scenario& GetScenario() const { return m_Scenario; }

private:
    struct Fighter;

    void Apply(const ScriptStep& step);
    void Record();
    // True when `fighter` struck someone in runtime frame `frame`. A strike that ends the run
    // (a parry) leaves the strike phase before the frame ends, but its strikers swept all the
    // same, and their sweep is recorded.
    bool StruckDuring(const Fighter& fighter, std::int64_t frame) const;

    runtime::World m_World;
    melee::CombatLog m_Log{m_World};
    Scenario m_Scenario;
    float m_Rate = 60.0f;
    std::int64_t m_Frame = 0;
    std::size_t m_NextStep = 0;
    std::vector<ScriptStep> m_Script;  // by time, stable
    std::vector<std::unique_ptr<Fighter>> m_Fighters;
    std::vector<std::string> m_Names;
    std::vector<FrameSample> m_Samples;
    std::vector<AppliedStep> m_Applied;
};

// A scenario file as read: its path, its text (for the lines of messages) and the scenario.
struct ScenarioFile {
    std::filesystem::path path;
    std::string text;
    Scenario scenario;
};

// Reads and checks the scenario at `path` into `file`; the message names the file when it
// cannot be read or is wrong.
runtime::ReadResult ReadScenarioFile(const std::filesystem::path& path, ScenarioFile& file);

// Reads the scenario at `path` and builds its duel; null with the message in `result` when
// the file cannot be read or is wrong.
std::unique_ptr<Duel> LoadDuel(const std::filesystem::path& path, runtime::ReadResult& result);

}  // namespace riposte::duel
