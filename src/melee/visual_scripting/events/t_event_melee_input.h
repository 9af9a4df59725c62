#pragma once

#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/triggers/character_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Base of the events that run their trigger when the character's melee stance consumes a press
// of m_Key on one input channel, with the character's object as target. The character is the
// one resolved when the trigger is enabled; the event follows its stance until the trigger is
// disabled or the event is destroyed, and a disabled trigger never runs.
class TEventMeleeInput : public framework::CharacterEvent {
public:
    ~TEventMeleeInput() override;

    // m_Character, m_Key.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The key listened for; A by default.
    MeleeKey m_Key = MeleeKey::A;

protected:
    // The stance's event followed: EventInputCharge or EventInputExecute.
    using InputEventOf = runtime::Event<MeleeKey>& (MeleeStance::*)();

    // An event that follows `source` of the character's melee stance.
    explicit TEventMeleeInput(InputEventOf source) : m_Source(source) {}

    // Remembers the character and the trigger, requests the character's stance and follows its
    // event (never twice). The stance raises its events only while enabled on the character.
    void OnEnable(framework::Trigger& trigger, framework::CharacterHost& character) override;
    // Stops following the stance of the character remembered at enable.
    void OnDisable(framework::Trigger& trigger, framework::CharacterHost& character) override;

private:
    void OnInput(MeleeKey key);
    void Unsubscribe();

    InputEventOf m_Source;
    runtime::Ref<framework::CharacterHost> m_CachedCharacter;
    runtime::Ref<framework::Trigger> m_Trigger;
};

}  // namespace riposte::melee
