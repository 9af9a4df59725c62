/*
 * Checks an Image's fill settings, its sprite-driven sizes and the colour it is finally drawn
 * with, along with the Sprite it takes its size from. The fixture's image starts at 100 × 100
 * without a sprite, and the tests rely on that state. Out-of-range fill amounts are clamped, while
 * NaN and stray enumeration values throw.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/canvas_group.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/sprite.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

class ImageTest : public UiTest {
protected:
    Image& image = AddImage("Image", {0, 0}, {100, 100});
};

TEST_F(ImageTest, FillAmountIsClampedToTheUnitRange) {
    const struct {
        float given, kept;
    } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f},
                 {0.0f, 0.0f},   {1.0f, 1.0f},  {INFINITY, 1.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.given);
        EXPECT_EQ(image.FillAmount(), c.kept) << c.given;
    }
    // Infinity can be clamped, but NaN has no place in the range and throws. The amount stays at
    // 1, left by the last case of the loop.
    EXPECT_THROW(image.SetFillAmount(NAN), ArgumentError);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageTest, StrayEnumerationsAreRefused) {
    EXPECT_THROW(image.SetType(static_cast<Image::Type>(4)), ArgumentOutOfRangeError);
    EXPECT_THROW(image.SetFillMethod(static_cast<Image::FillMethod>(-1)), ArgumentOutOfRangeError);
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Vertical);
    EXPECT_EQ(image.GetType(), Image::Type::Filled);
    EXPECT_EQ(image.GetFillMethod(), Image::FillMethod::Vertical);
}

TEST_F(ImageTest, TheSpriteGivesThePreferredAndNativeSize) {
    EXPECT_EQ(image.GetPreferredWidth(), 0);
    // Without a sprite there is no native size to take, so the rectangle keeps its 100 × 100.
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform()->GetRect().size, glm::vec2(100, 100));
    auto texture = std::make_shared<Texture>("Icons", 64, 32);
    image.SetSprite(std::make_shared<Sprite>("Icon", texture));
    EXPECT_EQ(image.GetSprite()->Size(), glm::vec2(64, 32));
    EXPECT_EQ(image.GetPreferredWidth(), 64);
    EXPECT_EQ(image.GetPreferredHeight(), 32);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform()->GetRect().size, glm::vec2(64, 32));
}

TEST(SpriteTest, TakesTheTextureSizeUnlessGivenOne) {
    auto texture = std::make_shared<Texture>("Atlas", 256, 128);
    EXPECT_EQ(Sprite("A", texture, {16, 8}).Size(), glm::vec2(16, 8));
    // A sprite may have no texture, and its size is then zero.
    EXPECT_EQ(Sprite("B", nullptr).Size(), glm::vec2(0, 0));
    EXPECT_EQ(Sprite("C", texture).GetTexture(), texture);
    EXPECT_THROW(Sprite("D", texture, {-1, 8}), ArgumentError);
    // NaN needs its own case because a comparison such as NaN < 0 is false, so a plain test for
    // negative sizes would let it through.
    EXPECT_THROW(Sprite("E", texture, {NAN, 8}), ArgumentError);
}

TEST_F(ImageTest, DrawnColourCombinesTintAndGroupAlpha) {
    image.SetColor({1.0f, 0.5f, 0.5f, 0.8f});
    canvas->GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // A duration of zero applies the fade without a frame having to pass. The three sources
    // multiply: red is 1.0 × 0.5, green is 0.5 × 1.0, and alpha is 0.8 × 1.0 × 0.5 = 0.4.
    image.CrossFadeColor({0.5f, 1.0f, 1.0f, 1.0f}, 0, true);
    EXPECT_EQ(image.GetDrawnColor(), (Color{0.5f, 0.5f, 0.5f, 0.4f}));
}

}  // namespace
}  // namespace riposte::runtime::test
