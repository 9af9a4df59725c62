/*
 * Puts one component on a bone, calls Modify and checks what each modification type does to it.
 * Scale types write the bone's scale at once, whereas offsets and rotations are written to a
 * helper object under the constraint root, which a constraint on the bone then follows. The bone
 * itself therefore moves only in the next world step, and tests of those types step before they
 * read its pose. A value of zero or switched-off updates leave the constraint disabled and the
 * bone at rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "customizer/body/modify_bone.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"
#include "runtime/math/math_expect.h"

namespace riposte::customizer::test {
namespace {

constexpr float FRAME = 1.0f / 30.0f;
using Type = Tailor_ModifyType;

// A bone half a unit above its parent, and a constraint root beside the parent.
class ModifyBoneTest : public ::testing::Test {
protected:
    ModifyBoneTest() { m_Bone.GetTransform().SetLocalPosition(REST); }

    // The bone serving `type` with `x`, its constraint following the root (active when asked).
    ModifyBone& Serve(Type type, float x) {
        // Inverted and xAxis are not reset here, so they keep what an earlier case set unless the
        // caller assigns them.
        m_Modify.Type = type;
        m_Modify.currentValue = x;
        m_Modify.constraintRoot = m_Root;
        m_Modify.updates = true;
        m_Modify.yAxis = true;
        return m_Modify;
    }
    runtime::Transform& Bone() { return m_Bone.GetTransform(); }
    runtime::Transform* ConstraintObject() {
        // The helper's name is the bone's name followed by "Constraint". The result is null until
        // such an object exists.
        return m_Root.GetTransform().Find("thigh_lConstraint");
    }

    static constexpr glm::vec3 REST{0.0f, 0.5f, 0.0f};

    runtime::World m_World;
    // Members are initialized in declaration order: the bone needs its parent and the component
    // needs the bone, so these lines cannot be reordered freely.
    runtime::SceneObject& m_Parent = m_World.CreateObject("pelvis");
    runtime::SceneObject& m_Bone = m_World.CreateObject("thigh_l", &m_Parent.GetTransform());
    runtime::SceneObject& m_Root = m_World.CreateObject("Constraints");
    ModifyBone& m_Modify = m_Bone.AddComponent<ModifyBone>();
};

TEST_F(ModifyBoneTest, ScaleTypesScaleTheBoneUniformlyOrAcrossItsFirstAxis) {
    struct Case {
        Type type;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {Type::HeadSize, glm::vec3(1.3f)},          {Type::BreastSize, glm::vec3(1.3f)},
        {Type::ButtSize, glm::vec3(1.3f)},          {Type::Height, glm::vec3(1.3f)},
        {Type::LowerWaistSize, {1.0f, 1.3f, 1.3f}}, {Type::MidWaistSize, {1.0f, 1.3f, 1.3f}},
        {Type::UpperWaistSize, {1.0f, 1.3f, 1.3f}}, {Type::UpperTorsoSize, {1.0f, 1.3f, 1.3f}},
        {Type::ThighScale, {1.0f, 1.3f, 1.3f}},     {Type::CalfScale, {1.0f, 1.3f, 1.3f}},
        {Type::UpperArmScale, {1.0f, 1.3f, 1.3f}},  {Type::LowerArmScale, {1.0f, 1.3f, 1.3f}},
        {Type::NeckScale, {1.0f, 1.3f, 1.3f}},      {Type::HipWidth, {1.0f, 1.3f, 1.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Starting from 2 shows that the first axis is really written as 1 and not merely left as
        // it was.
        Bone().SetLocalScale(glm::vec3(2.0f));
        Serve(c.type, 1.3f).Modify();
        EXPECT_EQ(Bone().LocalScale(), c.scale);
        // Scaling needs no constraint, even though a root is assigned.
        EXPECT_EQ(m_Bone.GetComponent<runtime::PositionConstraint>(), nullptr);
    }
    Bone().SetLocalScale(glm::vec3(2.0f));
    Serve(Type::None, 1.3f).Modify();
    EXPECT_EQ(Bone().LocalScale(), glm::vec3(2.0f));
}

TEST_F(ModifyBoneTest, OffsetsAreHundredthsAgainstTheAxesUnlessInverted) {
    struct Case {
        Type type;
        bool inverted;
        bool xAxis;
        glm::vec3 offset;
    };
    // The value 50 becomes 0.5, with a minus sign unless inverted, on each axis that is switched
    // on. The y axis is on in every case because Serve sets it.
    const Case cases[] = {
        {Type::ShoulderWidth, false, false, {0.0f, -0.5f, 0.0f}},
        {Type::TorsoHeight, true, false, {0.0f, 0.5f, 0.0f}},
        {Type::NeckLength, false, true, {-0.5f, -0.5f, 0.0f}},
        {Type::LegsWidth, true, true, {0.5f, 0.5f, 0.0f}},
        {Type::HeightOffset, false, false, {0.0f, -0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ModifyBone& modify = Serve(c.type, 50.0f);
        modify.Inverted = c.inverted;
        modify.xAxis = c.xAxis;
        modify.Modify();
        ASSERT_NE(ConstraintObject(), nullptr);
        runtime::test::ExpectVecNear(ConstraintObject()->LocalPosition(), c.offset);
        m_World.Step(FRAME);
        // Each offset counts from the rest position, not from where the previous case left the
        // bone: the first case ends at 0.5 - 0.5 = 0 and the second at 0.5 + 0.5 = 1.
        runtime::test::ExpectVecNear(Bone().Position(), glm::vec3(0.0f, 0.5f, 0.0f) + c.offset);
    }
    // One constraint object and one constraint throughout.
    EXPECT_EQ(m_Root.GetTransform().ChildCount(), 1u);
    std::vector<runtime::PositionConstraint*> constraints;
    m_Bone.GetComponents(constraints);
    EXPECT_EQ(constraints.size(), 1u);
}

TEST_F(ModifyBoneTest, AnOffsetOfZeroDisablesTheConstraintSoTheBoneIsBackAtItsPose) {
    Serve(Type::ShoulderWidth, 30.0f).Modify();
    m_World.Step(FRAME);
    // The bone must have moved first, to 0.5 - 0.3 = 0.2, or being back at rest later would prove
    // nothing.
    ASSERT_NEAR(Bone().LocalPosition().y, 0.2f, 1e-6f);

    m_Modify.currentValue = 0.0f;
    m_Modify.Modify();
    // The constraint is kept and switched off, not removed.
    EXPECT_FALSE(m_Bone.GetComponent<runtime::PositionConstraint>()->IsEnabled());
    m_World.Step(FRAME);
    EXPECT_EQ(Bone().LocalPosition(), REST);
}

TEST_F(ModifyBoneTest, WithoutUpdatesTheConstraintStaysDisabled) {
    ModifyBone& modify = Serve(Type::ShoulderWidth, 30.0f);
    modify.updates = false;
    modify.Modify();
    m_World.Step(FRAME);
    EXPECT_FALSE(m_Bone.GetComponent<runtime::PositionConstraint>()->IsEnabled());
    EXPECT_EQ(Bone().LocalPosition(), REST);
    // The helper object still receives the offset of -30 / 100; only the constraint that would
    // carry it to the bone is off.
    runtime::test::ExpectVecNear(ConstraintObject()->LocalPosition(), {0.0f, -0.3f, 0.0f});
}

TEST_F(ModifyBoneTest, RotationsTurnByDegreesPositiveUnlessInverted) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        ModifyBone& modify = Serve(Type::FootRotation, 20.0f);
        modify.Inverted = inverted;
        modify.Modify();
        // The sign runs opposite to that of the offsets: a plain value turns positively and an
        // inverted one negatively.
        const float r = inverted ? -20.0f : 20.0f;
        const glm::quat turned = runtime::EulerToQuaternion({0.0f, r, 0.0f});
        runtime::test::ExpectSameRotation(ConstraintObject()->LocalRotation(), turned);
        m_World.Step(FRAME);
        runtime::test::ExpectSameRotation(Bone().Rotation(), turned);
    }
    // The second rotation type takes over the constraint left by the first, and its zero switches
    // that off.
    m_Modify.Type = Type::BallRotation;
    m_Modify.currentValue = 0.0f;
    m_Modify.Modify();
    EXPECT_FALSE(m_Bone.GetComponent<runtime::RotationConstraint>()->IsEnabled());
    m_World.Step(FRAME);
    runtime::test::ExpectSameRotation(Bone().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(ModifyBoneTest, AnExistingConstraintObjectOfTheBonesNameIsReused) {
    runtime::SceneObject& existing =
        m_World.CreateObject("thigh_lConstraint", &m_Root.GetTransform());
    // A second bone shares the root, so each must find or create the helper that carries its own
    // name.
    runtime::SceneObject& other = m_World.CreateObject("thigh_r", &m_Parent.GetTransform());
    auto& otherModify = other.AddComponent<ModifyBone>();
    otherModify.Type = Type::LegsWidth;
    otherModify.constraintRoot = m_Root;

    Serve(Type::LegsWidth, 10.0f).Modify();
    otherModify.Modify();
    // Two children mean the existing helper was reused for the first bone and one was created for
    // the second.
    ASSERT_EQ(m_Root.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(ConstraintObject(), &existing.GetTransform());
    EXPECT_NE(m_Root.GetTransform().Find("thigh_rConstraint"), nullptr);
    m_World.Step(FRAME);
    // The value 10 moves the bone by -0.1 from its rest height of 0.5.
    runtime::test::ExpectVecNear(Bone().LocalPosition(), {0.0f, 0.4f, 0.0f});
}

TEST_F(ModifyBoneTest, OffsetAndRotationBonesWithoutAConstraintRootAreLeftAlone) {
    for (const Type type : {Type::NeckLength, Type::FootRotation}) {
        // The fields are set by hand because Serve would assign a constraint root.
        m_Modify.Type = type;
        m_Modify.currentValue = 40.0f;
        m_Modify.Modify();
    }
    m_World.Step(FRAME);
    // Asking for the base type covers position and rotation constraints alike.
    EXPECT_EQ(m_Bone.GetComponent<runtime::Constraint>(), nullptr);
    EXPECT_EQ(Bone().LocalPosition(), REST);
}

TEST_F(ModifyBoneTest, ATypeOutsideTheEnumerationIsRefused) {
    // The cast forces a number with no enumerator. Unlike None, which changes nothing, it must
    // raise an error.
    m_Modify.Type = static_cast<Type>(22);
    EXPECT_THROW(m_Modify.Modify(), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::customizer::test
