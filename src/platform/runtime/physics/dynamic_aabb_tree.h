#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/physics/aabb.h"
#include "platform/runtime/physics/flat_aabb_tree.h"

namespace riposte::runtime {

class Collider;

// A bounding-volume hierarchy of axis-aligned boxes ("proxies"), each carrying a collider.
// Leaves hold the proxies; every inner node holds the union of its two children. Insertion
// descends towards the sibling of least added surface area and rebalances by rotations on the
// way up, so queries visit about log(n) nodes plus the ones they touch. The tree stores the
// boxes it is given: fattening them (so that small moves need no update) is the caller's
// policy. Proxy ids stay valid until destroyed; node storage and the query stack are reused,
// so steady-state use allocates nothing. Queries are not reentrant.
//
// A node's box and children (what a query reads) are kept apart from its collider, parent and
// height (what updates read), so that two nodes share a cache line during a descent.
//
// Box queries run on a FlatAabbTree copy of the tree while it is current: it is made by every
// Rebuild, and after other changes once the queries since the last change reach
// 1/FLATTEN_DIVISOR of the proxies (so copying costs a bounded share of the queries it serves);
// until then queries descend the tree itself.
class DynamicAabbTree {
public:
    // The id of no node.
    static constexpr std::int32_t NULL_NODE = -1;
    // See the class comment.
    static constexpr std::size_t FLATTEN_DIVISOR = 16;

    // Adds a proxy with its box and collider; returns its id.
    std::int32_t CreateProxy(const Aabb& aabb, Collider* collider);
    // Removes a proxy; its id may be handed out again.
    void DestroyProxy(std::int32_t proxy);
    // Gives a proxy a new box (removed and inserted again).
    void MoveProxy(std::int32_t proxy, const Aabb& aabb);

    // Rebuilds the whole tree top-down from its proxies (binned surface-area heuristic), which
    // gives tighter trees than insertion one by one. Proxy ids are kept.
    void Rebuild();

    // The box and the collider of a live proxy.
    const Aabb& GetAabb(std::int32_t proxy) const { return m_Nodes[Index(proxy)].aabb; }
    Collider* GetCollider(std::int32_t proxy) const { return m_Links[Index(proxy)].collider; }
    // Levels below the root (a lone leaf is 0; -1 when empty).
    std::int32_t Height() const { return m_Root == NULL_NODE ? -1 : m_Links[Index(m_Root)].height; }

    // Calls visit(proxy) for every proxy whose box overlaps `aabb`, in tree order.
    template <class Visit>
    void Query(const Aabb& aabb, Visit&& visit);

    // Calls visit(proxy, maxDistance) for every proxy whose box the ray from `origin` along the
    // unit `direction` reaches within maxDistance; visit returns the new maxDistance (the
    // distance of a hit to clip the ray to, or the value it was given to keep going).
    template <class Visit>
    void RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 Visit&& visit);

private:
    // What a query reads of a node (32 bytes, aligned so that none straddles a cache line).
    struct alignas(32) Node {
        Aabb aabb;
        std::int32_t child1 = NULL_NODE;
        std::int32_t child2 = NULL_NODE;
        bool IsLeaf() const { return child1 == NULL_NODE; }
    };
    // What only updates (and a query's hits) read.
    struct Link {
        Collider* collider = nullptr;
        std::int32_t parent = NULL_NODE;  // the next free node while on the free list
        std::int32_t height = 0;          // 0 for a leaf; -1 while free
    };

