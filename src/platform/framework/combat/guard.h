#pragma once

#include <memory>
#include <span>

#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/combat/shield_records.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/events/event.h"

namespace riposte::framework {

class CharacterHost;
class EquippedWeapon;

// A character's guard: the shield it defends with (chosen among its equipped weapons), whether
// it is raised and since when, its defence pool, and the times of its last block, parry and
// break. Owned by the combat part; all times are on the character's clock. Pinned.
class Guard {
public:
    // The last-outcome times at start and after a reset: long enough ago that no time-since
    // test holds.
    static constexpr double NO_TIME = -999.0;

    explicit Guard(CharacterHost& character) : m_Character(character) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    // The shield the guard uses; none when no equipped weapon provides one.
    const std::shared_ptr<const IShield>& Shield() const { return m_Shield; }
    // Chooses the shield of highest priority among `weapons` (the first in equip order on ties;
    // a priority below 0 never); lowers the guard when the shield changes. Called by the combat
    // part after every equip and unequip.
    void ChooseShield(std::span<const EquippedWeapon> weapons);

    // Whether the guard is up, and the clock time it was last raised (-1 before the first).
    bool IsRaised() const { return m_IsRaised; }
    double RaiseTime() const { return m_RaiseTime; }
    // Raises the guard: refused (false) while the character is busy, already guarding or has no
    // shield; otherwise takes the raise time, and the shield's guard pose starts.
    bool Raise();
    // Lowers a raised guard (the pose stops); nothing when it is down.
    void Lower();

    // The defence pool: the shield's maximum (0 without one) and the current points.
    float MaxDefense() const { return m_MaxDefense; }
    float Defense() const { return m_Defense; }
    // Sets the current points, kept within 0 and the maximum; raises EventDefenseChange with
    // the new value when it changed.
    void SetDefense(float value);
    runtime::Event<float>& EventDefenseChange() { return m_EventDefenseChange; }
    // Once per frame, after the frame's updates: refreshes the maximum, and after the shield's
    // cooldown since the last strike on the guard regenerates the points by its recovery rate.
    void Update(float deltaTime);

    // One strike on the guard, asked by the attacker's strike: records it as the latest strike
    // (restarting the cooldown), asks the shield, turns a Block the skill cannot have
    // (canBlock false) or a Parry it cannot have (canParry false) into a Break, and records the
    // last-outcome time. `args` has self = the attacker, target = this character. Without a
    // shield: the empty result and no shield.
    struct Evaluation {
        std::shared_ptr<const IShield> shield;  // none unless the type is not None
        ShieldResult result;
    };
    Evaluation Evaluate(const ShieldQuery& query, const ScriptArgs& args, bool canBlock,
                        bool canParry);

    // The clock times of the last block, parry and break; NO_TIME at start. The setters are
    // for the reset instructions.
    double LastBlockTime() const { return m_LastBlockTime; }
    double LastParryTime() const { return m_LastParryTime; }
    double LastBreakTime() const { return m_LastBreakTime; }
    void SetLastBlockTime(double time) { m_LastBlockTime = time; }
    void SetLastParryTime(double time) { m_LastParryTime = time; }
    void SetLastBreakTime(double time) { m_LastBreakTime = time; }

private:
    // Read by every frame's Update, first so that they share a line.
    CharacterHost& m_Character;
    std::shared_ptr<const IShield> m_Shield;
    float m_MaxDefense = 0.0f;
    float m_Defense = 0.0f;
    double m_LastStrikeTime = NO_TIME;
    // Read when the guard is raised, lowered or struck.
    bool m_IsRaised = false;
    double m_RaiseTime = -1.0;
    double m_LastBlockTime = NO_TIME;
    double m_LastParryTime = NO_TIME;
    double m_LastBreakTime = NO_TIME;
    runtime::Event<float> m_EventDefenseChange;
};

}  // namespace riposte::framework
