/*
 * Sends one call of each shape through the DebugDraw interface and checks that the recorder stores
 * them in call order with their arguments unchanged, until Clear empties it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/rendering/recording_debug_draw.h"

namespace riposte::runtime {
namespace {

TEST(RecordingDebugDraw, KeepsEveryShapeInOrderWithItsValues) {
    RecordingDebugDraw recorder;
    // Drawing through the base reference exercises the virtual interface that callers use, while
    // the results are read from the recorder itself.
    DebugDraw& draw = recorder;
    const glm::quat turned = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    draw.DrawLine({0, 0, 0}, {1, 0, 0}, Color::YELLOW);
    draw.DrawSphere({1, 2, 3}, 0.02f, Color::RED);
    draw.DrawWireSphere({4, 5, 6}, 0.5f, Color::GREEN);
    draw.DrawWireCapsule({0, 1, 0}, {0, 2, 0}, 0.25f, Color::BLUE);
    draw.DrawWireBox({7, 8, 9}, {1, 2, 3}, turned, Color::CYAN);

    const auto& shapes = recorder.GetShapes();
    // Fatal, since the lines below index up to shapes[4].
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].kind, DebugShape::Kind::Line);
    // A line's second point and a capsule's second point share the field end.
    EXPECT_EQ(shapes[0].end, glm::vec3(1, 0, 0));
    EXPECT_EQ(shapes[0].color, Color::YELLOW);
    EXPECT_EQ(shapes[1].kind, DebugShape::Kind::Sphere);
    EXPECT_EQ(shapes[1].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(shapes[1].radius, 0.02f);
    EXPECT_EQ(shapes[2].kind, DebugShape::Kind::WireSphere);
    EXPECT_EQ(shapes[2].radius, 0.5f);
    EXPECT_EQ(shapes[3].kind, DebugShape::Kind::WireCapsule);
    EXPECT_EQ(shapes[3].position, glm::vec3(0, 1, 0));
    EXPECT_EQ(shapes[3].end, glm::vec3(0, 2, 0));
    EXPECT_EQ(shapes[3].radius, 0.25f);
    EXPECT_EQ(shapes[4].kind, DebugShape::Kind::WireBox);
    EXPECT_EQ(shapes[4].position, glm::vec3(7, 8, 9));
    EXPECT_EQ(shapes[4].size, glm::vec3(1, 2, 3));
    // Exact equality holds only if the quaternion is stored as given, without being normalised
    // again or converted.
    EXPECT_EQ(shapes[4].rotation, turned);
    EXPECT_EQ(shapes[4].color, Color::CYAN);

    recorder.Clear();
    EXPECT_TRUE(recorder.GetShapes().empty());
}

}  // namespace
}  // namespace riposte::runtime
