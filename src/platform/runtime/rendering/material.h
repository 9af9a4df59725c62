#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/math/color.h"
#include "platform/runtime/rendering/property_id.h"
#include "platform/runtime/rendering/property_table.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/rendering/texture.h"

namespace riposte::runtime {

// A shader with values for its properties and a set of enabled keywords. Shared through
// std::shared_ptr: an asset's material is shared by every renderer that uses it, and copying
// a material makes an independent instance (Renderer::GetMaterials does so per renderer).
//
// A value read back is the one set on the material, else the shader's default for a property
// it declares with that type, else zero (transparent black for colours, none for textures).
// Values of any name may be set, declared or not; ranges are not clamped.
class Material {
public:
    // A material of `shader`; a null shader is an ArgumentError.
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});

    // The name tools show; a renderer's instance is named after its shared material.
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The shader whose declarations give the defaults; never null.
    const std::shared_ptr<const Shader>& GetShader() const { return m_Shader; }

    // Declared by the shader or set on the material, whatever its type.
    bool HasProperty(PropertyId id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    // Floats (the shader's Float and Range properties).
    bool HasFloat(PropertyId id) const;
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToID(name)); }
    float GetFloat(PropertyId id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(PropertyId id, float value) { m_Floats.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }

    // Colours; a missing one reads transparent black.
    bool HasColor(PropertyId id) const;
    bool HasColor(std::string_view name) const { return HasColor(PropertyToID(name)); }
    Color GetColor(PropertyId id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    void SetColor(PropertyId id, const Color& value) { m_Colors.Set(id, value); }
    void SetColor(std::string_view name, const Color& value) {
        SetColor(PropertyToID(name), value);
    }

    // Four-component vectors.
    bool HasVector(PropertyId id) const;
    bool HasVector(std::string_view name) const { return HasVector(PropertyToID(name)); }
    glm::vec4 GetVector(PropertyId id) const;
    glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    void SetVector(PropertyId id, const glm::vec4& value) { m_Vectors.Set(id, value); }
    void SetVector(std::string_view name, const glm::vec4& value) {
        SetVector(PropertyToID(name), value);
    }

    // Textures; setting none overrides the shader's default with none.
    bool HasTexture(PropertyId id) const;
    bool HasTexture(std::string_view name) const { return HasTexture(PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(PropertyToID(name));
    }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { m_Textures.Set(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(PropertyToID(name), std::move(value));
    }

    // Local keywords. Any keyword may be enabled; callers that must honour the shader check
    // Shader::HasLocalKeyword first. Enabling twice keeps one entry.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // The enabled keywords, in the order enabled.
    const std::vector<std::string>& GetEnabledKeywords() const { return m_Keywords; }

private:
    std::shared_ptr<const Shader> m_Shader;
    std::string m_Name;
    PropertyTable<float> m_Floats;
    PropertyTable<Color> m_Colors;
    PropertyTable<glm::vec4> m_Vectors;
    PropertyTable<std::shared_ptr<Texture>> m_Textures;
    std::vector<std::string> m_Keywords;
};

}  // namespace riposte::runtime
