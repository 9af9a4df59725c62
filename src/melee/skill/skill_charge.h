#pragma once

#include "platform/framework/animation/state_data.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// The pose a character holds while it charges the skill's charge item: a state played on one
// of the character's animation state layers. Authored data, part of its skill.
class SkillCharge {
public:
    // The pose (a copy), and the layer that plays it (6 by default).
    framework::StateData State() const { return m_State; }
    int Layer() const { return m_Layer; }

    // Authoring.
    void SetState(framework::StateData state) { m_State = std::move(state); }
    void SetLayer(int layer) { m_Layer = layer; }

    // "m_State", "m_Layer".
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_State", m_State);
        visitor.Visit("m_Layer", m_Layer);
    }

private:
    framework::StateData m_State;
    int m_Layer = 6;
};

}  // namespace riposte::melee
