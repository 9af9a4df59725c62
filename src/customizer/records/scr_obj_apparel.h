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
};

}  // namespace riposte::customizer
