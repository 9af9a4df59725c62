/*
 * Fills a fresh registry through RegisterTouchTypes and checks that touch sources and the zoom
 * instruction can be made from their class names. The names are plain strings, so renaming a class
 * without its registered name, or the reverse, shows up here.
 */
#include "touch/touch_types.h"

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "touch/inventory/input_value_vector2_touch_position.h"
#include "touch/with_player_touch/input_value_vector2_zoom_touchrig.h"
#include "touch/with_player_touch/touchrig_zoom_instruction.h"
#include "touch/without_player_touch/plain_touch_sources.h"

namespace riposte::touch::test {
namespace {

template <class T>
void ExpectRegistered(const runtime::TypeRegistry& types, const char* name) {
    // Create returns the base type, so the cast below proves the concrete class, and NameOf proves
    // the mapping also works backwards.
    const auto created = types.Create<framework::Vector2InputSource>(name);
    // Stops the helper before the null pointer is dereferenced; the calling test still goes on to
    // its next name.
    ASSERT_NE(created, nullptr) << name;
    EXPECT_NE(dynamic_cast<T*>(created.get()), nullptr) << name;
    EXPECT_EQ(types.NameOf<framework::Vector2InputSource>(*created), name);
}

TEST(TouchTypes, SourcesAndTheZoomInstructionAreCreatedByClassName) {
    runtime::TypeRegistry types;
    RegisterTouchTypes(types);
    ExpectRegistered<InputValueVector2TouchPosition>(types, "InputValueVector2TouchPosition");
    ExpectRegistered<InputValueVector2FullTouchTouchrigYZ>(types,
                                                           "InputValueVector2FullTouchTouchrigYZ");
    ExpectRegistered<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY>(
        types, "InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY");
    ExpectRegistered<InputValueVector2ZoomTouchrig>(types, "InputValueVector2ZoomTouchrig");
    const auto instruction = types.Create<framework::ScriptInstruction>("TouchrigZoomInstruction");
    EXPECT_NE(dynamic_cast<TouchrigZoomInstruction*>(instruction.get()), nullptr);
    // Registering twice in one registry is an error, not a silent overwrite.
    EXPECT_THROW(RegisterTouchTypes(types), runtime::ArgumentError);
}

}  // namespace
}  // namespace riposte::touch::test
