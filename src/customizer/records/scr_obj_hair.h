#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customizer/records/tailor_property.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

// One hairstyle of a hair table.
struct Hairstyle {
    // The key written to Tailor_CharacterData::HairNames.
    std::string Name;
    // The hair object, or none for a hairstyle without one.
    std::shared_ptr<const runtime::ObjectTemplate> Mesh;
    // Written to the skin's shadow-map property when set.
    std::shared_ptr<runtime::Texture> ShadowMap;
    // Follow the body by copying bone poses instead of binding to its skeleton.
    bool AddCopyPoseScript = false;

    // Resources are written by name and read from the World's resources.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("Name", Name);
        visitor.Visit("Mesh", Mesh);
        visitor.Visit("ShadowMap", ShadowMap);
        visitor.Visit("AddCopyPoseScript", AddCopyPoseScript);
    }
};

// A hair table: the hairstyles of one hair slot and the skin and tint properties they write.
// Shared by every customizer that lists it; read-only at run time.
class scrObj_Hair : public runtime::Asset {
public:
    std::vector<Hairstyle> Hairstyles;
    // The skin's texture property that receives a hairstyle's shadow map.
    Tailor_Property SkinShadowMapProperty;
    // The colour property (with its colour) that tints the hair.
    Tailor_Property HairTintProperty;

    // "m_Name", then "Hairstyles", "SkinShadowMapProperty", "HairTintProperty".
    void Fields(runtime::FieldVisitor& visitor) override {
        Asset::Fields(visitor);
        visitor.Visit("Hairstyles", Hairstyles);
        visitor.Visit("SkinShadowMapProperty", SkinShadowMapProperty);
        visitor.Visit("HairTintProperty", HairTintProperty);
    }
};

}  // namespace riposte::customizer
