#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

// One object a striker's shape touched: the struck scene object and the contact point the shape
// estimated, in world space. An immutable value; two outputs are equal when they name the same
// scene object (the point is not compared). The object reads none once it is destroyed.
class StrikeOutput {
public:
    // No object and the zero point.
    static const StrikeOutput NONE;

    StrikeOutput() = default;
    // The struck object and the contact point.
    StrikeOutput(runtime::Ref<runtime::SceneObject> sceneObject, const glm::vec3& point)
        : m_SceneObject(sceneObject), m_Point(point) {}

    // The struck object, or nullptr once it is destroyed.
    runtime::SceneObject* SceneObject() const { return m_SceneObject.Get(); }
    // The contact point, world space.
    const glm::vec3& Point() const { return m_Point; }

    friend bool operator==(const StrikeOutput& a, const StrikeOutput& b) {
        return a.m_SceneObject == b.m_SceneObject;
    }

private:
    runtime::Ref<runtime::SceneObject> m_SceneObject;
    glm::vec3 m_Point{0.0f};
};

inline const StrikeOutput StrikeOutput::NONE{};

}  // namespace riposte::melee
