#pragma once

#include <string_view>

#include "platform/runtime/math/color.h"
#include "platform/runtime/rendering/property_id.h"
#include "platform/runtime/rendering/property_table.h"

namespace riposte::runtime {

// Per-draw overrides of material values (floats and colours by property identifier), applied on
// top of the material without changing it. Renderers and draws take a copy of the block, so the
// owner may refill it every frame; Clear keeps the capacity, so refilling allocates nothing.
class MaterialPropertyBlock {
public:
    // True when the block overrides this float.
    bool HasFloat(PropertyId id) const { return m_Floats.Find(id) != nullptr; }
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToID(name)); }
    // The override, or 0 when there is none.
    float GetFloat(PropertyId id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(PropertyId id, float value) { m_Floats.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }

    // True when the block overrides this colour.
    bool HasColor(PropertyId id) const { return m_Colors.Find(id) != nullptr; }
    bool HasColor(std::string_view name) const { return HasColor(PropertyToID(name)); }
    // The override, or transparent black when there is none.
    Color GetColor(PropertyId id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    void SetColor(PropertyId id, const Color& value) { m_Colors.Set(id, value); }
    void SetColor(std::string_view name, const Color& value) {
        SetColor(PropertyToID(name), value);
    }

    // True when the block overrides nothing.
    bool IsEmpty() const { return m_Floats.IsEmpty() && m_Colors.IsEmpty(); }
    // Removes every override, keeping the storage.
    void Clear() {
        m_Floats.Clear();
        m_Colors.Clear();
    }

private:
    PropertyTable<float> m_Floats;
    PropertyTable<Color> m_Colors;
};

}  // namespace riposte::runtime
