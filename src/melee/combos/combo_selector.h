#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "melee/combos/combo_tree.h"
#include "melee/combos/combos.h"
#include "platform/runtime/serialization/enum_name.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// A melee weapon's choice of combo tree: a shared Combos asset, or a tree embedded in the
// weapon. Authored data, held by its weapon.
class ComboSelector {
public:
    // Where the tree comes from.
    enum class CombosFrom : std::int32_t { Asset = 0, Embedded = 1 };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(CombosFrom);

    // The chosen tree: the embedded one, or the asset's when an asset is set; nullptr when the
    // asset is missing (the weapon then takes no part in matching). A CombosFrom outside its
    // members is an ArgumentOutOfRangeError.
    const ComboTree* Get() const;

    // Authoring.
    void SetCombosFrom(CombosFrom from) { m_CombosFrom = from; }
    void SetCombosAsset(std::shared_ptr<Combos> combos) { m_CombosAsset = std::move(combos); }
    ComboTree& CombosEmbed() { return m_CombosEmbed; }

    // The serialized fields, in data-model order.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_CombosFrom", m_CombosFrom);
        visitor.Visit("m_CombosAsset", m_CombosAsset);
        visitor.Visit("m_CombosEmbed", m_CombosEmbed);
    }

private:
    CombosFrom m_CombosFrom = CombosFrom::Asset;
    std::shared_ptr<Combos> m_CombosAsset;
    ComboTree m_CombosEmbed;
};

}  // namespace riposte::melee
