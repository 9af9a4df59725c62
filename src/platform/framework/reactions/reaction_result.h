#pragma once

#include <memory>
#include <utility>

namespace riposte::framework {

class ReactionAsset;

// What running a hit reaction gave: how long its animation is and how fast it plays, the seconds
// after its start from which it may be cancelled, the gravity influence on the character while
// it plays, and the reaction that played (none when nothing played). A small value.
class ReactionResult {
public:
    // No reaction played.
    ReactionResult() = default;
    ReactionResult(float length, float speed, float cancelTime, float gravity,
                   std::shared_ptr<const ReactionAsset> reaction)
        : m_Length(length),
          m_Speed(speed),
          m_CancelTime(cancelTime),
          m_Gravity(gravity),
          m_Reaction(std::move(reaction)) {}

    float Length() const { return m_Length; }
    float Speed() const { return m_Speed; }
    float CancelTime() const { return m_CancelTime; }
    float Gravity() const { return m_Gravity; }
    // The reaction that played; none for the empty result.
    const std::shared_ptr<const ReactionAsset>& Reaction() const { return m_Reaction; }

private:
    float m_Length = 0.0f;
    float m_Speed = 1.0f;
    float m_CancelTime = 0.0f;
    float m_Gravity = 1.0f;
    std::shared_ptr<const ReactionAsset> m_Reaction;
};

}  // namespace riposte::framework
