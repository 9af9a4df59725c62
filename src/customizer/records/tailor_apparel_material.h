#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/math/color.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::customizer {

// The look of one material slot of an apparel item: entry k of a collection tints material
// slot k of every renderer of the item ("_Tint", "_Tint_R", "_Tint_G", "_Tint_B", "_Print").
struct Tailor_Apparel_Material_Definition {
    runtime::Color MainTint;
    runtime::Color TintR;
    runtime::Color TintG;
    runtime::Color TintB;
    // The print texture; none gives the transparent print.
    std::shared_ptr<runtime::Texture> Print;

    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("MainTint", MainTint);
        visitor.Visit("TintR", TintR);
        visitor.Visit("TintG", TintG);
        visitor.Visit("TintB", TintB);
        visitor.Visit("Print", Print);
    }
};

// One selectable material variant of an apparel item.
struct Tailor_Apparel_Material_Collection {
    std::string Label;
    std::vector<Tailor_Apparel_Material_Definition> MaterialDefinitions;
    // Shown by the apparel menu's button for this variant; may be none.
    std::shared_ptr<const runtime::Sprite> Icon;

    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("Label", Label);
        visitor.Visit("MaterialDefinitions", MaterialDefinitions);
        visitor.Visit("Icon", Icon);
    }
};

}  // namespace riposte::customizer
