/*
 * Exercises the transform tree: local values composed into world ones and back, changes of parent,
 * lookups by path, sibling order, activity inherited from above and component searches in both
 * directions. The fixture gives each test a fresh world holding a child under a parent, with p and
 * c as their transforms.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

// Rotations bring rounding errors, so each axis is compared within a tolerance instead of exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

class TransformTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared. The world must come first and the
    // parent before the child, since each later member uses earlier ones.
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
};

TEST_F(TransformTest, WorldValuesComposeParentPositionRotationAndScale) {
    p.SetLocalPosition({1, 0, 0});
    p.SetLocalRotation(Yaw(90));
    p.SetLocalScale(glm::vec3(2));
    c.SetLocalPosition({0, 0, 1});

    ExpectNear(c.Position(), {3, 0, 0});  // +Z turned 90 degrees about +Y is +X, scaled by 2
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.LossyScale(), glm::vec3(2));
    // The inverse undoes each step: (3, 0, 0) less the position is (2, 0, 0), turned back it is
    // (0, 0, 2), and divided by the scale it is (0, 0, 1).
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    // A direction is rotated only, a vector is rotated and scaled; neither is moved by the
    // position.
    ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p.TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentStoresLocalOnes) {
    p.SetLocalPosition({0, 5, 0});
    p.SetLocalRotation(Yaw(90));
    c.SetPosition({0, 5, 2});
    c.SetRotation(Yaw(90));
    // The child is (0, 0, 2) away from its parent in world space. Turning that back by 90 degrees
    // about Y gives (-2, 0, 0).
    ExpectNear(c.LocalPosition(), {-2, 0, 0});
    EXPECT_NEAR(glm::angle(c.LocalRotation()), 0.0f, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    SceneObject& other = world.CreateObject("other");
    other.GetTransform().SetLocalPosition({10, 0, 0});
    p.SetLocalPosition({1, 0, 0});
    c.SetLocalPosition({1, 0, 0});

    // The world x is 1 + 1 = 2. Keeping it under a parent at 10 needs a local x of 2 - 10 = -8.
    c.SetParent(&other.GetTransform());
    ExpectNear(c.Position(), {2, 0, 0});
    c.SetParent(&p, false);
    ExpectNear(c.Position(), {-7, 0, 0});  // local (-8, 0, 0) kept under p
    EXPECT_EQ(p.ChildCount(), 1u);
    EXPECT_EQ(other.GetTransform().ChildCount(), 0u);
}

TEST_F(TransformTest, HierarchyQueries) {
    SceneObject& grandchild = world.CreateObject("hand", &c);
    SceneObject& sibling = world.CreateObject("sibling", &p);
    EXPECT_EQ(p.Find("child/hand"), &grandchild.GetTransform());
    EXPECT_EQ(p.Find("child/foot"), nullptr);
    EXPECT_TRUE(grandchild.GetTransform().IsChildOf(p));
    EXPECT_EQ(&grandchild.GetTransform().Root(), &p);
    sibling.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&p.GetChild(0), &sibling.GetTransform());
    EXPECT_EQ(c.GetSiblingIndex(), 1u);
    // Placing p under its own descendant would close a loop in the tree, so it is refused.
    EXPECT_THROW(p.SetParent(&grandchild.GetTransform()), ArgumentError);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDisablesTheChild) {
    SceneObject& inactive = world.CreateObject("inactive");
    inactive.SetActive(false);
    c.SetParent(&inactive.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    c.SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(TransformTest, ComponentLookUpsSearchChildrenAndAncestors) {
    struct Tag : Component {};
    SceneObject& hidden = world.CreateObject("hidden", &c);
    Tag& tag = hidden.AddComponent<Tag>();
    // Searching downwards skips inactive objects unless asked otherwise, whereas the upward search
    // below still finds the tag on the inactive object it starts from.
    hidden.SetActive(false);
    EXPECT_EQ(parent.GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Tag>(true), &tag);
    EXPECT_EQ(hidden.GetComponentInParent<Tag>(), &tag);
    Tag& top = parent.AddComponent<Tag>();
    EXPECT_EQ(child.GetComponentInParent<Tag>(), &top);
    std::vector<Tag*> all;
    parent.GetComponentsInChildren(all, true);
    // The parent's own component comes first although it was added last: the order follows the
    // tree.
    EXPECT_EQ(all, (std::vector<Tag*>{&top, &tag}));
}

}  // namespace
}  // namespace riposte::runtime
