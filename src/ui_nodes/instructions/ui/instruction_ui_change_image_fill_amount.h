#pragma once

#include <string>
#include <string_view>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/transition_settings.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::ui_nodes {

// Moves a Filled image's fill amount to a value over the transition (progress not clamped; the
// image keeps the amount within [0, 1]). Images of any other type are left alone.
class InstructionUIChangeImageFillAmount final : public framework::ScriptInstruction {
public:
    // The editor title starts with a space, as designers know it.
    static constexpr std::string_view TITLE = " Change Image Fill Amount";
    static constexpr std::string_view CATEGORY = "UI/Change Image Fill Amount";
    static constexpr std::string_view DESCRIPTION = "Only for image components of type FILLED";
    // The tween that moves the fill amount.
    static constexpr std::string_view FILL_TWEEN_KEY = "fillAmount";

    InstructionUIChangeImageFillAmount();

    // Reads the target value first; does nothing when the getter finds no object, the object
    // no Image, or the image is not Filled. Ends at once unless it waits for the tween.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Change <image> Fill Amount to <value>".
    std::string GetTitle() const override;
    // m_Image, m_Value, m_Transition.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Authoring.
    void SetImage(framework::SceneObjectGetter image) { m_Image = std::move(image); }
    void SetValue(framework::ValueGetter<double> value) { m_Value = std::move(value); }
    void SetTransition(framework::TransitionSettings transition) { m_Transition = transition; }

private:
    framework::SceneObjectGetter m_Image;
    framework::ValueGetter<double> m_Value;
    framework::TransitionSettings m_Transition;
};

}  // namespace riposte::ui_nodes
