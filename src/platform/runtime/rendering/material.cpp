/*
 * Resolves material values in layers: a value set on the material wins, then the shader's declared
 * default, then a fixed fallback. Each value type has its own table, and the typed getters and Has
 * queries share two templates that differ only in the table, type and default they are given.
 * Keywords are a separate small list without duplicates, searched linearly.
 */
#include "platform/runtime/rendering/material.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

namespace {

// A Range property holds a float.
bool Holds(ShaderPropertyType declared, ShaderPropertyType wanted) {
    // The match works one way: a Range declaration satisfies a request for Float, but a Float
    // declaration does not satisfy one for Range.
    return declared == wanted ||
           (wanted == ShaderPropertyType::Float && declared == ShaderPropertyType::Range);
}

// A value in the table counts whatever type the shader declares for that identifier; only the
// shader's own declaration is checked against the type.
template <class T>
bool Has(const PropertyTable<T>& values, const Shader& shader, PropertyId id,
         ShaderPropertyType type) {
    if (values.Find(id) != nullptr) return true;
    const ShaderProperty* declared = shader.FindProperty(id);
    return declared != nullptr && Holds(declared->type, type);
}

// The value set, else the shader's default of that type, else `fallback`.
template <class T>
T Read(const PropertyTable<T>& values, const Shader& shader, PropertyId id, ShaderPropertyType type,
       T ShaderProperty::*defaultValue, const T& fallback) {
    // An entry that holds an empty texture pointer is still found, so it hides the shader's
    // default.
    if (const T* value = values.Find(id)) return *value;
    const ShaderProperty* declared = shader.FindProperty(id);
    // A Range property declared with default 0.5 reads 0.5 as a float until one is set, while
    // reading the same identifier as a colour gives the fallback.
    return declared != nullptr && Holds(declared->type, type) ? declared->*defaultValue : fallback;
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : m_Shader(std::move(shader)), m_Name(std::move(name)) {
    // The test looks at the member because the parameter has already been moved from. Later
    // methods dereference the shader without checking it.
    if (m_Shader == nullptr) throw ArgumentError("Material: the shader is null");
}

bool Material::HasProperty(PropertyId id) const {
    return m_Shader->HasProperty(id) || m_Floats.Find(id) != nullptr ||
           m_Colors.Find(id) != nullptr || m_Vectors.Find(id) != nullptr ||
           m_Textures.Find(id) != nullptr;
}

bool Material::HasFloat(PropertyId id) const {
    return Has(m_Floats, *m_Shader, id, ShaderPropertyType::Float);
}

float Material::GetFloat(PropertyId id) const {
    return Read(m_Floats, *m_Shader, id, ShaderPropertyType::Float, &ShaderProperty::defaultFloat,
                0.0f);
}

bool Material::HasColor(PropertyId id) const {
    return Has(m_Colors, *m_Shader, id, ShaderPropertyType::Color);
}

Color Material::GetColor(PropertyId id) const {
    return Read(m_Colors, *m_Shader, id, ShaderPropertyType::Color, &ShaderProperty::defaultColor,
                Color::CLEAR);
}

bool Material::HasVector(PropertyId id) const {
    return Has(m_Vectors, *m_Shader, id, ShaderPropertyType::Vector);
}

glm::vec4 Material::GetVector(PropertyId id) const {
    return Read(m_Vectors, *m_Shader, id, ShaderPropertyType::Vector,
                &ShaderProperty::defaultVector, glm::vec4(0.0f));
}

bool Material::HasTexture(PropertyId id) const {
    return Has(m_Textures, *m_Shader, id, ShaderPropertyType::Texture);
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    return Read(m_Textures, *m_Shader, id, ShaderPropertyType::Texture,
                &ShaderProperty::defaultTexture, std::shared_ptr<Texture>());
}

void Material::EnableKeyword(std::string_view keyword) {
    // The search before adding keeps entries unique, and a keyword enabled again keeps its
    // original place in the order.
    if (!IsKeywordEnabled(keyword)) m_Keywords.emplace_back(keyword);
}

// Disabling a keyword that is not enabled changes nothing.
void Material::DisableKeyword(std::string_view keyword) { std::erase(m_Keywords, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

}  // namespace riposte::runtime
