/*
 * A blade is moved through a small scene while OnBegin, OnUpdate and OnStop are called by hand,
 * and the tests check where the shape queried and which objects came back. OnBegin comes before
 * the move because it fixes the pose from which the first sweep starts. With the fixture's
 * recording sphere the query centres can be compared directly; tests that install a capsule judge
 * by outputs or gizmos instead, since SetShape takes ownership and m_Shape no longer stands for
 * the striker's shape. Further tests cover sections, ids, gizmo drawing and JSON.
 */
#include "melee/striker/striker.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "melee/striker/can_hit.h"
#include "melee/striker/striker_fixture.h"
#include "melee/striker/striker_shapes.h"
#include "melee/striker/striker_types.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/physics/box_collider.h"
#include "platform/runtime/rendering/recording_debug_draw.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::melee::test {
namespace {

// Keeps query order and repeats, which the sweep tests rely on: they move the blade along x, so
// the list reads as the sequence of samples.
std::vector<float> XsOf(const std::vector<glm::vec3>& points) {
    std::vector<float> xs;
    for (const glm::vec3& point : points)
        xs.push_back(point.x);
    return xs;
}

class StrikerSweepTest : public StrikerFixture {};

TEST_F(StrikerSweepTest, UnmovedShapeMakesOneQueryPerUpdate) {
    m_Striker.OnBegin(m_Character, nullptr);
    // The pose is still that of OnBegin, so four predictions collapse into one query. The recorded
    // list is not cleared between updates, hence 1 and then 2.
    m_Striker.OnUpdate(4);
    EXPECT_EQ(m_Shape->casts.size(), 1u);
    m_Striker.OnUpdate(4);
    EXPECT_EQ(m_Shape->casts.size(), 2u);
}

// Expected query positions for a move from x = 0 to x = 4. A count n of 1 or more gives n + 1
// samples at 4 * i / n, both ends included, so 4 gives 0, 1, 2, 3, 4. Zero queries the current
// pose alone, and -1 makes no query.
struct SampleCase {
    int predictions;
    std::vector<float> xs;
};

class StrikerSampleTest : public StrikerFixture,
                          public ::testing::WithParamInterface<SampleCase> {};

TEST_P(StrikerSampleTest, SweepsEvenSamplesFromThePreviousPose) {
    m_Striker.OnBegin(m_Character, nullptr);
    MoveBlade({4.0f, 0.0f, 0.0f});
    m_Striker.OnUpdate(GetParam().predictions);
    EXPECT_EQ(XsOf(m_Shape->casts), GetParam().xs);
}

INSTANTIATE_TEST_SUITE_P(Predictions, StrikerSampleTest,
                         ::testing::Values(SampleCase{-1, {}}, SampleCase{0, {4.0f}},
                                           SampleCase{1, {0.0f, 4.0f}},
                                           SampleCase{4, {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(StrikerSweepTest, NextUpdateSweepsOnFromTheLastPose) {
    m_Striker.OnBegin(m_Character, nullptr);
    MoveBlade({2.0f, 0.0f, 0.0f});
    m_Striker.OnUpdate(1);
    MoveBlade({3.0f, 0.0f, 0.0f});
    m_Striker.OnUpdate(1);
    // The end of one sweep is queried again as the start of the next, so 2 appears twice: 0, 2 and
    // then 2, 3.
    EXPECT_EQ(XsOf(m_Shape->casts), (std::vector<float>{0.0f, 2.0f, 2.0f, 3.0f}));
}

TEST_F(StrikerSweepTest, ReportsEachObjectOnceAtItsFirstTouch) {
    runtime::SphereCollider& target = AddTarget("target", {2.0f, 0.0f, 0.0f});
    // A second collider on the same object gives the sweep two things to find there, yet one
    // output is expected because results are kept per object.
    target.GetSceneObject().AddComponent<runtime::BoxCollider>();
    m_Striker.OnBegin(m_Character, nullptr);
    MoveBlade({4.0f, 0.0f, 0.0f});

    const std::vector<StrikeOutput>& outputs = m_Striker.OnUpdate(4);

    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].SceneObject(), &target.GetSceneObject());
    // Touching counts: the sample at x = 1 reaches the target's surface first.
    EXPECT_EQ(outputs[0].Point(), glm::vec3(1.0f, 0.0f, 0.0f));
    // Read slots are cleared.
    EXPECT_EQ(m_World.Services().Get<TStrikerShape::HitBuffer>().slots[0], nullptr);
}

TEST_F(StrikerSweepTest, ReportsChildObjectsSeparatelyAndIgnoresTriggers) {
    runtime::SceneObject& enemy = m_World.CreateObject("enemy");
    // Arm and leg share a parent but are objects of their own, so each gets an output. The zone
    // surrounds the blade and would be a third if triggers counted.
    runtime::SphereCollider& arm =
        AddTarget("arm", {0.0f, 0.0f, 0.5f}, 0.2f, &enemy.GetTransform());
    runtime::SphereCollider& leg =
        AddTarget("leg", {0.0f, 0.0f, -0.5f}, 0.2f, &enemy.GetTransform());
    AddTarget("zone", {0.0f, 0.0f, 0.0f}, 2.0f).SetIsTrigger(true);
    m_Striker.OnBegin(m_Character, nullptr);

    const std::vector<StrikeOutput>& outputs = m_Striker.OnUpdate(1);

    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].SceneObject(), &arm.GetSceneObject());
    EXPECT_EQ(outputs[1].SceneObject(), &leg.GetSceneObject());
}

TEST_F(StrikerSweepTest, LayerMaskFiltersColliders) {
    runtime::SphereCollider& target = AddTarget("target", {0.0f, 0.0f, 0.0f});
    target.GetSceneObject().SetLayer(3);
    m_Striker.SetLayerMask(runtime::LayerMask::FromLayers({2}));
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_TRUE(m_Striker.OnUpdate(1).empty());
    // The new mask applies from the next update without another OnBegin, and the target filtered
    // out before has not been marked as already hit.
    m_Striker.SetLayerMask(runtime::LayerMask::FromLayers({3}));
    EXPECT_EQ(m_Striker.OnUpdate(1).size(), 1u);
}

TEST_F(StrikerSweepTest, CapsuleContactIsTheAxisPointNearestTheObject) {
    auto capsule = std::make_unique<StrikerCapsule>();
    capsule->SetDirection(StrikerCapsule::Direction::Y);
    m_Striker.SetShape(std::move(capsule));
    // The target's lowest point is at 2 - 1.45 = 0.55. The capsule's axis ends at 0.5 and its
    // radius of 0.1 carries it to 0.6, so they overlap; the reported point is the axis end at 0.5,
    // not the surface at 0.6.
    runtime::SphereCollider& target = AddTarget("target", {0.0f, 2.0f, 0.0f}, 1.45f);
    m_Striker.OnBegin(m_Character, nullptr);

    const std::vector<StrikeOutput>& outputs = m_Striker.OnUpdate(1);

    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].SceneObject(), &target.GetSceneObject());
    EXPECT_EQ(outputs[0].Point(), glm::vec3(0.0f, 0.5f, 0.0f));
}

