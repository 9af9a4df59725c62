/*
 * Checks an item that follows the body by copying bone poses. The hair is put on before the first
 * frame, and when the component starts it pairs bones by name and refits the item's bounds and
 * level-of-detail size to the body. From then on each late update copies the local pose from every
 * source bone to the target bone at the same index. Without a main mesh on the character none of
 * this pairing or refitting takes place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "customizer/body_fixture.h"
#include "customizer/rig/copy_pose.h"
#include "platform/runtime/math/rotation.h"
#include "runtime/math/math_expect.h"

namespace riposte::customizer::test {
namespace {

// A hairstyle that copies the body's pose instead of binding to its skeleton, put on before the
// first frame.
class CopyPoseTest : public BodyFixture {
protected:
    CopyPoseTest() {
        auto hair = std::make_shared<scrObj_Hair>();
        hair->Hairstyles = {Hairstyle{"Braid", Item("Braid", {.lod = true}), nullptr, true}};
        m_Customizer.HairTables = {hair};
        // Put on before Start(), so that a test can look at the component before it has paired
        // anything, or change the character first.
        m_Customizer.setHair(0, 0);
        m_Braid = Placed("Braid");
        m_Copy = m_Braid->GetComponent<CopyPose>();
    }

    runtime::Transform& BraidBone(std::string_view path) const {
        return *m_Braid->GetTransform().Find(path);
    }
    static std::string NameOf(const runtime::Ref<runtime::SceneObject>& bone) {
        return bone->GetName();
    }

    // Plain pointers that own nothing; they refer to the item and component found in the
    // constructor.
    runtime::SceneObject* m_Braid = nullptr;
    CopyPose* m_Copy = nullptr;
};

TEST_F(CopyPoseTest, WhenItStartsItPairsBodyBonesWithTheItemsBonesOfTheSameName) {
    ASSERT_NE(m_Copy, nullptr);
    // Creating the component pairs nothing yet; the lists are filled when it starts.
    EXPECT_TRUE(m_Copy->SourceBones.empty());
    Start();
    ASSERT_EQ(m_Copy->SourceBones.size(), 3u);
    ASSERT_EQ(m_Copy->TargetBones.size(), 3u);
    const char* names[] = {"Root", "pelvis", "head"};
    // The two lists are parallel: index k has to name the same bone on both sides. The braid's
    // extra "ponytail" bone has no partner in the body and appears in neither.
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(&m_Copy->SourceBones[k]->GetTransform(), &BodyBone(names[k]));
        EXPECT_EQ(NameOf(m_Copy->TargetBones[k]), names[k]);
        // Names alone cannot tell the two skeletons apart, so this makes sure that the target is
        // the braid's own bone and not the body's.
        EXPECT_TRUE(m_Copy->TargetBones[k]->GetTransform().IsChildOf(m_Braid->GetTransform()));
    }
    EXPECT_EQ(MeshOf(*m_Braid).GetLocalBounds(), BodyBounds());
    EXPECT_EQ(m_Braid->GetComponent<runtime::LODGroup>()->GetSize(), 0.5f);
}

TEST_F(CopyPoseTest, EachLateUpdateCopiesTheBodysLocalPose) {
    Start();
    runtime::Transform& head = BodyBone("head");
    // Position, rotation and scale are all moved off their rest values, so leaving out any one of
    // them in the copy would show.
    head.SetLocalPosition({0.0f, 0.2f, 0.1f});
    head.SetLocalRotation(runtime::EulerToQuaternion({0.0f, 30.0f, 0.0f}));
    head.SetLocalScale(glm::vec3(1.1f));
    // Moved before the step, so the last check can tell an untouched bone from one that was reset.
    BraidBone("Root/pelvis/head/ponytail").SetLocalPosition({0.0f, 0.0f, -0.1f});
    Step();
    const runtime::Transform& copied = BraidBone("Root/pelvis/head");
    EXPECT_EQ(copied.LocalPosition(), head.LocalPosition());
    runtime::test::ExpectSameRotation(copied.LocalRotation(), head.LocalRotation());
    EXPECT_EQ(copied.LocalScale(), head.LocalScale());
    // A bone the body lacks keeps its own pose.
    EXPECT_EQ(BraidBone("Root/pelvis/head/ponytail").LocalPosition(), glm::vec3(0.0f, 0.0f, -0.1f));
}

TEST_F(CopyPoseTest, WithoutABodyMeshNothingIsPairedOrRefitted) {
    // Has to happen before Start(), because that is when the pairing looks for the body.
    m_Customizer.MainMesh = nullptr;
    Start();
    EXPECT_TRUE(m_Copy->SourceBones.empty());
    // The braid keeps its own bounds and size, which differ from the values a refit would give.
    EXPECT_NE(MeshOf(*m_Braid).GetLocalBounds(), BodyBounds());
    EXPECT_NE(m_Braid->GetComponent<runtime::LODGroup>()->GetSize(), 0.5f);
}

}  // namespace
}  // namespace riposte::customizer::test