    static std::size_t Index(std::int32_t node) { return static_cast<std::size_t>(node); }
    Node& At(std::int32_t node) { return m_Nodes[Index(node)]; }
    Link& LinkOf(std::int32_t node) { return m_Links[Index(node)]; }
    // Makes room on the query stack for a descent of the whole tree and returns its base: a
    // descent holds at most one node per level plus one.
    std::int32_t* StackBase();
    // Marks the flat copy out of date.
    void Changed();
    // Counts a query on the tree itself and copies the tree once enough of them ran.
    void CountQuery();
    // Copies the tree into m_Flat.
    void Flatten();
    // Fills flat node `flat` with the up to WIDTH subtrees nearest below the inner `node`
    // (the largest inner one split first), and the nodes below them; returns the levels of
    // flat nodes it made.
    std::size_t FlattenNode(std::int32_t node, std::int32_t flat);
    std::int32_t AllocateNode();
    void FreeNode(std::int32_t node);
    std::int32_t ChooseSibling(const Aabb& aabb) const;
    void InsertLeaf(std::int32_t leaf);
    void RemoveLeaf(std::int32_t leaf);
    // Refits and rebalances every node from `node` up to the root.
    void RepairUpwards(std::int32_t node);
    void Refit(std::int32_t node);
    // Rotates the taller grandchild up when the children's heights differ by more than one;
    // returns the node that now stands where `node` stood.
    std::int32_t Balance(std::int32_t node);
    void ReplaceChild(std::int32_t parent, std::int32_t oldChild, std::int32_t newChild);
    // Builds the subtree over m_Leaves[begin, end) and returns its root.
    std::int32_t BuildRange(std::size_t begin, std::size_t end, std::int32_t parent);
    // Moves the leaves of m_Leaves[begin, end) so that those of the cheaper half come first;
    // returns where the second half starts.
    std::size_t SplitRange(std::size_t begin, std::size_t end);
    static bool RayReaches(const Aabb& aabb, const glm::vec3& origin, const glm::vec3& inverse,
                           float maxDistance);

    std::vector<Node> m_Nodes;
    std::vector<Link> m_Links;  // one per node, same ids
    std::int32_t m_Root = NULL_NODE;
    std::int32_t m_FreeList = NULL_NODE;
    std::vector<std::int32_t> m_Stack;
    std::vector<std::int32_t> m_Leaves;  // scratch of Rebuild
    std::size_t m_ProxyCount = 0;
    FlatAabbTree m_Flat;
    bool m_FlatCurrent = false;
    std::size_t m_QueriesSinceChange = 0;
};

template <class Visit>
void DynamicAabbTree::Query(const Aabb& aabb, Visit&& visit) {
    if (m_Root == NULL_NODE) return;
    if (!m_FlatCurrent) CountQuery();
    if (m_FlatCurrent) {
        m_Flat.Query(aabb, m_Stack.data(), visit);
        return;
    }
    if (!m_Nodes[Index(m_Root)].aabb.Overlaps(aabb)) return;
    if (m_Nodes[Index(m_Root)].IsLeaf()) {
        visit(m_Root);
        return;
    }
    // Children are tested where their parent is read: an overlapping leaf is visited at once;
    // the descent goes on into an overlapping inner child and pushes the second only when both
    // overlap, so the stack holds only inner nodes that overlap.
    std::int32_t* const base = StackBase();
    std::int32_t* top = base;
    std::int32_t id = m_Root;
    for (;;) {
        const Node& node = m_Nodes[Index(id)];
        const Node& first = m_Nodes[Index(node.child1)];
        const Node& second = m_Nodes[Index(node.child2)];
        bool descendFirst = first.aabb.Overlaps(aabb);
        bool descendSecond = second.aabb.Overlaps(aabb);
        if (descendFirst && first.IsLeaf()) {
            visit(node.child1);
            descendFirst = false;
        }
        if (descendSecond && second.IsLeaf()) {
            visit(node.child2);
            descendSecond = false;
        }
        if (descendFirst) {
            if (descendSecond) *top++ = node.child2;
            id = node.child1;
        } else if (descendSecond) {
            id = node.child2;
        } else if (top != base) {
            id = *--top;
        } else {
            return;
        }
    }
}

template <class Visit>
void DynamicAabbTree::RayCast(const glm::vec3& origin, const glm::vec3& direction,
                              float maxDistance, Visit&& visit) {
    if (m_Root == NULL_NODE) return;
    const glm::vec3 inverse = 1.0f / direction;  // infinite along axes the ray does not move on
    std::int32_t* const base = StackBase();
    std::int32_t* top = base;
    *top++ = m_Root;
    while (top != base) {
        const std::int32_t id = *--top;
        const Node& node = m_Nodes[Index(id)];
        if (!RayReaches(node.aabb, origin, inverse, maxDistance)) continue;
        if (node.IsLeaf()) {
            maxDistance = visit(id, maxDistance);
        } else {
            *top++ = node.child2;
            *top++ = node.child1;
        }
    }
}

}  // namespace riposte::runtime
