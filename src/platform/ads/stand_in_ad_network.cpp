/*
 * Simulates an ad network with flags and timed routines. Initialize leads to a Loading routine for
 * each slot, which marks the slot ready. Showing a slot's ad uses up that flag and starts
 * Presenting, which waits, begins the next load and then reports back.
 */
#include "platform/ads/stand_in_ad_network.h"

#include <utility>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::ads {

using runtime::Task;
using runtime::TimeMode;

StandInAdNetwork::StandInAdNetwork(StandInNetworkSettings settings) : m_Settings(settings) {}

void StandInAdNetwork::Initialize(InitializedCallback onInitialized) {
    // The flag is not cleared when initialization ends, so a repeated call returns here and its
    // callback is dropped.
    if (m_Initializing) return;
    m_Initializing = true;
    StartRoutine(Initializing(std::move(onInitialized)));
}

void StandInAdNetwork::ShowBanner(AdPosition position, BannerType type) {
    // Refuses stray values before anything changes.
    static_cast<void>(ToString(position));
    static_cast<void>(ToString(type));
    if (m_Initialized) m_Banner = BannerPlacement{position, type};
}

void StandInAdNetwork::HideBanner() { m_Banner.reset(); }

void StandInAdNetwork::ShowInterstitial(ClosedCallback onClosed) {
    if (!m_Interstitial.m_Ready) return;
    // Cleared before the routine starts, so a second call in the same frame finds nothing ready
    // and can't show the same ad twice.
    m_Interstitial.m_Ready = false;
    ++m_InterstitialsShown;
    StartRoutine(Presenting(&m_Interstitial, std::move(onClosed)));
}

void StandInAdNetwork::ShowMRec(AdPosition position) {
    static_cast<void>(ToString(position));
    if (m_Initialized) m_MRec = position;
}

void StandInAdNetwork::HideMRec() { m_MRec.reset(); }

void StandInAdNetwork::ShowAppOpen(ClosedCallback onClosed) {
    if (!m_Initialized) return;
    ++m_AppOpensShown;
    StartRoutine(Presenting(nullptr, std::move(onClosed)));
}

void StandInAdNetwork::ShowRewardedVideo(CompletionCallback onComplete) {
    if (!onComplete) {
        throw runtime::ArgumentError("StandInAdNetwork::ShowRewardedVideo: no completion callback");
    }
    if (!m_RewardedVideo.m_Ready) {
        StartRoutine(ReportingNoVideo(std::move(onComplete)));
        return;
    }
    m_RewardedVideo.m_Ready = false;
    ++m_RewardedVideosShown;
    const RewardedVideoOutcome outcome = m_Settings.m_VideoOutcome;
    // Wrapping the outcome in a callback without arguments lets Presenting serve rewarded videos
    // too.
    StartRoutine(Presenting(&m_RewardedVideo,
                            [report = std::move(onComplete), outcome] { report(outcome); }));
}

Task<> StandInAdNetwork::Initializing(InitializedCallback onInitialized) {
    co_await runtime::WaitSeconds(GetWorld().GetTasks(), m_Settings.m_InitializeSeconds,
                                  TimeMode::Unscaled);
    // Set before the callbacks so that they can show a banner or app-open ad at once. An
    // interstitial is not ready yet, because its load still has to wait.
    m_Initialized = true;
    for (AdSlot* slot : {&m_Interstitial, &m_RewardedVideo, &m_BannerAd}) {
        StartRoutine(Loading(*slot));
    }
    if (onInitialized) onInitialized();
    InitializedEvent().Invoke();
}

Task<> StandInAdNetwork::Loading(AdSlot& slot) {
    // Nothing retries an unfilled load, so switching fill on later does not revive a slot whose
    // routine ended here.
    if (!*slot.m_Fills) co_return;
    co_await runtime::WaitSeconds(GetWorld().GetTasks(), m_Settings.m_LoadSeconds,
                                  TimeMode::Unscaled);
    // Set before the event so that a listener can show the ad straight away.
    slot.m_Ready = true;
    if (slot.m_Loaded != nullptr) slot.m_Loaded->Invoke();
}

// Callbacks come last: one may destroy this component, which ends the routine where it stands.
Task<> StandInAdNetwork::Presenting(AdSlot* slot, ClosedCallback onClosed) {
    co_await runtime::WaitSeconds(GetWorld().GetTasks(), m_Settings.m_ShowSeconds,
                                  TimeMode::Unscaled);
    // App-open ads pass no slot, as they need no loading.
    if (slot != nullptr) StartRoutine(Loading(*slot));
    if (onClosed) onClosed();
}

Task<> StandInAdNetwork::ReportingNoVideo(CompletionCallback onComplete) {
    co_await runtime::NextFrame(GetWorld().GetTasks());
    // Needs no empty check, because ShowRewardedVideo has already refused an empty callback.
    onComplete(RewardedVideoOutcome::Unavailable);
}

}  // namespace riposte::ads
