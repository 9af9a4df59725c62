/*
 * Fills a type registry with this module's script nodes. Each registration pairs a concrete class
 * with the framework base it is used through and with a text name. No state is kept here; the
 * result lives in the registry passed in.
 */
#include "ui_nodes/ui_nodes_types.h"

#include "ui_nodes/conditions/ui/condition_checkk_slider_value.h"
#include "ui_nodes/events/logic/event_on_hotspot_on_change.h"
#include "ui_nodes/events/physics/event_collision_enter_tag.h"
#include "ui_nodes/instructions/ui/instruction_slider_max_value.h"
#include "ui_nodes/instructions/ui/instruction_ui_canvas_group.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_image_fill_amount.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_slider_over_time.h"

namespace riposte::ui_nodes {

void RegisterUiNodesTypes(runtime::TypeRegistry& types) {
    using framework::ScriptInstruction;
    // Authored data refers to the text, so it has to stay as spelled even if the class is renamed.
    types.Register<InstructionUICanvasGroup, ScriptInstruction>("InstructionUICanvasGroup");
    types.Register<InstructionUIChangeSliderOverTime, ScriptInstruction>(
        "InstructionUIChangeSliderOverTime");
    types.Register<InstructionSliderMaxValue, ScriptInstruction>("InstructionSliderMaxValue");
    types.Register<InstructionUIChangeImageFillAmount, ScriptInstruction>(
        "InstructionUIChangeImageFillAmount");
    // The base changes from here on: the condition and the events are registered under their own
    // framework bases.
    types.Register<ConditionCheckkSliderValue, framework::ScriptCondition>(
        "ConditionCheckkSliderValue");
    types.Register<EventCollisionEnterTag, framework::ScriptEvent>("EventCollisionEnterTag");
    types.Register<EventOnHotspotOnChange, framework::ScriptEvent>("EventOnHotspotOnChange");
}

}  // namespace riposte::ui_nodes
