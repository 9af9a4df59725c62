#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customizer/records/foot_offset.h"
#include "customizer/records/tailor_apparel_material.h"
#include "customizer/records/tailor_property.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

// One item of an apparel table.
struct Apparel {
    // The key written to Tailor_CharacterData::ApparelNames.
    std::string Name;
    // The item's object, or none (an empty slot).
    std::shared_ptr<const runtime::ObjectTemplate> Mesh;
    std::string DisplayName;
    bool AddCopyPoseScript = false;
    // Written to the skin's mask property; none loads the texture the property already names.
    std::shared_ptr<runtime::Texture> Mask;
    customizer::FootOffset FootOffset;
    // The selectable material variants.
    std::vector<Tailor_Apparel_Material_Collection> Materials;
    // Neck shrink in hundredths; negative leaves the neck alone.
    float NeckShrink = 0.0f;

    // Resources are written by name and read from the World's resources.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("Name", Name);
        visitor.Visit("Mesh", Mesh);
        visitor.Visit("DisplayName", DisplayName);
        visitor.Visit("AddCopyPoseScript", AddCopyPoseScript);
        visitor.Visit("Mask", Mask);
        visitor.Visit("FootOffset", FootOffset);
        visitor.Visit("Materials", Materials);
        visitor.Visit("NeckShrink", NeckShrink);
    }
};

// An apparel table: the items of one apparel slot and the skin mask property they write. Shared
// by every customizer that lists it; read-only at run time except the mask property's
// stringValue, which remembers the last mask written.
class scrObj_Apparel : public runtime::Asset {
public:
    std::vector<Apparel> Items;
    // The skin's texture property that receives an item's mask.
    Tailor_Property SkinMaskProperty;
    std::string Label;

    // "m_Name", then "Items", "SkinMaskProperty", "Label".
    void Fields(runtime::FieldVisitor& visitor) override {
        Asset::Fields(visitor);
        visitor.Visit("Items", Items);
        visitor.Visit("SkinMaskProperty", SkinMaskProperty);
        visitor.Visit("Label", Label);
    }
};

}  // namespace riposte::customizer
