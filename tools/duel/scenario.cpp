/*
 * Reads a scenario from JSON text and checks what the field types alone cannot express. The Fields
 * methods tie members to their JSON names, ReadJsonText fills a Scenario through them, and
 * ReadScenario then checks the values and the references between script and characters. The first
 * problem found ends the read, with an error that points at the member concerned.
 */
#include "duel/scenario.h"

#include <array>
#include <set>

#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::duel {
namespace {

// Serves both directions: Fields reads a step's action through this table and ScriptActionName
// looks names up in it. A new action needs an entry here, or its name comes out as "unknown".
constexpr std::array ACTION_NAMES{
    runtime::Named(ScriptAction::Press, "press"),
    runtime::Named(ScriptAction::Hold, "hold"),
    runtime::Named(ScriptAction::Release, "release"),
    runtime::Named(ScriptAction::RaiseGuard, "raise-guard"),
    runtime::Named(ScriptAction::LowerGuard, "lower-guard"),
    runtime::Named(ScriptAction::PlaySkill, "play-skill"),
};

constexpr std::array KEY_NAMES{
    runtime::Named(melee::MeleeKey::A, "A"), runtime::Named(melee::MeleeKey::B, "B"),
    runtime::Named(melee::MeleeKey::C, "C"), runtime::Named(melee::MeleeKey::D, "D"),
    runtime::Named(melee::MeleeKey::E, "E"), runtime::Named(melee::MeleeKey::F, "F"),
    runtime::Named(melee::MeleeKey::G, "G"), runtime::Named(melee::MeleeKey::H, "H"),
};

// Steps of the path an error reports: Member goes into an object by key, Element into an array by
// index, and the flag tells the two apart. Member, Element and Member in turn can point at the
// name of the third character.
runtime::JsonPathStep Member(std::string key) { return {std::move(key), 0, false}; }
runtime::JsonPathStep Element(std::size_t index) { return {{}, index, true}; }

}  // namespace

// The strings here are the names scenario files use, so changing one stops existing files from
// setting that member.
void ScenarioCharacter::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("name", name);
    visitor.Visit("position", position);
    visitor.Visit("facing", facing);
    visitor.Visit("radius", radius);
    visitor.Visit("weapon", weapon);
    visitor.Visit("shield", shield);
    visitor.Visit("target", target);
    visitor.Visit("poise", poise);
    visitor.Visit("defence", defence);
}

void ScriptStep::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("time", time);
    visitor.Visit("character", character);
    visitor.Visit("action", action, ACTION_NAMES);
    visitor.Visit("key", key, KEY_NAMES);
    visitor.Visit("skill", skill);
}

void Scenario::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("content", content);
    visitor.Visit("rate", rate);
    visitor.Visit("length", length);
    visitor.Visit("characters", characters);
    visitor.Visit("script", script);
}

std::string_view ScriptActionName(ScriptAction action) {
    for (const runtime::EnumName& entry : ACTION_NAMES) {
        if (entry.value == static_cast<std::int64_t>(action)) return entry.name;
    }
    return "unknown";
}

runtime::ReadResult ReadScenario(std::string_view text, std::string_view fileName,
                                 Scenario& scenario) {
    // Filled and checked apart from the caller's scenario, which is assigned only at the end and
    // so stays as it was on any failure.
    Scenario read;
    runtime::ReadResult result = runtime::ReadJsonText(text, read, fileName);
    if (!result) return result;
    const auto fail = [&](std::vector<runtime::JsonPathStep> path, std::string_view problem) {
        return runtime::ReadError(fileName, path, problem, text);
    };
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negative values.
    if (!(read.rate > 0.0f)) return fail({Member("rate")}, "expected a frame rate above 0");
    if (!(read.length > 0.0f)) return fail({Member("length")}, "expected a length above 0");
    if (read.characters.empty()) return fail({Member("characters")}, "expected a character");
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < read.characters.size(); ++i) {
        const std::string& name = read.characters[i].name;
        // insert reports false for a name already in the set, so for the names A, B, A the error
        // points at index 2, the repeat. Names must be unique because script steps refer to
        // characters by name.
        if (name.empty() || !names.insert(name).second) {
            return fail({Member("characters"), Element(i), Member("name")},
                        name.empty() ? "expected a name" : "a second character named \"" + name + "\"");
        }
    }
    for (std::size_t i = 0; i < read.script.size(); ++i) {
        const ScriptStep& step = read.script[i];
        // Needs the full set of names, hence the separate loop. An empty character fails here too,
        // since the loop above lets no empty name through.
        if (!names.contains(step.character)) {
            return fail({Member("script"), Element(i), Member("character")},
                        "no character named \"" + step.character + "\"");
        }
        // Only this action requires a skill; the others may leave it empty.
        if (step.action == ScriptAction::PlaySkill && step.skill.empty()) {
            return fail({Member("script"), Element(i), Member("skill")}, "expected a skill");
        }
    }
    scenario = std::move(read);
    return result;
}

}  // namespace riposte::duel
