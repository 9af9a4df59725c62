#pragma once

#include <string_view>

namespace riposte::ads {

// Where a banner or a medium rectangle sits on the screen.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// The size class of a banner: fixed, full-width smart, or adaptive to the screen width.
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };

// How a rewarded-video request ended: watched to the end (the reward is due), closed before the
// end, shown but failed to play, or no video to show (none loaded, or not initialized).
enum class RewardedVideoOutcome { Completed = 0, Skipped = 1, Failed = 2, Unavailable = 3 };

// The member's name ("Top", "BottomRight"); a value outside the members throws
// ArgumentOutOfRangeError.
std::string_view ToString(AdPosition position);
// The member's name ("Adaptive"); a value outside the members throws ArgumentOutOfRangeError.
std::string_view ToString(BannerType type);
// The member's name ("Completed"); a value outside the members throws ArgumentOutOfRangeError.
std::string_view ToString(RewardedVideoOutcome outcome);

}  // namespace riposte::ads
