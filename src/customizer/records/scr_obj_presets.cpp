/*
 * Serializes a preset asset, visiting the base asset's members ahead of its list of character
 * records.
 */
#include "customizer/records/scr_obj_presets.h"

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

void scrObj_Presets::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("Presets", Presets);
}

}  // namespace riposte::customizer
