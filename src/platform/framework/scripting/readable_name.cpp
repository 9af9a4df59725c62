/*
 * Splits a code name into words by looking at each character and its direct neighbours.
 */
#include "platform/framework/scripting/readable_name.h"

#include <cctype>
#include <cstddef>

namespace riposte::framework {

namespace {

// The cast is needed because the <cctype> functions are undefined for negative values other than
// EOF, which a plain char may hold.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// True when a new word starts at `index` (never at the first character).
bool StartsWord(std::string_view name, std::size_t index) {
    if (index == 0 || !IsUpper(name[index])) return false;
    const char previous = name[index - 1];
    if (IsLower(previous) || IsDigit(previous)) return true;
    const bool nextIsLower = index + 1 < name.size() && IsLower(name[index + 1]);
    // In "HTTPServer" the S follows P and precedes e, so it starts a word; the P has a capital
    // after it and does not.
    return IsUpper(previous) && nextIsLower;
}

}  // namespace

std::string ReadableName(std::string_view name) {
    std::string text;
    // At most one space is added per character, so twice the length is enough.
    text.reserve(name.size() * 2);
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (StartsWord(name, i)) text.push_back(' ');
        text.push_back(name[i]);
    }
    return text;
}

}  // namespace riposte::framework
