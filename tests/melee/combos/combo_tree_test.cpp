/*
 * Checks how a combo tree answers questions about ancestry and about which items may follow a
 * given node. Both tests query the same four-node tree, which the fixture builds while its members
 * are initialised, keeping the id returned for each node.
 */
#include "melee/combos/combo_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace riposte::melee {
namespace {

ComboItem Item(MeleeKey key, MeleeMode mode, MeleeExecute when) {
    ComboItem item;
    item.SetKey(key);
    item.SetMode(mode);
    item.SetWhen(when);
    return item;
}

// root (A, tap, any time) > parent (B, charge) > grandchild (C, tap); a second root (D).
class ComboTreeTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the tree must stay first and each
    // parent's id must come before the child that uses it.
    ComboTree m_Tree;
    int m_Root = m_Tree.AddRoot(Item(MeleeKey::A, MeleeMode::Tap, MeleeExecute::AnyTime));
    int m_Parent =
        m_Tree.AddChild(m_Root, Item(MeleeKey::B, MeleeMode::Charge, MeleeExecute::InOrder));
    int m_Grandchild =
        m_Tree.AddChild(m_Parent, Item(MeleeKey::C, MeleeMode::Tap, MeleeExecute::InOrder));
    int m_Other = m_Tree.AddRoot(Item(MeleeKey::D, MeleeMode::Tap, MeleeExecute::InOrder));
};

TEST_F(ComboTreeTest, ParentDataRunsFromTheRootDownToTheDirectParent) {
    const std::vector<ComboItemParent> expected{
        {MeleeKey::A, MeleeMode::Tap, MeleeExecute::AnyTime},
        {MeleeKey::B, MeleeMode::Charge, MeleeExecute::InOrder}};
    EXPECT_EQ(m_Tree.GetParentData(m_Grandchild), expected);
    // The queried node is left out of its own result: the parent yields just the root's entry, and
    // the root yields nothing.
    EXPECT_EQ(m_Tree.GetParentData(m_Parent), std::vector<ComboItemParent>{expected[0]});
    EXPECT_TRUE(m_Tree.GetParentData(m_Root).empty());
    EXPECT_TRUE(m_Tree.GetParentData(99).empty());
}

TEST_F(ComboTreeTest, CandidatesAreTheRootsOrTheChildren) {
    // std::span has no equality operator, so the ids are copied into a vector to compare them.
    const auto ids = [](std::span<const int> span) {
        return std::vector<int>(span.begin(), span.end());
    };
    EXPECT_EQ(ids(m_Tree.GetCandidates(-1)), (std::vector<int>{m_Root, m_Other}));
    EXPECT_EQ(ids(m_Tree.GetCandidates(m_Root)), std::vector<int>{m_Parent});
    // A leaf and an unknown id both give an empty result, while -1 asks for the roots in the order
    // they were added.
    EXPECT_TRUE(m_Tree.GetCandidates(m_Grandchild).empty());
    EXPECT_TRUE(m_Tree.GetCandidates(99).empty());
    EXPECT_TRUE(m_Tree.IsRoot(m_Other));
    EXPECT_FALSE(m_Tree.IsRoot(m_Parent));
}

}  // namespace
}  // namespace riposte::melee
