/*
 * Fades a canvas group's alpha and then applies its raycast and interactable flags. Run is a
 * coroutine: it resolves the group once, hands the fade to TimedChange, and sets the flags after
 * the await resumes.
 */
#include "ui_nodes/instructions/ui/instruction_ui_canvas_group.h"

#include <algorithm>

#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/canvas_group.h"
#include "ui_nodes/instructions/ui/timed_change.h"

namespace riposte::ui_nodes {

using framework::GetBoolConstant;
using framework::NumberChange;
using framework::OptionalValue;

InstructionUICanvasGroup::InstructionUICanvasGroup()
    : m_CanvasGroup(framework::GetSceneObjectInstance::Create(nullptr)),
      m_BlockRaycasts(true, GetBoolConstant::Create(true)),
      m_Interactable(true, GetBoolConstant::Create(true)) {}

runtime::Task<> InstructionUICanvasGroup::Run(framework::ScriptArgs args) const {
    runtime::SceneObject* object = m_CanvasGroup.Get(args).Get();
    if (object == nullptr) co_return;
    // Held as a Ref because the group may be destroyed while the coroutine is suspended; it is
    // tested again after the await.
    runtime::Ref<runtime::CanvasGroup> group = object->GetComponent<runtime::CanvasGroup>();
    if (group.Get() == nullptr) co_return;

    if (m_Alpha.IsEnabled()) {
        const float from = group->Alpha();
        // The target is computed from the alpha read just before, so a change can be relative to
        // it.
        const auto to = static_cast<float>(m_Alpha.Value().Get(from, args));
        co_await TimedChange(
            *object, ALPHA_TWEEN_KEY, from, to, m_Transition,
            [group](float start, float end, float t) {
                if (runtime::CanvasGroup* target = group.Get()) {
                    // Clamping t keeps alpha between start and end: from 0.2 to 1.0, t = 0.5 gives
                    // 0.6 and t = 1.1 still gives 1.0.
                    target->SetAlpha(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
                }
            });
        if (group.Get() == nullptr) co_return;  // gone during the fade
    }
    if (m_BlockRaycasts.IsEnabled()) group->SetBlocksRaycasts(m_BlockRaycasts.Value().Get(args));
    if (m_Interactable.IsEnabled()) group->SetInteractable(m_Interactable.Value().Get(args));
}

std::string InstructionUICanvasGroup::GetTitle() const {
    return m_CanvasGroup.ToString() + " Properties";
}

void InstructionUICanvasGroup::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_CanvasGroup", m_CanvasGroup);
    visitor.Visit("m_Alpha", m_Alpha);
    visitor.Visit("m_Transition", m_Transition);
    visitor.Visit("m_BlockRaycasts", m_BlockRaycasts);
    visitor.Visit("m_Interactable", m_Interactable);
}

}  // namespace riposte::ui_nodes
