/*
 * Holds the guide's description of each document type in a compile-time table and looks one up by
 * registered name. The scenario file is keyed by SCENARIO_SCHEMA, so its row follows the name the
 * schemas use. The array's size is written out by hand: a row added without raising it does not
 * compile, while a size larger than the rows compiles and leaves blank pairs at the end. A type
 * with no row is not an error; the lookup returns an empty text for it.
 */
#include <array>
#include <string_view>
#include <utility>

#include "authoring/authoring_doc.h"
#include "authoring/schemas.h"

namespace riposte::authoring {
namespace {

// One paragraph per document type, in the designer's terms.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> PURPOSES{{
    {"AnimationClip",
     "An animation that skills, reactions and weapons play: its length in seconds and the root "
     "motion it carries (one constant velocity per second of clip time), which moves and turns "
     "the character playing it."},
    {"AudioClip", "A sound that effects play: its name and length in seconds."},
    {"BoneMask",
     "The bones an animation is limited to, such as the upper body for a slash played while "
     "walking."},
    {"Combos",
     "One combo tree: which key presses, in which order and under which conditions, play which "
     "skills. Several weapons can share one."},
    {"GlobalListVariables",
     "A list variable shared by every user of the asset; unlike other assets its values change "
     "while the game runs."},
    {"GlobalNameVariables",
     "Named variables shared by every user of the asset; unlike other assets their values change "
     "while the game runs."},
    {"MeleeReaction",
     "A melee hit reaction: the animation a struck character plays, with its speed, fades, "
     "cancel time and gravity; the melee react instruction asks for one of these."},
    {"MeleeWeapon",
     "A melee weapon: its combo tree (which the character's presses are matched against), the "
     "reactions it causes, the shield it lends its wielder and the pose held while it is "
     "equipped."},
    {"ReactionAsset",
     "A hit reaction of any kind: the animation a struck character plays, with its speed, fades, "
     "cancel time and gravity."},
    {"Shield",
     "A shield: while the guard is up it parries strikes that arrive soon after the raise, "
     "blocks others inside its arc at the cost of defence points and breaks when the points run "
     "out, with the response played for each outcome and the guard pose."},
    {"Skill",
     "A melee attack: its animation, the speeds of its anticipation, strike and recovery phases, "
     "its melee sequence (phase marks, cancel window, root motion, warping, instructions), how it "
     "strikes, its effects, poise damage and power, the conditions under which it hits or may be "
     "blocked or parried, and the instructions run when it starts, stops and hits."},
    {"WeaponProp",
     "The object that shows a melee weapon in its wielder's hand in a duel: the weapon it shows, "
     "where it sits on the wielder and the strikers it carries."},
    {"scrObj_Apparel",
     "An apparel table: the items of one apparel slot (upper body, lower body, footwear, "
     "headwear, ...) and the skin mask property they write."},
    {"scrObj_Hair",
     "A hair table: the hairstyles of one hair slot (head or facial) and the skin and tint "
     "properties they write."},
    {"scrObj_Outfits",
     "An outfit picker that picks nothing: the base kind, for a customizer that wears no "
     "random outfit."},
    {"scrObj_Outfits_Standard",
     "The standard outfit picker: its outfits, each slot keeping its default or drawing an "
     "allowed item with a random material variant."},
    {"scrObj_Presets",
     "Authored character records, found by their character name; a character that was never "
     "saved loads one of them."},
    {"scrObj_Randomizer",
     "A character randomizer that changes nothing: the base kind, for a customizer that is "
     "never randomized."},
    {"scrObj_Randomizer_Standard",
     "The standard character randomizer: it draws an ethnicity and from it hair, hair and eye "
     "colours, skin textures and a head shape; face details, freckles, skin tint, lips, height "
     "and weight come from clamped normal draws; then the default apparel is put on."},
    {SCENARIO_SCHEMA,
     "A duel for `riposte duel`: the content folder (relative to the scenario's own folder), the "
     "frame rate, the length in seconds, the fighters and the script of their inputs."},
}};

}  // namespace

// Scans the rows from the top and returns the first match, so the table needs no sorting, but a
// second row with the same name would never be reached. The views returned point at string
// literals and stay valid for the whole run, so a caller need not copy them.
std::string_view PurposeOf(std::string_view typeName) {
    for (const auto& [name, purpose] : PURPOSES) {
        // The whole name must match, with case: MeleeReaction and ReactionAsset are separate rows,
        // and Reaction alone finds neither.
        if (name == typeName) return purpose;
    }
    // No row has an empty text, so a caller can tell a type without a description, such as a newly
    // registered asset, by the empty view.
    return {};
}

}  // namespace riposte::authoring
