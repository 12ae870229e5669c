/*
 * Shows overlays as ads and reports through hooks. Refusals and a loaded banner go through the
 * main thread queue, so the caller's own call has returned before it hears of them.
 */
#include "device/ad_mediation.h"

#include "device/screens/ad_card.h"
#include "device/screens/overlay.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/state.h"

namespace device {
namespace {

void Later(engine::Listener<> report) { engine::State<engine::MainThreadQueue>().Post(std::move(report)); }

// Keeps a reference to the hook, so the AdMediation that owns it has to outlive the posted report.
void FailLater(const AdMediation::Failure& failure) {
  Later([&failure] { failure("No ads to show"); });
}

}  // namespace

void AdMediation::Init(const std::string&, const std::string& adUnit) { adUnits.insert(adUnit); }

void AdMediation::SetConsent(bool hasConsent) { sink.Write(hasConsent ? "consent given" : "consent withdrawn"); }

void AdMediation::SetPaused(bool isPaused) { sink.Write(isPaused ? "paused" : "resumed"); }

void AdMediation::ValidateIntegration() const {
  for (const char* adUnit : {kRewardedVideo, kInterstitial, kBanner}) {
    if (!adUnits.contains(adUnit)) engine::Log::Warning("The ad unit {} is not initialised.", adUnit);
  }
}

void AdMediation::LoadBanner(bool isAtTop) {
  // The old banner goes first, even if no new one can be served.
  DestroyBanner();
  if (!Serves(kBanner)) return FailLater(bannerLoadFailed);
  banner = ShowOverlay(isAtTop ? "Top Banner" : "Bottom Banner");
  Later([this] { bannerLoaded(); });
}

void AdMediation::SetBannerVisible(bool isVisible) {
  if (banner) banner->SetActive(isVisible);
}

void AdMediation::DestroyBanner() {
  // Empties the ref as it closes, so a second call does nothing.
  if (banner) CloseOverlay(*std::exchange(banner, nullptr));
}

void AdMediation::ShowInterstitial() {
  // The attempt uses up the readiness, so each showing needs a new load.
  if (!std::exchange(isInterstitialReady, false)) return FailLater(interstitialShowFailed);
  ShowOverlay("Interstitial").Require<AdCard>().closed = interstitialClosed;
}

void AdMediation::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return FailLater(videoShowFailed);
  // Kept so that no second video counts as available until this one is doomed.
  video = ShowOverlay("Video");
  AdCard& card = video->Require<AdCard>();
  card.finished = videoRewarded;
  card.closed = videoClosed;
}

}  // namespace device
