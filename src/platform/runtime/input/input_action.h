#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/runtime/input/input_control.h"
#include "platform/runtime/input/input_processor.h"

namespace riposte::runtime {

class InputSystem;

// One binding of an action: its path as given, the control it resolved to and its processors,
// all worked out when the binding was added.
struct InputBinding {
    std::string m_Path;
    InputControl m_Control;
    std::vector<InputProcessor> m_Processors;
};

// A value-type input action: a named value (a 2D vector, a number or a button) read from the
// controls its bindings name, each shaped by its processors. Reads look at the devices as they
// are this frame, allocate nothing and give zero while the action is disabled (new actions
// are) or has no binding. With several bindings the action reads the binding whose processed
// value is largest in magnitude (the earlier one on a tie). Owned by the code that makes it;
// it must not outlive the World whose input system it reads.
class InputAction {
public:
    // A button reads as pressed from this value up.
    static constexpr float DEFAULT_PRESS_POINT = 0.5f;

    // An action named `name`; a non-empty `binding` is added as its first binding.
    InputAction(InputSystem& input, std::string name, InputValueType type = InputValueType::Vector2,
                std::string_view binding = {});

    const std::string& Name() const { return m_Name; }
    InputValueType ValueType() const { return m_Type; }
    // The bindings added so far, in order.
    const std::vector<InputBinding>& Bindings() const { return m_Bindings; }

    // Adds a binding to the control at `path` (see ResolveControlPath) with the processors of
    // `processors` (see ParseInputProcessors). A path that names no control, or a control whose
    // value does not fit the action (a vector for a number or button, or the reverse), is
    // reported as a warning in the World's log and the binding is not added (false). Processor
    // entries that cannot be used are reported and left out; the binding is still added.
    bool AddBinding(std::string_view path, std::string_view processors = {});

    // Only an enabled action reads its controls.
    void Enable() { m_Enabled = true; }
    void Disable() { m_Enabled = false; }
    bool IsEnabled() const { return m_Enabled; }

    // The current value: glm::vec2 of a Vector2 action, float of a Float or Button action
    // (a button is 1 while pressed). Reading the other kind is an ArgumentError.
    template <class T>
    requires(std::same_as<T, glm::vec2> || std::same_as<T, float>) T ReadValue()
    const {
        RequireVector(std::same_as<T, glm::vec2>);
        if constexpr (std::same_as<T, glm::vec2>) {
            return Evaluate();
        } else {
            return Evaluate().x;
        }
    }
    // True while the value's magnitude is at least DEFAULT_PRESS_POINT.
    bool IsPressed() const;

private:
    void RequireVector(bool vector) const;
    glm::vec2 Evaluate() const;
    void Warn(std::string_view path, std::string_view problem) const;

    InputSystem* m_Input;
    std::string m_Name;
    InputValueType m_Type;
    std::vector<InputBinding> m_Bindings;
    bool m_Enabled = false;
};

}  // namespace riposte::runtime
