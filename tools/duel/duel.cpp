/*
 * Plays a scripted duel from a scenario and records it frame by frame. Build fills the world with
 * fighters, weapons and targets and sorts the script; StepFrame then applies the steps that are
 * due, advances the world by one frame and has Record add a sample. Build must succeed before the
 * first StepFrame, since steps are applied to fighters found by name. m_Names and m_Fighters share
 * the order of the scenario's characters, and samples refer to fighters by that index.
 */
#include "duel/duel.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "duel/content.h"
#include "melee/shield/shield.h"
#include "melee/skill/skill.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "melee/weapon/weapon_prop.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/math/state_hash.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::duel {

// What the duel keeps per character. The raw pointers refer to an object and components that live
// in m_World, so they are valid only as long as the world keeps them.
struct Duel::Fighter {
    runtime::SceneObject* object = nullptr;
    framework::CharacterHost* host = nullptr;
    melee::MeleeStance* stance = nullptr;
    std::shared_ptr<melee::MeleeWeapon> weapon;
    std::vector<std::shared_ptr<melee::Skill>> skills;  // by script step, for play-skill
    std::vector<melee::Striker*> strikers;
};

Duel::Duel(std::uint64_t seed) : m_World(seed) {}
// Defined here because destroying the fighters needs the complete Fighter type, which is defined
// just above.
Duel::~Duel() = default;

