/*
 * Keeps a binary tree of boxes tight and balanced while leaves come, go and move, and copies it
 * into a flat tree for box queries. Inserting or removing a leaf edits the tree around it, then
 * walks to the root rotating and refitting. Rebuild instead frees the inner nodes, builds new ones
 * top-down over the same leaves and copies the result at once. Nodes and links are parallel arrays
 * under one id, and freed ids are chained through the parent link.
 */
#include "platform/runtime/physics/dynamic_aabb_tree.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace riposte::runtime {

std::int32_t DynamicAabbTree::AllocateNode() {
    if (m_FreeList == NULL_NODE) {
        m_Nodes.emplace_back();
        m_Links.emplace_back();
        return static_cast<std::int32_t>(m_Nodes.size() - 1);
    }
    const std::int32_t node = m_FreeList;
    m_FreeList = LinkOf(node).parent;
    // A reused slot may still hold its old children, and a leftover child1 would make a new proxy
    // look like an inner node.
    At(node) = Node{};
    LinkOf(node) = Link{};
    return node;
}

void DynamicAabbTree::FreeNode(std::int32_t node) {
    Link& freed = LinkOf(node);
    freed.collider = nullptr;
    freed.parent = m_FreeList;
    freed.height = -1;
    m_FreeList = node;
}

std::int32_t* DynamicAabbTree::StackBase() {
    // In a tree of height 3 a ray cast holds at most 4 ids, since each level leaves one sibling
    // waiting; 5 are reserved.
    const std::size_t needed = Index(Height()) + 2;
    if (m_Stack.size() < needed) m_Stack.resize(needed);
    return m_Stack.data();
}

std::int32_t DynamicAabbTree::CreateProxy(const Aabb& aabb, Collider* collider) {
    const std::int32_t proxy = AllocateNode();
    At(proxy).aabb = aabb;
    LinkOf(proxy).collider = collider;
    InsertLeaf(proxy);
    ++m_ProxyCount;
    Changed();
    return proxy;
}

void DynamicAabbTree::DestroyProxy(std::int32_t proxy) {
    RemoveLeaf(proxy);
    FreeNode(proxy);
    --m_ProxyCount;
    Changed();
}

void DynamicAabbTree::MoveProxy(std::int32_t proxy, const Aabb& aabb) {
    Changed();
    RemoveLeaf(proxy);
    At(proxy).aabb = aabb;
    InsertLeaf(proxy);
}

