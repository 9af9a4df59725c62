#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/math/color.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::customizer {

// One named value of a character: a blendshape or body-shaping value, or a float, texture or
// colour material property, depending on the list of Tailor_CharacterData that holds it. A plain
// value; lists of properties hold at most one entry per identity (see HasSameIdentity).
struct Tailor_Property {
    // Blendshape name, body-shaping key ("BodyCustomization_...") or material property name.
    std::string propertyName;
    // For texture properties: the name the texture is loaded by from the named-resource store.
    std::string stringValue;
    // Blendshape (0 to 1), body-shaping or float material value.
    float floatValue = 0.0f;
    // Colour material value.
    runtime::Color colorValue;
    // Material slot on each addressed renderer; -1 addresses every slot.
    int materialIndex = -1;
    // Tag of the scene objects whose renderers are addressed; empty addresses every renderer.
    std::string meshTag;

    // Two properties are the same entry when name, material slot and mesh tag are all equal
    // (exact, case-sensitive comparison).
    bool HasSameIdentity(const Tailor_Property& other) const {
        return HasIdentity(other.propertyName, other.materialIndex, other.meshTag);
    }
    // The same test against an identity given by its parts.
    bool HasIdentity(std::string_view name, int slot, std::string_view tag) const {
        return propertyName == name && materialIndex == slot && meshTag == tag;
    }

    // Serialized as "propertyName", "stringValue", "floatValue", "colorValue", "materialIndex",
    // "meshTag", in this order.
    void Fields(runtime::FieldVisitor& visitor);
};

}  // namespace riposte::customizer
