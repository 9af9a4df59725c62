#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// An entry of a combat log's name table (CombatLog::Name): the text of an object's or asset's
// name as it was when the event was recorded.
using NameId = std::int32_t;
inline constexpr NameId NO_NAME = -1;

// What a combat event records.
enum class CombatEventKind : std::uint8_t {
    Press,          // a press was settled: what it did, or why it did nothing
    SkillStart,     // a skill run began
    PhaseChange,    // a skill run's phase changed (each run starts from None and ends at None)
    Cancel,         // a cancel was asked of the stance
    Strike,         // a strike reached a character and was resolved
    ReactionStart,  // the reaction state began playing a reaction
    ReactionEnd,    // the reaction state stopped playing it
    GuardRaise,     // a melee shield's guard went up
    GuardLower,     // it went down
    ChargeHold,     // a charge item began to be held
    ChargeRelease,  // the charge ended
};

// The channel of a press.
enum class PressChannel : std::uint8_t { Charge, Execute };

// What became of a press. The first six are decided when an attack state consumes it; the
// last four when it leaves the buffer without being consumed.
enum class PressOutcome : std::uint8_t {
    Matched,       // a combo item plays (or, for a charge, is held)
    NoNode,        // no candidate item of any equipped weapon has that key and mode
    Cooldown,      // an item of that key was a candidate, but its delay since the previous
                   // execute press had not passed
    Conditions,    // an item of that key fitted, but its conditions failed
    TooEarly,      // the release of the held charge came before its timeout, and no tap
                   // followed from the item before the charge
    Busy,          // the buffer window ran out while the machine was in a phase that reads no
                   // input (`phase`)
    WindowClosed,  // the buffer window ran out although the machine was reading input
    Replaced,      // a newer press on the same channel took its place
    Cleared,       // the buffer was emptied (a cancel, a scripted skill, an enable)
};

// How a cancel was asked.
enum class CancelMode : std::uint8_t { Tried, Forced };

// How a strike on a character was resolved.
enum class StrikeOutcome : std::uint8_t {
    Hit,         // not defended: the defender's stance took it (poise, reaction)
    Block,       // the guard held; the strike's power came off the defence pool
    Parry,       // within the parry window; the pool is untouched
    Break,       // the guard broke (the pool ran out, or the skill cannot be blocked/parried)
    Dodge,       // the defender was in its dodge window
    Invincible,  // the defender ignored it
};

// One moment of melee combat, a plain value (no owned memory). Fields that do not apply to its
// kind keep their defaults. Times are on the character's clock, in seconds.
struct CombatEvent {
    std::int64_t frame = 0;  // the runtime's frame number
    double time = 0.0;       // the clock of `character`
    CombatEventKind kind = CombatEventKind::Press;
    // The character the event is about: who pressed, attacked, reacted, guarded or charged.
    std::int64_t character = 0;  // instance id
    NameId characterName = NO_NAME;
    // Strike: the defender. ReactionStart and ReactionEnd: the object reacted to (0 for none).
    std::int64_t other = 0;
    NameId otherName = NO_NAME;

    NameId weapon = NO_NAME;    // Press (matched), SkillStart, ChargeHold
    NameId skill = NO_NAME;     // Press (matched), SkillStart, PhaseChange, Strike,
                                // ChargeHold, ChargeRelease
    int comboId = -1;           // Press (matched), SkillStart, ChargeHold; -1 for none
    NameId reaction = NO_NAME;  // ReactionStart, ReactionEnd
    NameId shield = NO_NAME;    // GuardRaise, GuardLower; Strike: the defender's shield

    // Press.
    PressChannel channel = PressChannel::Execute;
    MeleeKey key = MeleeKey::A;
    PressOutcome press = PressOutcome::Matched;
    double pressTime = -1.0;  // when the key was pressed

    // PhaseChange: from and to. Press (Busy) and Cancel: the phase at that moment, in `from`.
    MeleePhase from = MeleePhase::None;
    MeleePhase to = MeleePhase::None;

    // Cancel.
    CancelMode cancel = CancelMode::Tried;
    bool succeeded = false;

    // Strike: the outcome, the contact point (world space), and the defender's defence points
    // and poise before the strike and once its consequences have played.
    StrikeOutcome strike = StrikeOutcome::Hit;
    glm::vec3 point{0.0f};
    float defenceBefore = 0.0f;
    float defenceAfter = 0.0f;
    float poiseBefore = 0.0f;
    float poiseAfter = 0.0f;

    // ChargeRelease: seconds the charge was held.
    float held = 0.0f;
};

}  // namespace riposte::melee
