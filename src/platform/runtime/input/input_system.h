#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/runtime/core/log.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/input/input_control.h"
#include "platform/runtime/input/input_processor.h"
#include "platform/runtime/input/keyboard.h"
#include "platform/runtime/input/mouse.h"
#include "platform/runtime/input/touchscreen.h"
#include "platform/runtime/screen/screen.h"

namespace riposte::runtime {

// A World's input devices: a touchscreen (present by default; absent on a desktop build), a
// mouse and a keyboard. The World calls Update at the start of every frame, right after its
// clocks advance, so every component, task and action reads the same device state for the
// whole frame; what is scripted during a frame is seen from the next one. Pinned; owned by
// the World, which outlives every InputAction made on it.
class InputSystem {
public:
    // Reads the World's clocks and screen for processors and reports to its log; all three
    // must outlive the input system.
    InputSystem(const Time& time, const Screen& screen, Log& log);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The touchscreen, or nullptr when the device has none.
    Touchscreen* CurrentTouchscreen() { return m_Touchscreen ? &*m_Touchscreen : nullptr; }
    const Touchscreen* CurrentTouchscreen() const {
        return m_Touchscreen ? &*m_Touchscreen : nullptr;
    }
    // Adds a touchscreen with every slot free, or removes it (its touches are forgotten).
    void SetTouchscreenPresent(bool present);
    // The mouse and keyboard are always present.
    Mouse& GetMouse() { return m_Mouse; }
    const Mouse& GetMouse() const { return m_Mouse; }
    Keyboard& GetKeyboard() { return m_Keyboard; }
    const Keyboard& GetKeyboard() const { return m_Keyboard; }

    // Applies what was scripted on every device since the last frame. Called by World::Step.
    void Update();

    // The control's current value (numbers and buttons in x, y = 0); zero when its device is
    // absent, and for a "first touch in progress" control while no finger is down. A touch slot
    // control reads what the slot keeps even while it is free. Allocates nothing.
    glm::vec2 ReadControl(const InputControl& control) const;
    // The screen size and frame delta that processors divide by, as of now.
    InputProcessorContext ProcessorContext() const;
    // Where actions report bindings and processors they ignore.
    Log& GetLog() { return m_Log; }

private:
    glm::vec2 ReadTouch(const InputControl& control) const;

    const Time& m_Time;
    const Screen& m_Screen;
    Log& m_Log;
    std::optional<Touchscreen> m_Touchscreen{std::in_place};
    Mouse m_Mouse;
    Keyboard m_Keyboard;
};

}  // namespace riposte::runtime
