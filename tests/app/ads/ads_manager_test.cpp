#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ads/ads_manager.h"
#include "platform/ads/stand_in_ad_network.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {
namespace {

using ads::AdPosition;
using ads::BannerPlacement;
using ads::BannerType;
using ads::RewardedVideoOutcome;
using ads::StandInAdNetwork;
using runtime::LogLevel;
using runtime::World;
using Lines = std::vector<std::string>;

constexpr int REWARD = 100;

// A network that, like some real ones, reports a rewarded video's end a second time (claiming
// it was watched) right after its true report; counts the reports it delivers and keeps the
// frame of the first.
class RepeatingNetwork : public StandInAdNetwork {
public:
    void ShowRewardedVideo(ads::CompletionCallback onComplete) override {
        // Wraps the manager's callback instead of replacing it, so the base class still decides
        // the outcome and the timing.
        StandInAdNetwork::ShowRewardedVideo(
            [this, report = std::move(onComplete)](RewardedVideoOutcome outcome) {
                // Taken before the report is passed on, while the counter is still 0, so the
                // repeat cannot overwrite it.
                if (reports == 0) firstReportFrame = GetWorld().GetTime().FrameCount();
                report(outcome);
                ++reports;
                if (!repeats) return;
                report(RewardedVideoOutcome::Completed);
                ++reports;
            });
    }

    // Cleared by a test that wants exactly one report.
    bool repeats = true;
    int reports = 0;
    std::int64_t firstReportFrame = -1;
};

// One outcome the manager reported and the frame it came in.
struct Heard {
    RewardedVideoOutcome outcome;
    std::int64_t frame;
    // Lets a test compare the whole list of outcomes and frames at once.
    friend bool operator==(const Heard&, const Heard&) = default;
};

// A scene with an ad network and an AdsManager whose reward adds to `money`. Frames are a
// quarter second, so 8 frames make the 2-second cooldown.
class AdsManagerTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;

    // Adds the network (already configured through `configure`) and the manager, then steps
    // until the network has initialized and loaded its first ads.
    template <class Network = StandInAdNetwork>
    Network& StartAds() {
        auto& added = world.CreateObject("AdNetwork").AddComponent<Network>();
        network = &added;
        // Copied before the first step, which is when the manager starts the network; changes a
        // test makes to settings after StartAds have no effect.
        network->Settings() = settings;
        manager = &world.CreateObject("Ads").AddComponent<AdsManager>();
        // Subscribed before a test adds its own handlers, so the money is already added when those
        // run.
        manager->onRewardedVideoCompleted.Subscribe(&money, [this] { money += REWARD; });
        manager->onRewardedVideoEnded.Subscribe(&heard, [this](RewardedVideoOutcome outcome) {
            heard.push_back({outcome, world.GetTime().FrameCount()});
        });
        // Tests therefore begin their requests in frame 3.
        Step(3);
        return added;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(FRAME);
    }
    // Every information line of the log, in order.
    Lines Logged() {
        Lines lines;
        for (const auto& entry : world.GetLog().Entries()) {
            // Entries of another level are kept with a prefix, so a stray warning breaks an exact
            // comparison instead of being filtered out.
            lines.push_back((entry.level == LogLevel::Information ? "" : "not information: ") +
                            entry.message);
        }
        return lines;
    }

    World world;
    // Fill this in before StartAds, which copies it into the network.
    ads::StandInNetworkSettings settings;
    StandInAdNetwork* network = nullptr;
    AdsManager* manager = nullptr;
    int money = 0;
    std::vector<Heard> heard;
};

