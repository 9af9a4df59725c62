/*
 * Builds the error text for a stray enumeration value, such as "LogLevel: value 7 is not a
 * member".
 */
#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

void ThrowOutOfRange(const char* enumeration, long long value) {
    throw ArgumentOutOfRangeError(std::string(enumeration) + ": value " + std::to_string(value) +
                                  " is not a member");
}

}  // namespace riposte::runtime
