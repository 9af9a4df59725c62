#pragma once

#include "melee/visual_scripting/events/t_event_melee_follow.h"
#include "platform/framework/combat/weapon.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

// Base of the events that run their trigger when the character equips or unequips a melee
// weapon (the combat part's EventEquip or EventUnequip); other weapons are ignored.
class TEventMeleeWeapon
    : public TEventMeleeFollow<framework::Combat, const framework::Weapon&, runtime::SceneObject*> {
protected:
    using TEventMeleeFollow::TEventMeleeFollow;

    bool Accepts(const framework::Weapon& weapon, runtime::SceneObject* model) const override;
};

}  // namespace riposte::melee