TEST_F(AdsManagerTest, StartInitializesTheNetworkAndDestructionEndsEverySubscription) {
    StartAds();
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_TRUE(network->InitializedEvent().IsSubscribed(manager));
    EXPECT_TRUE(network->InterstitialLoadedEvent().IsSubscribed(manager));
    EXPECT_TRUE(network->BannerLoadedEvent().IsSubscribed(manager));
    world.Destroy(manager->GetSceneObject());
    // The network outlives the manager here, so a subscription left behind would still be counted
    // and could call into a destroyed component.
    EXPECT_EQ(network->InitializedEvent().Count(), 0u);
    EXPECT_EQ(network->InterstitialLoadedEvent().Count(), 0u);
    EXPECT_EQ(network->BannerLoadedEvent().Count(), 0u);
}

TEST_F(AdsManagerTest, BannerAndMRecShowAtTheirPlacesAndAreLogged) {
    StartAds();
    manager->ShowBanner();
    manager->ShowMRec();
    EXPECT_EQ(network->ShownBanner(), (BannerPlacement{AdPosition::Top, BannerType::Adaptive}));
    EXPECT_EQ(network->ShownMRec(), AdPosition::BottomRight);
    manager->HideBanner();
    manager->HideMRec();
    EXPECT_EQ(network->ShownBanner(), std::nullopt);
    EXPECT_EQ(network->ShownMRec(), std::nullopt);
    // Showing writes a line for each ad; hiding writes none.
    EXPECT_EQ(Logged(), (Lines{"Ad shown: Banner", "Ad shown: MRec"}));
}

TEST_F(AdsManagerTest, TwoInterstitialsWithinTwoSecondsShowOne) {
    StartAds();
    manager->ShowInterstitial();
    // Seven frames are 1.75 s, one frame short of the cooldown.
    Step(7);
    // Proves that an ad is in stock, so the refusal that follows can only come from the cooldown.
    ASSERT_TRUE(network->IsInterstitialAvailable());
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 1);
    // The eighth frame makes exactly 2 s, which is enough. The refused request in between has not
    // restarted the cooldown.
    Step(1);
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 2);
    EXPECT_EQ(Logged(), (Lines{"Ad shown: Interstitial", "Ad shown: Interstitial"}));
}

TEST_F(AdsManagerTest, NoInterstitialAvailableMeansNothingShownAndNoCooldown) {
    StartAds();
    // Goes past the manager, so its cooldown is not started and only the stock is empty.
    network->ShowInterstitial({});  // used up by someone else
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 1);
    // Shown at once, which it would not be if the failed interstitial request had started the
    // cooldown.
    manager->ShowAppOpen();
    EXPECT_EQ(network->AppOpensShown(), 1);
    Step(2);
    ASSERT_TRUE(network->IsInterstitialAvailable());
    // Only 0.5 s after the app-open ad, so that ad does not hold interstitials off.
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 2);
    EXPECT_EQ(Logged(), (Lines{"Ad shown: AppOpen", "Ad shown: Interstitial"}));
}

// A full-screen ad that holds app-open ads off, by name.
struct FullScreenAd {
    const char* name;
    void (AdsManager::*show)();
};

// Runs one check for both manager calls that hold app-open ads off; the member pointer in the
// parameter selects the call.
class AppOpenCooldownTest : public AdsManagerTest,
                            public ::testing::WithParamInterface<FullScreenAd> {};

TEST_P(AppOpenCooldownTest, AppOpenIsRefusedForTwoSeconds) {
    StartAds();
    (manager->*GetParam().show)();
    // Refused at 0 s and again at 1.75 s, then allowed at 2 s.
    manager->ShowAppOpen();
    Step(7);
    manager->ShowAppOpen();
    EXPECT_EQ(network->AppOpensShown(), 0);
    Step(1);
    manager->ShowAppOpen();
    EXPECT_EQ(network->AppOpensShown(), 1);
    // Only the last line is compared, because the ad that started the cooldown may have logged a
    // line before it.
    EXPECT_EQ(Logged().back(), "Ad shown: AppOpen");
}

