#pragma once

#include "platform/framework/variables/name_variables.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// Named variables shared by every user of the asset (VariableRef's global name scope). Unlike
// other data assets its values change at run time. Registered as "GlobalNameVariables".
class GlobalNameVariables final : public runtime::Asset {
public:
    NameVariables& Variables() { return m_Variables; }
    const NameVariables& Variables() const { return m_Variables; }

    // The asset's name, then "m_Variables".
    void Fields(runtime::FieldVisitor& visitor) override {
        runtime::Asset::Fields(visitor);
        m_Variables.Fields(visitor);
    }

private:
    NameVariables m_Variables;
};

}  // namespace riposte::framework
