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

// The member's name ("Top", "BottomRight"); a value outside the members throws
// ArgumentOutOfRangeError.
std::string_view ToString(AdPosition position);
// The member's name ("Adaptive"); a value outside the members throws ArgumentOutOfRangeError.
std::string_view ToString(BannerType type);

}  // namespace riposte::ads