// Going down costs the growth of the node's box ("inheritance"); stopping costs a new parent
// over the node and the leaf. The descent stops when stopping is cheaper than either child.
std::int32_t DynamicAabbTree::ChooseSibling(const Aabb& aabb) const {
    std::int32_t index = m_Root;
    while (!m_Nodes[Index(index)].IsLeaf()) {
        const Node& node = m_Nodes[Index(index)];
        const float area = node.aabb.SurfaceArea();
        const float combinedArea = node.aabb.Union(aabb).SurfaceArea();
        const float cost = 2.0f * combinedArea;
        const float inheritance = 2.0f * (combinedArea - area);
        // A leaf child costs the whole box of a new parent over it, an inner child only its
        // growth. If a node of area 10 grows to 12, stopping costs 24 and inheritance is 4; a leaf
        // child grown to 9 then costs 13, so the descent goes on.
        const auto childCost = [&](std::int32_t child) {
            const Node& c = m_Nodes[Index(child)];
            const float grown = c.aabb.Union(aabb).SurfaceArea();
            return (c.IsLeaf() ? grown : grown - c.aabb.SurfaceArea()) + inheritance;
        };
        const float cost1 = childCost(node.child1);
        const float cost2 = childCost(node.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 <= cost2 ? node.child1 : node.child2;
    }
    return index;
}

void DynamicAabbTree::InsertLeaf(std::int32_t leaf) {
    if (m_Root == NULL_NODE) {
        m_Root = leaf;
        LinkOf(leaf).parent = NULL_NODE;
        return;
    }
    const std::int32_t sibling = ChooseSibling(At(leaf).aabb);
    const std::int32_t oldParent = LinkOf(sibling).parent;
    const std::int32_t newParent = AllocateNode();  // may move the node storage
    Node& parent = At(newParent);
    parent.aabb = At(leaf).aabb.Union(At(sibling).aabb);
    parent.child1 = sibling;
    parent.child2 = leaf;
    Link& parentLink = LinkOf(newParent);
    parentLink.parent = oldParent;
    // Balance reads this height before Refit computes it, so it must already be right: the new
    // leaf has height 0, never more than the sibling.
    parentLink.height = LinkOf(sibling).height + 1;
    LinkOf(sibling).parent = newParent;
    LinkOf(leaf).parent = newParent;
    if (oldParent == NULL_NODE) {
        m_Root = newParent;
    } else {
        ReplaceChild(oldParent, sibling, newParent);
    }
    RepairUpwards(newParent);
}

// The leaf's parent is freed and the sibling takes its place. The leaf itself stays allocated, so
// MoveProxy can insert it again under the same id, reusing the freed parent.
void DynamicAabbTree::RemoveLeaf(std::int32_t leaf) {
    if (leaf == m_Root) {
        m_Root = NULL_NODE;
        return;
    }
    const std::int32_t parent = LinkOf(leaf).parent;
    const std::int32_t grandParent = LinkOf(parent).parent;
    const std::int32_t sibling = At(parent).child1 == leaf ? At(parent).child2 : At(parent).child1;
    LinkOf(sibling).parent = grandParent;
    FreeNode(parent);
    if (grandParent == NULL_NODE) {
        m_Root = sibling;
    } else {
        ReplaceChild(grandParent, parent, sibling);
        RepairUpwards(grandParent);
    }
}

void DynamicAabbTree::ReplaceChild(std::int32_t parent, std::int32_t oldChild,
                                   std::int32_t newChild) {
    Node& node = At(parent);
    if (node.child1 == oldChild) {
        node.child1 = newChild;
    } else {
        node.child2 = newChild;
    }
}

void DynamicAabbTree::RepairUpwards(std::int32_t node) {
    while (node != NULL_NODE) {
        node = Balance(node);
        Refit(node);
        node = LinkOf(node).parent;
    }
}

void DynamicAabbTree::Refit(std::int32_t node) {
    Node& n = At(node);
    n.aabb = At(n.child1).aabb.Union(At(n.child2).aabb);
    LinkOf(node).height = 1 + std::max(LinkOf(n.child1).height, LinkOf(n.child2).height);
}

// The taller child `up` takes the node's place; the node becomes a child of `up` beside the
// taller of up's children, and keeps its other child plus up's shorter child.
std::int32_t DynamicAabbTree::Balance(std::int32_t node) {
    const Node& a = At(node);
    if (a.IsLeaf() || LinkOf(node).height < 2) return node;
    const std::int32_t difference = LinkOf(a.child2).height - LinkOf(a.child1).height;
    if (difference >= -1 && difference <= 1) return node;
    // A difference above one means up has height 2 or more, so it has children to hand over. With
    // child heights 0 and 2, and up's children at 1 and 0, the node drops to height 1 and up ends
    // at 2, where the node stood at 3.
    const std::int32_t up = difference > 1 ? a.child2 : a.child1;
    const std::int32_t kept = difference > 1 ? a.child1 : a.child2;

    Node& rising = At(up);
    const bool firstTaller = LinkOf(rising.child1).height > LinkOf(rising.child2).height;
    const std::int32_t taller = firstTaller ? rising.child1 : rising.child2;
    const std::int32_t shorter = firstTaller ? rising.child2 : rising.child1;

    const std::int32_t above = LinkOf(node).parent;
    LinkOf(up).parent = above;
    if (above == NULL_NODE) {
        m_Root = up;
    } else {
        ReplaceChild(above, node, up);
    }
    rising.child1 = node;
    rising.child2 = taller;

    Node& lowered = At(node);
    LinkOf(node).parent = up;
    lowered.child1 = kept;
    lowered.child2 = shorter;
    LinkOf(shorter).parent = node;
    // The node goes first, because up's box and height are computed from it.
    Refit(node);
    Refit(up);
    return up;
}

void DynamicAabbTree::Rebuild() {
    // BuildRange needs at least one leaf: an empty range would never reach its single-leaf end.
    if (m_Root == NULL_NODE) return;
    m_Leaves.clear();
    // The query stack serves as scratch here and ends up empty. Flatten must size it again,
    // because Query hands it to the flat copy without checking its size.
    m_Stack.clear();
    m_Stack.push_back(m_Root);
    while (!m_Stack.empty()) {
        const std::int32_t node = m_Stack.back();
        m_Stack.pop_back();
        const Node& n = At(node);
        if (n.IsLeaf()) {
            m_Leaves.push_back(node);
            continue;
        }
        m_Stack.push_back(n.child1);
        m_Stack.push_back(n.child2);
        // Only inner nodes are freed, which keeps the proxy ids. A tree of 8 leaves frees 7 nodes
        // and BuildRange takes 7 back, so the arrays do not grow.
        FreeNode(node);
    }
    m_Root = BuildRange(0, m_Leaves.size(), NULL_NODE);
    Flatten();
}

void DynamicAabbTree::Changed() {
    m_FlatCurrent = false;
    m_QueriesSinceChange = 0;
}

void DynamicAabbTree::CountQuery() {
    // With 160 proxies the tenth query after a change makes the copy and already runs on it; with
    // 16 or fewer the first one does.
    if (++m_QueriesSinceChange * FLATTEN_DIVISOR >= m_ProxyCount) Flatten();
}

// The flat query's stack is sized here: a descent holds at most WIDTH - 1 nodes per level plus
// one.
void DynamicAabbTree::Flatten() {
    m_Flat.Clear();
    m_FlatCurrent = true;
    if (m_Root == NULL_NODE) return;
    const std::int32_t flat = m_Flat.AddNode();
    std::size_t levels = 1;
    if (At(m_Root).IsLeaf()) {
        m_Flat.AddChild(flat, At(m_Root).aabb, true, m_Root);
    } else {
        levels = FlattenNode(m_Root, flat);
    }
    const std::size_t needed = levels * (FlatAabbTree::WIDTH - 1) + 1;
    if (m_Stack.size() < needed) m_Stack.resize(needed);
}

std::size_t DynamicAabbTree::FlattenNode(std::int32_t node, std::int32_t flat) {
    std::array<std::int32_t, FlatAabbTree::WIDTH> slots{At(node).child1, At(node).child2};
    std::size_t count = 2;
    while (count < slots.size()) {
        std::size_t widest = count;
        float widestArea = -1.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const Node& n = At(slots[i]);
            if (!n.IsLeaf() && n.aabb.SurfaceArea() > widestArea) {
                widest = i;
                widestArea = n.aabb.SurfaceArea();
            }
        }
        if (widest == count) break;
        const Node& split = At(slots[widest]);
        // Splitting A in the slots A, B gives A1, B, A2: one child replaces its parent and the
        // other is appended, so each split fills one more slot.
        slots[count++] = split.child2;
        slots[widest] = split.child1;
    }
    std::size_t below = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Node& child = At(slots[i]);
        if (child.IsLeaf()) {
            m_Flat.AddChild(flat, child.aabb, true, slots[i]);
            continue;
        }
        const std::int32_t next = m_Flat.AddNode();
        m_Flat.AddChild(flat, child.aabb, false, next);
        below = std::max(below, FlattenNode(slots[i], next));
    }
    return below + 1;
}

