/*
 * Checks when collision enters are reported, to whom and in which order, and then the box overlap
 * test on its own. The event tests build small scenes of balls and a floor, run fixed steps and
 * read a journal shared by the recorders on the objects. An entry names both sides and the step,
 * so comparing the journal pins the order, the timing and the absence of repeats together. The
 * last part runs pairs of boxes through the overlap functions directly, without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/box_collider.h"
#include "platform/runtime/physics/circle_collider_2d.h"
#include "platform/runtime/physics/collision.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/physics/rigidbody_2d.h"
#include "platform/runtime/physics/shape_overlaps.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

// Journals "<own object> hit <other object> @<fixed step>" for every collision enter, 3D or 2D.
class CollisionRecorder : public Component, public ICollisionHandler, public ICollisionHandler2D {
public:
    // The journal is shared by the recorders of a test, which is what makes the order between
    // objects visible. It is not owned here and must outlive the last event.
    explicit CollisionRecorder(std::vector<std::string>& journal) : m_Journal(&journal) {}

    // Counts the fixed steps this component has lived through. A contact found in the very first
    // step is recorded as @1, so the count has already gone up when the enter arrives.
    void FixedUpdate() override { ++m_Step; }
    void OnCollisionEnter(const Collision& collision) override {
        Record(*collision.gameObject);
        // Only the latest 3D enter is kept; 2D enters leave both fields alone.
        lastRelativeVelocity = collision.relativeVelocity;
        lastHadBody = collision.rigidbody != nullptr;
    }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Record(*collision.gameObject);
    }

    glm::vec3 lastRelativeVelocity{0.0f};
    bool lastHadBody = false;

private:
    void Record(const SceneObject& other) {
        m_Journal->push_back(GetSceneObject().GetName() + " hit " + other.GetName() + " @" +
                             std::to_string(m_Step));
    }
    std::vector<std::string>* m_Journal;
    int m_Step = 0;
};

// Destroys whatever its object collides with.
class Breaker : public Component, public ICollisionHandler {
public:
    // Destroys the other object while enters are still being handed out, so the dispatch must cope
    // with receivers that go away midway.
    void OnCollisionEnter(const Collision& collision) override {
        GetWorld().Destroy(*collision.gameObject);
    }
};

// Fixed steps of 0.02 s, one per frame.
class CollisionEventsTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    // Balls have no rigidbody unless the test adds one. Two of them touch when their centres are 1
    // apart.
    SceneObject& AddBall(const std::string& name, const glm::vec3& position) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(0.5f);
        object.AddComponent<CollisionRecorder>(journal);
        return object;
    }
    // A 10 × 1 × 10 floor whose top is at y = 0.
    SceneObject& AddFloor() {
        SceneObject& object = world.CreateObject("Floor");
        object.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({10.0f, 1.0f, 10.0f});
        box.SetStatic(true);
        object.AddComponent<CollisionRecorder>(journal);
        return object;
    }
    // One frame lasts exactly one fixed step, so the frames run so far equal the step number in
    // the journal.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(STEP);
    }

    World world;
    std::vector<std::string> journal;
};

TEST_F(CollisionEventsTest, AFallingBodyEntersTheFloorOnceAndBothSidesHearIt) {
    AddFloor();
    SceneObject& ball = AddBall("Ball", {0.0f, 0.6f, 0.0f});
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    Step(3);
    // The gap is 0.6 - 0.5 = 0.1. Under a pull of 9.81 three steps of 0.02 s cover only about 0.02
    // of it.
    EXPECT_TRUE(journal.empty());  // 0.1 above the floor, falling from rest
    Step(30);                      // and on through it: one contact, one enter
    // The size is asserted first because the entries are indexed next. The checks then call rfind
    // with position 0, which makes them prefix tests; the step number is left open since it
    // depends on how the fall is integrated.
    ASSERT_EQ(journal.size(), 2u);
    // The floor was created first: its side hears first.
    EXPECT_EQ(journal[0].rfind("Floor hit Ball @", 0), 0u) << journal[0];
    EXPECT_EQ(journal[1].rfind("Ball hit Floor @", 0), 0u) << journal[1];
    // The contact is reported but does not hold the ball up: it has sunk below the top of the
    // floor and is still falling.
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
    EXPECT_LT(body.Velocity().y, 0.0f);
    const auto& floor = *world.FindRoot("Floor")->GetComponent<CollisionRecorder>();
    EXPECT_LT(floor.lastRelativeVelocity.y, 0.0f);  // the ball comes down at the floor
    // Each side is told about the other one's body: the floor has none itself and sees the ball's.
    EXPECT_TRUE(floor.lastHadBody);
}

TEST_F(CollisionEventsTest, ColliderPairsWithoutABodyNeverCollide) {
    AddBall("A", {0.0f, 0.0f, 0.0f});
    // The centres are 0.5 apart and the radii add up to 1, so the balls do overlap; they stay
    // silent because neither has a rigidbody.
    AddBall("B", {0.5f, 0.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CollisionEventsTest, KinematicBodiesStayWhereCodePutsThem) {
    SceneObject& ball = AddBall("Ball", {0.0f, 2.0f, 0.0f});
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    SceneObject& other = AddBall("Other", {3.0f, 2.0f, 0.0f});
    Step(5);
    // An exact comparison: gravity must not shift a kinematic body by even a rounding error.
    EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(journal.empty());
    // Moves the ball without a body into the kinematic one, 0.9 being less than 1. One body in the
    // pair is enough for both sides to hear the enter, in the sixth step.
    other.GetTransform().SetPosition({0.9f, 2.0f, 0.0f});
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ball hit Other @6", "Other hit Ball @6"}));
}

TEST_F(CollisionEventsTest, TriggersAndIgnoredPairsGiveNoEnter) {
    SceneObject& ball = AddBall("Ball", {0.0f, 0.0f, 0.0f});
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    // Both neighbours overlap the ball, so the empty journal is owed to the trigger flag and the
    // ignored pair and not to distance.
    SceneObject& trigger = AddBall("Trigger", {0.5f, 0.0f, 0.0f});
    trigger.GetComponent<SphereCollider>()->SetIsTrigger(true);
    SceneObject& ignored = AddBall("Ignored", {-0.5f, 0.0f, 0.0f});
    world.GetPhysics().IgnoreCollision(*ball.GetComponent<SphereCollider>(),
                                       *ignored.GetComponent<SphereCollider>());
    Step(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CollisionEventsTest, AContactThatEndsCanEnterAgain) {
    SceneObject& ball = AddBall("Ball", {0.0f, 0.0f, 0.0f});
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    SceneObject& post = AddBall("Post", {0.8f, 0.0f, 0.0f});
    Step(2);
    post.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Step(2);
    post.GetTransform().SetPosition({0.8f, 0.0f, 0.0f});
    Step(2);
    // Enters come at steps 1 and 5 only: step 2 continues the contact and stays silent, steps 3
    // and 4 run with the post away, and its return counts as a new contact.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ball hit Post @1", "Post hit Ball @1",
                                                 "Ball hit Post @5", "Post hit Ball @5"}));
}

TEST_F(CollisionEventsTest, AnObjectDestroyedByAHandlerHearsNoMore) {
    SceneObject& ball = AddBall("Ball", {0.0f, 0.0f, 0.0f});
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    ball.AddComponent<Breaker>();
    AddBall("Glass", {0.5f, 0.0f, 0.0f});
    AddBall("Pane", {-0.5f, 0.0f, 0.0f});
    Step(2);
    // The ball was created first and hears first, and its breaker destroys the other object before
    // that one's turn. Hence no "Glass hit Ball" entry, while the ball itself goes on to hear of
    // the second contact.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ball hit Glass @1", "Ball hit Pane @1"}));
    EXPECT_EQ(world.FindRoot("Glass"), nullptr);
    EXPECT_EQ(world.FindRoot("Pane"), nullptr);
}

TEST_F(CollisionEventsTest, CirclesWithABodyEnterIn2D) {
    SceneObject& a = world.CreateObject("A");
    a.AddComponent<CircleCollider2D>();
    a.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    a.AddComponent<CollisionRecorder>(journal);
    SceneObject& b = world.CreateObject("B");
    b.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    b.AddComponent<CircleCollider2D>();
    b.AddComponent<CollisionRecorder>(journal);
    Step(2);
    EXPECT_TRUE(journal.empty());
    // 50 units per second times 0.02 s. After the third step the centres are 1 apart, which is
    // where the default circles touch, and the enter is due at once. Two more steps carry A
    // through B without a second entry.
    a.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -50.0f});  // one unit a step
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A hit B @3", "B hit A @3"}));
}

// A pair of unit cubes: the first is axis-aligned at the origin, the second is shifted by the
// offset and turned by Euler angles in degrees.
struct BoxCase {
    const char* name;
    glm::vec3 offset;
    glm::vec3 euler;  // of the second box
    bool overlaps;
};

class BoxOverlapTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxOverlapTest, SeparatingAxesDecide) {
    const BoxCase& c = GetParam();
    const Box a{{0.0f, 0.0f, 0.0f}, glm::mat3(1.0f), {0.5f, 0.5f, 0.5f}};
    const Box b{c.offset, glm::mat3_cast(EulerToQuaternion(c.euler)), {0.5f, 0.5f, 0.5f}};
    EXPECT_EQ(Overlaps(a, b), c.overlaps) << c.name;
    // Asks again with the boxes swapped and wrapped as general shapes, so the answer must be
    // symmetric and survive the dispatch on the shape type.
    EXPECT_EQ(Overlaps(WorldShape(b), WorldShape(a)), c.overlaps) << c.name;
}

// Touching counts as overlap: at 1.0 the faces just meet. A cube turned by 45 degrees reaches
// 0.707 along x instead of 0.5, so the limit becomes 1.207, which 1.2 stays under and 1.25 passes.
// The names may contain spaces because no name generator is given and they appear only in
// messages.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxOverlapTest,
    ::testing::Values(
        BoxCase{"apart", {1.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false},
        BoxCase{"touching faces", {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true},
        BoxCase{"turned corner reaches", {1.2f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, true},
        BoxCase{"turned corner short", {1.25f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, false},
        // Edge against edge: only a cross product of edges separates these.
        BoxCase{"crossed edges apart", {1.05f, 1.05f, 0.0f}, {45.0f, 0.0f, 45.0f}, false},
        BoxCase{"crossed edges meet", {0.9f, 0.9f, 0.0f}, {45.0f, 0.0f, 45.0f}, true}));

}  // namespace
}  // namespace riposte::runtime