// Stops at the first problem and returns it, which can leave the world partly filled; a duel whose
// Build failed is to be thrown away, as LoadDuel does.
runtime::ReadResult Duel::Build(const Scenario& scenario, const std::filesystem::path& scenarioFile,
                                std::string_view text) {
    m_Scenario = scenario;
    m_Rate = scenario.rate;
    const std::string fileName = scenarioFile.string();
    const auto fail = [&](std::vector<runtime::JsonPathStep> path, const std::string& problem) {
        return runtime::ReadError(fileName, path, problem, text);
    };

    RegisterContentTypes(m_World.Types());
    // Relative to the scenario's own folder: duels/a.json with content ../content gives
    // duels/../content.
    const std::filesystem::path folder = scenarioFile.parent_path() / scenario.content;
    const runtime::ContentReport report = LoadContent(folder, m_World.Assets(), m_World.Types());
    if (std::string error = FirstContentError(folder, report); !error.empty()) {
        return {false, std::move(error)};
    }
    const runtime::AssetDatabase& assets = m_World.Assets();

    for (std::size_t i = 0; i < scenario.characters.size(); ++i) {
        const ScenarioCharacter& authored = scenario.characters[i];
        const auto member = [&](std::string name) {
            return std::vector{PathMember("characters"), PathElement(i),
                               PathMember(std::move(name))};
        };
        auto fighter = std::make_unique<Fighter>();
        fighter->object = &m_World.CreateObject(authored.name);
        fighter->object->GetTransform().SetPositionAndRotation(
            authored.position, runtime::AngleAxis(authored.facing, {0.0f, 1.0f, 0.0f}));
        fighter->host = &fighter->object->AddComponent<framework::CharacterHost>();
        // Written as a negation so that NaN is refused along with zero and negative radii.
        if (!(authored.radius > 0.0f)) return fail(member("radius"), "expected a radius above 0");
        fighter->object->AddComponent<runtime::SphereCollider>().SetRadius(authored.radius);
        fighter->stance = &fighter->host->GetCombat().GetStance<melee::MeleeStance>();
        framework::Combat& combat = fighter->host->GetCombat();
        if (!authored.weapon.empty()) {
            fighter->weapon = assets.Find<melee::MeleeWeapon>(authored.weapon);
            if (fighter->weapon == nullptr) {
                return fail(member("weapon"), "no MeleeWeapon named \"" + authored.weapon + "\"");
            }
            // The first prop in the database made for this very weapon supplies the model. With
            // none the pointer stays null and the weapon is equipped without a model.
            runtime::SceneObject* model = nullptr;
            for (const std::shared_ptr<runtime::Asset>& asset : assets.Assets()) {
                const auto prop = std::dynamic_pointer_cast<melee::WeaponProp>(asset);
                if (prop != nullptr && prop->Weapon() == fighter->weapon) {
                    model = &prop->BuildProp(*fighter->object, m_World.Types());
                    break;
                }
            }
            (void)combat.Equip(fighter->weapon, model);
        }
        if (!authored.shield.empty()) {
            auto shield = assets.Find<melee::Shield>(authored.shield);
            if (shield == nullptr) {
                return fail(member("shield"), "no Shield named \"" + authored.shield + "\"");
            }
            // A guard takes its shield from an equipped weapon: the shield is worn as one.
            auto worn = std::make_shared<melee::MeleeWeapon>();
            worn->SetName(authored.shield);
            worn->SetId("worn-shield:" + authored.shield);
            worn->SetShield(shield);
            (void)combat.Equip(worn);
        }
        // A negative value leaves the current one in place, while 0 is a real setting. This comes
        // after equipping, so the authored values are the last ones set.
        if (authored.poise >= 0.0f) combat.GetPoise().Reset(authored.poise);
        if (authored.defence >= 0.0f) combat.GetGuard().SetDefense(authored.defence);
        // Collected after the model is built, so strikers it places under the fighter's object are
        // included.
        fighter->object->GetComponentsInChildren(fighter->strikers);
        m_Names.push_back(authored.name);
        m_Fighters.push_back(std::move(fighter));
    }
    // A second pass, because a character may target one that comes later in the list.
    for (std::size_t i = 0; i < scenario.characters.size(); ++i) {
        const std::string& target = scenario.characters[i].target;
        // One past the end stands for no target. It stays that way when none is authored and there
        // are not exactly two fighters.
        std::size_t index = m_Fighters.size();
        if (!target.empty()) {
            index = static_cast<std::size_t>(std::find(m_Names.begin(), m_Names.end(), target) -
                                             m_Names.begin());
            if (index == m_Names.size()) {
                return fail({PathMember("characters"), PathElement(i), PathMember("target")},
                            "no character named \"" + target + "\"");
            }
        } else if (m_Fighters.size() == 2) {
            // With two fighters each faces the other: 0 gets 1 and 1 gets 0.
            index = 1 - i;
        }
        if (index < m_Fighters.size()) {
            m_Fighters[i]->host->GetCombat().SetPrimaryTarget(m_Fighters[index]->object);
        }
    }
    m_Script = scenario.script;
    // Stable, so steps authored for the same time run in the order they were written.
    std::stable_sort(m_Script.begin(), m_Script.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    // Walks the authored script, not the sorted copy, so that the index in an error matches the
    // file.
    for (std::size_t i = 0; i < scenario.script.size(); ++i) {
        const ScriptStep& step = scenario.script[i];
        if (step.action != ScriptAction::PlaySkill) continue;
        if (assets.Find<melee::Skill>(step.skill) == nullptr) {
            return fail({PathMember("script"), PathElement(i), PathMember("skill")},
                        "no Skill named \"" + step.skill + "\"");
        }
    }
    return {};
}

void Duel::SetRate(float hz) {
    // Ignored once a frame has run: times are the frame count over the rate, so a later change
    // would move the clock of the frames already run.
    if (hz > 0.0f && m_Frame == 0) m_Rate = hz;
}

std::int64_t Duel::FrameCount() const {
    // Rounded to the nearest frame: 2.5 s at 60 Hz is 150 frames, and 1.01 s at 30 Hz is 30.3,
    // which becomes 30.
    return static_cast<std::int64_t>(std::llround(m_Scenario.length * m_Rate));
}

// Needs a step whose character is in m_Names, because the position found is used directly as the
// index of the fighter.
void Duel::Apply(const ScriptStep& step) {
    const auto found = std::find(m_Names.begin(), m_Names.end(), step.character);
    Fighter& fighter = *m_Fighters[static_cast<std::size_t>(found - m_Names.begin())];
    framework::Guard& guard = fighter.host->GetCombat().GetGuard();
    switch (step.action) {
        // Press and Release both execute the key; Hold is the one that charges it.
        case ScriptAction::Press:
        case ScriptAction::Release:
            fighter.stance->InputExecute(step.key);
            break;
        case ScriptAction::Hold:
            fighter.stance->InputCharge(step.key);
            break;
        case ScriptAction::RaiseGuard:
            (void)guard.Raise();
            break;
        case ScriptAction::LowerGuard:
            guard.Lower();
            break;
        case ScriptAction::PlaySkill:
            fighter.stance->PlaySkill(fighter.weapon,
                                      m_World.Assets().Find<melee::Skill>(step.skill), nullptr);
            break;
    }
    m_Applied.push_back(
        {m_World.GetTime().FrameCount(), static_cast<double>(m_Frame) / m_Rate, step});
}

void Duel::StepFrame() {
    if (Done()) return;
    const double now = static_cast<double>(m_Frame) / m_Rate;
    // Half a microsecond of slack keeps a step authored on a frame's start on that frame at
    // every rate, whatever the rounding of the division.
    while (m_NextStep < m_Script.size() && m_Script[m_NextStep].time <= now + 5e-7) {
        // Several steps can fall due in one frame, and each is applied once. At 60 Hz a step at
        // 0.1 s runs when m_Frame is 6, and one at 0.11 s waits until it is 7.
        Apply(m_Script[m_NextStep++]);
    }
    m_World.Step(1.0f / m_Rate);
    // Counted before Record, so the first sample at 60 Hz is timed 1/60 s, not 0.
    ++m_Frame;
    Record();
}

void Duel::Run() {
    while (!Done())
        StepFrame();
}

void Duel::Record() {
    FrameSample sample;
    sample.frame = m_World.GetTime().FrameCount();
    sample.time = static_cast<double>(m_Frame) / m_Rate;
    for (std::size_t i = 0; i < m_Fighters.size(); ++i) {
        const Fighter& fighter = *m_Fighters[i];
        const runtime::Transform& transform = fighter.object->GetTransform();
        melee::Attacks& attacks = fighter.stance->GetAttacks();
        FighterSample out;
        out.position = transform.Position();
        out.rotation = transform.Rotation();
        out.phase = fighter.stance->CurrentPhase();
        const std::shared_ptr<melee::Skill>& skill =
            out.phase == melee::MeleePhase::Charge ? attacks.ChargeSkill() : attacks.ComboSkill();
        // The phase decides too: in None or Reaction no skill is shown, even if the attacks return
        // one.
        if (skill != nullptr && out.phase != melee::MeleePhase::None &&
            out.phase != melee::MeleePhase::Reaction) {
            out.skill = skill->Name();
        }
        out.canCancel = !out.skill.empty() && out.phase != melee::MeleePhase::Charge &&
                        attacks.SkillState().CanCancel();
        const framework::Combat& combat = fighter.host->GetCombat();
        out.poise = combat.GetPoise().Current();
        out.defence = combat.GetGuard().Defense();
        out.guardRaised = combat.GetGuard().IsRaised();
        sample.fighters.push_back(out);

        // Strikers are sampled in the strike phase, and also when a strike event was logged this
        // frame, which covers a strike whose phase has moved on by the frame's end. The fighter's
        // own sample is already stored, so the continue drops only the strikers.
        if (out.phase != melee::MeleePhase::Strike && !StruckDuring(fighter, sample.frame))
            continue;
        for (const runtime::Ref<melee::Striker>& striker : attacks.SkillState().Strikers()) {
            if (!striker) continue;
            const melee::TStrikerShape& shape = striker->GetShape();
            const auto* sphere = dynamic_cast<const melee::StrikerSphere*>(&shape);
            sample.strikers.push_back({i, striker->GetID(), shape.CurrentPosition(),
                                       sphere != nullptr ? sphere->GetRadius() : 0.1f});
        }
    }
    // Trails get a pass of their own over the fighter's strikers, whatever the phase, so a trail
    // still active after its strike is recorded.
    for (std::size_t i = 0; i < m_Fighters.size(); ++i) {
        for (const melee::Striker* striker : m_Fighters[i]->strikers) {
            const melee::Trail& trail = striker->GetTrail();
            if (trail.GetState() == melee::Trail::State::Inactive) continue;
            const std::vector<melee::EdgeSegment>& segments = trail.Segments();
            if (segments.empty()) continue;
            sample.trails.push_back({i, striker->GetID(), segments});
        }
    }
    sample.hash = StateHash();
    // A running total, so one frame's events lie between the previous sample's count and this one:
    // 3 then 5 means events 3 and 4, counted from 0.
    sample.events = m_Log.Events().size();
    m_Samples.push_back(std::move(sample));
}

// Walks back from the newest event and stops at the first from another frame, so the cost depends
// on this frame's events and not on the whole log.
bool Duel::StruckDuring(const Fighter& fighter, std::int64_t frame) const {
    const std::int64_t id = fighter.object->GetInstanceID();
    const std::span<const melee::CombatEvent> events = m_Log.Events();
    // The frame's events are the last ones recorded.
    for (auto event = events.rbegin(); event != events.rend() && event->frame == frame; ++event) {
        if (event->kind == melee::CombatEventKind::Strike && event->character == id) return true;
    }
    return false;
}

// The result depends on the order of the Add calls and of the fighters, so changing either, or
// adding a value, changes the hash of an otherwise unchanged duel. Strikers and trails are not
// part of it.
std::uint64_t Duel::StateHash() const {
    runtime::StateHash fnv;
    for (const std::unique_ptr<Fighter>& fighter : m_Fighters) {
        const runtime::Transform& transform = fighter->object->GetTransform();
        fnv.Add(transform.Position());
        fnv.Add(transform.Rotation());
        fnv.Add(static_cast<std::uint32_t>(fighter->stance->CurrentPhase()));
        const framework::Combat& combat = fighter->host->GetCombat();
        fnv.Add(combat.GetPoise().Current());
        fnv.Add(combat.GetGuard().Defense());
        fnv.Add(combat.GetGuard().IsRaised() ? 1u : 0u);
    }
    return fnv.Value();
}

// Keeps the path and text along with the parsed scenario, because Build needs them to word its own
// errors.
runtime::ReadResult ReadScenarioFile(const std::filesystem::path& path, ScenarioFile& file) {
    // Only a regular file, never blocking: a named pipe given as the scenario is refused.
    runtime::FileReadResult read = runtime::FileSystem().ReadText(path);
    if (!read) {
        return {false,
                read.message.empty() ? path.string() + ": cannot read the scenario" : read.message};
    }
    file.path = path;
    file.text = std::move(read.text);
    return ReadScenario(file.text, path.string(), file.scenario);
}

// Returns null on failure, with the reason in result, whether the reading or the building failed.
std::unique_ptr<Duel> LoadDuel(const std::filesystem::path& path, runtime::ReadResult& result) {
    ScenarioFile file;
    result = ReadScenarioFile(path, file);
    if (!result) return nullptr;
    auto duel = std::make_unique<Duel>();
    result = duel->Build(file.scenario, file.path, file.text);
    if (!result) return nullptr;
    return duel;
}

}  // namespace riposte::duel
