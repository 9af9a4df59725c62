#pragma once

#include "platform/framework/variables/list_variables.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The list variable a scene object holds (VariableRef's local list scope). It lives as long as
// the component; nothing happens to it per frame.
class LocalListVariables : public runtime::Component {
public:
    // An empty list of "number" values, or of `typeId`.
    LocalListVariables() = default;
    explicit LocalListVariables(IdString typeId) : m_Variables(typeId) {}

    ListVariables& Variables() { return m_Variables; }
    const ListVariables& Variables() const { return m_Variables; }

    // Written as {"m_TypeID", "m_Values"}.
    void Fields(runtime::FieldVisitor& visitor) { m_Variables.Fields(visitor); }

private:
    ListVariables m_Variables;
};

}  // namespace riposte::framework
