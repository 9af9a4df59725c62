/*
 * Walks one property block through empty, filled and cleared states, addressing values by name and
 * by identifier alike.
 */
#include <gtest/gtest.h>

#include "platform/runtime/rendering/material_property_block.h"

namespace riposte::runtime {
namespace {

TEST(MaterialPropertyBlock, OverridesByNameOrIdentifierUntilCleared) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_FALSE(block.HasColor("_Color"));
    // Reading an absent value doesn't throw; it gives a clear colour or zero.
    EXPECT_EQ(block.GetColor("_Color"), Color::CLEAR);
    EXPECT_EQ(block.GetFloat("_Fade"), 0.0f);

    block.SetColor(PropertyToID("_Color"), Color::YELLOW);
    block.SetFloat("_Fade", 0.5f);
    // Replaces the first value, hence 0.25 below.
    block.SetFloat("_Fade", 0.25f);
    EXPECT_FALSE(block.IsEmpty());
    EXPECT_TRUE(block.HasColor("_Color"));
    EXPECT_EQ(block.GetColor("_Color"), Color::YELLOW);
    EXPECT_EQ(block.GetFloat(PropertyToID("_Fade")), 0.25f);
    // The name is set, but as a colour.
    EXPECT_FALSE(block.HasFloat("_Color"));

    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_FALSE(block.HasFloat("_Fade"));
}

}  // namespace
}  // namespace riposte::runtime
