#pragma once
// A World with a touchscreen and a player character, for the touch controls' tests.

#include <ostream>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/input/player_registry.h"
#include "platform/runtime/world/world.h"

namespace glm {
inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ")";
}
}  // namespace glm

namespace riposte::touch::test {

// One scripted finger: it comes down at `from` and, before the next input update, moves to
// `to`, so in that frame it reads Began at `to` with delta to − from.
struct Finger {
    int m_Slot = 0;
    glm::vec2 m_From{0.0f};
    glm::vec2 m_To{0.0f};
};

class TouchFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 0.25f;

    runtime::Touchscreen& Screen() { return *m_World.GetInput().CurrentTouchscreen(); }

    void RegisterPlayer() { framework::PlayerRegistry::Get(m_World).SetPlayer(&m_PlayerObject); }
    void SetSteering(bool steering) {
        m_Player.GetPlayer().SetInputDirection(steering ? glm::vec3(0.0f, 0.0f, 1.0f)
                                                        : glm::vec3(0.0f));
    }
    // Puts the fingers down (and moves them) and runs the frame that applies it.
    template <class Fingers>
    void Touch(const Fingers& fingers) {
        for (const Finger& finger : fingers) {
            Screen().BeginTouch(finger.m_Slot, finger.m_From);
            Screen().MoveTouch(finger.m_Slot, finger.m_To);
        }
        m_World.Step(FRAME_SECONDS);
    }
    // A finger that came down at `position` and lifted two frames ago: its slot is free and
    // keeps that position with a zero delta.
    void Lifted(int slot, glm::vec2 position) {
        Screen().BeginTouch(slot, position);
        m_World.Step(FRAME_SECONDS);
        Screen().EndTouch(slot);
        m_World.Step(FRAME_SECONDS);
        m_World.Step(FRAME_SECONDS);
    }

    runtime::World m_World;
    runtime::SceneObject& m_PlayerObject = m_World.CreateObject("player");
    framework::CharacterHost& m_Player = m_PlayerObject.AddComponent<framework::CharacterHost>();
};

}  // namespace riposte::touch::test
