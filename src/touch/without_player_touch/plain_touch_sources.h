#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/runtime/world/world.h"
#include "touch/touchrig_input_source.h"

namespace riposte::touch {

// Selects the first touch in the region, with AXES negated.
template <NegatedAxes AXES>
struct PlainSelection {
    static glm::vec2 Select(runtime::World& world, const runtime::Touchscreen& touchscreen,
                            TouchRegion region) {
        return FirstTouchInRegion(touchscreen, region, AXES, HalfScreen(world.GetScreen()));
    }
};

// The plain touch sources: each read returns the movement this frame, in pixels, of the first
// touch slot (in index order, in progress or not) whose position lies in the source's region,
// with the source's axes negated; zero when no slot does. Without a touchscreen a read returns
// the backing action's value instead.
template <TouchRegion REGION, NegatedAxes AXES>
class PlainTouchSource : public RegionTouchSource<REGION, PlainSelection<AXES>> {
protected:
    explicit PlainTouchSource(std::string_view actionName)
        : RegionTouchSource<REGION, PlainSelection<AXES>>(actionName) {}
};

// "Full Touch For Mobile": slot 0 (every position counts), no axis negated.
class InputValueVector2FullTouchTouchrig final
    : public PlainTouchSource<TouchRegion::WholeScreen, NegatedAxes::None> {
public:
    static constexpr TouchSourceInfo INFO{
        "Full Touch For Mobile", "Full Touch For Mobile",
        "Touchrig/Camera/Full Touch/Full Touch For Mobile",
        "Full Touch For Mobile commonly used to orbit the camera around the main character."};

    InputValueVector2FullTouchTouchrig() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Full Touch For Mobile (Invert X)": slot 0 (every position counts), x negated.
class InputValueVector2FullTouchTouchrigX final
    : public PlainTouchSource<TouchRegion::WholeScreen, NegatedAxes::X> {
public:
    static constexpr TouchSourceInfo INFO{
        "Full Touch For Mobile", "Full Touch For Mobile (Invert X)",
        "Touchrig/Camera/Full Touch/Full Touch For Mobile (Invert X)",
        "Full Touch For Mobile (Invert X) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2FullTouchTouchrigX() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Full Touch For Mobile (Invert Y)": slot 0 (every position counts), y negated.
class InputValueVector2FullTouchTouchrigY final
    : public PlainTouchSource<TouchRegion::WholeScreen, NegatedAxes::Y> {
public:
    static constexpr TouchSourceInfo INFO{
        "Full Touch For Mobile", "Full Touch For Mobile (Invert Y)",
        "Touchrig/Camera/Full Touch/Full Touch For Mobile (Invert Y)",
        "Full Touch For Mobile (Invert Y) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2FullTouchTouchrigY() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Full Touch For Mobile (Invert X and Y)": slot 0 (every position counts), x and y negated.
class InputValueVector2FullTouchTouchrigYZ final
    : public PlainTouchSource<TouchRegion::WholeScreen, NegatedAxes::XY> {
public:
    static constexpr TouchSourceInfo INFO{
        "Full Touch For Mobile", "Full Touch For Mobile (Invert X and Y)",
        "Touchrig/Camera/Full Touch/Full Touch For Mobile (Invert X and Y)",
        "Full Touch For Mobile (Invert X and Y) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2FullTouchTouchrigYZ() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Left Touch For Mobile": the left half, no axis negated.
class InputValueVector2HalfLeftTouchrig final
    : public PlainTouchSource<TouchRegion::LeftHalf, NegatedAxes::None> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Left Touch For Mobile", "Half-Left Touch For Mobile",
        "Touchrig/Camera/Half-Left/Half-Left Touch For Mobile",
        "Half-Left Touch For Mobile commonly used to orbit the camera around the main character."};

    InputValueVector2HalfLeftTouchrig() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Left Touch For Mobile (Invert X)": the left half, x negated.
class InputValueVector2HalfLeftTouchrigX final
    : public PlainTouchSource<TouchRegion::LeftHalf, NegatedAxes::X> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Left Touch For Mobile", "Half-Left Touch For Mobile (Invert X)",
        "Touchrig/Camera/Half-Left/Half-Left Touch For Mobile (Invert X)",
        "Half-Left Touch For Mobile (Invert X) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2HalfLeftTouchrigX() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Left Touch For Mobile (Invert X and Y)": the left half, x and y negated.
class InputValueVector2HalfLeftTouchrigXY final
    : public PlainTouchSource<TouchRegion::LeftHalf, NegatedAxes::XY> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Left Touch For Mobile", "Half-Left Touch For Mobile (Invert X and Y)",
        "Touchrig/Camera/Half-Left/Half-Left Touch For Mobile (Invert X and Y)",
        "Half-Left Touch For Mobile (Invert X and Y) commonly used to orbit the camera around the "
        "main character."};

    InputValueVector2HalfLeftTouchrigXY() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Left Touch For Mobile (Invert Y)": the left half, y negated.
class InputValueVector2HalfLeftTouchrigY final
    : public PlainTouchSource<TouchRegion::LeftHalf, NegatedAxes::Y> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Left Touch For Mobile", "Half-Left Touch For Mobile (Invert Y)",
        "Touchrig/Camera/Half-Left/Half-Left Touch For Mobile (Invert Y)",
        "Half-Left Touch For Mobile (Invert Y) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2HalfLeftTouchrigY() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Right Touch For Mobile": the right half, no axis negated.
class InputValueVector2HalfRightTouchrig final
    : public PlainTouchSource<TouchRegion::RightHalf, NegatedAxes::None> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Right Touch For Mobile", "Half-Right Touch For Mobile",
        "Touchrig/Camera/Half-Right/Half-Right Touch For Mobile",
        "Half-Right Touch For Mobile commonly used to orbit the camera around the main character."};

    InputValueVector2HalfRightTouchrig() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Right Touch For Mobile (Invert X)": the right half, x negated.
class InputValueVector2HalfRightTouchrigX final
    : public PlainTouchSource<TouchRegion::RightHalf, NegatedAxes::X> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Right Touch For Mobile", "Half-Right Touch For Mobile (Invert X)",
        "Touchrig/Camera/Half-Right/Half-Right Touch For Mobile (Invert X)",
        "Half-Right Touch For Mobile (Invert X) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2HalfRightTouchrigX() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Right Touch For Mobile (Invert X and Y)": the right half, x and y negated.
class InputValueVector2HalfRightTouchrigXY final
    : public PlainTouchSource<TouchRegion::RightHalf, NegatedAxes::XY> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Right Touch For Mobile", "Half-Right Touch For Mobile (Invert X and Y)",
        "Touchrig/Camera/Half-Right/Half-Right Touch For Mobile (Invert X and Y)",
        "Half-Right Touch For Mobile (Invert X and Y) commonly used to orbit the camera around the "
        "main character."};

    InputValueVector2HalfRightTouchrigXY() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Half-Right Touch For Mobile (Invert Y)": the right half, y negated.
class InputValueVector2HalfRightTouchrigY final
    : public PlainTouchSource<TouchRegion::RightHalf, NegatedAxes::Y> {
public:
    static constexpr TouchSourceInfo INFO{
        "Half-Right Touch For Mobile", "Half-Right Touch For Mobile (Invert Y)",
        "Touchrig/Camera/Half-Right/Half-Right Touch For Mobile (Invert Y)",
        "Half-Right Touch For Mobile (Invert Y) commonly used to orbit the camera around the main "
        "character."};

    InputValueVector2HalfRightTouchrigY() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Safe Touch For Mobile": the safe region, no axis negated.
class InputValueVector2HalfRightAndHalfLeftHeightTouchrig final
    : public PlainTouchSource<TouchRegion::Safe, NegatedAxes::None> {
public:
    static constexpr TouchSourceInfo INFO{
        "Safe Touch For Mobile", "Safe Touch For Mobile",
        "Touchrig/Camera/Safe Touch/Safe Touch For Mobile",
        "Safe Touch For Mobile commonly used to orbit the camera around the main character, "
        "ignoring the lower-left quarter of the screen."};

    InputValueVector2HalfRightAndHalfLeftHeightTouchrig() : PlainTouchSource(INFO.m_ActionName) {}
};

// "Safe Touch For Mobile (Invert X)": the safe region, x negated.
class InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX final
    : public PlainTouchSource<TouchRegion::Safe, NegatedAxes::X> {
public:
    static constexpr TouchSourceInfo INFO{
        "Safe Touch For Mobile", "Safe Touch For Mobile (Invert X)",
        "Touchrig/Camera/Safe Touch/Safe Touch For Mobile (Invert X)",
        "Safe Touch For Mobile (Invert X) commonly used to orbit the camera around the main "
        "character, ignoring the lower-left quarter of the screen."};

    InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX()
        : PlainTouchSource(INFO.m_ActionName) {}
};

// "Safe Touch For Mobile (Invert X and Y)": the safe region, x and y negated.
class InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY final
    : public PlainTouchSource<TouchRegion::Safe, NegatedAxes::XY> {
public:
    static constexpr TouchSourceInfo INFO{
        "Safe Touch For Mobile", "Safe Touch For Mobile (Invert X and Y)",
        "Touchrig/Camera/Safe Touch/Safe Touch For Mobile (Invert X and Y)",
        "Safe Touch For Mobile (Invert X and Y) commonly used to orbit the camera around the main "
        "character, ignoring the lower-left quarter of the screen."};

    InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY()
        : PlainTouchSource(INFO.m_ActionName) {}
};

// "Safe Touch For Mobile (Invert Y)": the safe region, y negated.
class InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY final
    : public PlainTouchSource<TouchRegion::Safe, NegatedAxes::Y> {
public:
    static constexpr TouchSourceInfo INFO{
        "Safe Touch For Mobile", "Safe Touch For Mobile (Invert Y)",
        "Touchrig/Camera/Safe Touch/Safe Touch For Mobile (Invert Y)",
        "Safe Touch For Mobile (Invert Y) commonly used to orbit the camera around the main "
        "character, ignoring the lower-left quarter of the screen."};

    InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY()
        : PlainTouchSource(INFO.m_ActionName) {}
};

}  // namespace riposte::touch
