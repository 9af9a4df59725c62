#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "melee/utilities/melee_vocabulary.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::duel {

// One fighter of a scenario. Assets are named; negative poise and defence leave the values the
// assets give (poise 0 until an action resets it, defence the shield's points).
struct ScenarioCharacter {
    std::string name;
    glm::vec3 position{0.0f};
    float facing = 0.0f;     // degrees about the up axis; 0 looks along +Z
    float radius = 0.5f;     // the body's sphere collider
    std::string weapon;      // a MeleeWeapon asset; empty for none
    std::string shield;      // a Shield asset worn beside the weapon; empty for none
    std::string target;      // the primary target's character name; empty: the other fighter
    float poise = -1.0f;
    float defence = -1.0f;

    // "name", "position", "facing", "radius", "weapon", "shield", "target", "poise",
    // "defence".
    void Fields(runtime::FieldVisitor& visitor);
};

// What a script step does to its character.
enum class ScriptAction : std::int32_t {
    Press = 0,       // a tap of `key`: an execute input
    Hold = 1,        // the key goes down: a charge input
    Release = 2,     // the key comes up: an execute input
    RaiseGuard = 3,  // the combat part's guard goes up
    LowerGuard = 4,  // and down
    PlaySkill = 5,   // `skill` plays at once with the character's first weapon
};

// One input of the script, applied on the first frame that starts at or after `time`.
struct ScriptStep {
    float time = 0.0f;
    std::string character;
    ScriptAction action = ScriptAction::Press;
    melee::MeleeKey key = melee::MeleeKey::A;
    std::string skill;

    // "time", "character", "action" (by name: "press", "hold", "release", "raise-guard",
    // "lower-guard", "play-skill"), "key" (by name: "A" to "H"), "skill".
    void Fields(runtime::FieldVisitor& visitor);
};

// A duel as authored: the content folder (relative to the scenario's own folder), the fighters,
// the script, the frame rate and the length in seconds.
struct Scenario {
    std::string content = ".";
    float rate = 60.0f;
    float length = 3.0f;
    std::vector<ScenarioCharacter> characters;
    std::vector<ScriptStep> script;

    // "content", "rate", "length", "characters", "script".
    void Fields(runtime::FieldVisitor& visitor);
};

// The scenario text of `fileName`, parsed and checked: a rate and a length above 0, at least
// one character, unique non-empty character names, script steps naming a character and (for
// play-skill) a skill. A failure names the file, the member path and the line.
runtime::ReadResult ReadScenario(std::string_view text, std::string_view fileName,
                                 Scenario& scenario);

// The name a ScriptAction is written by.
std::string_view ScriptActionName(ScriptAction action);

}  // namespace riposte::duel
