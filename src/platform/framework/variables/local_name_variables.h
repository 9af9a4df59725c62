#pragma once

#include "platform/framework/variables/name_variables.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The named variables a scene object holds (VariableRef's local name scope). They live as long
// as the component; nothing happens to them per frame.
class LocalNameVariables : public runtime::Component {
public:
    NameVariables& Variables() { return m_Variables; }
    const NameVariables& Variables() const { return m_Variables; }

    // Written as {"m_Variables": [...]}.
    void Fields(runtime::FieldVisitor& visitor) { m_Variables.Fields(visitor); }

private:
    NameVariables m_Variables;
};

}  // namespace riposte::framework
