/*
 * Checks that a cursor starts without an image and then keeps the image, hot spot and mode it was
 * given.
 */
#include "platform/runtime/screen/cursor.h"

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {
namespace {

TEST(CursorTest, KeepsTheImageHotSpotAndMode) {
    Cursor cursor;
    EXPECT_EQ(cursor.GetTexture(), nullptr);
    auto hand = std::make_shared<const Texture>("Hand", 8, 8);
    cursor.SetCursor(hand, {4.0f, 4.0f}, CursorMode::ForceSoftware);
    EXPECT_EQ(cursor.GetTexture(), hand);
    EXPECT_EQ(cursor.HotSpot(), glm::vec2(4.0f, 4.0f));
    EXPECT_EQ(cursor.Mode(), CursorMode::ForceSoftware);
    // The value 7 is outside the accepted modes. The refused call also passes a null image, which
    // must not displace the hand.
    EXPECT_THROW(cursor.SetCursor(nullptr, {}, static_cast<CursorMode>(7)),
                 ArgumentOutOfRangeError);
    EXPECT_EQ(cursor.GetTexture(), hand);
}

}  // namespace
}  // namespace riposte::runtime
