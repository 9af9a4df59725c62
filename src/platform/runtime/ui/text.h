#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/ui/graphic.h"
#include "platform/runtime/ui/layout_element.h"

namespace riposte::runtime {

// A text label with a fixed, deterministic layout (no font files):
// - every character (UTF-8 code point), spaces included, advances CHARACTER_ADVANCE × font size;
// - a line is font size × line spacing high; the text's height is its line count times that;
// - '\n' starts a new line; within a width, lines wrap greedily at spaces: a word goes on the
//   current line when it fits after one space, otherwise it starts the next line and the space
//   at the break is dropped; a word longer than a whole line is cut into line-sized pieces;
//   each line holds at least one character however narrow the width;
// - an empty text has no lines (0 × 0); an infinite width never wraps.
// The label always wraps within its rectangle's width.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float CHARACTER_ADVANCE = 0.5f;
    static constexpr float DEFAULT_FONT_SIZE = 14.0f;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // Negative or non-finite values are an ArgumentError.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float fontSize);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float lineSpacing);

    // The width of the widest line without wrapping.
    float GetPreferredWidth() const override;
    // The height of the text wrapped within its rectangle's width.
    float GetPreferredHeight() const override;
    // The height of the text wrapped within `width`.
    float GetPreferredHeight(float width) const;
    // The number of lines the text takes wrapped within `width`.
    int GetLineCount(float width) const;

private:
    float Advance() const { return CHARACTER_ADVANCE * m_FontSize; }

    std::string m_Text;
    float m_FontSize = DEFAULT_FONT_SIZE;
    float m_LineSpacing = 1.0f;
};

}  // namespace riposte::runtime
