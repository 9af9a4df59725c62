#pragma once
// Needs riposte::framework: include it only from test executables that link the framework.

#include <gtest/gtest.h>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::testing {

// A World with one character, stepped frame by frame. The default frame is a quarter second,
// exact in binary, so clock readings compare exactly.
class CharacterFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 0.25f;

    // Runs `frames` frames of `seconds` each.
    void Step(int frames = 1, float seconds = FRAME_SECONDS) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(seconds);
    }
    // Now on the character's clock, as the float seconds character-timed rules keep.
    float Now() const { return static_cast<float>(m_Character.CurrentTime()); }
    std::int64_t Frame() const { return m_World.GetTime().FrameCount(); }

    runtime::World m_World;
    runtime::SceneObject& m_Object = m_World.CreateObject("character");
    framework::CharacterHost& m_Character = m_Object.AddComponent<framework::CharacterHost>();
};

}  // namespace riposte::testing
