#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/animation/constraint.h"

namespace riposte::runtime {

// Makes its object's position follow one source (see Constraint for when and how much): the
// followed point is the translation offset taken in the source's space (position, rotation and
// scale), so moving the source moves the object by the same amount.
class PositionConstraint final : public Constraint {
public:
    // The object's position relative to the source, in the source's space.
    const glm::vec3& GetTranslationOffset() const { return m_TranslationOffset; }
    void SetTranslationOffset(const glm::vec3& offset) { m_TranslationOffset = offset; }

private:
    void HoldRest() override;
    void RestoreRest() override;
    void Follow(const Transform& source, float weight) override;
    void TakeOffset(const Transform& source) override;

    glm::vec3 m_TranslationOffset{0.0f};
    glm::vec3 m_RestPosition{0.0f};
};

}  // namespace riposte::runtime
