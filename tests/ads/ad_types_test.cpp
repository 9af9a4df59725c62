/*
 * Pins the text names of the ad enumerations and checks that ToString throws on values outside
 * them.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/ads/ad_types.h"
#include "platform/runtime/core/errors.h"

namespace riposte::ads {
namespace {

// The names matter beyond display: parameterized ad tests build their test names from ToString, so
// a changed name also renames those tests.
TEST(AdTypesTest, MembersAreNamed) {
    const struct {
        AdPosition position;
        std::string_view name;
    } positions[] = {
        {AdPosition::Top, "Top"},
        {AdPosition::Bottom, "Bottom"},
        {AdPosition::TopLeft, "TopLeft"},
        {AdPosition::TopRight, "TopRight"},
        {AdPosition::BottomLeft, "BottomLeft"},
        {AdPosition::BottomRight, "BottomRight"},
        {AdPosition::Center, "Center"},
    };
    for (const auto& entry : positions)
        EXPECT_EQ(ToString(entry.position), entry.name);
    EXPECT_EQ(ToString(BannerType::Banner), "Banner");
    EXPECT_EQ(ToString(BannerType::SmartBanner), "SmartBanner");
    EXPECT_EQ(ToString(BannerType::Adaptive), "Adaptive");
    EXPECT_EQ(ToString(RewardedVideoOutcome::Completed), "Completed");
    EXPECT_EQ(ToString(RewardedVideoOutcome::Skipped), "Skipped");
    EXPECT_EQ(ToString(RewardedVideoOutcome::Failed), "Failed");
    EXPECT_EQ(ToString(RewardedVideoOutcome::Unavailable), "Unavailable");
}

TEST(AdTypesTest, StrayValuesAreOutOfRange) {
    // Seven positions are named above, so counting from 0 the value 7 is the first past the end;
    // likewise 3 for the three banner types and 4 for the four outcomes.
    EXPECT_THROW(ToString(static_cast<AdPosition>(7)), runtime::ArgumentOutOfRangeError);
    // Tests the lower bound, which a signed comparison with the upper end alone would let through.
    EXPECT_THROW(ToString(static_cast<AdPosition>(-1)), runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(ToString(static_cast<BannerType>(3)), runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(ToString(static_cast<RewardedVideoOutcome>(4)), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::ads
