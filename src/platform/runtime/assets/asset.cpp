/*
 * Serializes the one field all assets share, their name.
 */
#include "platform/runtime/assets/asset.h"

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {

void Asset::Fields(FieldVisitor& visitor) { visitor.Visit("m_Name", m_Name); }

}  // namespace riposte::runtime
