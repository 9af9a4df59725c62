#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {

// A sphere that records the centre of every query it makes.
class RecordingSphere : public StrikerSphere {
public:
    std::vector<glm::vec3> casts;

protected:
    int Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
             const glm::vec3& position, const glm::quat& rotation,
             runtime::LayerMask layerMask) override {
        casts.push_back(position);
        return StrikerSphere::Cast(physics, hits, position, rotation, layerMask);
    }
};

// A character with a "blade" child carrying a started Striker whose shape records its queries.
class StrikerFixture : public testing::CharacterFixture {
protected:
    StrikerFixture() {
        auto shape = std::make_unique<RecordingSphere>();
        m_Shape = shape.get();
        m_Striker.SetShape(std::move(shape));
        Step();
    }

    // A scene object at `position` with a sphere collider of `radius`.
    runtime::SphereCollider& AddTarget(const std::string& name, const glm::vec3& position,
                                       float radius = 0.5f, runtime::Transform* parent = nullptr) {
        runtime::SceneObject& object = m_World.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<runtime::SphereCollider>();
        collider.SetRadius(radius);
        return collider;
    }
    void MoveBlade(const glm::vec3& position) { m_Blade.GetTransform().SetPosition(position); }

    runtime::SceneObject& m_Blade = m_World.CreateObject("blade", &m_Object.GetTransform());
    Striker& m_Striker = m_Blade.AddComponent<Striker>();
    RecordingSphere* m_Shape = nullptr;
};

}  // namespace riposte::melee::test
