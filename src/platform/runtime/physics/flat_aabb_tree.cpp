/*
 * Builds the node array that Query walks: AddNode appends a node, and AddChild fills its next free
 * slot.
 */
#include "platform/runtime/physics/flat_aabb_tree.h"

#include <limits>

namespace riposte::runtime {

std::int32_t FlatAabbTree::AddNode() {
    constexpr float INF = std::numeric_limits<float>::infinity();
    Node& node = m_Nodes.emplace_back();
    // Inverted bounds (min +INF, max -INF) make an unused slot fail the overlap test.
    node.minX.fill(INF);
    node.minY.fill(INF);
    node.minZ.fill(INF);
    node.maxX.fill(-INF);
    node.maxY.fill(-INF);
    node.maxZ.fill(-INF);
    node.child.fill(0);
    return static_cast<std::int32_t>(m_Nodes.size() - 1);
}

void FlatAabbTree::AddChild(std::int32_t node, const Aabb& aabb, bool isLeaf, std::int32_t id) {
    Node& n = m_Nodes[static_cast<std::size_t>(node)];
    const auto i = static_cast<std::size_t>(n.count++);
    n.minX[i] = aabb.min.x;
    n.minY[i] = aabb.min.y;
    n.minZ[i] = aabb.min.z;
    n.maxX[i] = aabb.max.x;
    n.maxY[i] = aabb.max.y;
    n.maxZ[i] = aabb.max.z;
    // ~id is negative for ids from 0 up, so proxy 0 is stored as -1.
    n.child[i] = isLeaf ? ~id : id;
}

}  // namespace riposte::runtime
