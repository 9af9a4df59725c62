// Binding paths and processor texts: the first line is the path, the rest the processors. The
// binding is added to an action of each value type and read with input on every device.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/runtime/input/input_action.h"
#include "platform/runtime/input/input_control.h"
#include "platform/runtime/input/input_processor.h"
#include "platform/runtime/input/input_system.h"
#include "platform/runtime/input/keyboard.h"
#include "platform/runtime/input/mouse.h"
#include "platform/runtime/input/touchscreen.h"
#include "platform/runtime/world/world.h"
#include "support/fuzz_check.h"

using namespace riposte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = text.find('\n');
    const std::string_view path = text.substr(0, lineEnd);
    // Without a newline the whole input is the path and the processors are empty. The case needs
    // its own branch: npos + 1 wraps to 0, so the plain substr would hand the whole text over as
    // processors too.
    const std::string_view processors =
        lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
    (void)runtime::ResolveControlPath(path);

    runtime::World world;
    runtime::InputSystem& input = world.GetInput();
    // The touchscreen must be present before BeginTouch below, which goes through the pointer
    // CurrentTouchscreen returns.
    input.SetTouchscreenPresent(true);
    world.Step(1.0f / 60.0f);
    input.GetMouse().MoveTo({120.0f, 80.0f});
    input.GetMouse().Press(runtime::MouseButton::Left);
    input.GetKeyboard().Press(runtime::Key::Space);
    input.CurrentTouchscreen()->BeginTouch(0, {30.0f, 40.0f});
    // Steps once more after the devices were moved and pressed, so the actions read them a frame
    // later.
    world.Step(1.0f / 60.0f);
    for (runtime::InputValueType type :
         {runtime::InputValueType::Vector2, runtime::InputValueType::Float,
          runtime::InputValueType::Button}) {
        // Parsed with the action's own type, as AddBinding is given the same text for an action of
        // that type; the two results can then be compared.
        const runtime::InputProcessorParseResult parsed =
            runtime::ParseInputProcessors(processors, type);
        runtime::InputAction action(input, "Fuzz", type);
        const bool added = action.AddBinding(path, processors);
        // A refused binding passes: the check stops at !added and does not call back() on a list
        // that may be empty.
        fuzz::FuzzCheck(!added || action.Bindings().back().m_Processors == parsed.m_Processors,
                        "a binding's processors differ from the parsed text");
        action.Enable();
        // The type asked of ReadValue follows the action's: a vector for Vector2, a float for both
        // Float and Button.
        if (type == runtime::InputValueType::Vector2) {
            (void)action.ReadValue<glm::vec2>();
        } else {
            (void)action.ReadValue<float>();
            (void)action.IsPressed();
        }
    }
    return 0;
}
