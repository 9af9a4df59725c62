/*
 * Keeps the dodge window as a single end time on the character's clock, and passes a dodged strike
 * first to the event's listeners, then to the equipped weapons.
 */
#include "platform/framework/characters/dash.h"

#include <memory>
#include <utility>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/tasks/keep_alive.h"

namespace riposte::framework {

void Dash::StartDodge(float seconds) {
    // At clock time 10, a call with 0.5 ends the window at 10.5; a later call replaces that end,
    // even with an earlier one.
    m_DodgeEnd = seconds > 0.0f ? m_Character.CurrentTime() + seconds : -1.0;
}

bool Dash::IsDodge() const { return m_Character.CurrentTime() < m_DodgeEnd; }

void Dash::OnDodge(const ScriptArgs& args) {
    m_EventDodge.Invoke(args);
    const ScriptArgs dodger(&m_Character.GetSceneObject(), args.Self());
    const Combat& combat = m_Character.GetCombat();
    // By index, reading the list again each time: the instructions start at once and may
    // equip or unequip.
    for (std::size_t i = 0; i < combat.EquippedWeapons().size(); ++i) {
        // This shared copy outlives the list entry if the instructions unequip their own weapon.
        std::shared_ptr<const Weapon> weapon = combat.EquippedWeapons()[i].Asset();
        if (weapon->OnDodgeInstructions().IsEmpty()) continue;
        runtime::Task<> run = weapon->OnDodgeInstructions().Run(dodger);
        (void)m_Character.StartRoutine(runtime::KeepAlive(std::move(weapon), std::move(run)));
    }
}

}  // namespace riposte::framework
