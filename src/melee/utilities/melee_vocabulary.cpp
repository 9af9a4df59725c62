#include "melee/utilities/melee_vocabulary.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

glm::vec3 DirectionVector(MeleeDirection direction) {
    switch (direction) {
        case MeleeDirection::None:
            return {0.0f, 0.0f, 0.0f};
        case MeleeDirection::Left:
            return {-1.0f, 0.0f, 0.0f};
        case MeleeDirection::Right:
            return {1.0f, 0.0f, 0.0f};
        case MeleeDirection::Forward:
            return {0.0f, 0.0f, 1.0f};
        case MeleeDirection::Backwards:
            return {0.0f, 0.0f, -1.0f};
        case MeleeDirection::Upwards:
            return {0.0f, 1.0f, 0.0f};
        case MeleeDirection::Downwards:
            return {0.0f, -1.0f, 0.0f};
    }
    runtime::ThrowOutOfRange("MeleeDirection", static_cast<long long>(direction));
}

}  // namespace riposte::melee