INSTANTIATE_TEST_SUITE_P(
    AfterEitherFullScreenAd, AppOpenCooldownTest,
    ::testing::Values(FullScreenAd{"Interstitial", &AdsManager::ShowInterstitial},
                      FullScreenAd{"RewardedVideo", &AdsManager::ShowRewardedVideo}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsManagerTest, CooldownsCountGameTime) {
    StartAds();
    world.GetTime().SetTimeScale(0.5f);
    manager->ShowInterstitial();
    Step(8);  // 2 s of real time, 1 s of game time
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 1);
    // At half speed 16 frames of 0.25 s make 2 s of game time, so the cooldown ends here.
    Step(8);
    manager->ShowInterstitial();
    EXPECT_EQ(network->InterstitialsShown(), 2);
}

TEST_F(AdsManagerTest, ASkippedVideoPaysNothingAndLogsNothing) {
    settings.m_VideoOutcome = RewardedVideoOutcome::Skipped;
    StartAds();
    manager->ShowRewardedVideo();
    Step(4);
    EXPECT_EQ(network->RewardedVideosShown(), 1);
    EXPECT_EQ(money, 0);
    EXPECT_EQ(Logged(), Lines{});
}

TEST_F(AdsManagerTest, ACompletedVideoPaysOnceThenLogs) {
    settings.m_ShowSeconds = 0.5;
    StartAds();
    Lines loggedAtPayment;
    // Takes a copy of the log at the moment of payment, to show that the line is written after the
    // reward handlers have run.
    manager->onRewardedVideoCompleted.Subscribe(&loggedAtPayment,
                                                [&] { loggedAtPayment = Logged(); });
    manager->ShowRewardedVideo();
    Step(1);
    EXPECT_EQ(money, 0);  // still playing
    // The 0.5 s video ends with this second frame.
    Step(1);
    EXPECT_EQ(money, REWARD);
    // Two more seconds would bring out a repeated payment.
    Step(8);
    EXPECT_EQ(money, REWARD);
    EXPECT_EQ(loggedAtPayment, Lines{});
    EXPECT_EQ(Logged(), Lines{"Ad shown: RewardedVideo"});
}

TEST_F(AdsManagerTest, ASecondVideoWithinTwoSecondsIsRefused) {
    StartAds();
    manager->ShowRewardedVideo();
    Step(7);
    manager->ShowRewardedVideo();
    EXPECT_EQ(network->RewardedVideosShown(), 1);
    Step(1);
    manager->ShowRewardedVideo();
    // One frame is enough for the second video to end and pay, making 200 in all.
    Step(1);
    EXPECT_EQ(network->RewardedVideosShown(), 2);
    EXPECT_EQ(money, 2 * REWARD);
}

TEST_F(AdsManagerTest, TheVideoCooldownStartsEvenWithoutAVideo) {
    settings.m_HasRewardedVideos = false;
    StartAds();
    // Nothing can play, yet the request alone starts the cooldown. An interstitial request without
    // an ad behaves differently and starts none.
    manager->ShowRewardedVideo();
    manager->ShowAppOpen();
    Step(7);
    manager->ShowAppOpen();
    EXPECT_EQ(network->AppOpensShown(), 0);
    Step(1);
    manager->ShowAppOpen();
    EXPECT_EQ(network->AppOpensShown(), 1);
    EXPECT_EQ(network->RewardedVideosShown(), 0);
    EXPECT_EQ(money, 0);
}

// An outcome of a request and how the network is set up to give it.
struct OutcomeCase {
    RewardedVideoOutcome outcome;
    // False for Unavailable, because the network gives that answer when it has no video to play.
    bool hasVideos;
};

class RewardedVideoOutcomeTest : public AdsManagerTest,
                                 public ::testing::WithParamInterface<OutcomeCase> {};

