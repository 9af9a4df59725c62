#pragma once

#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_vocabulary.h"
#include "melee/visual_scripting/events/t_event_melee_follow.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Base of the events that run their trigger when the character's melee stance consumes a press
// of m_Key on one input channel (EventInputCharge or EventInputExecute). The stance raises its
// events only while enabled on the character.
class TEventMeleeInput : public TEventMeleeFollow<MeleeStance, MeleeKey> {
public:
    // m_Character, m_Key.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The key listened for; A by default.
    MeleeKey m_Key = MeleeKey::A;

protected:
    using TEventMeleeFollow::TEventMeleeFollow;

    bool Accepts(MeleeKey key) const override { return key == m_Key; }
};

}  // namespace riposte::melee
