#pragma once

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/events/event.h"

namespace riposte::framework {

class CharacterHost;

// A character's dash: while its dodge window is open, strikes on the character are dodged.
// Times are on the character's clock. Owned by its CharacterHost. Pinned.
class Dash {
public:
    explicit Dash(CharacterHost& character) : m_Character(character) {}
    Dash(const Dash&) = delete;
    Dash& operator=(const Dash&) = delete;

    // Opens the dodge window for `seconds` from now (0 or less closes it).
    void StartDodge(float seconds);
    // True while the dodge window is open.
    bool IsDodge() const;
    // A strike was dodged: raises EventDodge with the args, then runs the on-dodge instructions
    // of every equipped weapon (not awaited) with self = this character, target = args' self
    // (the attacker).
    void OnDodge(const ScriptArgs& args);
    runtime::Event<const ScriptArgs&>& EventDodge() { return m_EventDodge; }

private:
    CharacterHost& m_Character;
    double m_DodgeEnd = -1.0;
    runtime::Event<const ScriptArgs&> m_EventDodge;
};

}  // namespace riposte::framework