TEST_F(StrikerSweepTest, CapsuleLiesAlongItsDirection) {
    auto capsule = std::make_unique<StrikerCapsule>();
    // The reference stays usable after the move, since only ownership passes to the striker and
    // the shape keeps its address.
    StrikerCapsule& shape = *capsule;
    m_Striker.SetShape(std::move(capsule));
    // The target begins at z = 0.75 - 0.2 = 0.55. Lying along X the capsule reaches only its
    // radius of 0.1 in z and misses; along Z it reaches 0.5 + 0.1 = 0.6 and hits.
    AddTarget("target", {0.0f, 0.0f, 0.75f}, 0.2f);
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_TRUE(m_Striker.OnUpdate(1).empty());  // along X by default
    shape.SetDirection(StrikerCapsule::Direction::Z);
    EXPECT_EQ(m_Striker.OnUpdate(1).size(), 1u);
    // The setter accepts a value that names no direction; the error is raised when the next update
    // has to use it.
    shape.SetDirection(static_cast<StrikerCapsule::Direction>(3));
    EXPECT_THROW(m_Striker.OnUpdate(1), runtime::ArgumentOutOfRangeError);
}

TEST_F(StrikerSweepTest, ScaledSectionScalesTheOffsetButNotTheRadius) {
    m_Shape->SetPosition({1.0f, 0.0f, 0.0f});
    // The offset of 1 becomes 2 in the world while the radius stays 0.5. The near target starts at
    // y = 0.55 - 0.1 = 0.45 and is reached, the far one at 0.55 is not; a radius doubled to 1
    // would report both.
    m_Blade.GetTransform().SetLocalScale(glm::vec3(2.0f));
    AddTarget("near", {2.0f, 0.55f, 0.0f}, 0.1f);
    AddTarget("far", {2.0f, 0.65f, 0.0f}, 0.1f);
    m_Striker.OnBegin(m_Character, nullptr);

    const std::vector<StrikeOutput>& outputs = m_Striker.OnUpdate(1);

    EXPECT_EQ(XsOf(m_Shape->casts), (std::vector<float>{2.0f}));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].SceneObject()->GetName(), "near");
}

