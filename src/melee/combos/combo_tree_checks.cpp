/*
 * Checks a combo tree in its raw JSON form, so that each problem can be reported at the exact
 * place in the document. Ids are indexed first, then the roots are resolved, and a depth-first
 * walk follows the child lists from them, checking parents and chain delays on the way. What the
 * walk never touched is reported last. Nodes are handled by their position in the node list, since
 * ids may be repeated or absent.
 */
#include "melee/combos/combo_tree_checks.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "melee/stance/input/input.h"
#include "melee/utilities/seconds_text.h"

namespace riposte::melee {

namespace {

using runtime::Json;

// The integer at `key` of `value`, or `otherwise` when there is none (the read has already
// refused values of the wrong kind).
long long IntegerAt(const Json& value, const char* key, long long otherwise) {
    const auto found = value.find(key);
    return found != value.end() && found->is_number_integer() ? found->get<long long>() : otherwise;
}

// Returns a reference, so the fallback has to be a static: callers keep the result beyond the
// call.
const Json& ListAt(const Json& value, const char* key) {
    static const Json EMPTY = Json::array();
    const auto found = value.find(key);
    return found != value.end() && found->is_array() ? *found : EMPTY;
}

// The state of one check over one tree. Run is meant to be called once per object, since it fills
// the index and the root set and does not clear them.
class TreeCheck {
public:
    TreeCheck(runtime::ValidationContext& context, const Json& tree, std::string_view pointer)
        : m_Context(context),
          m_Nodes(ListAt(tree, "m_Nodes")),
          m_Roots(ListAt(tree, "m_Roots")),
          m_Pointer(pointer) {}

    void Run() {
        // Everything after this resolves ids through the index, so it has to be filled first.
        IndexNodes();
        std::vector<std::size_t> open = Roots();
        std::vector<bool> reached(m_Nodes.size(), false);
        // Roots are marked before the walk, so a root that is also listed as somebody's child is
        // reported as reached twice.
        for (std::size_t at : open)
            reached[at] = true;
        while (!open.empty()) {
            const std::size_t node = open.back();
            open.pop_back();
            const std::string children = NodePointer(node) + "/m_Children/";
            const Json& list = ListAt(m_Nodes[node], "m_Children");
            for (std::size_t k = 0; k < list.size(); ++k) {
                const std::size_t child = Resolve(list[k], children + std::to_string(k));
                if (child == NONE) continue;
                // Marking a node when it is pushed means it is expanded at most once, which ends
                // the walk on cyclic data. With root 1, its child 2 and 1 listed again under 2,
                // the second sight of 1 gives an error and is not pushed.
                if (reached[child]) {
                    Error(children + std::to_string(k),
                          "node " + Id(child) + " is reached twice (a second parent or a cycle)");
                    continue;
                }
                const long long parent = IntegerAt(m_Nodes[child], "m_Parent", -1);
                // A wrong parent field is reported but the child is still walked, so its whole
                // subtree is not reported as unreachable on top.
                if (parent != IntegerAt(m_Nodes[node], "m_Id", -1)) {
                    Error(NodePointer(child) + "/m_Parent",
                          "node " + Id(child) + " is a child of node " + Id(node) + " but names " +
                              std::to_string(parent) + " as its parent");
                }
                reached[child] = true;
                open.push_back(child);
            }
            CheckDelay(node);
        }
        // The lookup cannot miss, because IndexNodes entered every node's id with the same
        // fallback of -1. If nodes 0 and 1 both have id 7, the index holds 7 for node 0, so node 1
        // is skipped here.
        for (std::size_t node = 0; node < m_Nodes.size(); ++node) {
            // A node whose id another node took first is reported once, as a duplicate.
            if (!reached[node] && m_Indices.at(IntegerAt(m_Nodes[node], "m_Id", -1)) == node)
                Error(NodePointer(node), "node " + Id(node) + " is reachable from no root");
        }
    }

private:
    // A position that no node can have, used as the result of a failed lookup.
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    void Error(const std::string& pointer, std::string message) {
        m_Context.Error(pointer, std::move(message));
    }
    // With the pointer "/m_Combos" and node 3 this gives "/m_Combos/m_Nodes/3".
    std::string NodePointer(std::size_t node) const {
        return m_Pointer + "/m_Nodes/" + std::to_string(node);
    }
    std::string Id(std::size_t node) const {
        return std::to_string(IntegerAt(m_Nodes[node], "m_Id", -1));
    }

