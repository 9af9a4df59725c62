#pragma once

#include <span>
#include <string_view>

namespace riposte::runtime {

// The name among `known` closest to `name` by edit distance (insertions, deletions and
// substitutions of one character each), when it is close enough to be a likely misspelling: at
// most a third of the longer name's characters (and at least one) differ. Empty otherwise; the
// first of equally close names wins.
std::string_view NearestName(std::string_view name, std::span<const std::string_view> known);

}  // namespace riposte::runtime
