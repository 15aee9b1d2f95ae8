#pragma once

#include "platform/world/engine.h"

namespace windup {

class Text;

// Pays the match's coins, counts them up, and then offers a crate for watching an advert.
class CoinEndGame : public Component {
 public:
  static inline Instance<CoinEndGame> instan;

  void OnCreate() override;
  void OnStart() override;

  void CoinEndGameActive();
  void ShowCoin();
  void OnCreditFailed();

  // Buttons
  void _GetCoin();
  void ShowWatchAdsConfirm();
  void WatchAdsReward();
  void CancelWardAds();
  void OkAdsUnVailble();
  void RecievedAds();

  Ref<Text> txtCoin;
  Ref<Object> coinPanel;
  Ref<Object> confirmWatchAdsPanel;
  Ref<Object> FallAdsPanel;  // says that no advert is available
  Ref<Object> RecievedDiamondPanel;
  Ref<Object> btnWatchAdsReward;
  Ref<Text> txtConfirmWatchAds;
  Ref<Text> txtRecievedDiamond;
  Ref<Text> txtBtnWatchAdsReward;

  float coinRecevie = 0;

 private:
  Routine WaitCredit();
  Routine CountUp();
  bool HasAdvertsLeft() const;

  bool canWatchAds = true;  // none is pending
  int numberAdsWatched = 0;
};

}  // namespace windup
