/*
 * Hands the whole list of saved characters to a visitor as one named member.
 */
#include "customizer/records/tailor_save_data.h"

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

void Tailor_SaveData::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("SavedCharacters", SavedCharacters);
}

}  // namespace riposte::customizer