// The network reports twice (the second time claiming a completed view); only the first report
// counts: the reward is paid for a completed view only, and the interface hears the outcome
// once, in the frame the network reported it.
TEST_P(RewardedVideoOutcomeTest, EachOutcomeIsHeardExactlyOnceInTheFrameOfTheReport) {
    const OutcomeCase test = GetParam();
    settings.m_HasRewardedVideos = test.hasVideos;
    settings.m_VideoOutcome = test.outcome;
    settings.m_ShowSeconds = 0.5;
    auto& repeating = StartAds<RepeatingNetwork>();
    manager->ShowRewardedVideo();
    Step(10);
    const bool completed = test.outcome == RewardedVideoOutcome::Completed;
    // Shows that the repeat did reach the manager's callback, so the single entry in heard is the
    // manager's doing and not the network's.
    EXPECT_EQ(repeating.reports, 2);
    EXPECT_EQ(heard, (std::vector<Heard>{{test.outcome, repeating.firstReportFrame}}));
    // For the other three outcomes the repeat claims Completed, so a manager that trusted it would
    // pay 100 here.
    EXPECT_EQ(money, completed ? REWARD : 0);
    EXPECT_EQ(Logged(), completed ? Lines{"Ad shown: RewardedVideo"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, RewardedVideoOutcomeTest,
                         ::testing::Values(OutcomeCase{RewardedVideoOutcome::Completed, true},
                                           OutcomeCase{RewardedVideoOutcome::Skipped, true},
                                           OutcomeCase{RewardedVideoOutcome::Failed, true},
                                           OutcomeCase{RewardedVideoOutcome::Unavailable, false}),
                         [](const auto& test) {
                             return std::string(ads::ToString(test.param.outcome));
                         });

TEST_F(AdsManagerTest, ThePaymentComesBeforeTheOutcome) {
    StartAds();
    // Starts at a value that no payment gives: -1 would mean not heard, 0 heard before the
    // payment.
    int moneyWhenHeard = -1;
    manager->onRewardedVideoEnded.Subscribe(&moneyWhenHeard,
                                            [&](RewardedVideoOutcome) { moneyWhenHeard = money; });
    manager->ShowRewardedVideo();
    Step(2);
    EXPECT_EQ(moneyWhenHeard, REWARD);
}

TEST_F(AdsManagerTest, ARewardThatDestroysTheManagerEndsTheReport) {
    StartAds();
    // Runs after the handler that adds the money, so the payment stands while the manager
    // disappears in the middle of its own report.
    manager->onRewardedVideoCompleted.Subscribe(
        manager, [this] { world.Destroy(manager->GetSceneObject()); });
    manager->ShowRewardedVideo();
    Step(2);
    EXPECT_EQ(money, REWARD);
    // The outcome would be the next thing to raise, so an empty list shows that the report stopped
    // once the manager was gone.
    EXPECT_EQ(heard, std::vector<Heard>{});
}

TEST_F(AdsManagerTest, AReportAfterTheManagerIsDestroyedDoesNothing) {
    settings.m_ShowSeconds = 1.0;
    auto& repeating = StartAds<RepeatingNetwork>();
    repeating.repeats = false;
    manager->ShowRewardedVideo();
    // The network sits on another object and keeps playing, so it calls back after four frames
    // with no manager to receive it.
    world.Destroy(manager->GetSceneObject());
    Step(8);
    // Confirms that the late callback did run; without this the empty results below would prove
    // nothing.
    EXPECT_EQ(repeating.reports, 1);
    EXPECT_EQ(money, 0);
    EXPECT_EQ(heard, std::vector<Heard>{});
    EXPECT_EQ(Logged(), Lines{});
}

TEST_F(AdsManagerTest, WithoutANetworkEveryOperationDoesNothing) {
    auto& alone = world.CreateObject("Ads").AddComponent<AdsManager>();
    // Gives the manager a frame to start in and to look for a network it will not find.
    Step(1);
    alone.ShowBanner();
    alone.ShowMRec();
    alone.ShowInterstitial();
    alone.ShowAppOpen();
    alone.ShowRewardedVideo();
    alone.HideBanner();
    alone.HideMRec();
    // Steps past the two-second cooldown so that a delayed effect would also show in the log.
    Step(9);
    EXPECT_EQ(Logged(), Lines{});
}

}  // namespace
}  // namespace riposte::app
