/*
 * Compares and trims text without allocating, and independently of the locale.
 */
#include "platform/runtime/input/path_text.h"

#include <algorithm>

namespace riposte::runtime {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both end iterators makes texts of different length unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view TrimWhitespace(std::string_view text) {
    constexpr std::string_view WHITESPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(WHITESPACE);
    // The result is a view into the caller's text: " ab " has first 1 and last 2, so length 2.
    return text.substr(first, last - first + 1);
}

}  // namespace riposte::runtime
