/*
 * Turns one recorded event into text in two independent forms, a readable line and a JSON object.
 * FormatLine writes the frame, time and character, then Body adds wording chosen by the event's
 * kind; FormatJson writes the common fields, then the keys of that kind. Both look names up
 * through the log's own table rather than the hub, so they still work after the World has gone.
 * Neither changes the log, and the order of calls does not matter.
 */
#include "melee/combat_log/combat_log.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "melee/combat_log/combat_event_names.h"
#include "melee/utilities/melee_key_name.h"
#include "melee/utilities/melee_phase_name.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::melee {
namespace {

// `value` with `decimals` digits after the point.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    // The precision comes from `decimals`, so 0.2 with 3 gives "0.200"; a negative return means
    // formatting failed and yields an empty string below.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The double that prints as the shortest text reading back as `value` (0.3f gives 0.3).
double Tidy(float value) {
    // Widening 0.3f directly gives 0.30000001192092896, which would then show up in the JSON. The
    // shortest text that reads back as the same float is "0.3", and parsing that gives the double
    // 0.3. The shortest form of a float fits easily in 32 characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // from_chars leaves its target untouched on failure, so the plain widened value is the
    // fallback.
    double tidy = value;
    std::from_chars(buffer, written.ptr, tidy);
    return tidy;
}

// Any channel other than Charge reads as execute.
std::string_view ChannelName(PressChannel channel) {
    return channel == PressChannel::Charge ? "charge" : "execute";
}

// The readable words of a press's outcome.
std::string PressText(const CombatEvent& event, const CombatLog& log) {
    // Only outcomes that need extra data or clearer wording have a case; the others, such as
    // Cooldown, Replaced and Cleared, fall to the default and use their plain name.
    switch (event.press) {
        case PressOutcome::Matched:
            return "combo " + std::to_string(event.comboId) + " '" +
                   std::string(log.Name(event.skill)) + "'";
        case PressOutcome::NoNode:
            return "no node for that key";
        case PressOutcome::Conditions:
            return "conditions failed";
        case PressOutcome::TooEarly:
            return "released too early";
        // For a Busy press `from` holds the phase the machine was in, not the start of a phase
        // change.
        case PressOutcome::Busy:
            return "busy in " + std::string(MeleePhaseName(event.from));
        case PressOutcome::WindowClosed:
            return "window closed";
        default:
            return std::string(PressOutcomeName(event.press));
    }
}

// Appended, not "literal" + string: GCC 12 warns falsely (-Wrestrict) on that form.
std::string Quoted(const CombatLog& log, NameId id) {
    std::string quoted = "'";
    quoted.append(log.Name(id)).append("'");
    return quoted;
}

std::string Vector(const glm::vec3& point) {
    return "(" + Fixed(point.x, 2) + ", " + Fixed(point.y, 2) + ", " + Fixed(point.z, 2) + ")";
}

// What follows the frame, time and character of a line.
std::string Body(const CombatEvent& event, const CombatLog& log) {
    // Each case returns, so a new kind needs its own case here and in FormatJson.
    switch (event.kind) {
        case CombatEventKind::Press: {
            std::string text = "press " + std::string(MeleeKeyName(event.key)) + " " +
                               std::string(ChannelName(event.channel)) + " -> " +
                               PressText(event, log);
            // The two times are compared as printed text, so the suffix appears only when a reader
            // would see a difference. Pressed at 0.2 and recorded at 0.2004 both print "0.200" and
            // add nothing; pressed at 0.15 and recorded at 0.2 adds " (pressed t0.150)".
            const std::string pressed = Fixed(event.pressTime, 3);
            if (pressed != Fixed(event.time, 3)) text += " (pressed t" + pressed + ")";
            return text;
        }
        case CombatEventKind::SkillStart: {
            std::string text = "skill " + Quoted(log, event.skill) + " starts";
            // Combo id 0 is a real item and is printed; only a negative id is left out.
            if (event.comboId >= 0) text += " (combo " + std::to_string(event.comboId) + ")";
            if (event.weapon != NO_NAME) text += " with " + Quoted(log, event.weapon);
            return text;
        }
        case CombatEventKind::PhaseChange:
            return Quoted(log, event.skill) + " " + std::string(MeleePhaseName(event.from)) +
                   " -> " + std::string(MeleePhaseName(event.to));
        case CombatEventKind::Cancel:
            return std::string(event.cancel == CancelMode::Forced ? "force cancel" : "try cancel") +
                   " in " + std::string(MeleePhaseName(event.from)) + " -> " +
                   (event.succeeded ? "cancelled" : "refused");
        // The line leaves out the defender's shield, which FormatJson does write; defence and
        // poise are rounded to two decimals here, so a very small change can look like none.
        case CombatEventKind::Strike:
            return "strikes " + std::string(log.Name(event.otherName)) + " with " +
                   Quoted(log, event.skill) + " at " + Vector(event.point) + ": " +
                   std::string(StrikeOutcomeName(event.strike)) + ", defence " +
                   Fixed(event.defenceBefore, 2) + " -> " + Fixed(event.defenceAfter, 2) +
                   ", poise " + Fixed(event.poiseBefore, 2) + " -> " + Fixed(event.poiseAfter, 2);
        case CombatEventKind::ReactionStart:
        case CombatEventKind::ReactionEnd: {
            const bool start = event.kind == CombatEventKind::ReactionStart;
            std::string text =
                "reaction " + Quoted(log, event.reaction) + (start ? " starts" : " ends");
            // A reaction can have no known source, and then the whole parenthesis is dropped
            // rather than printed empty.
            if (event.otherName != NO_NAME)
                text += " (from " + std::string(log.Name(event.otherName)) + ")";
            return text;
        }
        case CombatEventKind::GuardRaise:
            return "raises guard " + Quoted(log, event.shield);
        case CombatEventKind::GuardLower:
            return "lowers guard " + Quoted(log, event.shield);
        case CombatEventKind::ChargeHold:
            return "holds charge combo " + std::to_string(event.comboId) + " " +
                   Quoted(log, event.skill);
        case CombatEventKind::ChargeRelease:
            return "releases charge " + Quoted(log, event.skill) + " after " +
                   Fixed(event.held, 3) + " s";
    }
    // Reached only by a value that none of the cases above handles, which still gets its kind's
    // name instead of an empty body.
    return std::string(CombatEventKindName(event.kind));
}

// A missing name becomes null, because log.Name would return empty text for it and a reader could
// not tell that from a name that is itself empty.
runtime::Json NameJson(const CombatLog& log, NameId id) {
    return id != NO_NAME ? runtime::Json(std::string(log.Name(id))) : runtime::Json(nullptr);
}

}  // namespace