    void IndexNodes() {
        for (std::size_t node = 0; node < m_Nodes.size(); ++node) {
            const long long id = IntegerAt(m_Nodes[node], "m_Id", -1);
            // emplace keeps the existing entry, so a repeated id goes on meaning the first node
            // that has it.
            const auto [at, added] = m_Indices.emplace(id, node);
            if (!added) {
                Error(NodePointer(node) + "/m_Id", "node id " + std::to_string(id) +
                                                       " is also the id of " +
                                                       NodePointer(at->second));
            }
        }
    }

    // The node an id names; NONE (and an error at `pointer`) when no node has it.
    std::size_t Resolve(const Json& id, const std::string& pointer) {
        const long long value = id.is_number_integer() ? id.get<long long>() : -1;
        const auto found = m_Indices.find(value);
        if (found != m_Indices.end()) return found->second;
        Error(pointer, "no node has id " + std::to_string(value));
        return NONE;
    }

    // Returns the distinct roots that resolve, in listed order. It also fills m_IsRoot, which
    // CheckDelay relies on, so it has to run before the walk.
    std::vector<std::size_t> Roots() {
        std::vector<std::size_t> roots;
        std::set<std::size_t> seen;
        for (std::size_t k = 0; k < m_Roots.size(); ++k) {
            const std::string pointer = m_Pointer + "/m_Roots/" + std::to_string(k);
            const std::size_t root = Resolve(m_Roots[k], pointer);
            if (root == NONE) continue;
            if (!seen.insert(root).second) {
                Error(pointer, "node " + Id(root) + " is listed as a root twice");
                // Dropping the repeat keeps the node from being put on the walk's stack twice.
                continue;
            }
            m_IsRoot.insert(root);
            roots.push_back(root);
        }
        return roots;
    }

    // Reading switches root delays off, so only a follow-up's delay can hold a chain back.
    void CheckDelay(std::size_t node) {
        if (m_IsRoot.count(node) != 0) return;
        const auto value = m_Nodes[node].find("m_Value");
        // The contains test is also what allows the const operator[] below, which requires the key
        // to exist.
        if (value == m_Nodes[node].end() || !value->contains("m_HasDelay")) return;
        const Json& delay = (*value)["m_HasDelay"];
        const auto enabled = delay.find("m_IsEnabled");
        const auto seconds = delay.find("m_Value");
        // A delay that is switched off, incomplete or of the wrong kind has nothing to compare, so
        // it passes without a message.
        if (enabled == delay.end() || !enabled->is_boolean() || !enabled->get<bool>() ||
            seconds == delay.end() || !seconds->is_number()) {
            return;
        }
        const float window = Input::BUFFER_WINDOW;
        // A delay equal to the window is accepted. The value is read as a float to match the
        // window's precision: 0.7 as a double is slightly greater than 0.7f, so equal authored
        // numbers could otherwise draw a warning.
        if (seconds->get<float>() <= window) return;
        m_Context.Warning(NodePointer(node) + "/m_Value/m_HasDelay/m_Value",
                          "chain delay of " + SecondsText(seconds->get<float>()) +
                              " is longer than the input buffer window of " + SecondsText(window) +
                              ": a press buffered ahead of the cancel window is too soon for "
                              "the delay, so the follow-up chains only from a late press");
    }

    runtime::ValidationContext& m_Context;
    // Both references point into the document, or at ListAt's static empty list, so the document
    // must outlive this object.
    const Json& m_Nodes;
    const Json& m_Roots;
    std::string m_Pointer;
    // Node id to position in m_Nodes, the first node winning.
    std::map<long long, std::size_t> m_Indices;
    // Positions, not ids, of the nodes listed as roots.
    std::set<std::size_t> m_IsRoot;
};

}  // namespace

void CheckComboTree(runtime::ValidationContext& context, std::string_view pointer) {
    const Json::json_pointer at{std::string(pointer)};
    // A document without the tree passes, as does a value there that is not an object.
    if (!context.Document().contains(at)) return;
    const Json& tree = context.Document().at(at);
    if (tree.is_object()) TreeCheck(context, tree, pointer).Run();
}

}  // namespace riposte::melee
