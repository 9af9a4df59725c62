/*
 * Checks how position and rotation constraints move a bone along with a source object. Changes to
 * a source, a weight or an offset show on the bone only after World::Step runs the late update,
 * whereas disabling a constraint takes effect at once. The blend starts from the rest pose, the
 * local pose the bone goes back to when the constraint lets go. The tests therefore set up, step
 * and then compare, mostly in world space.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/runtime/animation/position_constraint.h"
#include "platform/runtime/animation/rotation_constraint.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

constexpr float CONSTRAINT_FRAME = 0.02f;

// A bone half a unit above its parent (which stands one unit up) and a source at the origin.
class ConstraintTest : public ::testing::Test {
protected:
    ConstraintTest() {
        m_Parent.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Bone().SetLocalPosition({0.0f, 0.5f, 0.0f});
    }

    Transform& Bone() { return m_Bone.GetTransform(); }
    Transform& Source() { return m_Source.GetTransform(); }

    // A position constraint on the bone that keeps it where it is now, taking hold next frame.
    PositionConstraint& HoldPosition() {
        auto& constraint = m_Bone.AddComponent<PositionConstraint>();
        // Expresses the bone's position in the source's space. With the source at the origin this
        // is (0, 1.5, 0), the parent's 1 plus the bone's 0.5, so the bone does not jump when the
        // constraint takes hold.
        constraint.SetTranslationOffset(Source().InverseTransformPoint(Bone().Position()));
        constraint.SetSource({&Source(), 1.0f});
        constraint.SetLocked(true);
        constraint.SetConstraintActive(true);
        return constraint;
    }

    // The World comes first because the objects are made in it, and the parent comes before the
    // bone that is attached to it.
    World m_World;
    SceneObject& m_Parent = m_World.CreateObject("Parent");
    SceneObject& m_Bone = m_World.CreateObject("Bone", &m_Parent.GetTransform());
    SceneObject& m_Source = m_World.CreateObject("Source");
};

TEST_F(ConstraintTest, APositionConstraintMovesItsObjectWithItsSourceInTheLateUpdate) {
    HoldPosition();
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().Position(), {0.0f, 1.5f, 0.0f});

    Source().SetLocalPosition({0.1f, 0.0f, 0.0f});
    EXPECT_EQ(Bone().Position().x, 0.0f);  // nothing moves until the frame runs
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().Position(), {0.1f, 1.5f, 0.0f});
}

TEST_F(ConstraintTest, WeightsBlendBetweenTheRestPoseAndTheSource) {
    PositionConstraint& constraint = HoldPosition();
    Source().SetLocalPosition({0.2f, 0.0f, 0.0f});
    // The shares are 0.5, 0.5 and 0.25, as a weight of 2 counts as 1, so x becomes 0.1, 0.1 and
    // 0.05. Each blend starts from the rest pose at x = 0. Starting from the previous result would
    // give 0.125 in the last case.
    const std::pair<float, float> cases[] = {{1.0f, 0.5f}, {0.5f, 1.0f}, {2.0f, 0.25f}};
    for (const auto& [weight, sourceWeight] : cases) {
        SCOPED_TRACE(weight);
        constraint.SetWeight(weight);
        constraint.SetSource({&Source(), sourceWeight});
        m_World.Step(CONSTRAINT_FRAME);
        const float share = std::min(weight, 1.0f) * sourceWeight;
        test::ExpectVecNear(Bone().Position(), {0.2f * share, 1.5f, 0.0f});
    }
    EXPECT_EQ(constraint.GetWeight(), 1.0f);
    EXPECT_EQ(constraint.GetSource().weight, 0.25f);
}

TEST_F(ConstraintTest, LettingGoPutsTheObjectBackAtItsRestPose) {
    PositionConstraint& constraint = HoldPosition();
    Source().SetLocalPosition({0.3f, 0.0f, 0.0f});
    m_World.Step(CONSTRAINT_FRAME);
    ASSERT_NEAR(Bone().Position().x, 0.3f, 1e-6f);

    constraint.SetEnabled(false);  // at once
    // No Step comes between, so disabling itself must put the bone back.
    test::ExpectVecNear(Bone().LocalPosition(), {0.0f, 0.5f, 0.0f});
    constraint.SetEnabled(true);
    m_World.Step(CONSTRAINT_FRAME);
    ASSERT_NEAR(Bone().Position().x, 0.3f, 1e-6f);

    constraint.SetConstraintActive(false);  // in the next late update
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().LocalPosition(), {0.0f, 0.5f, 0.0f});
    constraint.SetConstraintActive(true);
    m_World.Step(CONSTRAINT_FRAME);
    ASSERT_NEAR(Bone().Position().x, 0.3f, 1e-6f);

    // The constraint reports its source as gone right after the destruction, before any Step. With
    // nothing left to follow, the bone is back at rest after the next one.
    m_World.Destroy(m_Source);
    EXPECT_FALSE(constraint.HasSource());
    EXPECT_EQ(constraint.GetSource().sourceTransform, nullptr);
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().LocalPosition(), {0.0f, 0.5f, 0.0f});
}

TEST_F(ConstraintTest, AnUnlockedConstraintTakesItsOffsetFromItsObject) {
    PositionConstraint& constraint = HoldPosition();
    constraint.SetLocked(false);
    Bone().SetLocalPosition({0.0f, 0.0f, 0.4f});
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().LocalPosition(), {0.0f, 0.0f, 0.4f});
    // While unlocked, the bone stays where it was put and the offset follows it: the parent's (0,
    // 1, 0) plus the local (0, 0, 0.4), seen from a source at the origin.
    test::ExpectVecNear(constraint.GetTranslationOffset(), {0.0f, 1.0f, 0.4f});

    // Locking freezes that offset, so raising the source by 0.1 lifts the bone from 1 to 1.1.
    constraint.SetLocked(true);
    Source().SetLocalPosition({0.0f, 0.1f, 0.0f});
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectVecNear(Bone().Position(), {0.0f, 1.1f, 0.4f});
}

TEST_F(ConstraintTest, ARotationConstraintTurnsItsObjectWithItsSource) {
    Bone().SetLocalRotation(EulerToQuaternion({0.0f, 30.0f, 0.0f}));
    auto& constraint = m_Bone.AddComponent<RotationConstraint>();
    constraint.SetRotationOffset({0.0f, 30.0f, 0.0f});
    constraint.SetSource({&Source(), 1.0f});
    constraint.SetLocked(true);
    constraint.SetConstraintActive(true);

    Source().SetLocalRotation(EulerToQuaternion({20.0f, 0.0f, 0.0f}));
    m_World.Step(CONSTRAINT_FRAME);
    // The source's rotation stands on the left, so the offset is applied within the source's
    // space. Swapping the two would give another rotation, as the axes differ.
    test::ExpectSameRotation(Bone().Rotation(), EulerToQuaternion({20.0f, 0.0f, 0.0f}) *
                                                    EulerToQuaternion({0.0f, 30.0f, 0.0f}));

    constraint.SetWeight(0.5f);
    Source().SetLocalRotation(EulerToQuaternion({0.0f, 0.0f, 0.0f}));
    // Half the weight lands midway between the rest rotation of 30 degrees and the target of 90,
    // both about y, which gives 60.
    constraint.SetRotationOffset({0.0f, 90.0f, 0.0f});
    m_World.Step(CONSTRAINT_FRAME);
    test::ExpectSameRotation(Bone().Rotation(), EulerToQuaternion({0.0f, 60.0f, 0.0f}));

    constraint.SetEnabled(false);
    test::ExpectSameRotation(Bone().LocalRotation(), EulerToQuaternion({0.0f, 30.0f, 0.0f}));
}

}  // namespace
}  // namespace riposte::runtime
