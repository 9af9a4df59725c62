#pragma once

#include <optional>

#include "platform/ads/ad_mediation.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::ads {

// How the stand-in network behaves. Tests and tools may change it between calls: fill and
// timings are read when an ad starts loading or is shown, the outcome of a rewarded video when
// it is shown. Times are seconds of unscaled time (ads play over a paused game too); every
// wait lasts at least one frame.
struct StandInNetworkSettings {
    // From Initialize to the initialized event.
    double m_InitializeSeconds = 0.0;
    // How long an ad takes to load, after initialization or after the ad before it closed.
    double m_LoadSeconds = 0.0;
    // How long a full-screen ad stays on screen before it closes (a rewarded video then reports).
    double m_ShowSeconds = 0.0;
    // Whether the network fills each kind; without fill that kind never loads.
    bool m_HasInterstitials = true;
    bool m_HasRewardedVideos = true;
    bool m_HasBanners = true;
    // How each shown rewarded video ends: watched to the end, skipped or failed to play.
    RewardedVideoOutcome m_VideoOutcome = RewardedVideoOutcome::Completed;
};

// Where the banner shows and its size class.
struct BannerPlacement {
    AdPosition position;
    BannerType type;
    friend bool operator==(const BannerPlacement&, const BannerPlacement&) = default;
};

// A deterministic ad network on the World's tasks, for tests and tools. After initialization it
// loads one interstitial, one rewarded video and one banner (each when it has fill); a shown
// full-screen ad closes after the show time and the next of its kind then loads. Banners,
// medium rectangles and app-open ads always fill once initialized; before that nothing shows.
// Events and callbacks run in the task pass of a later frame; its routines, and with them every
// pending callback, end when the component is destroyed.
class StandInAdNetwork : public AdMediation {
public:
    explicit StandInAdNetwork(StandInNetworkSettings settings = {});

    // Starts initialization once; later calls do nothing.
    void Initialize(InitializedCallback onInitialized) override;
    // Stray enumeration values throw ArgumentOutOfRangeError, initialized or not.
    void ShowBanner(AdPosition position, BannerType type) override;
    void HideBanner() override;
    bool IsInterstitialAvailable() const override { return m_Interstitial.m_Ready; }
    // Without a loaded interstitial nothing shows and `onClosed` is dropped.
    void ShowInterstitial(ClosedCallback onClosed) override;
    // A stray position throws ArgumentOutOfRangeError, initialized or not.
    void ShowMRec(AdPosition position) override;
    void HideMRec() override;
    // Before initialization nothing shows and `onClosed` is dropped.
    void ShowAppOpen(ClosedCallback onClosed) override;
    // Without a loaded video (or before initialization) reports Unavailable in the next frame.
    void ShowRewardedVideo(CompletionCallback onComplete) override;

    StandInNetworkSettings& Settings() { return m_Settings; }
    bool IsInitialized() const { return m_Initialized; }
    // The banner on screen, or none while hidden.
    std::optional<BannerPlacement> ShownBanner() const { return m_Banner; }
    // The medium rectangle's position, or none while hidden.
    std::optional<AdPosition> ShownMRec() const { return m_MRec; }
    // How many ads of each full-screen kind have been shown so far.
    int InterstitialsShown() const { return m_InterstitialsShown; }
    int AppOpensShown() const { return m_AppOpensShown; }
    int RewardedVideosShown() const { return m_RewardedVideosShown; }

private:
    // One kind of loadable ad: whether the network fills it, the event raised once one has
    // loaded (or none) and whether one is ready.
    struct AdSlot {
        const bool* m_Fills;
        runtime::Event<>* m_Loaded;
        bool m_Ready = false;
    };

    runtime::Task<> Initializing(InitializedCallback onInitialized);
    runtime::Task<> Loading(AdSlot& slot);
    // Keeps a full-screen ad on screen, then starts loading the next of `slot`'s kind (if any)
    // and calls `onClosed` (if any).
    runtime::Task<> Presenting(AdSlot* slot, ClosedCallback onClosed);
    runtime::Task<> ReportingNoVideo(CompletionCallback onComplete);

    StandInNetworkSettings m_Settings;
    AdSlot m_Interstitial{&m_Settings.m_HasInterstitials, &InterstitialLoadedEvent()};
    AdSlot m_RewardedVideo{&m_Settings.m_HasRewardedVideos, nullptr};
    AdSlot m_BannerAd{&m_Settings.m_HasBanners, &BannerLoadedEvent()};
    std::optional<BannerPlacement> m_Banner;
    std::optional<AdPosition> m_MRec;
    bool m_Initializing = false;
    bool m_Initialized = false;
    int m_InterstitialsShown = 0;
    int m_AppOpensShown = 0;
    int m_RewardedVideosShown = 0;
};

}  // namespace riposte::ads
