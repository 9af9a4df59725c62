/*
 * Passes all six members of a property to a visitor whatever kind of value it holds, so a float
 * property carries its string and colour too.
 */
#include "customizer/records/tailor_property.h"

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

void Tailor_Property::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("propertyName", propertyName);
    visitor.Visit("stringValue", stringValue);
    visitor.Visit("floatValue", floatValue);
    visitor.Visit("colorValue", colorValue);
    visitor.Visit("materialIndex", materialIndex);
    visitor.Visit("meshTag", meshTag);
}

}  // namespace riposte::customizer
