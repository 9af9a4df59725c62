/*
 * Resolves a weapon's choice of combo source to one tree, and gives the choices their authored
 * names.
 */
#include "melee/combos/combo_selector.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

const ComboTree* ComboSelector::Get() const {
    switch (m_CombosFrom) {
        case CombosFrom::Asset:
            // The result points into the asset or into this selector, so it must not outlive its
            // owner.
            return m_CombosAsset != nullptr ? &m_CombosAsset->Get() : nullptr;
        case CombosFrom::Embedded:
            return &m_CombosEmbed;
    }
    // Both members return above, so only a value outside the enum gets here.
    runtime::ThrowOutOfRange("ComboSelector::CombosFrom", static_cast<long long>(m_CombosFrom));
}

std::span<const runtime::EnumName> EnumNamesOf(ComboSelector::CombosFrom) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(ComboSelector::CombosFrom::Asset, "Asset"),
        runtime::Named(ComboSelector::CombosFrom::Embedded, "Embedded"),
    };
    return NAMES;
}

}  // namespace riposte::melee
