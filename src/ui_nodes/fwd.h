#pragma once

// Forward declarations of the ui_nodes target's classes, for headers that only name them.

namespace riposte::ui_nodes {

class ConditionCheckkSliderValue;
class EventCollisionEnterTag;
class EventOnHotspotOnChange;
class InstructionSliderMaxValue;
class InstructionUICanvasGroup;
class InstructionUIChangeImageFillAmount;
class InstructionUIChangeSliderOverTime;

}  // namespace riposte::ui_nodes
