/*
 * Holds the screen-region arithmetic and the lifetime of the input action shared by the touch
 * sources. The free functions are stateless: a touch's position is tested against half the screen,
 * and the first match gives its movement with signs changed as asked. The base class keeps one
 * optional action; startup, reads and dispose all reach it through a single accessor that builds
 * it on demand. Only startup enables it, so an action first made by a read, or made again after
 * dispose, is not enabled by this class.
 */
#include "touch/touchrig_input_source.h"

#include <memory>

#include "platform/framework/input/pointer_input_sources.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::touch {

namespace {

constexpr std::string_view POSITION_BINDING = "<Touchscreen>/position";
constexpr std::string_view DELTA_BINDING = "<Touchscreen>/delta";

}  // namespace

glm::vec2 HalfScreen(const runtime::Screen& screen) {
    return glm::vec2(static_cast<float>(screen.Width() / 2),
                     static_cast<float>(screen.Height() / 2));
}

// With a half screen of (960, 540), x = 960 lies in neither half and not in the safe region,
// because the tests are strict; only WholeScreen takes it.
bool IsInRegion(TouchRegion region, glm::vec2 position, glm::vec2 halfScreen) {
    switch (region) {
        case TouchRegion::WholeScreen:
            return true;
        case TouchRegion::LeftHalf:
            return position.x < halfScreen.x;
        case TouchRegion::RightHalf:
            return position.x > halfScreen.x;
        case TouchRegion::Safe:
            // For the same half screen, (300, 800) passes through the second test and (300, 200)
            // fails both.
            return position.x > halfScreen.x ||
                   (position.y > halfScreen.y && position.x < halfScreen.x);
    }
    // Reached only by a value outside the enumerators, such as a bad cast, since each named case
    // returns.
    throw runtime::ArgumentOutOfRangeError("IsInRegion: unknown touch region");
}

glm::vec2 Negate(glm::vec2 value, NegatedAxes axes) {
    switch (axes) {
        case NegatedAxes::None:
            return value;
        case NegatedAxes::X:
            return glm::vec2(-value.x, value.y);
        case NegatedAxes::Y:
            return glm::vec2(value.x, -value.y);
        case NegatedAxes::XY:
            return -value;
    }
    throw runtime::ArgumentOutOfRangeError("Negate: unknown axes");
}

glm::vec2 FirstTouchInRegion(const runtime::Touchscreen& touchscreen, TouchRegion region,
                             NegatedAxes axes, glm::vec2 halfScreen) {
    const int slots = touchscreen.SlotCount();
    for (int slot = 0; slot < slots; ++slot) {
        const runtime::TouchState& touch = touchscreen.Touch(slot);
        // The first match ends the search even if its delta is zero, so a resting finger in slot 0
        // hides a moving one in slot 1 of the same region.
        if (IsInRegion(region, touch.Position(), halfScreen)) return Negate(touch.Delta(), axes);
    }
    return glm::vec2(0.0f);
}

// No World is at hand here, so only the name and the binding choice are stored, and the action
// waits for its first use.
TouchrigInputSource::TouchrigInputSource(std::string_view actionName, Bindings bindings)
    : m_ActionName(actionName), m_Bindings(bindings) {}

void TouchrigInputSource::OnStartup(runtime::World& world) { Enable(world); }

void TouchrigInputSource::OnDispose(runtime::World& world) {
    // Disabling goes through the accessor too, so disposing a source that has no action yet makes
    // one, disables it and then destroys it.
    Disable(world);
    m_InputAction.reset();
}

framework::Vector2InputProperty TouchrigInputSource::Create() {
    return framework::Vector2InputProperty(
        std::make_unique<framework::InputVector2MotionSecondary>());
}

// The pointer goes stale once OnDispose resets the action, so it must not be kept beyond that.
const runtime::InputAction* TouchrigInputSource::CurrentInputAction() const {
    return m_InputAction ? &*m_InputAction : nullptr;
}

const runtime::Touchscreen* TouchrigInputSource::TouchscreenWithSlots(runtime::World& world) {
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    // The null test comes first, which keeps SlotCount from being called on a missing touchscreen.
    return touchscreen != nullptr && touchscreen->SlotCount() >= 1 ? touchscreen : nullptr;
}

glm::vec2 TouchrigInputSource::ReadInputAction(runtime::World& world) {
    return InputAction(world).ReadValue<glm::vec2>();
}

// Returns the existing action or builds it as m_Bindings says. The reference stays valid until
// OnDispose.
runtime::InputAction& TouchrigInputSource::InputAction(runtime::World& world) {
    if (m_InputAction) return *m_InputAction;
    switch (m_Bindings) {
        case Bindings::TouchMotion:
            m_InputAction.emplace(world.GetInput(), m_ActionName, runtime::InputValueType::Vector2);
            m_InputAction->AddBinding(POSITION_BINDING, TOUCH_PROCESSORS);
            m_InputAction->AddBinding(DELTA_BINDING, TOUCH_PROCESSORS);
            return *m_InputAction;
        case Bindings::TouchPosition:
            m_InputAction.emplace(world.GetInput(), m_ActionName, runtime::InputValueType::Vector2,
                                  POSITION_BINDING);
            return *m_InputAction;
    }
    throw runtime::ArgumentOutOfRangeError("TouchrigInputSource: unknown bindings");
}

void TouchrigInputSource::Enable(runtime::World& world) { InputAction(world).Enable(); }

void TouchrigInputSource::Disable(runtime::World& world) { InputAction(world).Disable(); }

}  // namespace riposte::touch
