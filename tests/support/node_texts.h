#pragma once
// The designer-facing texts every scripting node class declares, for table tests of them.

#include <string_view>

namespace riposte::testing {

// A node's title, menu path and description (empty for a node without one).
struct NodeTexts {
    std::string_view title;
    std::string_view category;
    std::string_view description;
};

// The static TITLE, CATEGORY and (when it has one) DESCRIPTION of node class `Node`.
template <class Node>
NodeTexts NodeTextsOf() {
    if constexpr (requires { Node::DESCRIPTION; }) {
        return {Node::TITLE, Node::CATEGORY, Node::DESCRIPTION};
    } else {
        return {Node::TITLE, Node::CATEGORY, {}};
    }
}

}  // namespace riposte::testing
