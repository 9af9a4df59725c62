#pragma once

#include <string_view>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_types.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::app {

// The game's ad placements behind a few operations that buttons and scripted events call. It
// drives the scene's AdMediation (the first one found when it starts; without one every
// operation does nothing), keeps full-screen ads from piling up with two 2-second cooldowns of
// game time, logs every ad it shows ("Ad shown: <type>", information) and pays the reward
// through onRewardedVideoCompleted. Operations called before Start do nothing. The cooldowns
// are routines of the component: they stop when it is destroyed.
class AdsManager : public runtime::Component {
public:
    // How long a shown interstitial or a requested rewarded video holds off the next one.
    static constexpr double COOLDOWN_SECONDS = 2.0;
    static constexpr ads::AdPosition BANNER_POSITION = ads::AdPosition::Top;
    static constexpr ads::BannerType BANNER_TYPE = ads::BannerType::Adaptive;
    static constexpr ads::AdPosition MREC_POSITION = ads::AdPosition::BottomRight;

    // The reward: invoked once for each rewarded video watched to the end, in the frame the
    // network reports it. Designers subscribe the payout here.
    runtime::Event<> onRewardedVideoCompleted;
    // How each rewarded-video request that reached the network ended (Completed, Skipped,
    // Failed or Unavailable): invoked exactly once per request, in the frame the network
    // reports it, after any reward; never once the manager is destroyed. A request refused by
    // the cooldown never reaches the network and is not reported.
    runtime::Event<ads::RewardedVideoOutcome> onRewardedVideoEnded;

    // Shows the banner at the top, adaptive; logs "Banner".
    void ShowBanner();
    void HideBanner();
    // When an interstitial is available and none was shown in the last 2 seconds: shows it,
    // logs "Interstitial" and starts the interstitial cooldown. Otherwise does nothing.
    void ShowInterstitial();
    // Shows the medium rectangle at the bottom-right corner; logs "MRec".
    void ShowMRec();
    void HideMRec();
    // Unless either cooldown runs: shows an app-open ad and logs "AppOpen".
    void ShowAppOpen();
    // Unless its cooldown runs: asks for a rewarded video and starts the cooldown, whether or
    // not the network has a video. A video watched to the end invokes onRewardedVideoCompleted,
    // then logs "RewardedVideo"; every outcome then reaches onRewardedVideoEnded.
    void ShowRewardedVideo();

protected:
    // Finds the mediation, asks it to initialize and subscribes to its initialized event.
    void Start() override;
    // Unsubscribes from the initialized, interstitial-loaded and banner-loaded events, in order.
    void OnDestroy() override;

private:
    void OnAdShown(std::string_view adType);
    void CompleteMethod(bool completed);
    runtime::Task<> InterstitialCooldown();
    runtime::Task<> RewardedVideoCooldown();
    // Sets `shown` at once and clears it after COOLDOWN_SECONDS of game time.
    runtime::Task<> Cooldown(bool& shown);
    void OnInitialized();
    // The package's interstitial-loaded and banner-loaded events need no response.
    void onInterstitialLoadSucces() {}
    void OnBannerAdsShow() {}

    bool interstitialShown = false;
    bool rewardedVideoShown = false;
    runtime::Ref<ads::AdMediation> m_Mediation;
};

}  // namespace riposte::app
