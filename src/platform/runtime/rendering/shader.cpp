/*
 * Builds the properties and keywords a shader offers and answers look-ups in them. Each Add call
 * for a property goes through Declare, which rejects a repeated identifier or appends an entry,
 * and then fills in the default for its type. Look-ups scan the lists in declaration order. Finish
 * declaring before keeping a pointer from FindProperty, since a further property may move the
 * entries.
 */
#include "platform/runtime/rendering/shader.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

ShaderProperty& Shader::Declare(std::string name, ShaderPropertyType type) {
    const PropertyId id = PropertyToID(name);
    // Checking before the append means a rejected declaration leaves the shader unchanged.
    if (HasProperty(id)) {
        throw ArgumentError("Shader \"" + m_Name + "\": property \"" + name +
                            "\" is declared twice");
    }
    ShaderProperty& property = m_Properties.emplace_back();
    property.name = std::move(name);
    property.id = id;
    property.type = type;
    return property;
}

Shader& Shader::AddFloat(std::string name, float defaultValue) {
    Declare(std::move(name), ShaderPropertyType::Float).defaultFloat = defaultValue;
    return *this;
}

Shader& Shader::AddRange(std::string name, float defaultValue, float min, float max) {
    ShaderProperty& property = Declare(std::move(name), ShaderPropertyType::Range);
    // The default is stored as given, even outside the range: 5 with a range of 0 to 1 stays 5.
    property.defaultFloat = defaultValue;
    property.range = {min, max};
    return *this;
}

Shader& Shader::AddColor(std::string name, const Color& defaultValue) {
    Declare(std::move(name), ShaderPropertyType::Color).defaultColor = defaultValue;
    return *this;
}

Shader& Shader::AddVector(std::string name, const glm::vec4& defaultValue) {
    Declare(std::move(name), ShaderPropertyType::Vector).defaultVector = defaultValue;
    return *this;
}

Shader& Shader::AddTexture(std::string name, std::shared_ptr<Texture> defaultValue) {
    Declare(std::move(name), ShaderPropertyType::Texture).defaultTexture = std::move(defaultValue);
    return *this;
}

Shader& Shader::AddLocalKeyword(std::string keyword) {
    if (!HasLocalKeyword(keyword)) m_LocalKeywords.push_back(std::move(keyword));
    return *this;
}

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    auto found = std::find_if(m_Properties.begin(), m_Properties.end(),
                              [id](const ShaderProperty& p) { return p.id == id; });
    return found == m_Properties.end() ? nullptr : &*found;
}

bool Shader::HasLocalKeyword(std::string_view keyword) const {
    return std::find(m_LocalKeywords.begin(), m_LocalKeywords.end(), keyword) !=
           m_LocalKeywords.end();
}

}  // namespace riposte::runtime
