#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/runtime/world/world.h"
#include "touch/touchrig_input_source.h"

namespace riposte::touch {

// The finger that drags the camera while the player may be steering, by the finger rule (see
// FingerRule::DragFinger), if its position lies in `region`: its movement this frame in pixels;
// zero when no player is registered, there is no touchscreen, the count picks no finger, or the
// finger lies outside the region.
glm::vec2 DragTouchWithPlayer(runtime::World& world, TouchRegion region);

// Selects with DragTouchWithPlayer.
struct WithPlayerSelection {
    static glm::vec2 Select(runtime::World& world, const runtime::Touchscreen& /*touchscreen*/,
                            TouchRegion region) {
        return DragTouchWithPlayer(world, region);
    }
};

// The with-player touch sources: see DragTouchWithPlayer. None negates an axis. Without a
// touchscreen a read returns the backing action's value instead.
template <TouchRegion REGION>
class WithPlayerTouchSource : public RegionTouchSource<REGION, WithPlayerSelection> {
protected:
    explicit WithPlayerTouchSource(std::string_view actionName)
        : RegionTouchSource<REGION, WithPlayerSelection>(actionName) {}
};

// "Full Touch For Mobile (With Player)".
class InputValueVector2FullTouchWithPlayerTouchrig final
    : public WithPlayerTouchSource<TouchRegion::WholeScreen> {
public:
    static constexpr TouchSourceInfo INFO{
        "Full Touch For Mobile (With Player)", "Full Touch For Mobile (With Player)",
        "Touchrig/Camera/With Player (NEW)/Full Touch/Full Touch For Mobile (With Player)",
        "Full Touch For Mobile (With Player) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2FullTouchWithPlayerTouchrig() : WithPlayerTouchSource(INFO.m_ActionName) {}
};

// "Half-Left Touch For Mobile (With Player)".
class InputValueVector2HalfLeftWithPlayerTouchrig final
    : public WithPlayerTouchSource<TouchRegion::LeftHalf> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Left Touch For Mobile (With Player)", "Half-Left Touch For Mobile (With Player)",
        "Touchrig/Camera/With Player (NEW)/Half-Left/Half-Left Touch For Mobile (With Player)",
        "Half-Left Touch For Mobile (With Player) commonly used to orbit the camera around the "
        "main character."};

    InputValueVector2HalfLeftWithPlayerTouchrig() : WithPlayerTouchSource(INFO.m_ActionName) {}
};

// "Half-Right Touch For Mobile (With Player)".
class InputValueVector2HalfRightWithPlayerTouchrig final
    : public WithPlayerTouchSource<TouchRegion::RightHalf> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Right Touch For Mobile (With Player)", "Half-Right Touch For Mobile (With Player)",
        "Touchrig/Camera/With Player (NEW)/Half-Right/Half-Right Touch For Mobile (With Player)",
        "Half-Right Touch For Mobile (With Player) commonly used to orbit the camera around the "
        "main character."};

    InputValueVector2HalfRightWithPlayerTouchrig() : WithPlayerTouchSource(INFO.m_ActionName) {}
};

// "Safe Touch For Mobile (With Player)".
class InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig final
    : public WithPlayerTouchSource<TouchRegion::Safe> {
public:
    static constexpr TouchSourceInfo INFO{
        "Safe Touch For Mobile (With Player)", "Safe Touch For Mobile (With Player)",
        "Touchrig/Camera/With Player (NEW)/Safe Touch/Safe Touch For Mobile (With Player)",
        "Safe Touch For Mobile (With Player) commonly used to orbit the camera around the main "
        "character, ignoring the lower-left quarter of the screen."};

    InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig()
        : WithPlayerTouchSource(INFO.m_ActionName) {}
};

}  // namespace riposte::touch
