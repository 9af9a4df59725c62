/*
 * Names the ad enumeration values and serves as their range check, since a caller may convert a
 * value just to make a stray one throw. The switches have no default, so a compiler can warn about
 * a member without a case, and an unmatched value falls through to the throw. The returned views
 * point at string literals and stay valid for the whole program.
 */
#include "platform/ads/ad_types.h"

#include "platform/runtime/core/errors.h"

namespace riposte::ads {

std::string_view ToString(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
    }
    // Reached by a cast value such as 7, which matches no position.
    runtime::ThrowOutOfRange("AdPosition", static_cast<long long>(position));
}

std::string_view ToString(BannerType type) {
    switch (type) {
        case BannerType::Banner:
            return "Banner";
        case BannerType::SmartBanner:
            return "SmartBanner";
        case BannerType::Adaptive:
            return "Adaptive";
    }
    runtime::ThrowOutOfRange("BannerType", static_cast<long long>(type));
}

std::string_view ToString(RewardedVideoOutcome outcome) {
    switch (outcome) {
        case RewardedVideoOutcome::Completed:
            return "Completed";
        case RewardedVideoOutcome::Skipped:
            return "Skipped";
        case RewardedVideoOutcome::Failed:
            return "Failed";
        case RewardedVideoOutcome::Unavailable:
            return "Unavailable";
    }
    runtime::ThrowOutOfRange("RewardedVideoOutcome", static_cast<long long>(outcome));
}

}  // namespace riposte::ads
