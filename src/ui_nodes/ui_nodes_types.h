#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::ui_nodes {

// Registers the UI scripting nodes by class name, so authored data can name them: the
// instructions "InstructionUICanvasGroup", "InstructionUIChangeSliderOverTime",
// "InstructionSliderMaxValue" and "InstructionUIChangeImageFillAmount"; the condition
// "ConditionCheckkSliderValue"; the events "EventCollisionEnterTag" and
// "EventOnHotspotOnChange" (their scene-object getter kinds are the framework's). Call once per
// registry, after framework::RegisterFrameworkTypes (a second call is an ArgumentError, as
// every duplicate registration).
void RegisterUiNodesTypes(runtime::TypeRegistry& types);

}  // namespace riposte::ui_nodes
