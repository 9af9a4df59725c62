#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "platform/runtime/physics/aabb.h"

namespace riposte::runtime {

// A read-only copy of a bounding-volume hierarchy for box queries: nodes of up to WIDTH
// children, laid out depth-first in one array (a node's first inner child follows it), each
// holding its children's boxes side by side, one coordinate at a time, so that a query tests
// a node's children four at a time and never reads a child to decide whether to enter it.
// Eight children a node (four cache lines) leave about a third of a binary tree's levels, and
// so a third of its hard-to-predict turns; that measured faster than four. A child is another
// node or a leaf carrying its proxy id. Built by its owner (DynamicAabbTree); filling it again
// reuses its storage.
class FlatAabbTree {
public:
    static constexpr std::size_t WIDTH = 8;

    // Drops every node, keeping the storage.
    void Clear() { m_Nodes.clear(); }
    // Appends a node without children; returns its index.
    std::int32_t AddNode();
    // Gives `node` one more child: another node (`isLeaf` false, `id` its index) or a leaf
    // (`id` its proxy), with its box.
    void AddChild(std::int32_t node, const Aabb& aabb, bool isLeaf, std::int32_t id);

    // Calls visit(proxy) for every leaf whose box overlaps `aabb`. `stack` has room for
    // (WIDTH - 1) entries per level plus one.
    template <class Visit>
    void Query(const Aabb& aabb, std::int32_t* stack, Visit&& visit) const;

private:
    // Children beyond `count` have empty boxes and are masked off.
    struct alignas(64) Node {
        std::array<float, WIDTH> minX, minY, minZ, maxX, maxY, maxZ;
        std::array<std::int32_t, WIDTH> child;  // a node's index, or ~proxy for a leaf
        std::int32_t count = 0;
    };

    std::vector<Node> m_Nodes;
};

template <class Visit>
void FlatAabbTree::Query(const Aabb& aabb, std::int32_t* stack, Visit&& visit) const {
    if (m_Nodes.empty()) return;
#if defined(__SSE2__)
    const __m128 queryMinX = _mm_set1_ps(aabb.min.x);
    const __m128 queryMinY = _mm_set1_ps(aabb.min.y);
    const __m128 queryMinZ = _mm_set1_ps(aabb.min.z);
    const __m128 queryMaxX = _mm_set1_ps(aabb.max.x);
    const __m128 queryMaxY = _mm_set1_ps(aabb.max.y);
    const __m128 queryMaxZ = _mm_set1_ps(aabb.max.z);
#endif
    std::int32_t* top = stack;
    std::int32_t id = 0;
    for (;;) {
        const Node& node = m_Nodes[static_cast<std::size_t>(id)];
        // A bit per child whose box overlaps the query's (the same inclusive test as Aabb's).
#if defined(__SSE2__)
        unsigned overlap = 0;
        for (std::size_t i = 0; i < WIDTH; i += 4) {
            const __m128 x = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(&node.minX[i]), queryMaxX),
                                        _mm_cmple_ps(queryMinX, _mm_load_ps(&node.maxX[i])));
            const __m128 y = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(&node.minY[i]), queryMaxY),
                                        _mm_cmple_ps(queryMinY, _mm_load_ps(&node.maxY[i])));
            const __m128 z = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(&node.minZ[i]), queryMaxZ),
                                        _mm_cmple_ps(queryMinZ, _mm_load_ps(&node.maxZ[i])));
            overlap |= static_cast<unsigned>(_mm_movemask_ps(_mm_and_ps(x, _mm_and_ps(y, z)))) << i;
        }
#else
        unsigned overlap = 0;
        for (std::size_t i = 0; i < WIDTH; ++i) {
            const bool hit = node.minX[i] <= aabb.max.x && aabb.min.x <= node.maxX[i] &&
                             node.minY[i] <= aabb.max.y && aabb.min.y <= node.maxY[i] &&
                             node.minZ[i] <= aabb.max.z && aabb.min.z <= node.maxZ[i];
            overlap |= static_cast<unsigned>(hit) << i;
        }
#endif
        overlap &= (1u << node.count) - 1u;
        while (overlap != 0) {
            const auto i = static_cast<std::size_t>(std::countr_zero(overlap));
            overlap &= overlap - 1u;
            const std::int32_t child = node.child[i];
            if (child < 0) {
                visit(~child);
            } else {
                *top++ = child;
            }
        }
        if (top == stack) return;
        id = *--top;
    }
}

}  // namespace riposte::runtime
