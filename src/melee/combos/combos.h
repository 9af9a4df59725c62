#pragma once

#include "melee/combos/combo_tree.h"
#include "melee/combos/combo_tree_checks.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// A data asset holding one combo tree, which several weapons can share. Read-only at run time.
class Combos : public runtime::Asset {
public:
    // The tree (empty by default); the non-const overload is for authoring.
    const ComboTree& Get() const { return m_Combos; }
    ComboTree& Get() { return m_Combos; }

    // The asset's name, then its tree.
    void Fields(runtime::FieldVisitor& visitor) override {
        Asset::Fields(visitor);
        visitor.Visit("m_Combos", m_Combos);
    }
    // The tree's integrity and chain delays (CheckComboTree).
    void Validate(runtime::ValidationContext& context) const override {
        CheckComboTree(context, "/m_Combos");
    }

private:
    ComboTree m_Combos;
};

}  // namespace riposte::melee