// Appended, not "literal" + string: GCC 12 warns falsely (-Wrestrict) on that form.
std::string CombatLog::FormatLine(const CombatEvent& event) const {
    std::string line = "f";
    line.append(std::to_string(event.frame)).append(" t").append(Fixed(event.time, 3));
    line.append(" ").append(Name(event.characterName)).append(" ").append(Body(event, *this));
    return line;
}

std::string CombatLog::FormatJson(const CombatEvent& event) const {
    runtime::Json json;
    json["frame"] = event.frame;
    json["time"] = event.time;
    json["kind"] = CombatEventKindName(event.kind);
    json["character"] = event.character;
    json["characterName"] = NameJson(*this, event.characterName);
    // There is no default: a kind without a case yields an object with just the common fields set
    // above.
    switch (event.kind) {
        case CombatEventKind::Press:
            json["channel"] = ChannelName(event.channel);
            json["key"] = MeleeKeyName(event.key);
            json["outcome"] = PressOutcomeName(event.press);
            // Narrowing back to float is what lets Tidy find the short form: a press time stored
            // as the double 0.30000001192092896 becomes 0.3f again and is written as 0.3.
            json["pressTime"] = Tidy(static_cast<float>(event.pressTime));  // a float stamp
            // Only a matched press refers to a combo item, so for other outcomes these keys are
            // absent rather than null. Code reading the JSON must check `outcome` before it looks
            // for them.
            if (event.press == PressOutcome::Matched) {
                json["comboId"] = event.comboId;
                json["skill"] = NameJson(*this, event.skill);
                json["weapon"] = NameJson(*this, event.weapon);
            }
            if (event.press == PressOutcome::Busy) json["phase"] = MeleePhaseName(event.from);
            break;
        // Unlike the readable line, this writes comboId even when it is negative.
        case CombatEventKind::SkillStart:
        case CombatEventKind::ChargeHold:
            json["comboId"] = event.comboId;
            json["skill"] = NameJson(*this, event.skill);
            json["weapon"] = NameJson(*this, event.weapon);
            break;
        case CombatEventKind::PhaseChange:
            json["skill"] = NameJson(*this, event.skill);
            json["from"] = MeleePhaseName(event.from);
            json["to"] = MeleePhaseName(event.to);
            break;
        // The skill is written here although the readable line for a cancel does not mention it.
        case CombatEventKind::Cancel:
            json["mode"] = event.cancel == CancelMode::Forced ? "forced" : "tried";
            json["succeeded"] = event.succeeded;
            json["phase"] = MeleePhaseName(event.from);
            json["skill"] = NameJson(*this, event.skill);
            break;
        case CombatEventKind::Strike:
            json["defender"] = event.other;
            json["defenderName"] = NameJson(*this, event.otherName);
            json["skill"] = NameJson(*this, event.skill);
            json["outcome"] = StrikeOutcomeName(event.strike);
            json["point"] = {Tidy(event.point.x), Tidy(event.point.y), Tidy(event.point.z)};
            json["shield"] = NameJson(*this, event.shield);
            json["defenceBefore"] = Tidy(event.defenceBefore);
            json["defenceAfter"] = Tidy(event.defenceAfter);
            json["poiseBefore"] = Tidy(event.poiseBefore);
            json["poiseAfter"] = Tidy(event.poiseAfter);
            break;
        case CombatEventKind::ReactionStart:
        case CombatEventKind::ReactionEnd:
            json["reaction"] = NameJson(*this, event.reaction);
            // Instance id 0 means no source and becomes null. The key `from` holds an object id
            // here but a phase name in a PhaseChange, so a reader has to look at `kind` first.
            json["from"] = event.other != 0 ? runtime::Json(event.other) : runtime::Json(nullptr);
            json["fromName"] = NameJson(*this, event.otherName);
            break;
        case CombatEventKind::GuardRaise:
        case CombatEventKind::GuardLower:
            json["shield"] = NameJson(*this, event.shield);
            break;
        case CombatEventKind::ChargeRelease:
            json["skill"] = NameJson(*this, event.skill);
            json["held"] = Tidy(event.held);
            break;
    }
    return json.dump();
}

}  // namespace riposte::melee
