#pragma once

#include <string_view>

// Text helpers for binding paths and processor text, which match names ignoring ASCII case.
namespace riposte::runtime {

// True when both texts are equal ignoring ASCII case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// The text without leading and trailing spaces, tabs, carriage returns and line feeds.
std::string_view TrimWhitespace(std::string_view text);

}  // namespace riposte::runtime
