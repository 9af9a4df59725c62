#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/component.h"

namespace riposte::melee {

// Marks a scene object without a living character (a prop, a breakable, a dead body) as one that
// accepts hits. The attacker's strike resolution asks it when it strikes such an object.
class CanHit : public runtime::Component {
public:
    // True while the component is active and enabled; subclasses may filter attackers.
    virtual bool AllowHits(const framework::CharacterHost& /*attacker*/) const {
        return IsActiveAndEnabled();
    }
};

}  // namespace riposte::melee
