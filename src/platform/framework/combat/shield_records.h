#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace riposte::framework {

// How a defended strike ended.
enum class BlockOutcome : std::int32_t { None = 0, Block = 1, Parry = 2, Break = 3 };

// One strike as a shield sees it: its direction in the defender's own frame, the world contact
// point and its power. A small value.
struct ShieldQuery {
    glm::vec3 direction{0.0f};
    glm::vec3 point{0.0f};
    float power = 0.0f;
};

// What a shield made of a strike: whether it held, where, how long after the guard was raised
// (-1 when it was never raised) and the outcome. The default value is the empty result (not
// defended). A small value.
struct ShieldResult {
    bool isBlocked = false;
    glm::vec3 point{0.0f};
    float elapsedTime = 0.0f;
    BlockOutcome type = BlockOutcome::None;
};

}  // namespace riposte::framework
