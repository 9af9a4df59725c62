/*
 * Animates an image's fill amount as a script step. Run resolves the object and its Image through
 * the stored getter, then hands TimedChange the current amount, the target and a writer that sets
 * each interpolated amount. The writer holds its own reference to the image and nothing of the
 * instruction.
 */
#include "ui_nodes/instructions/ui/instruction_ui_change_image_fill_amount.h"

#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/image.h"
#include "ui_nodes/instructions/ui/timed_change.h"

namespace riposte::ui_nodes {

InstructionUIChangeImageFillAmount::InstructionUIChangeImageFillAmount()
    : m_Image(framework::GetSceneObjectInstance::Create(nullptr)),
      m_Value(framework::GetNumberConstant::Create(0.0)) {}

runtime::Task<> InstructionUIChangeImageFillAmount::Run(framework::ScriptArgs args) const {
    runtime::SceneObject* object = m_Image.Get(args).Get();
    const auto to = static_cast<float>(m_Value.Get(args));
    if (object == nullptr) return runtime::Task<>::Completed();
    const runtime::Ref<runtime::Image> image = object->GetComponent<runtime::Image>();
    // The null test has to come first, since GetType is called through the same reference.
    if (image.Get() == nullptr || image->GetType() != runtime::Image::Type::Filled) {
        return runtime::Task<>::Completed();
    }
    return TimedChange(*object, FILL_TWEEN_KEY, image->FillAmount(), to, m_Transition,
                       [image](float start, float end, float t) {
                           // The reference is resolved again at each step, so a step that finds no
                           // image writes nothing. From 0.2 to 0.8, t = 0.5 writes 0.5.
                           if (runtime::Image* target = image.Get()) {
                               target->SetFillAmount(start + (end - start) * t);
                           }
                       });
}

std::string InstructionUIChangeImageFillAmount::GetTitle() const {
    return "Change " + m_Image.ToString() + " Fill Amount to " + m_Value.ToString();
}

void InstructionUIChangeImageFillAmount::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Image", m_Image);
    visitor.Visit("m_Value", m_Value);
    visitor.Visit("m_Transition", m_Transition);
}

}  // namespace riposte::ui_nodes
