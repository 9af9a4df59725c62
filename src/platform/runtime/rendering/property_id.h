#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/math/string_hash.h"

namespace riposte::runtime {

// The identifier of a shader property name: its string hash. Stable across runs and builds, so
// it can be computed once into a constant and used for every look-up.
using PropertyId = std::uint32_t;

// The identifier of the property `name`; usable at compile time.
constexpr PropertyId PropertyToID(std::string_view name) { return StringHash(name); }

}  // namespace riposte::runtime
