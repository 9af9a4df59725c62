#pragma once

#include "platform/framework/variables/list_variables.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A list variable shared by every user of the asset (VariableRef's global list scope). Unlike
// other data assets its values change at run time. Registered as "GlobalListVariables".
class GlobalListVariables final : public runtime::Asset {
public:
    // An empty list of "number" values, or of `typeId`.
    GlobalListVariables() = default;
    explicit GlobalListVariables(IdString typeId) : m_Variables(typeId) {}

    ListVariables& Variables() { return m_Variables; }
    const ListVariables& Variables() const { return m_Variables; }

    // The asset's name, then "m_TypeID" and "m_Values".
    void Fields(runtime::FieldVisitor& visitor) override {
        runtime::Asset::Fields(visitor);
        m_Variables.Fields(visitor);
    }

private:
    ListVariables m_Variables;
};

}  // namespace riposte::framework
