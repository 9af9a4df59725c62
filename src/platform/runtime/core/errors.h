#pragma once

#include <stdexcept>
#include <string>

namespace riposte::runtime {

// Thrown where code switches on an enumeration value that is not one of its members.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Thrown for an argument that a caller must never pass (a null where an object is required,
// a negative count). Bad authored data is reported through messages instead, never thrown.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws ArgumentOutOfRangeError naming the enumeration and the stray value.
[[noreturn]] void ThrowOutOfRange(const char* enumeration, long long value);

}  // namespace riposte::runtime
