#pragma once

#include <string>

#include "platform/framework/combat/shield_records.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/scripting/script_args.h"

namespace riposte::framework {

class CharacterHost;

// What the combat part asks of a shield: the numbers of the defence pool, the defence test of
// one strike, the response to its outcome and the guard pose. Implemented by shield data
// assets, which are shared and read-only at run time; everything that changes lives in the
// defender's combat part (see Guard).
class IShield {
public:
    virtual ~IShield() = default;

    // Among the shields of a character's equipped weapons the highest priority guards; one
    // below 0 never does.
    virtual int Priority() const = 0;
    // The shield's name, for designers.
    virtual const std::string& Name() const = 0;

    // The pool's maximum, the seconds after a strike before it regenerates, its regeneration in
    // points per second and the full width of the defended arc in degrees, read against `args`.
    virtual float GetDefense(const ScriptArgs& args) const = 0;
    virtual float GetCooldown(const ScriptArgs& args) const = 0;
    virtual float GetRecovery(const ScriptArgs& args) const = 0;
    virtual float GetAngle(const ScriptArgs& args) const = 0;

    // The defence test of one strike on `character` (the defender); args' self is the attacker
    // and target the defender. May spend the defender's defence points.
    virtual ShieldResult CanDefend(CharacterHost& character, const ScriptArgs& args,
                                   const ShieldQuery& query) const = 0;
    // Plays the defender's response to the final `result` (not None); args' self is the
    // defender and target the attacker.
    virtual void OnDefend(const ScriptArgs& args, const ShieldResult& result,
                          const HitInput& input) const = 0;

    // Starts and stops the guard pose on `character`.
    virtual void OnRaise(CharacterHost& character) const = 0;
    virtual void OnLower(CharacterHost& character) const = 0;
};

}  // namespace riposte::framework