std::int32_t DynamicAabbTree::BuildRange(std::size_t begin, std::size_t end, std::int32_t parent) {
    if (end - begin == 1) {
        LinkOf(m_Leaves[begin]).parent = parent;
        return m_Leaves[begin];
    }
    const std::size_t middle = SplitRange(begin, end);
    const std::int32_t node = AllocateNode();
    LinkOf(node).parent = parent;
    const std::int32_t child1 = BuildRange(begin, middle, node);
    const std::int32_t child2 = BuildRange(middle, end, node);
    // The children are stored by index after both calls, since those allocate nodes and a
    // reference taken earlier could dangle.
    At(node).child1 = child1;
    At(node).child2 = child2;
    Refit(node);
    return node;
}

// Centres are sorted into bins along the axis where they spread most; the split between bins
// with the least (area × count) summed over both sides wins. Ranges that do not separate
// (equal centres) split at their middle.
std::size_t DynamicAabbTree::SplitRange(std::size_t begin, std::size_t end) {
    constexpr int BIN_COUNT = 16;
    const auto first = m_Leaves.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = m_Leaves.begin() + static_cast<std::ptrdiff_t>(end);
    Aabb centers{At(*first).aabb.Center(), At(*first).aabb.Center()};
    for (auto it = first; it != last; ++it) {
        const glm::vec3 center = At(*it).aabb.Center();
        centers = centers.Union({center, center});
    }
    const glm::vec3 spread = centers.max - centers.min;
    const int axis =
        spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::size_t half = begin + (end - begin) / 2;
    // The negated test also sends a NaN spread to the middle split, and it keeps zero out of the
    // division below.
    if (!(spread[axis] > 0.0f)) return half;

    const float scale = static_cast<float>(BIN_COUNT) / spread[axis];
    const auto binOf = [&](std::int32_t leaf) {
        const float offset = (At(leaf).aabb.Center()[axis] - centers.min[axis]) * scale;
        // With centres from 2 to 10 the scale is 2, so a centre at 5 falls in bin 6. The centre at
        // 10 reaches offset 16 and is pulled back into bin 15.
        return std::min(BIN_COUNT - 1, static_cast<int>(offset));
    };
    std::array<Aabb, BIN_COUNT> bins{};
    std::array<std::size_t, BIN_COUNT> counts{};
    for (auto it = first; it != last; ++it) {
        const int bin = binOf(*it);
        bins[bin] = counts[bin] == 0 ? At(*it).aabb : bins[bin].Union(At(*it).aabb);
        ++counts[bin];
    }
    // cost[i]: splitting after bin i, left side first, then the right side added.
    std::array<float, BIN_COUNT - 1> cost{};
    Aabb side;
    std::size_t sideCount = 0;
    for (int i = 0; i < BIN_COUNT - 1; ++i) {
        if (counts[i] > 0) side = sideCount == 0 ? bins[i] : side.Union(bins[i]);
        sideCount += counts[i];
        cost[i] = sideCount == 0 ? 0.0f : side.SurfaceArea() * static_cast<float>(sideCount);
    }
    // Resetting the count is enough: the first filled bin from the right overwrites the old box.
    sideCount = 0;
    for (int i = BIN_COUNT - 1; i > 0; --i) {
        if (counts[i] > 0) side = sideCount == 0 ? bins[i] : side.Union(bins[i]);
        sideCount += counts[i];
        // Bins from i up are the right side of the split after bin i - 1. Three leaves in area 10
        // against two in area 6 cost 30 + 12 = 42.
        cost[i - 1] += sideCount == 0 ? 0.0f : side.SurfaceArea() * static_cast<float>(sideCount);
    }
    const int split = static_cast<int>(std::min_element(cost.begin(), cost.end()) - cost.begin());
    const auto middle =
        std::partition(first, last, [&](std::int32_t leaf) { return binOf(leaf) <= split; });
    // An empty side would make BuildRange recurse without end. The middle split leaves at least
    // one leaf on each side, for example 2 and 3 of 5.
    if (middle == first || middle == last) return half;
    return static_cast<std::size_t>(middle - m_Leaves.begin());
}

// Narrows the distances from 0 to maxDistance to those spent between each axis's two face planes;
// the box is reached if any remain. Along +x from 0, a box from 2 to 5 leaves 2 to 4 when
// maxDistance is 4, and nothing when it is 1.
bool DynamicAabbTree::RayReaches(const Aabb& aabb, const glm::vec3& origin,
                                 const glm::vec3& inverse, float maxDistance) {
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isinf(inverse[axis])) {  // the ray does not move along this axis
            // Position is compared directly, because an origin exactly on a face plane would give
            // zero times infinity, which is NaN.
            if (origin[axis] < aabb.min[axis] || origin[axis] > aabb.max[axis]) return false;
            continue;
        }
        float nearT = (aabb.min[axis] - origin[axis]) * inverse[axis];
        float farT = (aabb.max[axis] - origin[axis]) * inverse[axis];
        if (nearT > farT) std::swap(nearT, farT);
        enter = std::max(enter, nearT);
        exit = std::min(exit, farT);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace riposte::runtime
