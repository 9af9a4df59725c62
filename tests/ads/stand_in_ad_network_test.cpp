/*
 * Exercises StandInAdNetwork in a world stepped by hand, a quarter second per frame, so delays
 * turn into exact frame counts. The fixture holds the world and the network component; tests
 * adjust the settings, make requests, step, and compare counters or Report lists filled by
 * callbacks. The initialization delay and the first load time have to be set before initializing,
 * while a load time set later applies to the next load. After the Initialize helper a test stands
 * in frame 2, the base for its expected frame numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/stand_in_ad_network.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::ads {
namespace {

using runtime::ArgumentError;
using runtime::ArgumentOutOfRangeError;
using runtime::World;

// One callback delivery: its argument and the frame it came in.
struct Report {
    RewardedVideoOutcome outcome;
    std::int64_t frame;
    // Lets a test compare whole vectors of reports, so a missing, extra, wrong or mistimed report
    // fails the same check.
    friend bool operator==(const Report&, const Report&) = default;
};

class StandInAdNetworkTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so sums of frames reach 0.5 without rounding: a 0.5 s
    // delay is two frames.
    static constexpr float FRAME = 0.25f;

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(FRAME);
    }
    std::int64_t Frame() const { return world.GetTime().FrameCount(); }
    // Initializes the network and waits until the first ads (with no load time) are ready.
    void Initialize() {
        network.Initialize({});
        // The first frame initializes the network and the second finds the ads loaded.
        Step(2);
    }
    // The callback keeps a reference to the vector, so the vector must still exist in any step
    // that can deliver a report.
    CompletionCallback RecordInto(std::vector<Report>& reports) {
        return [this, &reports](RewardedVideoOutcome outcome) {
            reports.push_back({outcome, Frame()});
        };
    }
    // The counter is held by reference under the same lifetime rule as the vector in RecordInto.
    static std::function<void()> CountInto(int& count) {
        return [&count] { ++count; };
    }

    World world;
    // Declared after world because its initializer creates the object there; swapping the two
    // would use world before it is constructed.
    StandInAdNetwork& network = world.CreateObject("ads").AddComponent<StandInAdNetwork>();
};

TEST_F(StandInAdNetworkTest, InitializesOnceInALaterFrame) {
    network.Settings().m_InitializeSeconds = 0.5;
    int callbacks = 0;
    int events = 0;
    // The counter's address serves as the subscriber's identity.
    network.InitializedEvent().Subscribe(&events, CountInto(events));
    network.Initialize(CountInto(callbacks));
    EXPECT_FALSE(network.IsInitialized());
    // At 0.25 s the 0.5 s delay is still running; the second step reaches it.
    Step(1);
    EXPECT_FALSE(network.IsInitialized());
    Step(1);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events, 1);

    int lateCallbacks = 0;
    // A repeated call neither raises the event again nor runs its own callback, even after four
    // more frames.
    network.Initialize(CountInto(lateCallbacks));
    Step(4);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(lateCallbacks, 0);
}

TEST_F(StandInAdNetworkTest, NothingShowsBeforeInitialization) {
    int closed = 0;
    std::vector<Report> reports;
    network.ShowBanner(AdPosition::Top, BannerType::Adaptive);
    network.ShowMRec(AdPosition::BottomRight);
    network.ShowInterstitial(CountInto(closed));
    network.ShowAppOpen(CountInto(closed));
    // Of the refused requests only this one gets an answer; the interstitial and app-open
    // callbacks are dropped, so closed stays 0.
    network.ShowRewardedVideo(RecordInto(reports));
    EXPECT_TRUE(reports.empty());  // never inside the call
    Step(3);
    EXPECT_FALSE(network.IsInterstitialAvailable());
    EXPECT_EQ(network.ShownBanner(), std::nullopt);
    EXPECT_EQ(network.ShownMRec(), std::nullopt);
    EXPECT_EQ(network.InterstitialsShown() + network.AppOpensShown(), 0);
    EXPECT_EQ(network.RewardedVideosShown(), 0);
    EXPECT_EQ(closed, 0);
    // Asked for in frame 0 and answered in frame 1, not at once.
    EXPECT_EQ(reports, (std::vector<Report>{{RewardedVideoOutcome::Unavailable, 1}}));
}

TEST_F(StandInAdNetworkTest, AdsLoadAfterInitializationAndRaiseTheirEvents) {
    network.Settings().m_LoadSeconds = 0.5;
    int interstitials = 0;
    int banners = 0;
    network.InterstitialLoadedEvent().Subscribe(&interstitials, CountInto(interstitials));
    network.BannerLoadedEvent().Subscribe(&banners, CountInto(banners));
    network.Initialize({});
    Step(1);  // initialized in frame 1, loading from then on
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_FALSE(network.IsInterstitialAvailable());
    Step(1);
    EXPECT_FALSE(network.IsInterstitialAvailable());
    EXPECT_EQ(interstitials + banners, 0);
    // Loading began in frame 1 and takes two frames, so the ads are ready in frame 3 and each
    // event is raised once.
    Step(1);
    EXPECT_TRUE(network.IsInterstitialAvailable());
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(banners, 1);
}

TEST_F(StandInAdNetworkTest, AKindWithoutFillNeverLoads) {
    network.Settings().m_HasInterstitials = false;
    network.Settings().m_HasBanners = false;
    network.Settings().m_HasRewardedVideos = false;
    int loaded = 0;
    network.InterstitialLoadedEvent().Subscribe(&loaded, CountInto(loaded));
    network.BannerLoadedEvent().Subscribe(&loaded, CountInto(loaded));
    Initialize();
    std::vector<Report> reports;
    network.ShowRewardedVideo(RecordInto(reports));
    Step(4);
    EXPECT_FALSE(network.IsInterstitialAvailable());
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(network.RewardedVideosShown(), 0);
    // The request made in frame 2 is answered in the following frame, although the network is
    // initialized.
    EXPECT_EQ(reports, (std::vector<Report>{{RewardedVideoOutcome::Unavailable, 3}}));
}

TEST_F(StandInAdNetworkTest, AShownInterstitialIsUsedUpUntilTheNextHasLoaded) {
    network.Settings().m_ShowSeconds = 0.5;
    Initialize();
    // Set after the first ad has loaded, so only the replacement takes 0.5 s.
    network.Settings().m_LoadSeconds = 0.5;  // for the next one
    int loaded = 0;
    network.InterstitialLoadedEvent().Subscribe(&loaded, CountInto(loaded));
    int closed = 0;
    int refusedClosed = 0;
    network.ShowInterstitial(CountInto(closed));
    // The first show has just used up the ad, so this request is refused and its callback does not
    // run, even when the first ad closes.
    network.ShowInterstitial(CountInto(refusedClosed));
    EXPECT_EQ(network.InterstitialsShown(), 1);
    EXPECT_FALSE(network.IsInterstitialAvailable());
    Step(1);
    EXPECT_EQ(closed, 0);
    Step(1);
    EXPECT_EQ(closed, 1);  // closes after 0.5 s; the next starts loading
    // Shown in frame 2, the ad closes in frame 4. Loading counts from the close, so the next ad is
    // missing in frame 5 and ready in frame 6.
    Step(1);
    EXPECT_FALSE(network.IsInterstitialAvailable());
    Step(1);
    EXPECT_TRUE(network.IsInterstitialAvailable());
    EXPECT_EQ(loaded, 1);
    Step(4);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(refusedClosed, 0);
}

TEST_F(StandInAdNetworkTest, BannersAndMediumRectanglesShowAndHideAtTheirPositions) {
    Initialize();
    network.ShowBanner(AdPosition::Top, BannerType::Adaptive);
    network.ShowMRec(AdPosition::BottomRight);
    EXPECT_EQ(network.ShownBanner(), (BannerPlacement{AdPosition::Top, BannerType::Adaptive}));
    EXPECT_EQ(network.ShownMRec(), AdPosition::BottomRight);
    // A second show replaces the banner's position and type without a hide in between.
    network.ShowBanner(AdPosition::Bottom, BannerType::SmartBanner);
    EXPECT_EQ(network.ShownBanner(),
              (BannerPlacement{AdPosition::Bottom, BannerType::SmartBanner}));
    network.HideBanner();
    EXPECT_EQ(network.ShownBanner(), std::nullopt);
    // Banner and medium rectangle are separate slots: hiding one leaves the other in place.
    EXPECT_EQ(network.ShownMRec(), AdPosition::BottomRight);
    network.HideMRec();
    EXPECT_EQ(network.ShownMRec(), std::nullopt);
}

TEST_F(StandInAdNetworkTest, StrayPositionsAndTypesAreRefused) {
    Initialize();
    network.ShowBanner(AdPosition::Top, BannerType::Adaptive);
    network.ShowMRec(AdPosition::Center);
    const auto strayPosition = static_cast<AdPosition>(42);
    EXPECT_THROW(network.ShowBanner(strayPosition, BannerType::Banner), ArgumentOutOfRangeError);
    // The position is valid here and only the type is stray, so this shows that the type is
    // checked before the new position is stored.
    EXPECT_THROW(network.ShowBanner(AdPosition::Bottom, static_cast<BannerType>(9)),
                 ArgumentOutOfRangeError);
    EXPECT_THROW(network.ShowMRec(strayPosition), ArgumentOutOfRangeError);
    // The refused calls have left the earlier placements untouched.
    EXPECT_EQ(network.ShownBanner(), (BannerPlacement{AdPosition::Top, BannerType::Adaptive}));
    EXPECT_EQ(network.ShownMRec(), AdPosition::Center);
}

// Runs the same check for each way a video that did play can end; Unavailable is covered by other
// tests, as it means that no video played.
class RewardedOutcomeTest : public StandInAdNetworkTest,
                            public ::testing::WithParamInterface<RewardedVideoOutcome> {};

TEST_P(RewardedOutcomeTest, ARewardedVideoReportsItsOutcomeOnceWhenItEnds) {
    const RewardedVideoOutcome outcome = GetParam();
    network.Settings().m_ShowSeconds = 0.5;
    network.Settings().m_VideoOutcome = outcome;
    Initialize();
    std::vector<Report> reports;
    network.ShowRewardedVideo(RecordInto(reports));
    // The outcome was fixed at the show.
    network.Settings().m_VideoOutcome = outcome == RewardedVideoOutcome::Completed
                                            ? RewardedVideoOutcome::Skipped
                                            : RewardedVideoOutcome::Completed;
    Step(1);
    EXPECT_TRUE(reports.empty());
    // Runs on to frame 8, well past the end in frame 4, to catch a second report.
    Step(5);
    EXPECT_EQ(network.RewardedVideosShown(), 1);
    EXPECT_EQ(reports, (std::vector<Report>{{outcome, 4}}));  // 0.5 s after the show in frame 2
}

// The last argument turns each outcome into its test name, such as Skipped.
INSTANTIATE_TEST_SUITE_P(CompletedSkippedOrFailed, RewardedOutcomeTest,
                         ::testing::Values(RewardedVideoOutcome::Completed,
                                           RewardedVideoOutcome::Skipped,
                                           RewardedVideoOutcome::Failed),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_F(StandInAdNetworkTest, ARequestWhileAVideoPlaysIsAnsweredUnavailableAndTheNextLoadsAfterIt) {
    network.Settings().m_ShowSeconds = 0.5;
    Initialize();
    std::vector<Report> first;
    std::vector<Report> second;
    network.ShowRewardedVideo(RecordInto(first));
    network.ShowRewardedVideo(RecordInto(second));
    // The refusal arrives in frame 3, before the playing video ends in frame 4, so each request
    // has to keep its own callback.
    Step(2);
    EXPECT_EQ(first, (std::vector<Report>{{RewardedVideoOutcome::Completed, 4}}));
    EXPECT_EQ(second, (std::vector<Report>{{RewardedVideoOutcome::Unavailable, 3}}));
    // With no load time, one frame after the end is enough for the next video. The third request,
    // made in frame 5, therefore ends in frame 7.
    Step(1);
    std::vector<Report> third;
    network.ShowRewardedVideo(RecordInto(third));
    Step(2);
    EXPECT_EQ(network.RewardedVideosShown(), 2);
    EXPECT_EQ(third, (std::vector<Report>{{RewardedVideoOutcome::Completed, 7}}));
}

TEST_F(StandInAdNetworkTest, ARewardedVideoNeedsACompletionCallback) {
    Initialize();
    // An empty callback is an error here, while the interstitial and app-open calls accept one;
    // the throw comes before the video is counted.
    EXPECT_THROW(network.ShowRewardedVideo({}), ArgumentError);
    EXPECT_EQ(network.RewardedVideosShown(), 0);
}

TEST_F(StandInAdNetworkTest, AnAppOpenAdClosesAfterTheShowTime) {
    network.Settings().m_ShowSeconds = 0.5;
    Initialize();
    int closed = 0;
    network.ShowAppOpen(CountInto(closed));
    // App-open ads are not used up by a show: a second one is counted at once, and its empty
    // callback must be tolerated when it closes.
    network.ShowAppOpen({});
    EXPECT_EQ(network.AppOpensShown(), 2);
    Step(1);
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(StandInAdNetworkTest, ItRunsOnUnscaledTimeWhileTheGameIsPaused) {
    // With a scale of 0 scaled time stands still, so loading and the video can only progress on
    // unscaled time. The report still comes in frame 4.
    world.GetTime().SetTimeScale(0.0f);
    network.Settings().m_ShowSeconds = 0.5;
    Initialize();
    EXPECT_TRUE(network.IsInterstitialAvailable());
    std::vector<Report> reports;
    network.ShowRewardedVideo(RecordInto(reports));
    Step(2);
    EXPECT_EQ(reports, (std::vector<Report>{{RewardedVideoOutcome::Completed, 4}}));
}

TEST_F(StandInAdNetworkTest, DestroyingTheNetworkDropsEveryPendingCallback) {
    network.Settings().m_ShowSeconds = 0.5;
    Initialize();
    int closed = 0;
    std::vector<Report> watched;
    std::vector<Report> noVideo;
    network.ShowInterstitial(CountInto(closed));
    network.ShowAppOpen(CountInto(closed));
    network.ShowRewardedVideo(RecordInto(watched));
    // The first video is playing, so this request has an Unavailable answer pending for the next
    // frame, a different kind of delivery from the three ends above.
    network.ShowRewardedVideo(RecordInto(noVideo));
    world.Destroy(network.GetSceneObject());
    Step(4);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(watched.empty());
    EXPECT_TRUE(noVideo.empty());
}

}  // namespace
}  // namespace riposte::ads