TEST_F(StrikerSweepTest, DisabledStrikerReportsNothingThenSweepsFromItsLastPose) {
    AddTarget("target", {0.0f, 0.0f, 0.0f});
    m_Striker.OnBegin(m_Character, nullptr);
    m_Striker.SetEnabled(false);
    MoveBlade({1.0f, 0.0f, 0.0f});

    EXPECT_FALSE(m_Striker.CanUpdate());
    // Addresses are compared, so this proves that the shared empty list is returned rather than
    // some other list without entries.
    EXPECT_EQ(&m_Striker.OnUpdate(1), &Striker::EMPTY);
    EXPECT_TRUE(m_Shape->casts.empty());

    m_Striker.SetEnabled(true);
    EXPECT_EQ(m_Striker.OnUpdate(1).size(), 1u);
    // The disabled update did not move the stored pose, so the sweep still starts at 0, where the
    // target is, and covers the move made while disabled.
    EXPECT_EQ(XsOf(m_Shape->casts), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(StrikerSweepTest, StopEndsCollectingButLaterUpdatesStillSweep) {
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_TRUE(m_Striker.GetShape().IsCollecting());
    m_Striker.OnStop();
    // The repeated stop checks that stopping a striker that is no longer collecting does no harm.
    m_Striker.OnStop();
    EXPECT_FALSE(m_Striker.GetShape().IsCollecting());
    MoveBlade({1.0f, 0.0f, 0.0f});
    m_Striker.OnUpdate(1);
    EXPECT_EQ(XsOf(m_Shape->casts), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(StrikerSweepTest, WithoutASectionNothingStartsAndNothingIsReported) {
    AddTarget("target", {0.0f, 0.0f, 0.0f});
    // An empty getter yields no object and so no pose to start from: shape and trail both stay
    // idle, and the overlapping target goes unreported.
    m_Striker.SetSection({});
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_FALSE(m_Striker.GetShape().IsCollecting());
    EXPECT_EQ(m_Striker.GetTrail().GetState(), Trail::State::Inactive);
    EXPECT_EQ(&m_Striker.OnUpdate(1), &Striker::EMPTY);
}

TEST_F(StrikerSweepTest, ResetFixesTheSectionToTheOwnObject) {
    m_Striker.Reset();
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_TRUE(m_Striker.GetShape().IsCollecting());
    m_World.Destroy(m_Blade);
    // The args are empty, so the section cannot take an object from them; after Reset it holds its
    // own reference, which reads as null once the blade is destroyed.
    EXPECT_EQ(m_Striker.GetSection().Get({}).Get(), nullptr);
}

// A section kind that yields the args' target.
class GetTargetSection final
    : public framework::ValueGetterKind<runtime::Ref<runtime::SceneObject>> {
public:
    runtime::Ref<runtime::SceneObject> Get(const framework::ScriptArgs& args) const override {
        return args.Target();
    }
};

TEST_F(StrikerSweepTest, SectionsReadTheNearestCharacterAsTarget) {
    m_Object.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Raises the blade to (5, 1, 0), so the expected position with y = 0 can only be the
    // character's and not the blade's.
    m_Blade.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    m_Striker.SetSection(framework::ValueGetter<runtime::Ref<runtime::SceneObject>>(
        std::make_unique<GetTargetSection>()));
    m_Striker.OnBegin(m_Character, nullptr);
    EXPECT_EQ(m_Striker.GetShape().CurrentPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(StrikerSweepTest, SectionKindsReadSelfOrAFixedObject) {
    runtime::SceneObject& bone = m_World.CreateObject("bone");
    // The first argument is self and the second the target; a fixed-object section ignores both.
    const framework::ScriptArgs args(m_Blade, m_Object);
    EXPECT_EQ(framework::GetSceneObjectSelf().Get(args).Get(), &m_Blade);
    EXPECT_EQ(framework::GetSceneObjectInstance(bone).Get(args).Get(), &bone);
    EXPECT_EQ(framework::GetSceneObjectInstance().Get(args).Get(), nullptr);
}

TEST_F(StrikerSweepTest, IdIsTheHashOfTheIdentifier) {
    Striker& other = m_Blade.AddComponent<Striker>();
    // Both strikers still have the default identifier, so their ids are equal until one is
    // renamed.
    EXPECT_EQ(m_Striker.Id(), other.Id());
    other.SetID("kick");
    EXPECT_NE(m_Striker.Id(), other.Id());
    EXPECT_EQ(other.Id(), static_cast<int>(runtime::StringHash("kick")));
}

TEST(StrikeOutputTest, EqualWhenNamingTheSameObject) {
    runtime::World world;
    runtime::SceneObject& a = world.CreateObject("a");
    runtime::SceneObject& b = world.CreateObject("b");
    // The points differ on purpose: equality looks at the object alone.
    EXPECT_EQ(StrikeOutput(a, {1.0f, 0.0f, 0.0f}), StrikeOutput(a, {2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(StrikeOutput(a, {}) == StrikeOutput(b, {}));
    EXPECT_EQ(StrikeOutput::NONE.SceneObject(), nullptr);
    EXPECT_EQ(StrikeOutput::NONE.Point(), glm::vec3(0.0f));
}

TEST_F(StrikerSweepTest, CanHitAllowsHitsWhileActiveAndEnabled) {
    CanHit& canHit = m_World.CreateObject("prop").AddComponent<CanHit>();
    EXPECT_TRUE(canHit.AllowHits(m_Character));
    canHit.SetEnabled(false);
    EXPECT_FALSE(canHit.AllowHits(m_Character));
}

TEST_F(StrikerSweepTest, GizmosDrawTheShapeInItsStateColourThenTheBladeEdge) {
    using Kind = runtime::DebugShape::Kind;
    runtime::RecordingDebugDraw draw;
    m_Striker.OnDrawGizmos(draw, true);
    // The idle sphere as a wire octahedron, then the trail's edge line and its two markers.
    ASSERT_EQ(draw.GetShapes().size(), 15u);
    // An octahedron has 12 edges, so indices 0 to 11 are the sphere, 12 is the edge line, and 13
    // and 14 are the markers, 15 in all.
    EXPECT_EQ(draw.GetShapes()[0].color, TStrikerShape::GIZMOS_COLOR_NORMAL);
    EXPECT_EQ(draw.GetShapes()[12].kind, Kind::Line);
    EXPECT_EQ(draw.GetShapes()[12].color, Trail::GIZMOS_EDGE_COLOR);
    EXPECT_EQ(draw.GetShapes()[13].kind, Kind::Sphere);

    auto capsule = std::make_unique<StrikerCapsule>();
    m_Striker.SetShape(std::move(capsule));
    m_Striker.OnBegin(m_Character, nullptr);
    MoveBlade({4.0f, 0.0f, 0.0f});
    m_Striker.OnUpdate(4);
    // Without this the shapes of the first drawing would still hold the indices checked below.
    draw.Clear();
    m_Striker.OnDrawGizmos(draw, true);
    // The current pose, then the three inner samples of the last sweep.
    ASSERT_EQ(draw.GetShapes()[0].kind, Kind::WireCapsule);
    EXPECT_EQ(draw.GetShapes()[0].color, TStrikerShape::GIZMOS_COLOR_COLLECT);
    // The blade's x of 4 plus the half axis of 0.5 along the default X direction gives 4.5, one
    // end of the capsule's axis.
    EXPECT_EQ(draw.GetShapes()[0].position, glm::vec3(4.5f, 0.0f, 0.0f));
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(draw.GetShapes()[i].color, TStrikerShape::GIZMOS_COLOR_PREDICTED);
    EXPECT_EQ(draw.GetShapes()[4].kind, Kind::Line);
}

// Holds a shape the way a striker does, for reading shapes back.
struct ShapeHolder {
    std::unique_ptr<TStrikerShape> m_Shape;
    // The visited name has to equal the key in the document, or the reader would not match the
    // shape to this field.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Shape", m_Shape); }
};

TEST_F(StrikerSweepTest, ShapesAreWrittenAndReadByClassName) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    // Registration comes before writing because the context looks up classes by name in this
    // registry, both to write the "type" entry and to build the object again.
    RegisterStrikerTypes(types);
    const runtime::SerializationContext context{&types, nullptr};
    auto capsule = std::make_unique<StrikerCapsule>();
    capsule->SetDirection(StrikerCapsule::Direction::Y);
    capsule->SetHeight(1.5f);
    m_Striker.SetShape(std::move(capsule));

    const runtime::WriteResult written = runtime::WriteJson(m_Striker, context);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value.at("m_ID"), "striker-id");
    // The mask was not set, and its default is written as a signed number: -1 has every bit set,
    // which selects all layers.
    EXPECT_EQ(written.value.at("m_LayerMask"), -1);
    EXPECT_EQ(written.value.at("m_Section").at("m_Property").at("type"), "GetSceneObjectSelf");
    const runtime::Json& shape = written.value.at("m_Shape");
    EXPECT_EQ(shape, runtime::Json::parse(R"({"type": "StrikerCapsule",
        "m_Position": {"x": 0.0, "y": 0.0, "z": 0.0}, "m_Height": 1.5, "m_Radius": 0.1,
        "m_Direction": "Y"})"));
    EXPECT_EQ(written.value.at("m_Trail").at("m_Quads"), Trail::DEFAULT_QUADS);

    ShapeHolder holder;
    runtime::Json document;
    document["m_Shape"] = shape;
    const runtime::ReadResult read = runtime::ReadJson(document, holder, {context, {}, {}});
    ASSERT_TRUE(read) << read.message;
    // The holder knows only the base class, so the cast shows that the reader built the class
    // named by "type".
    auto* readCapsule = dynamic_cast<StrikerCapsule*>(holder.m_Shape.get());
    ASSERT_NE(readCapsule, nullptr);
    EXPECT_EQ(readCapsule->GetDirection(), StrikerCapsule::Direction::Y);
}

}  // namespace
}  // namespace riposte::melee::test
