/*
 * Advances the touchscreen, mouse and keyboard once per frame and turns an InputControl into a
 * plain vector. ReadControl picks the device from the control's source, hands the touch sources to
 * ReadTouch, then narrows the result to the requested component. Device state moves on only in
 * Update, so reads within a frame agree; SetTouchscreenPresent is the exception, as it takes
 * effect at once.
 */
#include "platform/runtime/input/input_system.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

namespace {
using Source = InputControl::Source;

float ButtonValue(bool pressed) { return pressed ? 1.0f : 0.0f; }

const TouchState* FirstInProgress(const Touchscreen& touchscreen) {
    for (int slot = 0; slot < touchscreen.SlotCount(); ++slot) {
        if (touchscreen.Touch(slot).IsInProgress()) return &touchscreen.Touch(slot);
    }
    return nullptr;
}
}  // namespace

InputSystem::InputSystem(const Time& time, const Screen& screen, Log& log)
    : m_Time(time), m_Screen(screen), m_Log(log) {}

void InputSystem::SetTouchscreenPresent(bool present) {
    if (!present) {
        m_Touchscreen.reset();
    } else if (!m_Touchscreen) {
        // Created only when absent, so a repeated call with true keeps the touches and ids already
        // in progress.
        m_Touchscreen.emplace();
    }
}

void InputSystem::Update() {
    if (m_Touchscreen) m_Touchscreen->Update();
    m_Mouse.Update();
    m_Keyboard.Update();
}

InputProcessorContext InputSystem::ProcessorContext() const {
    return {m_Screen.Size(), m_Time.UnscaledDeltaTime()};
}

glm::vec2 InputSystem::ReadTouch(const InputControl& control) const {
    if (!m_Touchscreen) return glm::vec2(0.0f);
    const TouchState* touch = nullptr;
    // The two special index values are tested before the index is used as a slot number, because
    // Touch throws for anything outside its slots.
    if (control.m_Index == InputControl::FIRST_IN_PROGRESS) {
        // Searched afresh on each read: with slots 2 and 5 down, the control follows slot 2, then
        // jumps to slot 5 once slot 2 ends.
        touch = FirstInProgress(*m_Touchscreen);
        if (touch == nullptr) return glm::vec2(0.0f);
    } else if (control.m_Index == InputControl::PRIMARY) {
        touch = &m_Touchscreen->PrimaryTouch();
    } else {
        touch = &m_Touchscreen->Touch(control.m_Index);
    }
    switch (control.m_Source) {
        case Source::TouchPosition:
            return touch->Position();
        case Source::TouchDelta:
            return touch->Delta();
        // ReadControl sends only three sources here, so this is TouchPress. It already reads 0 in
        // the frame whose phase is Ended or Canceled.
        default:
            return {ButtonValue(touch->IsInProgress()), 0.0f};
    }
}

glm::vec2 InputSystem::ReadControl(const InputControl& control) const {
    glm::vec2 value(0.0f);
    switch (control.m_Source) {
        case Source::TouchPosition:
        case Source::TouchDelta:
        case Source::TouchPress:
            value = ReadTouch(control);
            break;
        case Source::MousePosition:
            value = m_Mouse.Position();
            break;
        case Source::MouseDelta:
            value = m_Mouse.Delta();
            break;
        case Source::MouseScroll:
            value = m_Mouse.ScrollDelta();
            break;
        case Source::MouseButton:
            value.x =
                ButtonValue(m_Mouse.Button(static_cast<MouseButton>(control.m_Index)).IsPressed());
            break;
        case Source::Key:
            value.x = ButtonValue(m_Keyboard.GetKey(static_cast<Key>(control.m_Index)).IsPressed());
            break;
        default:
            ThrowOutOfRange("InputControl::Source", static_cast<long long>(control.m_Source));
    }
    switch (control.m_Component) {
        case InputControl::Component::Both:
            return value;
        case InputControl::Component::X:
            return {value.x, 0.0f};
        case InputControl::Component::Y:
            // A single component is a number and travels in x, so (3, 7) read through Y becomes
            // (7, 0).
            return {value.y, 0.0f};
    }
    ThrowOutOfRange("InputControl::Component", static_cast<long long>(control.m_Component));
}

}  // namespace riposte::runtime
