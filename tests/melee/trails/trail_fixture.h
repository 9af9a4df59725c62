#pragma once

#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "melee/striker/striker.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/shader.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {

// A character with a started striker on a "blade" child, whose trail is begun by Swing and
// then updated by each frame's late update.
class TrailFixture : public testing::CharacterFixture {
protected:
    TrailFixture() { Step(); }

    // Begins the trail at the blade's current pose.
    void Swing(const TrailOverrides* skill = nullptr) { GetTrail().Begin(m_Character, skill); }
    // Moves the blade to `z` along the world's forward axis and runs one frame.
    void StepTo(float z, float seconds = FRAME_SECONDS) {
        m_Blade.GetTransform().SetPosition({0.0f, 0.0f, z});
        Step(1, seconds);
    }
    // A material named `name` among the World's resources, with colour `color`.
    std::shared_ptr<runtime::Material> AddMaterial(const std::string& name,
                                                   const runtime::Color& color) {
        auto material =
            std::make_shared<runtime::Material>(std::make_shared<runtime::Shader>("Trail"), name);
        material->SetColor("_Color", color);
        m_World.Resources().Add<runtime::Material>(name, material);
        return material;
    }
    std::span<const runtime::DrawCall> Draws() const { return m_World.GetDrawList().GetDraws(); }
    Trail& GetTrail() { return m_Striker.GetTrail(); }

    runtime::SceneObject& m_Blade = m_World.CreateObject("blade", &m_Object.GetTransform());
    Striker& m_Striker = m_Blade.AddComponent<Striker>();
};

}  // namespace riposte::melee::test
