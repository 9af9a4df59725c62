/*
 * Drives a DynamicAabbTree through seeded random operations and compares its answers with a
 * brute-force pass over plain vectors. For each proxy the random tests create, the fixture stores
 * the id, the latest box and a live flag at one shared index, so these vectors must grow together.
 * Query results are sorted on both sides before comparison, because the tree promises no visiting
 * order. Further tests cover ray casts, height under ordered insertion, and the empty tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/runtime/math/random.h"
#include "platform/runtime/physics/dynamic_aabb_tree.h"

namespace riposte::runtime {
namespace {

Aabb RandomBox(Random& random) {
    const glm::vec3 center(random.Range(0.0f, 100.0f), random.Range(0.0f, 100.0f),
                           random.Range(0.0f, 100.0f));
    return Aabb::FromCenterExtents(center, glm::vec3(random.Range(0.1f, 4.0f)));
}

// The slab test written out once more, without the tree.
bool RayMeets(const Aabb& box, const glm::vec3& origin, const glm::vec3& direction, float reach) {
    // Starting at 0 drops whatever lies behind the origin, while a box around the origin still
    // counts as met.
    float enter = 0.0f;
    float exit = reach;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab is inside it for its whole length or never. Dividing here
        // would give infinities, or NaN for an origin exactly on a face.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - origin[axis]) / direction[axis];
        const float b = (box.max[axis] - origin[axis]) / direction[axis];
        // A negative direction component swaps the near and far face, hence min and max. From x =
        // -5 along +X, a box from 0 to 2 gives a = 5 and b = 7.
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    return enter <= exit;
}

// A tree and the boxes it should hold, kept side by side.
class DynamicAabbTreeTest : public ::testing::Test {
protected:
    std::vector<std::int32_t> QueryTree(const Aabb& box) {
        std::vector<std::int32_t> found;
        tree.Query(box, [&](std::int32_t proxy) { found.push_back(proxy); });
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<std::int32_t> QueryModel(const Aabb& box) const {
        std::vector<std::int32_t> found;
        for (std::size_t i = 0; i < live.size(); ++i) {
            // Freed ids can be handed out again, so one number may stand in ids twice; the live
            // flag picks the entry that owns it now.
            if (live[i] && boxes[i].Overlaps(box)) found.push_back(ids[i]);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    DynamicAabbTree tree;
    std::vector<std::int32_t> ids;
    std::vector<Aabb> boxes;
    std::vector<bool> live;
};

TEST_F(DynamicAabbTreeTest, QueriesMatchTheBoxesThroughInsertsMovesRemovalsAndRebuilds) {
    Random random(5);
    for (int step = 0; step < 3000; ++step) {
        // Values 0 to 4 insert, 5 to 7 move, 8 and 9 remove, so the tree keeps growing on average.
        const int action = random.Range(0, 10);
        if (action < 5 || ids.empty()) {
            boxes.push_back(RandomBox(random));
            ids.push_back(tree.CreateProxy(boxes.back(), nullptr));
            live.push_back(true);
            continue;
        }
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())));
        if (!live[index]) continue;
        if (action < 8) {
            boxes[index] = RandomBox(random);
            tree.MoveProxy(ids[index], boxes[index]);
        } else {
            tree.DestroyProxy(ids[index]);
            live[index] = false;
        }
        // Only steps that moved or removed something get here. As 700 is a multiple of 50, each
        // rebuild is probed in the same step.
        if (step % 700 == 0)
            tree.Rebuild();  // later inserts, moves and removals go into the rebuilt tree
        if (step % 50 == 0) {
            const Aabb probe =
                Aabb::FromCenterExtents(RandomBox(random).Center(), glm::vec3(10.0f));
            ASSERT_EQ(QueryTree(probe), QueryModel(probe)) << "step " << step;
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!live[i]) continue;
        EXPECT_EQ(tree.GetAabb(ids[i]).min, boxes[i].min);
        EXPECT_EQ(tree.GetAabb(ids[i]).max, boxes[i].max);
    }
}

TEST_F(DynamicAabbTreeTest, RayCastVisitsTheBoxesTheRayMeetsAndHonoursClipping) {
    Random random(8);
    for (int i = 0; i < 500; ++i) {
        boxes.push_back(RandomBox(random));
        ids.push_back(tree.CreateProxy(boxes.back(), nullptr));
    }
    // Centers start at 0 and half extents stay within 4, so x = -5 lies outside every box.
    const glm::vec3 origin(-5.0f, 50.0f, 50.0f);
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.1f, 0.0f));
    std::vector<std::int32_t> visited;
    tree.RayCast(origin, direction, 200.0f, [&](std::int32_t proxy, float reach) {
        visited.push_back(proxy);
        // Returning the reach unchanged leaves the ray unclipped, so the walk goes on to every box
        // it meets.
        return reach;
    });
    std::sort(visited.begin(), visited.end());
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (RayMeets(boxes[i], origin, direction, 200.0f)) expected.push_back(ids[i]);
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(visited, expected);

    // Clipping the ray to zero at the first visit ends the walk: no box holds the origin.
    int calls = 0;
    tree.RayCast(origin, direction, 200.0f, [&](std::int32_t, float) {
        ++calls;
        return 0.0f;
    });
    EXPECT_EQ(calls, 1);
}

// Boxes inserted in sorted order along a line degenerate an unbalanced tree into a list.
TEST_F(DynamicAabbTreeTest, StaysBalancedWhenBoxesArriveInOrder) {
    for (int i = 0; i < 1024; ++i) {
        const float x = static_cast<float>(i);
        tree.CreateProxy({{x, 0, 0}, {x + 0.5f, 1, 1}}, nullptr);
    }
    // A list of 1024 leaves would be 1023 high and a perfect tree is 10, so 20 leaves slack for
    // incremental balancing.
    EXPECT_LE(tree.Height(), 20);
    EXPECT_EQ(QueryTree({{100.2f, 0, 0}, {100.3f, 1, 1}}).size(), 1u);
    tree.Rebuild();
    EXPECT_EQ(tree.Height(), 10);  // halves of equal spread: a perfect tree
    EXPECT_EQ(QueryTree({{100.2f, 0, 0}, {100.3f, 1, 1}}).size(), 1u);
}

TEST_F(DynamicAabbTreeTest, EmptyTreeFindsNothingAndReusesFreedProxies) {
    EXPECT_EQ(tree.Height(), -1);
    EXPECT_TRUE(QueryTree({{-1e9f, -1e9f, -1e9f}, {1e9f, 1e9f, 1e9f}}).empty());
    const std::int32_t first = tree.CreateProxy({{0, 0, 0}, {1, 1, 1}}, nullptr);
    EXPECT_EQ(tree.Height(), 0);
    tree.DestroyProxy(first);
    EXPECT_EQ(tree.Height(), -1);
    // The freed id comes back on the next creation, so an id kept after DestroyProxy may name
    // another box.
    EXPECT_EQ(tree.CreateProxy({{5, 5, 5}, {6, 6, 6}}, nullptr), first);
}

}  // namespace
}  // namespace riposte::runtime
