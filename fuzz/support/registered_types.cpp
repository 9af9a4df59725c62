/*
 * Fills the caller's registry by passing it through five registration functions in turn, framework
 * first. Nothing is kept here, so each new registry needs its own call.
 */
#include "support/registered_types.h"

#include "customizer/customizer_types.h"
#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "touch/touch_types.h"
#include "ui_nodes/ui_nodes_types.h"

namespace riposte::fuzz {

void RegisterAllTypes(runtime::TypeRegistry& types) {
    framework::RegisterFrameworkTypes(types);
    melee::RegisterMeleeTypes(types);
    touch::RegisterTouchTypes(types);
    ui_nodes::RegisterUiNodesTypes(types);
    customizer::RegisterCustomizerTypes(types);
}

}  // namespace riposte::fuzz
