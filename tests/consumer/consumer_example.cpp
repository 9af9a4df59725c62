// A game's first use of an installed Riposte: the prefixed includes, the version header, the
// log routed into the game's own logging, a character's melee stance and a rewarded video.
#include <cstdio>
#include <string>
#include <string_view>

#include <riposte/app/ads/ads_manager.h>
#include <riposte/melee/stance/melee_stance.h>
#include <riposte/platform/ads/stand_in_ad_network.h>
#include <riposte/platform/framework/characters/character_host.h>
#include <riposte/platform/runtime/world/world.h>
#include <riposte/version.h>

namespace {

// Prints the reason and hands back the exit code, so main can report and leave in one statement.
int Fail(const char* what) {
    std::fprintf(stderr, "consumer example: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    using namespace riposte;
    if (VERSION_STRING != RIPOSTE_EXPECTED_VERSION)
        return Fail("the version header is not the package's");

    runtime::World world;
    std::string rewardLine;
    // Each information message overwrites the one before, so the comparison at the end sees the
    // last one. Assigning to the string copies the characters, which keeps them valid after the
    // callback returns.
    world.GetLog().SetSink([&](runtime::LogLevel level, std::string_view message) {
        if (level == runtime::LogLevel::Information) rewardLine = message;
    });

    auto& hero = world.CreateObject("hero").AddComponent<framework::CharacterHost>();
    auto& stance = hero.GetCombat().GetStance<melee::MeleeStance>();
    stance.InputExecute(melee::MeleeKey::A);

    world.CreateObject("ad network").AddComponent<ads::StandInAdNetwork>();
    auto& adsManager = world.CreateObject("ads").AddComponent<app::AdsManager>();
    // Coins and outcomes are counted up rather than set, so a second payment would show as 200
    // coins and a second ending as two outcomes.
    int coins = 0;
    ads::RewardedVideoOutcome outcome = ads::RewardedVideoOutcome::Unavailable;
    int outcomes = 0;
    adsManager.onRewardedVideoCompleted.Subscribe(&coins, [&] { coins += 100; });
    adsManager.onRewardedVideoEnded.Subscribe(&outcome, [&](ads::RewardedVideoOutcome ended) {
        outcome = ended;
        ++outcomes;
    });

    // One second of world time passes before the request and another after it, in frames of 0.25
    // seconds. The results are read only after the second run.
    for (int frame = 0; frame < 4; ++frame)
        world.Step(0.25f);
    adsManager.ShowRewardedVideo();
    for (int frame = 0; frame < 4; ++frame)
        world.Step(0.25f);

    // The outcome starts as Unavailable, so an ending that never arrives fails here too.
    if (coins != 100 || outcomes != 1 || outcome != ads::RewardedVideoOutcome::Completed) {
        return Fail("the rewarded video did not pay once");
    }
    if (rewardLine != "Ad shown: RewardedVideo") return Fail("the log did not reach the sink");
    // The stance phase is only printed; no particular value is required.
    std::printf("Riposte %s: reward paid, log routed, stance phase %d\n",
                std::string(VERSION_STRING).c_str(), static_cast<int>(stance.CurrentPhase()));
    return 0;
}
