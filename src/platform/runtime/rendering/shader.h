#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/math/color.h"
#include "platform/runtime/rendering/property_id.h"
#include "platform/runtime/rendering/texture.h"

namespace riposte::runtime {

// The kind of value a shader property holds.
enum class ShaderPropertyType { Float = 0, Range = 1, Color = 2, Vector = 3, Texture = 4 };

// One property a shader declares, with its default. Only the default of its type is meaningful.
struct ShaderProperty {
    std::string name;
    PropertyId id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float defaultFloat = 0.0f;                // Float and Range
    glm::vec2 range{0.0f};                    // Range: the editor's minimum and maximum
    Color defaultColor;                       // Color
    glm::vec4 defaultVector{0.0f};            // Vector
    std::shared_ptr<Texture> defaultTexture;  // Texture; may be none
};

// What a shader offers to materials: its declared properties (with defaults) and its local
// keywords. Built once by the Add calls, then shared read-only through
// std::shared_ptr<const Shader> by every material that uses it.
class Shader {
public:
    // A shader without properties or keywords yet.
    explicit Shader(std::string name) : m_Name(std::move(name)) {}

    // The name materials and tools show.
    const std::string& GetName() const { return m_Name; }

    // Declarations, in order; each returns the shader for chaining. A name (or a name of the same
    // identifier) declared twice is an ArgumentError. A range's minimum and maximum are editor
    // metadata: values set on materials are not clamped.
    Shader& AddFloat(std::string name, float defaultValue);
    Shader& AddRange(std::string name, float defaultValue, float min, float max);
    Shader& AddColor(std::string name, const Color& defaultValue);
    Shader& AddVector(std::string name, const glm::vec4& defaultValue);
    Shader& AddTexture(std::string name, std::shared_ptr<Texture> defaultValue = nullptr);
    // Declares a local keyword; declaring one twice keeps one.
    Shader& AddLocalKeyword(std::string keyword);

    // True when a property of this identifier (or name) is declared.
    bool HasProperty(PropertyId id) const { return FindProperty(id) != nullptr; }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    // The declared property of this identifier, or nullptr. Valid while the shader lives.
    const ShaderProperty* FindProperty(PropertyId id) const;
    // Every declared property, in declaration order.
    const std::vector<ShaderProperty>& GetProperties() const { return m_Properties; }

    // True when the local keyword is declared (names are case-sensitive).
    bool HasLocalKeyword(std::string_view keyword) const;
    // Every declared local keyword, in declaration order.
    const std::vector<std::string>& GetLocalKeywords() const { return m_LocalKeywords; }

private:
    ShaderProperty& Declare(std::string name, ShaderPropertyType type);

    std::string m_Name;
    std::vector<ShaderProperty> m_Properties;
    std::vector<std::string> m_LocalKeywords;
};

}  // namespace riposte::runtime
