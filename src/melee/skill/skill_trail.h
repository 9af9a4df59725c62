#pragma once

#include <string>

#include "platform/framework/values/optional_value.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Overrides of the weapon trail while the skill runs: hide it, or replace its length, its number
// of quads or its material when each override is enabled. Authored data, part of its skill.
// Materials are not assets here: the override names the material, which the trail looks up
// among the World's resources.
class SkillTrail {
public:
    bool IsActive() const { return m_IsActive; }
    bool HasLength() const { return m_Length.IsEnabled(); }
    float Length() const { return m_Length.Value(); }
    bool HasQuads() const { return m_Quads.IsEnabled(); }
    int Quads() const { return m_Quads.Value(); }
    bool HasMaterial() const { return m_Material.IsEnabled(); }
    const std::string& Material() const { return m_Material.Value(); }

    // Authoring.
    void SetActive(bool isActive) { m_IsActive = isActive; }
    void SetLength(framework::OptionalValue<float> length) { m_Length = length; }
    void SetQuads(framework::OptionalValue<int> quads) { m_Quads = quads; }
    void SetMaterial(framework::OptionalValue<std::string> material) {
        m_Material = std::move(material);
    }

    // "m_IsActive", "m_Length", "m_Quads", "m_Material".
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_IsActive", m_IsActive);
        visitor.Visit("m_Length", m_Length);
        visitor.Visit("m_Quads", m_Quads);
        visitor.Visit("m_Material", m_Material);
    }

private:
    bool m_IsActive = true;
    framework::OptionalValue<float> m_Length{false, 2.0f};
    framework::OptionalValue<int> m_Quads{false, 32};
    framework::OptionalValue<std::string> m_Material;
};

}  // namespace riposte::melee
