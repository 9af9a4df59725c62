/*
 * Stores bindings and reduces them to one value per read. AddBinding does the text work once,
 * resolving the path and parsing the processors, so that Evaluate has only to read each stored
 * control through the input system, pass it through its processors in order and keep the strongest
 * result. ReadValue and IsPressed both go through Evaluate, which computes afresh on each call.
 */
#include "platform/runtime/input/input_action.h"

#include <glm/geometric.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/input_system.h"

namespace riposte::runtime {

namespace {
const char* TypeName(InputValueType type) {
    switch (type) {
        case InputValueType::Vector2:
            return "Vector2";
        case InputValueType::Float:
            return "Float";
        case InputValueType::Button:
            return "Button";
    }
    ThrowOutOfRange("InputValueType", static_cast<long long>(type));
}
}  // namespace

InputAction::InputAction(InputSystem& input, std::string name, InputValueType type,
                         std::string_view binding)
    : m_Input(&input), m_Name(std::move(name)), m_Type(type) {
    TypeName(type);  // a stray type is refused here rather than at the first read
    if (!binding.empty()) AddBinding(binding);
}

void InputAction::Warn(std::string_view path, std::string_view problem) const {
    m_Input->GetLog().Warning("InputAction \"" + m_Name + "\": binding \"" + std::string(path) +
                              "\": " + std::string(problem));
}

bool InputAction::AddBinding(std::string_view path, std::string_view processors) {
    const std::optional<InputControl> control = ResolveControlPath(path);
    if (!control) {
        Warn(path, "ignored, no such control");
        return false;
    }
    // A whole vector fits a Vector2 action and nothing else; Float and Button both take numbers.
    // So "<Mouse>/scroll" is refused for a Float action, while "<Mouse>/scroll/y" is accepted.
    if (control->IsVector2() != (m_Type == InputValueType::Vector2)) {
        Warn(path,
             std::string("ignored, the control does not fit a ") + TypeName(m_Type) + " action");
        return false;
    }
    InputProcessorParseResult parsed = ParseInputProcessors(processors, m_Type);
    for (const std::string& error : parsed.m_Errors)
        Warn(path, error);
    m_Bindings.push_back({std::string(path), *control, std::move(parsed.m_Processors)});
    return true;
}

void InputAction::RequireVector(bool vector) const {
    if (vector == (m_Type == InputValueType::Vector2)) return;
    throw ArgumentError("InputAction::ReadValue: \"" + m_Name + "\" holds a " + TypeName(m_Type) +
                        " value");
}

glm::vec2 InputAction::Evaluate() const {
    glm::vec2 best(0.0f);
    if (!m_Enabled) return best;
    const InputProcessorContext context = m_Input->ProcessorContext();
    // Lower than a squared length can be, so a first binding that reads zero is still taken.
    float bestMagnitude = -1.0f;
    for (const InputBinding& binding : m_Bindings) {
        glm::vec2 value = m_Input->ReadControl(binding.m_Control);
        for (const InputProcessor& processor : binding.m_Processors) {
            value = processor.Apply(value, context);
        }
        // The squared length ranks values without a square root: (0, -0.7) gives 0.49 and beats
        // (0.6, 0) with 0.36.
        const float magnitude = glm::dot(value, value);
        if (magnitude > bestMagnitude) {
            best = value;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

bool InputAction::IsPressed() const {
    const glm::vec2 value = Evaluate();
    // Both sides are squared, so the limit is 0.25 and the sign drops out: a Float value of -0.6
    // counts as pressed.
    return glm::dot(value, value) >= DEFAULT_PRESS_POINT * DEFAULT_PRESS_POINT;
}

}  // namespace riposte::runtime
