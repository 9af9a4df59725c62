/*
 * Checks a tree that hands out integer ids for its nodes and keeps roots and children in insertion
 * order. The fixture builds five nodes, which the tests look up by id, write to JSON and read
 * back. The last test loads a malformed tree to show that lookups report the stored links without
 * following them.
 */
#include "platform/framework/collections/id_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::framework {
namespace {

using runtime::Json;
using Ids = std::vector<int>;

// Copies the span into a vector, which can be compared by value with an expected list.
Ids ToIds(std::span<const int> ids) { return {ids.begin(), ids.end()}; }

// root "a" with children "b" (with child "d") and "c"; a second root "e".
class IdTreeTest : public ::testing::Test {
protected:
    IdTree<std::string> m_Tree;
    // Members initialise in declaration order, so the nodes receive ids 0 to 4 from "a" to "e".
    // The JSON test relies on these numbers, and moving a line here would change them.
    int m_A = m_Tree.AddRoot("a");
    int m_B = m_Tree.AddChild(m_A, "b");
    int m_C = m_Tree.AddChild(m_A, "c");
    int m_D = m_Tree.AddChild(m_B, "d");
    int m_E = m_Tree.AddRoot("e");
};

TEST_F(IdTreeTest, KeepsRootsAndChildrenInOrderWithUniqueIds) {
    EXPECT_EQ(ToIds(m_Tree.Roots()), (Ids{m_A, m_E}));
    EXPECT_EQ(ToIds(m_Tree.Children(m_A)), (Ids{m_B, m_C}));
    EXPECT_EQ(ToIds(m_Tree.Children(m_B)), (Ids{m_D}));
    EXPECT_TRUE(m_Tree.Children(m_C).empty());
    EXPECT_EQ(*m_Tree.Get(m_D), "d");
    EXPECT_EQ(m_Tree.Count(), 5u);
    const Ids all{m_A, m_B, m_C, m_D, m_E};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]);
    }
}

TEST_F(IdTreeTest, ParentLookUpAndAbsentIds) {
    EXPECT_EQ(m_Tree.Parent(m_D), m_B);
    EXPECT_EQ(m_Tree.Parent(m_B), m_A);
    EXPECT_EQ(m_Tree.Parent(m_A), IdTree<std::string>::NONE);
    EXPECT_TRUE(m_Tree.IsRoot(m_E));
    EXPECT_FALSE(m_Tree.IsRoot(m_B));

    const int absent = 99;
    EXPECT_EQ(m_Tree.Get(absent), nullptr);
    EXPECT_FALSE(m_Tree.Contains(absent));
    EXPECT_EQ(m_Tree.Parent(absent), -1);
    EXPECT_TRUE(m_Tree.Children(absent).empty());
    EXPECT_THROW(m_Tree.AddChild(absent, "x"), runtime::ArgumentError);
    // The refused AddChild must leave the tree as it was.
    EXPECT_EQ(m_Tree.Count(), 5u);
}

TEST_F(IdTreeTest, ReadBackKeepsIdsAndOrderAndNewIdsStayUnique) {
    const runtime::WriteResult written = runtime::WriteJson(m_Tree);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value["m_Roots"], Json::parse("[0, 4]"));
    EXPECT_EQ(written.value["m_Nodes"][3],
              Json::parse(R"({"m_Id": 3, "m_Parent": 1, "m_Children": [], "m_Value": "d"})"));

    IdTree<std::string> read;
    ASSERT_TRUE(runtime::ReadJson(written.value, read));
    EXPECT_EQ(ToIds(read.Roots()), (Ids{m_A, m_E}));
    EXPECT_EQ(ToIds(read.Children(m_A)), (Ids{m_B, m_C}));
    EXPECT_EQ(read.Parent(m_D), m_B);

    const int added = read.AddRoot("f");
    // The read tree must go on counting past the ids it loaded; an id that the original already
    // uses would make two nodes indistinguishable.
    EXPECT_FALSE(m_Tree.Contains(added));
    EXPECT_EQ(*read.Get(added), "f");
}

TEST(IdTree, AuthoredCyclesAndMissingNodesNeverBreakLookUps) {
    IdTree<int> tree;
    // Node 7 is its own parent and its own child, and id 8 is named as a child and as a root but
    // has no node.
    ASSERT_TRUE(runtime::ReadJson(
        Json::parse(R"({"m_Nodes": [{"m_Id": 7, "m_Parent": 7, "m_Children": [7, 8], "m_Value": 1}],
                        "m_Roots": [8]})"),
        tree));
    // Parent takes a single step and returns the stored link, so the cycle cannot make it loop.
    EXPECT_EQ(tree.Parent(7), 7);
    EXPECT_EQ(tree.Get(8), nullptr);
    EXPECT_EQ(ToIds(tree.Children(7)), (Ids{7, 8}));
    // The next id is one past the highest node id, 7 + 1 = 8. The mentions of 8 in the lists do
    // not count.
    EXPECT_EQ(tree.AddRoot(2), 8);
}

}  // namespace
}  // namespace riposte::framework
