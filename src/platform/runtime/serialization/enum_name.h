#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace riposte::runtime {

// One member of an enumeration as authored data may name it: its value and its name.
struct EnumName {
    std::int64_t value;
    std::string_view name;
};

// An EnumName entry for an enumeration member: `Named(MeleeDirection::Forward, "Forward")`.
template <class E>
constexpr EnumName Named(E value, std::string_view name) {
    return {static_cast<std::int64_t>(value), name};
}

// An enumeration whose members readers also accept by name: its namespace declares
// `std::span<const EnumName> EnumNamesOf(E)` (found by argument-dependent look-up), listing
// every member. The table also gives the members a strict read accepts as numbers.
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value) {
    { EnumNamesOf(value) } -> std::convertible_to<std::span<const EnumName>>;
};

}  // namespace riposte::runtime
