// "Push to Target" and "Pull from Target".
#include "melee/visual_scripting/conditions/t_condition_melee_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "melee/visual_scripting/conditions/condition_melee_input_against_target.h"
#include "melee/visual_scripting/conditions/condition_melee_input_to_target.h"
#include "platform/framework/input/player_registry.h"
#include "platform/runtime/math/rotation.h"
#include "support/character_fixture.h"

namespace riposte::melee {
namespace {

// A horizontal unit direction `degrees` clockwise from +Z, seen from above.
glm::vec3 Heading(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// The player's character at the origin, its target 4 m away at heading 30 degrees and a level
// main camera looking along +Z.
class ConditionMeleeInputTest : public testing::CharacterFixture {
protected:
    static constexpr float TARGET_HEADING = 30.0f;

    ConditionMeleeInputTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Object);
        m_CameraObject.SetTag(runtime::Camera::MAIN_CAMERA_TAG);
        m_CameraObject.GetTransform().SetPosition({0.0f, 2.0f, -5.0f});
        m_Target.GetTransform().SetPosition(Heading(TARGET_HEADING) * 4.0f);
        m_Character.GetCombat().SetPrimaryTarget(&m_Target);
    }
    void Steer(const glm::vec3& direction) { m_Character.GetPlayer().SetInputDirection(direction); }
    // Push and pull, in that order, for the player's args.
    std::pair<bool, bool> Answers() const {
        const framework::ScriptArgs args(&m_Object, nullptr);
        return {m_Push.Check(args), m_Pull.Check(args)};
    }

    runtime::SceneObject& m_CameraObject = m_World.CreateObject("camera");
    runtime::Camera& m_Camera = m_CameraObject.AddComponent<runtime::Camera>();
    runtime::SceneObject& m_Target = m_World.CreateObject("target");
    const ConditionMeleeInputToTarget m_Push;
    const ConditionMeleeInputAgainstTarget m_Pull;
};

TEST_F(ConditionMeleeInputTest, PushCoversTheHalfTowardsTheTargetAndPullTheOther) {
    struct Case {
        float offset;  // degrees from the target's heading
        bool push;
    };
    for (const Case c : {Case{0.0f, true}, Case{60.0f, true}, Case{89.0f, true}, Case{-89.0f, true},
                         Case{91.0f, false}, Case{-91.0f, false}, Case{180.0f, false}}) {
        Steer(Heading(TARGET_HEADING + c.offset) * 0.5f);
        EXPECT_EQ(Answers(), std::make_pair(c.push, !c.push)) << c.offset << " degrees";
    }
}

TEST_F(ConditionMeleeInputTest, DirectionsAreComparedOnTheCameraPlane) {
    // 100 degrees apart in the world; a camera pitched 60 degrees down foreshortens the depth
    // components, which brings them within 90 degrees of each other on its plane.
    m_Target.GetTransform().SetPosition(Heading(45.0f) * 4.0f);
    Steer(Heading(145.0f));
    EXPECT_EQ(Answers(), std::make_pair(false, true));
    m_CameraObject.GetTransform().SetRotation(runtime::EulerToQuaternion({60.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Answers(), std::make_pair(true, false));
}

TEST_F(ConditionMeleeInputTest, BothFailWithTheStickReleasedOrWithoutATarget) {
    Steer(glm::vec3(0.0f));
    EXPECT_EQ(Answers(), std::make_pair(false, false));
    Steer(glm::vec3(0.0f, 0.0f, 5e-6f));  // below the zero tolerance
    EXPECT_EQ(Answers(), std::make_pair(false, false));

    Steer(Heading(TARGET_HEADING));
    m_Character.GetCombat().SetPrimaryTarget(nullptr);
    EXPECT_EQ(Answers(), std::make_pair(false, false));
}

TEST_F(ConditionMeleeInputTest, BothPassWithTheTargetStraightAboveOrBelow) {
    Steer(Heading(TARGET_HEADING));
    m_Target.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(Answers(), std::make_pair(true, true));
    m_Target.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    EXPECT_EQ(Answers(), std::make_pair(true, true));
}

TEST_F(ConditionMeleeInputTest, BothNeedAMainCameraAndACharacter) {
    Steer(Heading(TARGET_HEADING));
    ASSERT_EQ(Answers(), std::make_pair(true, false));
    m_CameraObject.SetTag("Untagged");
    EXPECT_EQ(Answers(), std::make_pair(false, false));
    m_World.Destroy(m_CameraObject);
    EXPECT_EQ(Answers(), std::make_pair(false, false));

    runtime::SceneObject& other = m_World.CreateObject("other camera");
    other.SetTag(runtime::Camera::MAIN_CAMERA_TAG);
    other.AddComponent<runtime::Camera>();
    EXPECT_EQ(Answers(), std::make_pair(true, false));

    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Target);  // no character there
    EXPECT_EQ(Answers(), std::make_pair(false, false));
}

TEST_F(ConditionMeleeInputTest, EachWorldUsesItsOwnCamera) {
    Steer(Heading(TARGET_HEADING));
    ASSERT_EQ(Answers(), std::make_pair(true, false));  // this World's camera is found

    runtime::World other;
    runtime::SceneObject& hero = other.CreateObject("hero");
    runtime::SceneObject& foe = other.CreateObject("foe");
    foe.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    auto& character = hero.AddComponent<framework::CharacterHost>();
    character.GetCombat().SetPrimaryTarget(&foe);
    character.GetPlayer().SetInputDirection({0.0f, 0.0f, 1.0f});
    framework::PlayerRegistry::Get(other).SetPlayer(&hero);
    EXPECT_FALSE(m_Push.Check(framework::ScriptArgs(&hero, nullptr)));  // it has no camera
}

}  // namespace
}  // namespace riposte::melee
