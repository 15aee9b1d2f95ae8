#pragma once

#include "platform/ads/adverts.h"
#include "platform/world/engine.h"

namespace windup {

enum class AdRewardKind { WheelSpin, Crate, GoldKeys };

// The one place that talks to the advert service. It shows every advert that it is asked for, and outlives its scene.
class AdsManager : public Component {
 public:
  static inline Instance<AdsManager> instan;

  // A rewarded advert has paid out, for the latest request. Whoever grants that kind of reward listens.
  Signal<AdRewardKind> onRewarded;

  void OnCreate() override;

  void StartInitAds();
  void ShowInterAds();
  void ShowSpinReward() { ShowRewarded(AdRewardKind::WheelSpin); }
  void ShowBoxReward() { ShowRewarded(AdRewardKind::Crate); }
  void ShowGoldKeyReward() { ShowRewarded(AdRewardKind::GoldKeys); }

 private:
  void OnStarted(bool success, const AdError& error);
  void LogEvents(Adverts::Events& events, std::string_view kind);
  void ShowRewarded(AdRewardKind kind);
  void GrantReward();

  AdRewardKind typeReward = AdRewardKind::WheelSpin;
  bool listening = false;
};

}  // namespace windup
