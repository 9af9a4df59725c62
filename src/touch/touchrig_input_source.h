#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/framework/input/vector2_input_property.h"
#include "platform/framework/input/vector2_input_source.h"
#include "platform/runtime/input/input_action.h"

namespace riposte::runtime {
class Screen;
class Touchscreen;
}  // namespace riposte::runtime

namespace riposte::touch {

// What designers see of a touch source in the editor's picker, and the name of its action.
struct TouchSourceInfo {
    std::string_view m_ActionName;
    std::string_view m_Title;
    std::string_view m_Category;
    std::string_view m_Description;
};

// Where on the screen a touch counts for a source (see IsInRegion).
enum class TouchRegion { WholeScreen, LeftHalf, RightHalf, Safe };

// The axes a source negates before returning a touch's movement.
enum class NegatedAxes { None, X, Y, XY };

// The processors of the touch bindings: y negated (screen y grows upwards, orbit pitch grows
// downwards), both components tripled, then divided by the screen size and the frame time.
inline constexpr std::string_view TOUCH_PROCESSORS =
    "invertVector2(invertX=false,invertY=true),\r\n"
    "                          scaleVector2(x=3,y=3),\r\n"
    "                          divideScreenSize,\r\n"
    "                          divideDeltaTime";

// Half the screen's width and height in pixels, each halved by integer division (a 1081-pixel
// width gives 540).
glm::vec2 HalfScreen(const runtime::Screen& screen);
// The region tests, strict throughout: the left half is x < half width, the right half
// x > half width, and the safe region the right half plus the upper-left quarter (x < half
// width and y > half height), leaving out the lower-left quarter where the movement stick sits.
// A stray region is an ArgumentOutOfRangeError.
bool IsInRegion(TouchRegion region, glm::vec2 position, glm::vec2 halfScreen);
// `value` with the chosen axes negated. A stray value is an ArgumentOutOfRangeError.
glm::vec2 Negate(glm::vec2 value, NegatedAxes axes);
// The delta of the first slot, in index order, whose position lies in `region`, with `axes`
// negated; slots count whether or not their touch is in progress. Zero when none does.
glm::vec2 FirstTouchInRegion(const runtime::Touchscreen& touchscreen, TouchRegion region,
                             NegatedAxes axes, glm::vec2 halfScreen);

// Base of the touch-region sources: the runtime input action that backs a source where the
// device has no touchscreen. The action is made on first need (startup, read, enable or
// disable), enabled at startup, and disabled and destroyed at dispose; a later need makes it
// anew. It reads the World passed to the hooks, which must outlive the source.
class TouchrigInputSource : public framework::Vector2InputSource {
public:
    // Enables the action.
    void OnStartup(runtime::World& world) override;
    // Disables and destroys the action.
    void OnDispose(runtime::World& world) override;

    // A property that wraps a new secondary-motion source (the mouse's movement), the source
    // designers get when they add a 2D input of this family from code.
    static framework::Vector2InputProperty Create();

    // The action made so far, or nullptr.
    const runtime::InputAction* CurrentInputAction() const;

protected:
    // How the action is bound.
    enum class Bindings {
        // "<Touchscreen>/position" and then "<Touchscreen>/delta", each with TOUCH_PROCESSORS.
        TouchMotion,
        // "<Touchscreen>/position" given at creation, no processors.
        TouchPosition,
    };

    explicit TouchrigInputSource(std::string_view actionName,
                                 Bindings bindings = Bindings::TouchMotion);

    // The World's touchscreen when it has at least one slot, else nullptr.
    static const runtime::Touchscreen* TouchscreenWithSlots(runtime::World& world);
    // The action's current value, making the action first if needed.
    glm::vec2 ReadInputAction(runtime::World& world);

private:
    runtime::InputAction& InputAction(runtime::World& world);
    void Enable(runtime::World& world);
    void Disable(runtime::World& world);

    std::string m_ActionName;
    Bindings m_Bindings;
    std::optional<runtime::InputAction> m_InputAction;
};

// A touch source of one screen region whose selection is
// `Selection::Select(world, touchscreen, REGION)`.
// Without a touchscreen a read returns the backing action's value instead. The right-half
// sources select through GetRightHalfTouchInput, the others through GetLeftHalfTouchInput.
template <TouchRegion REGION, class Selection>
class RegionTouchSource : public TouchrigInputSource {
public:
    // The selection's vector, or the action's value without a touchscreen.
    glm::vec2 Read(runtime::World& world) override {
        const runtime::Touchscreen* touchscreen = TouchscreenWithSlots(world);
        if (touchscreen == nullptr) return ReadInputAction(world);
        if constexpr (REGION == TouchRegion::RightHalf) {
            return GetRightHalfTouchInput(world, *touchscreen);
        } else {
            return GetLeftHalfTouchInput(world, *touchscreen);
        }
    }

protected:
    explicit RegionTouchSource(std::string_view actionName) : TouchrigInputSource(actionName) {}

private:
    // The selection of the full-touch, half-left and safe sources.
    glm::vec2 GetLeftHalfTouchInput(runtime::World& world,
                                    const runtime::Touchscreen& touchscreen) const
        requires(REGION != TouchRegion::RightHalf) {
        return Selection::Select(world, touchscreen, REGION);
    }
    // The selection of the half-right sources.
    glm::vec2 GetRightHalfTouchInput(runtime::World& world,
                                     const runtime::Touchscreen& touchscreen) const
        requires(REGION == TouchRegion::RightHalf) {
        return Selection::Select(world, touchscreen, REGION);
    }
};

}  // namespace riposte::touch
