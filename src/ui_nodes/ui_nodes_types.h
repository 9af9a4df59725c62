#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::ui_nodes {

// Registers the UI scripting nodes by class name, so authored data can name them: the
// instructions "InstructionUICanvasGroup", "InstructionUIChangeSliderOverTime",
// "InstructionSliderMaxValue" and "InstructionUIChangeImageFillAmount"; the condition
// "ConditionCheckkSliderValue"; the events "EventCollisionEnterTag" and
// "EventOnHotspotOnChange"; and the scene-object getter kinds "GetSceneObjectInstance" and
// "GetSceneObjectSelf". Call once per registry, after framework::RegisterFrameworkTypes (a
// second call is an ArgumentError, as every duplicate registration).
void RegisterUiNodesTypes(runtime::TypeRegistry& types);

}  // namespace riposte::ui_nodes
