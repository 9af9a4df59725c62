#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/runtime/input/input_control.h"

namespace riposte::runtime {

// What processors divide by, taken from the World when an action is read.
struct InputProcessorContext {
    // The screen's rendering resolution in pixels (both sides positive).
    glm::vec2 m_ScreenSize{1.0f};
    // The current frame's unscaled delta time in seconds.
    float m_DeltaTime = 0.0f;
};

// One step that shapes a binding's value, parsed from processor text:
// - "invert" (numbers): negates the value.
// - "scale(factor=F)" (numbers): multiplies by F (default 1).
// - "invertVector2(invertX=B,invertY=B)" (vectors): negates the chosen components (both by
//   default).
// - "scaleVector2(x=F,y=F)" (vectors): multiplies each component (each 1 by default).
// - "divideScreenSize" (vectors): divides x by the screen width and y by the screen height in
//   pixels, so a position becomes a fraction of the screen (0 .. 1) and a delta the fraction
//   of the screen crossed this frame.
// - "divideDeltaTime" (numbers and vectors): divides by the frame's unscaled delta time, so a
//   per-frame movement becomes a speed per second. In a frame of zero length (before the first
//   frame, or a zero step) the value is left unchanged rather than made infinite.
// The invert and scale processors are kept as one multiplication by a factor.
class InputProcessor {
public:
    // The processors that the text names; tests and code may also make them directly.
    static InputProcessor Multiply(glm::vec2 factor) { return {Kind::Multiply, factor}; }
    static InputProcessor DivideScreenSize() { return {Kind::DivideScreenSize, glm::vec2(1.0f)}; }
    static InputProcessor DivideDeltaTime() { return {Kind::DivideDeltaTime, glm::vec2(1.0f)}; }

    // The processed value. Numbers are carried in x with y = 0. Allocates nothing.
    glm::vec2 Apply(glm::vec2 value, const InputProcessorContext& context) const;

    // The same step with the same factor.
    bool operator==(const InputProcessor&) const = default;

private:
    enum class Kind : std::uint8_t { Multiply, DivideScreenSize, DivideDeltaTime };

    InputProcessor(Kind kind, glm::vec2 factor) : m_Kind(kind), m_Factor(factor) {}

    Kind m_Kind;
    // The multiplication's factor (numbers use x only); unused by the divisions.
    glm::vec2 m_Factor;
};

// The processors of a processor text, and one message per entry that was ignored.
struct [[nodiscard]] InputProcessorParseResult {
    std::vector<InputProcessor> m_Processors;
    std::vector<std::string> m_Errors;
};

// Parses processor text: entries separated by commas, each a name with an optional
// parenthesised list of name=value parameters; whitespace (spaces, tabs, line breaks) around
// entries, names and values is ignored, and names and true/false match ignoring case. An entry
// that is malformed, unknown, has an unknown parameter or a bad value, or does not apply to
// `type` (vector processors on numbers and buttons, number processors on vectors) is left out
// with a message; the other entries are kept in order. Empty text gives no processors.
InputProcessorParseResult ParseInputProcessors(std::string_view text, InputValueType type);

}  // namespace riposte::runtime
