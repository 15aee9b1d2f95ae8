/*
 * Passes advert requests to `Adverts` and reports a payout through `onRewarded`. The payout is
 * connected once the service has started, and `typeReward` carries the requested kind from
 * `ShowRewarded` to `GrantReward`, because the payout itself does not name it.
 */
#include "frontend/ads_manager.h"

namespace windup {

void AdsManager::OnCreate() {
  instan = this;
  object->SurviveSceneLoads();
}

void AdsManager::StartInitAds() {
  Current<Adverts>().Configure({.privacyDialog = true});
  Current<Adverts>().Start({this, &AdsManager::OnStarted});
}

void AdsManager::OnStarted(bool success, const AdError& error) {
  Log::Info("[Ads] {} {}", success ? "True" : "False", error.text);
  Log::Info("[Ads] The initialization has {}", success ? "succeeded" : "failed");
  // Listening twice would grant every reward twice.
  if (!success || std::exchange(listening, true)) return;

  Adverts& adverts = Current<Adverts>();
  LogEvents(adverts.interstitial, "Interstitial");
  LogEvents(adverts.rewarded, "Rewarded");
  adverts.onPaidOut.Connect(this, &AdsManager::GrantReward);
}

void AdsManager::LogEvents(Adverts::Events& events, std::string_view kind) {
  // `kind` is a view that the handlers keep, so callers must pass text that lasts, such as a
  // literal.
  events.onOpened.Connect(this, [kind] { Log::Info("[Ads] {} ad opened", kind); });
  events.onClosed.Connect(this, [kind] { Log::Info("[Ads] {} ad closed", kind); });
  events.onFailed.Connect(this,
                          [kind](const AdError& error) { Log::Info("[Ads] {} ad error - {}", kind, error.text); });
}

void AdsManager::ShowInterAds() { Current<Adverts>().ShowInterstitial(); }

void AdsManager::ShowRewarded(AdRewardKind kind) {
  // Set before the advert is shown, so that the payout finds the new kind.
  typeReward = kind;
  Current<Adverts>().ShowRewarded();
}

void AdsManager::GrantReward() {
  Log::Info("[Ads] Rewarded ad received reward");
  onRewarded.Emit(typeReward);
}

}  // namespace windup
