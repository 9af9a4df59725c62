/*
 * Estimates text size by counting code points and giving each the same advance, without measuring
 * glyphs. Text is split into paragraphs at newlines, and each paragraph is wrapped at spaces by
 * WrappedLines. Heights follow from the line count, which in turn depends on how many characters
 * fit the given width.
 */
#include "platform/runtime/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {
namespace {

constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();
// Absorbs rounding when a width was computed as a whole number of advances.
constexpr float FIT_TOLERANCE = 1e-4f;

// Code points of UTF-8 text: every byte that is not a continuation byte starts one.
std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// Calls `paragraph` for each '\n'-separated part of the text.
template <class Visit>
void ForEachParagraph(std::string_view text, Visit visit) {
    for (;;) {
        const std::size_t end = text.find('\n');
        // When no newline is left, end is npos and substr takes the rest. A trailing newline
        // yields a last empty paragraph, so "a\n" counts as two lines.
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Lines of one paragraph wrapped to `maxCharacters` per line (see the class comment).
std::size_t WrappedLines(std::string_view paragraph, std::size_t maxCharacters) {
    std::size_t lines = 1;
    std::size_t line = 0;  // characters on the current line
    bool first = true;
    for (;;) {
        const std::size_t end = paragraph.find(' ');
        const std::size_t word = CountCharacters(paragraph.substr(0, end));
        // A flag rather than a test for an empty line, because a leading space makes the first
        // word empty and the next word must still count that space.
        if (first) {
            line = word;
            first = false;
        } else if (line < maxCharacters && word + 1 <= maxCharacters - line) {
            // The extra one is the joining space. The test above checks line < maxCharacters
            // first, so its unsigned subtraction cannot wrap.
            line += word + 1;
        } else {
            ++lines;
            line = word;
        }
        if (line > maxCharacters) {
            // Ten characters at four per line give 9 / 4 = 2 full lines and leave 2. Subtracting
            // one first keeps a word of exactly eight from leaving an empty line.
            const std::size_t pieces = (line - 1) / maxCharacters;  // full lines of the long word
            lines += pieces;
            line -= pieces * maxCharacters;
        }
        if (end == std::string_view::npos) return lines;
        paragraph.remove_prefix(end + 1);
    }
}

void CheckSize(float value, const char* operation) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentError(std::string(operation) + ": the value must be non-negative and finite");
    }
}

}  // namespace

void Text::SetFontSize(float fontSize) {
    CheckSize(fontSize, "Text::SetFontSize");
    m_FontSize = fontSize;
}

void Text::SetLineSpacing(float lineSpacing) {
    CheckSize(lineSpacing, "Text::SetLineSpacing");
    m_LineSpacing = lineSpacing;
}

float Text::GetPreferredWidth() const {
    std::size_t widest = 0;
    ForEachParagraph(m_Text, [&](std::string_view paragraph) {
        widest = std::max(widest, CountCharacters(paragraph));
    });
    return static_cast<float>(widest) * Advance();
}

int Text::GetLineCount(float width) const {
    // Without this, the single empty paragraph would count as one line.
    if (m_Text.empty()) return 0;
    const float fit = Advance() > 0.0f ? width / Advance() + FIT_TOLERANCE
                                       : std::numeric_limits<float>::infinity();
    std::size_t maxCharacters = UNLIMITED;
    // Infinite or huge widths stay unlimited, since converting a float beyond the integer's range
    // is undefined.
    if (fit < static_cast<float>(std::numeric_limits<int>::max())) {
        // At least one character per line, because WrappedLines divides by this number.
        maxCharacters = std::max<std::size_t>(1, static_cast<std::size_t>(std::max(fit, 0.0f)));
    }
    std::size_t lines = 0;
    ForEachParagraph(m_Text, [&](std::string_view paragraph) {
        lines += WrappedLines(paragraph, maxCharacters);
    });
    return static_cast<int>(lines);
}

float Text::GetPreferredHeight(float width) const {
    // Three lines at font size 20 and spacing 1.5 give 90.
    return static_cast<float>(GetLineCount(width)) * m_FontSize * m_LineSpacing;
}

float Text::GetPreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    // Without a rectangle the width is infinite, so only newlines break lines.
    return GetPreferredHeight(rect != nullptr ? rect->GetRect().size.x
                                              : std::numeric_limits<float>::infinity());
}

}  // namespace riposte::runtime
