#pragma once

#include <string_view>

#include "platform/runtime/assets/validation_context.h"

namespace riposte::melee {

// Checks the combo tree written at JSON pointer `pointer` of the document being validated. Errors:
// two nodes with one id, a child or root id that no node has, a root listed twice, a child whose
// parent field names another node, a node reached twice from the roots (a second parent or a
// cycle) and a node no root reaches. Warning: a chain delay longer than the input buffer window.
void CheckComboTree(runtime::ValidationContext& context, std::string_view pointer);

}  // namespace riposte::melee
