#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A tree of values keyed by integer ids: every node has an id unique within the tree, a value,
// a parent id (NONE for a root) and an ordered list of child ids; the tree keeps an ordered list
// of root ids. Order is the author's and callers rely on it. Absent ids read as none: Get gives
// nullptr, Parent gives NONE and Children an empty list, so authored data that names a missing
// node never breaks a walk. Trees are small (authored by hand): look-ups scan the node list and
// allocate nothing. Pointers and lists returned stay valid until the tree changes.
template <class T>
class IdTree {
public:
    // The id of no node.
    static constexpr int NONE = -1;

    // Adds a root after the existing ones; returns its new id.
    int AddRoot(T value) {
        const int id = NextId();
        m_Nodes.push_back({id, NONE, {}, std::move(value)});
        m_Roots.push_back(id);
        return id;
    }
    // Adds a child after the existing children of `parentId`; returns its new id. A parent that
    // is not in the tree is an ArgumentError.
    int AddChild(int parentId, T value) {
        if (Find(parentId) == nullptr)
            throw runtime::ArgumentError("IdTree::AddChild: no such parent");
        const int id = NextId();
        m_Nodes.push_back({id, parentId, {}, std::move(value)});
        Find(parentId)->m_Children.push_back(id);
        return id;
    }

    // The value of node `id`, or nullptr when there is none (the non-const one for authoring).
    const T* Get(int id) const {
        const Node* node = Find(id);
        return node != nullptr ? &node->m_Value : nullptr;
    }
    T* Get(int id) {
        Node* node = Find(id);
        return node != nullptr ? &node->m_Value : nullptr;
    }
    bool Contains(int id) const { return Find(id) != nullptr; }

    // The parent of node `id`: NONE for a root or an absent id.
    int Parent(int id) const {
        const Node* node = Find(id);
        return node != nullptr ? node->m_Parent : NONE;
    }
    // The children of node `id` in order; empty for an absent id.
    std::span<const int> Children(int id) const {
        const Node* node = Find(id);
        return node != nullptr ? std::span<const int>(node->m_Children) : std::span<const int>();
    }
    // The root ids in order.
    std::span<const int> Roots() const { return m_Roots; }
    // True when `id` is in the root list.
    bool IsRoot(int id) const {
        return std::find(m_Roots.begin(), m_Roots.end(), id) != m_Roots.end();
    }

    // The number of nodes.
    std::size_t Count() const { return m_Nodes.size(); }
    // Calls `visit(value)` for the value of every node, in the order the nodes were added or
    // read (reached from a root or not).
    template <class F>
    void ForEachValue(F&& visit) const {
        for (const Node& node : m_Nodes)
            visit(node.m_Value);
    }

    // Written as {"m_Nodes": [{"m_Id", "m_Parent", "m_Children", "m_Value"}, ...], "m_Roots":
    // [...]}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Nodes", m_Nodes);
        visitor.Visit("m_Roots", m_Roots);
    }

private:
    struct Node {
        int m_Id = NONE;
        int m_Parent = NONE;
        std::vector<int> m_Children;
        T m_Value{};

        void Fields(runtime::FieldVisitor& visitor) {
            visitor.Visit("m_Id", m_Id);
            visitor.Visit("m_Parent", m_Parent);
            visitor.Visit("m_Children", m_Children);
            visitor.Visit("m_Value", m_Value);
        }
    };

    const Node* Find(int id) const {
        const auto found = std::find_if(m_Nodes.begin(), m_Nodes.end(),
                                        [id](const Node& node) { return node.m_Id == id; });
        return found != m_Nodes.end() ? &*found : nullptr;
    }
    Node* Find(int id) { return const_cast<Node*>(std::as_const(*this).Find(id)); }

    // One more than the largest id in use, so ids read from data are never reused; an
    // ArgumentError when the largest id is already the largest int.
    int NextId() const {
        long long next = 0;
        for (const Node& node : m_Nodes)
            next = std::max(next, static_cast<long long>(node.m_Id) + 1);
        if (next > std::numeric_limits<int>::max())
            throw runtime::ArgumentError("IdTree: no id is left");
        return static_cast<int>(next);
    }

    std::vector<Node> m_Nodes;
    std::vector<int> m_Roots;
};

}  // namespace riposte::framework
