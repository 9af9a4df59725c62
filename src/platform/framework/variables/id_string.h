#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/math/string_hash.h"

namespace riposte::framework {

// An identifier: its text and the text's hash (the runtime's string hash), so that ids compare
// as one integer. A small value that views its text: make ids from texts that outlive them
// (class constants such as ValueNumber::TYPE_ID, or a field of the owner).
class IdString {
public:
    // The empty id.
    constexpr IdString() : IdString(std::string_view()) {}
    constexpr explicit IdString(std::string_view text)
        : m_String(text), m_Hash(runtime::StringHash(text)) {}

    constexpr std::string_view String() const { return m_String; }
    constexpr std::uint32_t Hash() const { return m_Hash; }

    // Ids are equal when their hashes are.
    constexpr bool operator==(const IdString& other) const { return m_Hash == other.m_Hash; }

private:
    std::string_view m_String;
    std::uint32_t m_Hash;
};

}  // namespace riposte::framework
