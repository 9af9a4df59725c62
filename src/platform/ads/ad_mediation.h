#pragma once

#include <functional>

#include "platform/ads/ad_types.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {
class World;
}

namespace riposte::ads {

// Called when the package has finished initializing.
using InitializedCallback = std::function<void()>;
// Called when a full-screen ad has closed.
using ClosedCallback = std::function<void()>;
// Called when a rewarded-video request ends, with how it ended.
using CompletionCallback = std::function<void(RewardedVideoOutcome outcome)>;

// The ad-mediation package as the game sees it: one component in the scene that a game backs
// with its ad networks (the stand-in network here; an SDK adapter on a device). Everything runs
// on the main thread. Events and callbacks come in a later frame, never inside the call that
// asks for them, and none comes once the mediation is destroyed (pending callbacks are
// dropped). Owned by its scene object; reach it through a Ref, since it may go first.
class AdMediation : public runtime::Component {
public:
    // Starts the package; `onInitialized` (may be empty) is called when it is ready, together
    // with InitializedEvent. Nothing is shown or loaded before that.
    virtual void Initialize(InitializedCallback onInitialized) = 0;

    // Raised once, when initialization has finished.
    runtime::Event<>& InitializedEvent() { return m_Initialized; }
    // Raised each time an interstitial has loaded and is available.
    runtime::Event<>& InterstitialLoadedEvent() { return m_InterstitialLoaded; }
    // Raised when a banner ad has loaded.
    runtime::Event<>& BannerLoadedEvent() { return m_BannerLoaded; }

    // Shows the banner at `position` with size class `type` (replacing one already shown).
    virtual void ShowBanner(AdPosition position, BannerType type) = 0;
    virtual void HideBanner() = 0;

    // True while an interstitial has loaded and has not been shown.
    virtual bool IsInterstitialAvailable() const = 0;
    // Shows the loaded interstitial, if any; `onClosed` (may be empty) is called when it closes.
    virtual void ShowInterstitial(ClosedCallback onClosed) = 0;

    // Shows the medium rectangle at `position`; it has its own size.
    virtual void ShowMRec(AdPosition position) = 0;
    virtual void HideMRec() = 0;

    // Shows an app-open ad; `onClosed` (may be empty) is called when it closes.
    virtual void ShowAppOpen(ClosedCallback onClosed) = 0;

    // Shows a rewarded video. `onComplete` is required (ArgumentError if empty) and is called
    // exactly once per request: Completed, Skipped or Failed once a shown video ends, or
    // Unavailable when no video could be shown.
    virtual void ShowRewardedVideo(CompletionCallback onComplete) = 0;

protected:
    AdMediation() = default;

private:
    runtime::Event<> m_Initialized;
    runtime::Event<> m_InterstitialLoaded;
    runtime::Event<> m_BannerLoaded;
};

// The first AdMediation on an active object of the World (roots in creation order, each depth
// first), or nullptr. Walks the scene: call it once, not every frame.
AdMediation* FindAdMediation(const runtime::World& world);

}  // namespace riposte::ads
