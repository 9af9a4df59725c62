#pragma once

#include <string>
#include <string_view>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/number_change.h"
#include "platform/framework/values/optional_value.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/transition_settings.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::ui_nodes {

// Changes a canvas group: fades its alpha (optional), then sets its raycast blocking and its
// interactable flag (each optional). The flags change after the fade, and so only once it has
// finished when the transition waits to complete. By default the fade is off and both flags
// are on, set to true: a new node makes its group usable.
class InstructionUICanvasGroup final : public framework::ScriptInstruction {
public:
    static constexpr std::string_view TITLE = "Canvas Group";
    static constexpr std::string_view CATEGORY = "UI/Canvas Group";
    static constexpr std::string_view DESCRIPTION =
        "Changes the alpha, block raycasts, and interactable properties of the Canvas Group";
    // The tween that fades the alpha.
    static constexpr std::string_view ALPHA_TWEEN_KEY = "canvas-group-properties-alpha";

    InstructionUICanvasGroup();

    // Does nothing when the getter finds no object or the object no CanvasGroup. The task ends
    // at once unless it waits for the fade.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "<canvas group> Properties".
    std::string GetTitle() const override;
    // m_CanvasGroup, m_Alpha, m_Transition, m_BlockRaycasts, m_Interactable.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Authoring.
    void SetCanvasGroup(framework::SceneObjectGetter canvasGroup) {
        m_CanvasGroup = std::move(canvasGroup);
    }
    void SetAlpha(framework::OptionalValue<framework::NumberChange> alpha) {
        m_Alpha = std::move(alpha);
    }
    void SetTransition(framework::TransitionSettings transition) { m_Transition = transition; }
    void SetBlockRaycasts(framework::OptionalValue<framework::ValueGetter<bool>> blockRaycasts) {
        m_BlockRaycasts = std::move(blockRaycasts);
    }
    void SetInteractable(framework::OptionalValue<framework::ValueGetter<bool>> interactable) {
        m_Interactable = std::move(interactable);
    }

private:
    framework::SceneObjectGetter m_CanvasGroup;
    framework::OptionalValue<framework::NumberChange> m_Alpha;
    framework::TransitionSettings m_Transition;
    framework::OptionalValue<framework::ValueGetter<bool>> m_BlockRaycasts;
    framework::OptionalValue<framework::ValueGetter<bool>> m_Interactable;
};

}  // namespace riposte::ui_nodes
