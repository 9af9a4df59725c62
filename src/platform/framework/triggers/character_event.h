#pragma once

#include "platform/framework/triggers/script_event.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

class CharacterHost;

// A trigger event bound to a character: its m_Character getter (the player by default) is read
// for the trigger's object (self and target both that object) when the trigger is enabled and
// again when it is disabled, and the character on the object it yields is handed to the
// character hooks. When it yields no object or the object has no CharacterHost, the hook is not
// called.
class CharacterEvent : public ScriptEvent {
public:
    // The player's character.
    CharacterEvent();

    void OnEnable(Trigger& trigger) final;
    void OnDisable(Trigger& trigger) final;

    // "m_Character"; derived events list theirs after calling this.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The object whose character the event follows.
    SceneObjectGetter m_Character;

protected:
    // The trigger's enable and disable, with the character resolved at that moment. The base
    // hooks do nothing.
    virtual void OnEnable(Trigger& /*trigger*/, CharacterHost& /*character*/) {}
    virtual void OnDisable(Trigger& /*trigger*/, CharacterHost& /*character*/) {}

private:
    CharacterHost* Resolve(const Trigger& trigger) const;
};

}  // namespace riposte::framework
