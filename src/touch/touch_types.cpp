/*
 * Fills a type registry with the touch controls' concrete classes, each under a string equal to
 * its class name and paired with the base type it is registered for. The 2D sources go through one
 * small helper that fixes that base to framework::Vector2InputSource, while the zoom instruction
 * is registered directly because its base differs. Nothing is kept here: each entry goes into the
 * registry the caller passes in.
 */
#include "touch/touch_types.h"

#include <string>
#include <utility>

#include "platform/framework/input/vector2_input_source.h"
#include "touch/inventory/input_value_vector2_touch_position.h"
#include "touch/with_player_touch/input_value_vector2_zoom_touchrig.h"
#include "touch/with_player_touch/touchrig_zoom_instruction.h"
#include "touch/with_player_touch/with_player_touch_sources.h"
#include "touch/without_player_touch/plain_touch_sources.h"

namespace riposte::touch {

namespace {

// T has to be spelled out at each call because no argument lets the compiler deduce it. The
// compiler does not tie the string to T either, so renaming a class leaves its string as it was,
// and a swapped pair still builds.
template <class T>
void Source(runtime::TypeRegistry& types, std::string name) {
    // The name is taken by value and moved on, so the temporary built from each literal is not
    // copied here.
    types.Register<T, framework::Vector2InputSource>(std::move(name));
}

}  // namespace

void RegisterTouchTypes(runtime::TypeRegistry& types) {
    Source<InputValueVector2TouchPosition>(types, "InputValueVector2TouchPosition");
    Source<InputValueVector2FullTouchTouchrig>(types, "InputValueVector2FullTouchTouchrig");
    Source<InputValueVector2FullTouchTouchrigX>(types, "InputValueVector2FullTouchTouchrigX");
    Source<InputValueVector2FullTouchTouchrigY>(types, "InputValueVector2FullTouchTouchrigY");
    // The combined variant of this family ends in YZ, where the half-left and half-right families
    // use XY; string and class agree on it.
    Source<InputValueVector2FullTouchTouchrigYZ>(types, "InputValueVector2FullTouchTouchrigYZ");
    Source<InputValueVector2HalfLeftTouchrig>(types, "InputValueVector2HalfLeftTouchrig");
    Source<InputValueVector2HalfLeftTouchrigX>(types, "InputValueVector2HalfLeftTouchrigX");
    Source<InputValueVector2HalfLeftTouchrigXY>(types, "InputValueVector2HalfLeftTouchrigXY");
    Source<InputValueVector2HalfLeftTouchrigY>(types, "InputValueVector2HalfLeftTouchrigY");
    Source<InputValueVector2HalfRightTouchrig>(types, "InputValueVector2HalfRightTouchrig");
    Source<InputValueVector2HalfRightTouchrigX>(types, "InputValueVector2HalfRightTouchrigX");
    Source<InputValueVector2HalfRightTouchrigXY>(types, "InputValueVector2HalfRightTouchrigXY");
    Source<InputValueVector2HalfRightTouchrigY>(types, "InputValueVector2HalfRightTouchrigY");
    Source<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightTouchrig");
    Source<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX");
    Source<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY");
    Source<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY");
    Source<InputValueVector2FullTouchWithPlayerTouchrig>(
        types, "InputValueVector2FullTouchWithPlayerTouchrig");
    Source<InputValueVector2HalfLeftWithPlayerTouchrig>(
        types, "InputValueVector2HalfLeftWithPlayerTouchrig");
    Source<InputValueVector2HalfRightWithPlayerTouchrig>(
        types, "InputValueVector2HalfRightWithPlayerTouchrig");
    Source<InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig");
    // Derives from TouchrigInputSource like the region sources, so the same helper and base fit
    // it.
    Source<InputValueVector2ZoomTouchrig>(types, "InputValueVector2ZoomTouchrig");
    // Registered for ScriptInstruction, not for its direct base ZoomShotInstruction, which is why
    // the helper above cannot be used.
    types.Register<TouchrigZoomInstruction, framework::ScriptInstruction>(
        "TouchrigZoomInstruction");
}

}  // namespace riposte::touch
