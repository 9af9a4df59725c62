/*
 * Passes ad requests to the mediation found in Start and holds back full-screen ads with two
 * flags. ShowInterstitial and ShowRewardedVideo each start a Cooldown routine that keeps its flag
 * set during the wait, while ShowAppOpen reads both flags and sets neither. A rewarded video
 * answers later through a callback, which pays the reward first and then reports the outcome.
 */
#include "app/ads/ads_manager.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {

void AdsManager::ShowBanner() {
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr) return;
    mediation->ShowBanner(BANNER_POSITION, BANNER_TYPE);
    OnAdShown("Banner");
}

void AdsManager::HideBanner() {
    if (ads::AdMediation* mediation = m_Mediation.Get()) mediation->HideBanner();
}

void AdsManager::ShowInterstitial() {
    ads::AdMediation* mediation = m_Mediation.Get();
    // Only the interstitial's own flag counts here; a running rewarded-video cooldown does not
    // hold an interstitial back.
    if (mediation == nullptr || !mediation->IsInterstitialAvailable() || interstitialShown) return;
    mediation->ShowInterstitial({});
    OnAdShown("Interstitial");
    StartRoutine(InterstitialCooldown());
}

void AdsManager::ShowMRec() {
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr) return;
    mediation->ShowMRec(MREC_POSITION);
    OnAdShown("MRec");
}

void AdsManager::HideMRec() {
    if (ads::AdMediation* mediation = m_Mediation.Get()) mediation->HideMRec();
}

void AdsManager::ShowAppOpen() {
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr || interstitialShown || rewardedVideoShown) return;
    mediation->ShowAppOpen({});
    OnAdShown("AppOpen");
}

void AdsManager::ShowRewardedVideo() {
    ads::AdMediation* mediation = m_Mediation.Get();
    // Availability is not tested, unlike for interstitials: the request goes out anyway and the
    // outcome tells what became of it.
    if (mediation == nullptr || rewardedVideoShown) return;
    // The reward is money: the first report of this video decides and any later one is
    // ignored, and a report reaching a destroyed manager (or one the reward destroyed) goes
    // no further.
    mediation->ShowRewardedVideo(
        [manager = runtime::Ref<AdsManager>(this),
         reported = std::make_shared<bool>(false)](ads::RewardedVideoOutcome outcome) {
            // The flag sits behind a shared pointer so that copies of this callback share it. The
            // exchange returns the old value: false for the first report, which goes on, and true
            // for later ones, which stop here.
            if (std::exchange(*reported, true)) return;
            AdsManager* live = manager.Get();
            if (live == nullptr) return;
            live->CompleteMethod(outcome == ads::RewardedVideoOutcome::Completed);
            if (manager.Get() != nullptr) live->onRewardedVideoEnded.Invoke(outcome);
        });
    StartRoutine(RewardedVideoCooldown());
}

void AdsManager::Start() {
    // onRewardedVideoCompleted is a member, so there is never an unset event to replace.
    m_Mediation = ads::FindAdMediation(GetWorld());
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr) return;
    mediation->Initialize({});
    mediation->InitializedEvent().Subscribe(this, [this] { OnInitialized(); });
}

void AdsManager::OnDestroy() {
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr) return;
    // The subscribed callbacks capture this, so they must be gone before the manager is. The two
    // loaded events were subscribed only if the mediation reported its initialization.
    mediation->InitializedEvent().Unsubscribe(this);
    mediation->InterstitialLoadedEvent().Unsubscribe(this);
    mediation->BannerLoadedEvent().Unsubscribe(this);
}

void AdsManager::OnAdShown(std::string_view adType) {
    GetWorld().GetLog().Information(std::string("Ad shown: ").append(adType));
}

void AdsManager::CompleteMethod(bool completed) {
    // Every outcome other than Completed arrives as false, so a skipped or failed video neither
    // pays nor logs.
    if (!completed) return;
    onRewardedVideoCompleted.Invoke();
    OnAdShown("RewardedVideo");
}

runtime::Task<> AdsManager::InterstitialCooldown() { return Cooldown(interstitialShown); }

runtime::Task<> AdsManager::RewardedVideoCooldown() { return Cooldown(rewardedVideoShown); }

runtime::Task<> AdsManager::Cooldown(bool& shown) {
    // The reference points at a member of the manager and stays valid across the wait because the
    // routine ends with the component. A flag set at game time 10 clears at 12.
    shown = true;
    co_await runtime::WaitSeconds(GetWorld().GetTasks(), COOLDOWN_SECONDS, runtime::TimeMode::Game);
    shown = false;
}

void AdsManager::OnInitialized() {
    ads::AdMediation* mediation = m_Mediation.Get();
    if (mediation == nullptr) return;
    mediation->InterstitialLoadedEvent().Subscribe(this, [this] { onInterstitialLoadSucces(); });
    mediation->BannerLoadedEvent().Subscribe(this, [this] { OnBannerAdsShow(); });
}

}  // namespace riposte::app
