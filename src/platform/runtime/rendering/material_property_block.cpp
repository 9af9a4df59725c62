/*
 * Reads overrides by identifier, giving 0 or transparent black where none is set, without looking
 * at any material or shader default.
 */
#include "platform/runtime/rendering/material_property_block.h"

namespace riposte::runtime {

float MaterialPropertyBlock::GetFloat(PropertyId id) const {
    const float* value = m_Floats.Find(id);
    return value != nullptr ? *value : 0.0f;
}

Color MaterialPropertyBlock::GetColor(PropertyId id) const {
    const Color* value = m_Colors.Find(id);
    return value != nullptr ? *value : Color::CLEAR;
}

}  // namespace riposte::runtime
